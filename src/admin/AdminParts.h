#pragma once

// Pieces the administration windows are built of, written once so that they look and behave alike: the
// heading, the hidden boxes, the row of buttons at the foot, and the frame and the Save of the small
// settings windows.

#include <QString>
#include <functional>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace admin {

// The window's heading "Heading": bold, `scale` times the window's font, centred when asked.
QLabel* windowHeading(const QString& text, QWidget* parent, double scale = 1.5, bool centred = true);

// A box the user never sees, which holds a value of the shown record.
QLineEdit* hiddenBox(const QString& name, QWidget* parent);

// The buttons at the right end of a row, each at least `minWidth` pixels wide and never narrower than
// its caption asks (ui::fitCaption).
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons, int minWidth = 0);

// The small settings windows (posting and printing preferences, business details, currency): a heading,
// the window's own boxes, then "Save" ("SaveBttn") and "Cancel" ("CancelBttn") at the foot. Save runs
// `save`; Cancel closes without writing anything, as Esc and the close box do. The hidden boxes go last.
struct SettingsButtons {
    QPushButton* save = nullptr;
    QPushButton* cancel = nullptr;
};
SettingsButtons layOutSettingsWindow(QDialog* window, QLabel* heading, QLayout* boxes,
                                     std::function<void()> save, std::initializer_list<QWidget*> hidden = {});

// A settings window's Save: `write` stores what the boxes hold (one transaction); only when it stored is
// the login state brought up to date by `apply` and the window closed. A failed write has been shown by
// then and leaves the window open with what was typed.
void storeAndClose(QDialog* window, const std::function<void()>& write, const std::function<void()>& apply);

} // namespace admin
