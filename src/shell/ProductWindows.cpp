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
#include "ledgers/AccLedgers.h"
#include "ledgers/PrintLedgers.h"
#include "shell/Navigation.h"
#include "shell/Parent.h"
#include "shell/WindowCatalog.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindow.h"

namespace shell {

WindowCatalog productWindows() {
    WindowCatalog catalog;
    catalog.add(QStringLiteral("Navigation"), WindowMode::Modeless,
                [](Parent& p) -> QWidget* { return new Navigation(p); });
    catalog.add(QStringLiteral("ModifyAccounts"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new accounts::ModifyAccounts(p, &p, &p); });
    catalog.add(QStringLiteral("Jobs"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new accounts::Jobs(p, &p); });
    // The voucher windows of the nine kinds: one class, each kind under its own window name.
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        catalog.add(kind.windowName.toString(), WindowMode::Modeless,
                    [&kind](Parent& p) -> QWidget* { return new vouchers::VoucherWindow(p, &p, kind); });
    }
    catalog.add(QStringLiteral("AccLedgers"), WindowMode::Modeless,
                [](Parent& p) -> QWidget* { return new ledgers::AccLedgers(p, &p); });
    // The Reports menu checks right 240 first; the ledger window's "Print Multiple Ledgers" opens it unchecked.
    catalog.add(QStringLiteral("PrintLedgers"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new ledgers::PrintLedgers(p, &p); });
    // The search window of each kind, opened by its voucher window's Find; the chosen voucher goes back to
    // that open voucher window.
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        catalog.add(kind.searchWindowName.toString(), WindowMode::Modal, [&kind](Parent& p) -> QWidget* {
            auto* voucherWindow = dynamic_cast<vouchers::VoucherHandOver*>(p.findWindow(kind.windowName.toString()));
            return new vouchers::FindVoucher(kind, p, voucherWindow, &p);
        });
    }
    catalog.add(QStringLiteral("DailyJournal"), WindowMode::Modeless,
                [](Parent& p) -> QWidget* { return new vouchers::DailyJournal(p, &p); });
    catalog.add(QStringLiteral("PrintVouchers"), WindowMode::Modal,
                [](Parent& p) -> QWidget* { return new vouchers::PrintVouchers(p, &p); });
    return catalog;
}

} // namespace shell
