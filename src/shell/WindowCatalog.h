#pragma once

#include "ui/WindowTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class Parent;
class QWidget;

namespace shell {

using WindowMode = ui::WindowMode;

// How a window of the product is made. The factory receives the main window, which is both the login
// state (`const LoginState&`) and the window host (`ui::WindowHost&`); it returns a new window that the
// main window then owns: a modal one (best a QDialog) is run to its end and deleted, a modeless one
// becomes an MDI child that is deleted when it closes. A factory may throw data::DbError; the main
// window shows it and opens nothing. The mode comes from the window's row (ui/WindowTable).
struct WindowEntry {
    WindowMode mode = WindowMode::Modal;
    std::function<QWidget*(Parent&)> create;
};

// The factories of the windows, by their product name ("ModifyAccounts", "SaleVoucher", ...).
class WindowCatalog {
public:
    // Registers (or replaces) the factory of a window. The name must be a row of ui::windowRows(): a
    // window without its row is a fault of the program and stops it.
    void add(const QString& name, std::function<QWidget*(Parent&)> create);
    const WindowEntry* find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) != nullptr; }
    QStringList names() const;

private:
    std::map<QString, WindowEntry> entries_;
};

// The factory of every window of Corvane, registered in ProductWindows.cpp. A menu item or link whose
// window has no factory performs its rights check and opens nothing.
WindowCatalog productWindows();

} // namespace shell
