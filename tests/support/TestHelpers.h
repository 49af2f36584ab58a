#pragma once

#include "ui/Delays.h"
#include "ui/WindowHost.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;
class QPushButton;

// Small pieces that tests of windows and of what they print share.

// A stand-in main window: it records the windows a window asks for and how often the account list is
// rebuilt, and opens nothing.
class RecordingHost final : public ui::WindowHost {
public:
    QWidget* showWindow(const QString& name) override {
        shown << name;
        return nullptr;
    }
    QWidget* findWindow(const QString&) override { return nullptr; }
    void rearmAccountTimer() override { ++rearmed; }

    QStringList shown;
    int rearmed = 0;
};

// Counts the paint events a widget handles: whether a window is painted while work runs.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The control of that name inside a window; the test stops when there is none, as nothing after could pass.
template <typename T> T* child(const QWidget* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// The windows' pauses divided by `divisor`, each at least 1 ms so that the steps keep the order they have in
// the product. Tests put them in place with ui::ScopedDelays rather than sit through the real ones.
ui::Delays dividedDelays(const ui::Delays& delays, int divisor);

// The most characters a text box takes: the limit of its ui::TextLimit, or else its own maximum length.
int characterLimit(const QLineEdit* box);

// The room between a button's caption and its left or right edge (the smaller), in pixels.
int captionSideRoom(const QPushButton* button);

// The first row whose cell in `column` shows `text`, or -1.
int rowOf(const QAbstractItemModel* model, int column, const QString& text);
// The texts a row's cells show, left to right.
QStringList rowTexts(const QAbstractItemModel* model, int row);

// The pages of a PDF file: its page objects ("/Type /Page", not the "/Type /Pages" tree node).
int pdfPageCount(const QByteArray& pdf);

// Runs `act` on the modal window that the next step opens, once it is up: the first modal window, other than
// the one active at the call, found from `afterMs` on; says so on the standard output when none comes up
// within ten seconds more. `act` runs inside that window's own event loop, so it must close the window for
// the step that opened it to return.
void whenModal(int afterMs, std::function<void(QWidget*)> act);
inline void whenModal(std::function<void(QWidget*)> act) {
    whenModal(0, std::move(act));
}

// Keys as a user presses them, for the programs that drive windows on a screen: each goes to the widget
// that has the focus at that moment (the active window when none has), with a short pause after it.
namespace screenkeys {

QWidget* keyTarget();
void type(const QString& text);
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {});
// Gives `w` the focus; a closed message box can leave no window active, so its window is activated first.
void focusOn(QWidget* w);
// Types a line of a lines grid from its account cell on: the code (Enter accepts it and the name comes from
// the account list), the description and one amount; ends on the next row's account cell.
void typeLine(QAbstractItemView* grid, int row, const QString& code, const QString& desc,
              const QString& debit, const QString& credit);

} // namespace screenkeys
