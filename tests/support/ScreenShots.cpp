/*
 * Saves pictures of the screen for programs that drive windows. screenShotFolder fixes the folder,
 * and shot waits, names the file and saves whatever screenAsSeen gives. shotWhenShown attaches a
 * one-off event filter that calls shot once the watched widget has been shown. The folder, the
 * numbering switch and the running number are process-wide state shared by these calls.
 */
#include "ScreenShots.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace {

QString& folder() {
    // Defaults to the current folder, so shot works even when screenShotFolder was never called.
    static QString path = QDir::currentPath();
    return path;
}

bool numbered = false;
int shotNumber = 0;

QPixmap screenAsSeen() {
    QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    // A null or all-gray grab counts as no picture; the windows are then composed by hand on a
    // dark cyan background.
    if (!screen.isNull() && !screen.toImage().allGray())
        return screen;
    screen = QPixmap(QGuiApplication::primaryScreen()->size());
    screen.fill(Qt::darkCyan);
    QPainter p(&screen);
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != QApplication::activeWindow())
            windows << w;
    // The active window goes last so it is painted over the others.
    if (QApplication::activeWindow())
        windows << QApplication::activeWindow();
    for (QWidget* w : windows)
        p.drawPixmap(w->geometry().topLeft(), w->grab());
    return screen;
}

// Takes one picture at the next Show of the widget it watches, then goes.
class ShotAtShow : public QObject {
public:
    ShotAtShow(QWidget* widget, QString name) : QObject(widget), name_(std::move(name)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The name is copied out because deleteLater removes this object; the shot runs from a
            // later event loop turn, after the Show has been handled.
            const QString name = name_;
            QTimer::singleShot(0, [name] { shot(name); });
            deleteLater();
        }
        // False lets the Show event go on to the widget.
        return false;
    }

private:
    QString name_;
};

} // namespace

QString screenShotFolder(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    folder() = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder());
    return folder();
}

void numberScreenShots() {
    numbered = true;
}

void shot(const QString& name) {
    // Only lets pending paints through before the picture; nothing is checked against the time.
    QTest::qWait(250);
    QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
    // The third shot of "step" becomes "03-step.png"; from the hundredth on, the number has three
    // digits.
    if (numbered)
        file = QStringLiteral("%1-%2").arg(++shotNumber, 2, 10, QChar(u'0')).arg(file);
    const QString path = QDir(folder()).filePath(file);
    std::printf("%s %s\n", screenAsSeen().save(path) ? "saved" : "could not save", qPrintable(path));
}

void shotWhenShown(QWidget* widget, const QString& name) {
    new ShotAtShow(widget, name);
}
