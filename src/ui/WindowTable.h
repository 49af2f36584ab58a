#pragma once

#include <QStringView>
#include <span>

namespace ui {

enum class WindowMode { Modal, Modeless };

// One row per window of Corvane: what the window is, whoever opens it. The menus, the welcome screen's
// links and the main window's catalog of factories all name a window by its row, so a new window, or a
// new guard on one, is a row here (and its factory under the same name in shell/ProductWindows.cpp).
// Widget-free, so that every area may read it without depending on the main window.
struct WindowRow {
    const char* name; // the product name ("ModifyAccounts", "SaleVoucher", ...)
    WindowMode mode;
    // The right a menu item or a welcome-screen link checks before it opens the window; 0 for none. A
    // drill-down or a window's own button opens it after that window's own checks, not this one.
    int right;
    // Set for the administration windows, which userrights do not govern: the menu opens them for the
    // administrator only and shows operators this fixed text under "Not Allowed".
    const char* adminRefusal;

    bool administratorOnly() const { return adminRefusal != nullptr; }
};

std::span<const WindowRow> windowRows();
// The row of that name; nullptr when no window carries it.
const WindowRow* findWindowRow(QStringView name);

} // namespace ui
