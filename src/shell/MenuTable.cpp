/*
 * Two constant tables describe the main window's menus and their items, and four functions expose
 * them. menus() and menuItems() hand the whole tables to the menu builder, which keeps table
 * order. findMenu and findMenuItem look up single rows by a linear scan. An item belongs to its
 * menu through the menu field and is picked out within it by index; the gaps between indices do
 * not matter to the lookups.
 */
#include "shell/MenuTable.h"

namespace shell {

namespace {

// Table order is menu bar order. The last field is the prefix the builder uses for item object
// names, such as "Gen(10)".
constexpr MenuRow kMenus[] = {
    {MenuId::General, "General", "&Administration", "Gen"},
    {MenuId::Main, "Main", "&Maintain", "Maintain"},
    {MenuId::VoucherMod, "VoucherMod", "&Vouchers", "VouchMod"},
    {MenuId::Report, "Report", "&Reports", "Reports"},
    {MenuId::Help, "Help", "A&bout", "Hlp"},
};

using A = ItemAction;
using M = MenuId;

// Within each menu, rows appear in display order. Separators have the caption "-" and no window
// name. A Window row names its window's row, which the menu code resolves through
// ui::findWindowRow before opening it.
constexpr MenuItemRow kItems[] = {
    // Administration: most of its windows are the administrator's alone (see their rows).
    {M::General, 10, "&Welcome Screen", A::WelcomeScreen, "Navigation"},
    {M::General, 20, "Company &Setup", A::Window, "CompanyInfo"},
    {M::General, 40, "-", A::Separator},
    {M::General, 50, "&User Logins", A::Window, "UserLogins"},
    {M::General, 60, "User Ri&ghts", A::Window, "UserRights"},
    {M::General, 70, "&Passwords", A::Window, "Password"},
    {M::General, 80, "-", A::Separator},
    {M::General, 90, "&Financial Years", A::Window, "FinancialYears"},
    {M::General, 95, "Clear Transactions", A::Window, "ClearTransactions"},
    {M::General, 100, "&Currency", A::Window, "CurrencySettings"},
    {M::General, 110, "-", A::Separator},
    {M::General, 120, "&Sterrow", A::Sterrow},
    {M::General, 130, "-", A::Separator},
    {M::General, 140, "E&xit", A::Exit},

    {M::Main, 10, "&Chart of Accounts", A::Window, "ModifyAccounts"},
    {M::Main, 20, "&Accounts Opening Balances", A::Window, "OpeningBalancesAcc"},
    {M::Main, 40, "-", A::Separator},
    {M::Main, 50, "Posting Pr&eferences", A::Window, "PostingOption"},
    {M::Main, 60, "Printing Pre&ferences", A::Window, "VouchPrintOpt"},
    {M::Main, 70, "-", A::Separator},
    {M::Main, 80, "Jobs", A::Window, "Jobs"},

    {M::VoucherMod, 10, "&Purchase Voucher", A::Window, "PurchaseVoucher"},
    {M::VoucherMod, 20, "Purchase &Return Voucher", A::Window, "PurchaseReturnVoucher"},
    {M::VoucherMod, 30, "-", A::Separator},
    {M::VoucherMod, 40, "&Sales Voucher", A::Window, "SaleVoucher"},
    {M::VoucherMod, 50, "Sale Return &Voucher", A::Window, "SaleReturnVoucher"},
    {M::VoucherMod, 60, "-", A::Separator},
    {M::VoucherMod, 70, "&Cash Payment Voucher", A::Window, "CashPaymentVoucher"},
    {M::VoucherMod, 80, "C&ash Receipt Voucher", A::Window, "CashReceiptVoucher"},
    {M::VoucherMod, 90, "-", A::Separator},
    {M::VoucherMod, 100, "&Bank Payment Voucher", A::Window, "BankPaymentVoucher"},
    {M::VoucherMod, 110, "Ban&k Receipt Voucher", A::Window, "BankReceiptVoucher"},
    {M::VoucherMod, 120, "-", A::Separator},
    {M::VoucherMod, 130, "&General Journal Voucher", A::Window, "GeneralJournal"},

    {M::Report, 10, "&Journal Report", A::Window, "DailyJournal"},
    {M::Report, 20, "Print &Vouchers", A::Window, "PrintVouchers"},
    {M::Report, 30, "-", A::Separator},
    {M::Report, 35, "Job Ledgers", A::Window, "JobLedgers"},
    {M::Report, 40, "&View Accounts Ledgers", A::Window, "AccLedgers"},
    {M::Report, 50, "&Print Accounts Ledger", A::Window, "PrintLedgers"},
    {M::Report, 60, "&Trial Balance", A::Window, "AccBalances"},
    {M::Report, 70, "-", A::Separator},
    {M::Report, 80, "&Income Statement", A::Window, "IncomeStatement"},
    {M::Report, 90, "&Balance Sheet", A::Window, "BalanceSheet"},

    {M::Help, 10, "&About Ombrel Ledgers 10", A::Window, "About"},
};

} // namespace

// The spans view static arrays, so they stay valid for the whole run of the program.
std::span<const MenuRow> menus() {
    return kMenus;
}
std::span<const MenuItemRow> menuItems() {
    return kItems;
}

// Returns the first row with the id, or nullptr when no row has it.
const MenuRow* findMenu(MenuId id) {
    for (const MenuRow& m : kMenus)
        if (m.id == id)
            return &m;
    return nullptr;
}

// Returns the first row matching both the menu and the index, or nullptr: for example, (Main, 30)
// finds nothing, because Main has no item 30.
const MenuItemRow* findMenuItem(MenuId menu, int index) {
    for (const MenuItemRow& item : kItems)
        if (item.menu == menu && item.index == index)
            return &item;
    return nullptr;
}

} // namespace shell
