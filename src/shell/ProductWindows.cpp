// The one place where the windows of Corvane get their factories. A window that is reached from a
// menu item, a welcome-screen link or a drill-down is shown by Parent::showWindow(name) through this
// catalog. A new window is first a row of ui/WindowTable.cpp (its name, mode and guard); its factory is
// registered here under that name:
//
//     catalog.add(QStringLiteral("ModifyAccounts"),
//                 [](Parent& p) -> QWidget* { return new accounts::ModifyAccounts(p, &p, &p); });
//
// `p` is the login state (`LoginState&`), the window host (`ui::WindowHost*` as `&p`) and the parent
// widget at once; see WindowCatalog.h.
#include "accounts/Jobs.h"
#include "accounts/ModifyAccounts.h"
#include "admin/About.h"
#include "admin/ClearTransactions.h"
#include "admin/CompanyInfo.h"
#include "admin/CurrencySettings.h"
#include "admin/FinancialYears.h"
#include "admin/HelpForm.h"
#include "admin/Navigation.h"
#include "admin/Password.h"
#include "admin/PostingOption.h"
#include "admin/UserLogins.h"
#include "admin/UserRights.h"
#include "admin/VouchPrintOpt.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/JobLedgers.h"
#include "ledgers/PrintLedgers.h"
#include "openings/OpeningBalancesAcc.h"
#include "openings/OpeningFYAcc.h"
#include "shell/Parent.h"
#include "shell/WindowCatalog.h"
#include "statements/BalanceSheet.h"
#include "statements/IncomeStatement.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindow.h"

namespace shell {

WindowCatalog productWindows() {
    WindowCatalog catalog;
    catalog.add(QStringLiteral("Navigation"),
                [](Parent& p) -> QWidget* { return new admin::Navigation(p, &p); });
    catalog.add(QStringLiteral("HelpForm"), [](Parent& p) -> QWidget* { return new admin::HelpForm(p, &p); });
    catalog.add(QStringLiteral("About"), [](Parent& p) -> QWidget* { return new admin::About(&p); });
    catalog.add(QStringLiteral("CompanyInfo"),
                [](Parent& p) -> QWidget* { return new admin::CompanyInfo(p, &p); });
    catalog.add(QStringLiteral("CurrencySettings"),
                [](Parent& p) -> QWidget* { return new admin::CurrencySettings(p, &p); });
    catalog.add(QStringLiteral("PostingOption"),
                [](Parent& p) -> QWidget* { return new admin::PostingOption(p, &p); });
    catalog.add(QStringLiteral("VouchPrintOpt"),
                [](Parent& p) -> QWidget* { return new admin::VouchPrintOpt(p, &p); });
    catalog.add(QStringLiteral("ModifyAccounts"),
                [](Parent& p) -> QWidget* { return new accounts::ModifyAccounts(p, &p, &p); });
    catalog.add(QStringLiteral("Jobs"), [](Parent& p) -> QWidget* { return new accounts::Jobs(p, &p); });
    // The voucher windows of the nine kinds: one class, each kind under its own window name.
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        catalog.add(kind.windowName.toString(),
                    [&kind](Parent& p) -> QWidget* { return new vouchers::VoucherWindow(p, &p, kind); });
    }
    catalog.add(QStringLiteral("AccLedgers"),
                [](Parent& p) -> QWidget* { return new ledgers::AccLedgers(p, &p); });
    catalog.add(QStringLiteral("PrintLedgers"),
                [](Parent& p) -> QWidget* { return new ledgers::PrintLedgers(p, &p); });
    catalog.add(QStringLiteral("AccBalances"),
                [](Parent& p) -> QWidget* { return new ledgers::AccBalances(p, &p); });
    // The search window of each kind, opened by its voucher window's Find; the chosen voucher goes back to
    // that open voucher window.
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        catalog.add(kind.searchWindowName.toString(), [&kind](Parent& p) -> QWidget* {
            auto* voucherWindow =
                dynamic_cast<vouchers::VoucherHandOver*>(p.findWindow(kind.windowName.toString()));
            return new vouchers::FindVoucher(kind, p, voucherWindow, &p);
        });
    }
    catalog.add(QStringLiteral("DailyJournal"),
                [](Parent& p) -> QWidget* { return new vouchers::DailyJournal(p, &p); });
    catalog.add(QStringLiteral("PrintVouchers"),
                [](Parent& p) -> QWidget* { return new vouchers::PrintVouchers(p, &p); });
    catalog.add(QStringLiteral("JobLedgers"),
                [](Parent& p) -> QWidget* { return new ledgers::JobLedgers(p, &p); });
    catalog.add(QStringLiteral("BalanceSheet"),
                [](Parent& p) -> QWidget* { return new statements::BalanceSheet(p, &p); });
    catalog.add(QStringLiteral("IncomeStatement"),
                [](Parent& p) -> QWidget* { return new statements::IncomeStatement(p, &p); });
    // Administration: users, passwords, rights and financial years.
    catalog.add(QStringLiteral("UserLogins"),
                [](Parent& p) -> QWidget* { return new admin::UserLogins(p, &p); });
    catalog.add(QStringLiteral("UserRights"),
                [](Parent& p) -> QWidget* { return new admin::UserRights(p, &p); });
    catalog.add(QStringLiteral("Password"), [](Parent& p) -> QWidget* { return new admin::Password(p, &p); });
    catalog.add(QStringLiteral("FinancialYears"),
                [](Parent& p) -> QWidget* { return new admin::FinancialYears(p, &p); });
    catalog.add(QStringLiteral("ClearTransactions"),
                [](Parent& p) -> QWidget* { return new admin::ClearTransactions(p, &p); });
    // The opening balances window (also the drill-down of an opening-balance row) and its balance import,
    // which works on the open opening balances window.
    catalog.add(QStringLiteral("OpeningBalancesAcc"),
                [](Parent& p) -> QWidget* { return new openings::OpeningBalancesAcc(p, &p); });
    catalog.add(QStringLiteral("OpeningFYAcc"), [](Parent& p) -> QWidget* {
        auto* target =
            qobject_cast<openings::OpeningBalancesAcc*>(p.findWindow(QStringLiteral("OpeningBalancesAcc")));
        return new openings::OpeningFYAcc(p, target, &p);
    });
    return catalog;
}

} // namespace shell
