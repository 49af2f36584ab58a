#include "ui/MessageService.h"

#include <QMessageBox>

namespace ui {

namespace {

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class ScreenMessages final : public MessageService {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, Icon icon) override {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
        box.exec();
    }
    Answer ask(QWidget* parent, const QString& title, const QString& text, bool withCancel, Icon icon) override {
        auto buttons = QMessageBox::Yes | QMessageBox::No;
        if (withCancel)
            buttons |= QMessageBox::Cancel;
        QMessageBox box(toQt(icon), title, text, buttons, parent);
        box.setDefaultButton(QMessageBox::Yes);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return withCancel ? Answer::Cancel : Answer::No;
        }
    }
};

ScreenMessages screenMessages;
MessageService* current = &screenMessages;

} // namespace

MessageService& messages() { return *current; }

void setMessageService(MessageService* service) { current = service ? service : &screenMessages; }

void inform(QWidget* parent, const QString& title, const QString& text) {
    messages().inform(parent, title, text, Icon::Information);
}

bool confirm(QWidget* parent, const QString& title, const QString& text) {
    return messages().ask(parent, title, text, false, Icon::None) == Answer::Yes;
}

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) {
    return messages().ask(parent, title, text, true, Icon::None);
}

} // namespace ui
