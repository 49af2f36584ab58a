/*
 * Routes every message box through a replaceable MessageService. The file-local ScreenMessages
 * shows modal QMessageBox dialogs and stays in use until setMessageService installs another
 * service. The free helpers fix the icon, the buttons and the default answer, then ask whichever
 * service is current. The toQt overloads map the product's Icon and Answer onto Qt's values.
 */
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
    // Icon::None, and any value outside the enum, falls through to NoIcon.
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    // Cancel, and any value outside the enum, gives QMessageBox::Cancel.
    case Answer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

class ScreenMessages final : public MessageService {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, Icon icon) override {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
        box.exec();
    }
    Answer ask(QWidget* parent, const QString& title, const QString& text, bool withCancel, Icon icon) override {
        // ask is askQuestion with Yes as the default answer.
        return askQuestion(parent, Question{title, text, withCancel, icon, Answer::Yes});
    }
    Answer askQuestion(QWidget* parent, const Question& question) override {
        auto buttons = QMessageBox::Yes | QMessageBox::No;
        if (question.withCancel)
            buttons |= QMessageBox::Cancel;
        QMessageBox box(toQt(question.icon), question.title, question.text, buttons, parent);
        box.setDefaultButton(toQt(question.defaultAnswer));
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            // Any other exec result counts as Cancel when Cancel was offered, and as No otherwise,
            // so a two-button question answers only Yes or No.
            return question.withCancel ? Answer::Cancel : Answer::No;
        }
    }
};

ScreenMessages screenMessages;
// current is never null: setMessageService replaces nullptr with screenMessages.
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

bool confirmDelete(QWidget* parent, const QString& title, const QString& text) {
    // No is the default, so Enter declines the delete.
    return messages().askQuestion(parent, Question{title, text, false, Icon::None, Answer::No}) == Answer::Yes;
}

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) {
    return messages().ask(parent, title, text, true, Icon::None);
}

} // namespace ui
