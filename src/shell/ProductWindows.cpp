// The one place where the windows of Corvane are registered by name. A window that is reached from a
// menu item, a welcome-screen link or a drill-down is shown by Parent::showWindow(name) through this
// catalog. Register each new window here with the mode its menu item uses:
//
//     catalog.add(QStringLiteral("ModifyAccounts"), WindowMode::Modal,
//                 [](Parent& p) -> QWidget* { return new accounts::ModifyAccounts(p, &p, &p); });
//
// `p` is the login state (`LoginState&`), the window host (`ui::WindowHost*` as `&p`) and the parent
// widget at once; see WindowCatalog.h.
#include "accounts/Jobs.h"
#include "accounts/ModifyAccounts.h"
#include "shell/Navigation.h"
#include "shell/Parent.h"
#include "shell/WindowCatalog.h"

namespace shell {

WindowCatalog productWindows() {
    WindowCatalog catalog;
    catalog.add(QStringLiteral("Navigation"), WindowMode::Modeless,
                [](Parent& p) -> QWidget* { return new Navigation(p); });
    catalog.add(QStringLiteral("ModifyAccounts"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new accounts::ModifyAccounts(p, &p, &p); });
    catalog.add(QStringLiteral("Jobs"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new accounts::Jobs(p, &p); });
    return catalog;
}

} // namespace shell
