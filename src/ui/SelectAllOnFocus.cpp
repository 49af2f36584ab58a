#include "ui/SelectAllOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace ui {

void SelectAllOnFocus::install(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

bool SelectAllOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // A click places the cursor after the focus arrives, which would undo a selection made now.
            QPointer<QLineEdit> guard(box);
            QTimer::singleShot(0, box, [guard] {
                if (guard && guard->hasFocus())
                    guard->selectAll();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
