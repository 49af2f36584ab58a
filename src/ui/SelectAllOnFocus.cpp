/*
 * Makes text boxes select all their text when focused: the filter reacts to FocusIn, and
 * focusWithTextSelected() does the same for a box the window refocuses, both repeating the
 * selection after queued events.
 */
#include "ui/SelectAllOnFocus.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

template <typename Box> void selectAllOnceFocused(Box* box) {
    // A click places the cursor after the focus arrives, which would undo a selection made now.
    QPointer<Box> guard(box);
    // With the box as context, the call is dropped if the box is destroyed, and hasFocus() skips
    // it if the focus has moved on meanwhile.
    QTimer::singleShot(0, box, [guard] {
        if (guard && guard->hasFocus())
            guard->selectAll();
    });
}

} // namespace

void SelectAllOnFocus::install(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

void SelectAllOnFocus::install(QPlainTextEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            selectAllOnceFocused(line);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            selectAllOnceFocused(text);
    }
    return QObject::eventFilter(watched, event);
}

void focusWithTextSelected(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    // Selected at once for a box that already has the focus and so gets no FocusIn.
    box->selectAll();
    selectAllOnceFocused(box);
}

void focusWithTextSelected(QComboBox* box) {
    // Null for a combo box that is not editable, which only takes the focus.
    if (QLineEdit* line = box->lineEdit()) {
        focusWithTextSelected(line);
        return;
    }
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
