#include "LongWorkWatch.h"

#include "ui/LongWork.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

ui::Delays atOnce() {
    ui::Delays d = ui::delays();
    d.longWorkWordsMs = 1;
    return d;
}

} // namespace

LongWorkWatch::LongWorkWatch() : delays_(atOnce()) { qApp->installEventFilter(this); }

LongWorkWatch::~LongWorkWatch() { qApp->removeEventFilter(this); }

bool LongWorkWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String(ui::kLongWorkWindowName)) {
        auto* window = static_cast<QWidget*>(watched);
        ++shown_;
        title_ = window->windowTitle();
        if (auto* text = window->findChild<QLabel*>(QString::fromLatin1(ui::kLongWorkTextName)))
            text_ = text->text();
        busyCursor_ = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    return false;
}
