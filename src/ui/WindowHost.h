#pragma once

#include <QString>

class QWidget;

namespace ui {

// What a window may ask of the main window: to show another window by its name (after that window's
// own rights check, where it has one), or to rebuild the shared account list after the chart changed.
// The main window implements it; tests hand windows a fake.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Shows the window of that name (e.g. "ModifyAccounts", "SaleVoucher"): modal ones are run to
    // their end, modeless ones shown as MDI children and brought forward. Returns the window when it
    // is modeless and open, else nullptr.
    virtual QWidget* showWindow(const QString& name) = 0;
    // Returns the open modeless window of that name, or nullptr.
    virtual QWidget* findWindow(const QString& name) = 0;
    // Rebuilds the shared account list one second from now.
    virtual void rearmAccountTimer() = 0;
};

} // namespace ui
