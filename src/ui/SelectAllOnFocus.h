#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace ui {

// Text boxes of editing windows, of one line or of several, select all their text when they get the focus,
// by any means (Tab, a click, or the window moving the focus), so that typing replaces what was there.
class SelectAllOnFocus : public QObject {
    Q_OBJECT
public:
    explicit SelectAllOnFocus(QObject* parent = nullptr) : QObject(parent) {}

    // Installs the behaviour on the box; the box owns the filter.
    static void install(QLineEdit* box);
    static void install(QPlainTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sends the user back to a box (after a refused save) with its whole text selected, as entering it by Tab
// or a click does, so that typing replaces the refused value. The box may hold the focus already, in
// which case no focus event comes to select its text; so it is selected here, and once more after the
// events already queued (a closing message box gives the focus back with them).
void focusWithTextSelected(QLineEdit* box);
// The same for an editable combo box: its text is selected.
void focusWithTextSelected(QComboBox* box);

} // namespace ui
