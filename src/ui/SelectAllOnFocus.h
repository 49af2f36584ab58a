#pragma once

#include <QObject>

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

} // namespace ui
