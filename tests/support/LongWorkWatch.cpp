/*
 * Installs itself as an application-wide event filter. On each Show event of the widget named as
 * the long-work window, it counts the showing and keeps the title, the label text and whether the
 * override cursor is the wait cursor. seen() renders these as one sentence that tests compare with
 * said().
 */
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
    // Shortens this delay to one millisecond while the watch lives, so a test sees the waiting
    // window without waiting.
    d.longWorkWordsMs = 1;
    return d;
}

} // namespace

LongWorkWatch::LongWorkWatch() : delays_(atOnce()) { qApp->installEventFilter(this); }

LongWorkWatch::~LongWorkWatch() { qApp->removeEventFilter(this); }

namespace {

QString described(int shown, const QString& title, const QString& text, bool busyCursor) {
    return QStringLiteral("%1 waiting window(s), the last \"%2\": \"%3\", %4")
        .arg(shown)
        .arg(title, text, busyCursor ? QStringLiteral("with the busy cursor") : QStringLiteral("without the busy cursor"));
}

} // namespace

QString LongWorkWatch::seen() const { return described(shown_, title_, text_, busyCursor_); }

QString LongWorkWatch::said(const QString& title, const QString& text) { return described(1, title, text, true); }

bool LongWorkWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String(ui::kLongWorkWindowName)) {
        auto* window = static_cast<QWidget*>(watched);
        ++shown_;
        title_ = window->windowTitle();
        if (auto* text = window->findChild<QLabel*>(QString::fromLatin1(ui::kLongWorkTextName)))
            text_ = text->text();
        busyCursor_ = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    // Returns false so the event still reaches the window.
    return false;
}
