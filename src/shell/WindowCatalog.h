#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class Parent;
class QWidget;

namespace shell {

enum class WindowMode { Modal, Modeless };

// How a window of the product is made. The factory receives the main window, which is both the login
// state (`const LoginState&`) and the window host (`ui::WindowHost&`); it returns a new window that the
// main window then owns: a modal one (best a QDialog) is run to its end and deleted, a modeless one
// becomes an MDI child that is deleted when it closes. A factory may throw data::DbError; the main
// window shows it and opens nothing.
struct WindowEntry {
    WindowMode mode = WindowMode::Modal;
    std::function<QWidget*(Parent&)> create;
};

// Windows by their product name ("ModifyAccounts", "SaleVoucher", ...).
class WindowCatalog {
public:
    // Registers (or replaces) a window.
    void add(const QString& name, WindowMode mode, std::function<QWidget*(Parent&)> create);
    const WindowEntry* find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) != nullptr; }
    QStringList names() const;

private:
    std::map<QString, WindowEntry> entries_;
};

// Every window of Corvane that exists so far, registered in ProductWindows.cpp. A menu item or link
// whose window is not registered performs its rights check and opens nothing.
WindowCatalog productWindows();

} // namespace shell
