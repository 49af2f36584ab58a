#include "shell/MenuTable.h"

namespace shell {

namespace {

constexpr MenuRow kMenus[] = {
    {MenuId::General, "General", "&Administration", "Gen"},
    {MenuId::Main, "Main", "&Maintain", "Maintain"},
    {MenuId::VoucherMod, "VoucherMod", "&Vouchers", "VouchMod"},
    {MenuId::Report, "Report", "&Reports", "Reports"},
    {MenuId::Help, "Help", "A&bout", "Hlp"},
};

constexpr bool kModal = true;
constexpr bool kModeless = false;
using A = ItemAction;
using M = MenuId;

constexpr MenuItemRow kItems[] = {
    // Administration: not governed by userrights; operators are refused with fixed texts.
    {M::General, 10, "&Welcome Screen", "Navigation", kModeless, 0, A::WelcomeScreen, nullptr},
    {M::General, 20, "Company &Setup", "CompanyInfo", kModal, 0, A::AdminWindow,
     "You do not have access to edit business details."},
    {M::General, 40, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::General, 50, "&User Logins", "UserLogins", kModal, 0, A::AdminWindow,
     "You do not have access to edit user logins."},
    {M::General, 60, "User Ri&ghts", "UserRights", kModal, 0, A::AdminWindow,
     "You do not have access to edit user rights."},
    {M::General, 70, "&Passwords", "Password", kModal, 0, A::Window, nullptr},
    {M::General, 80, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::General, 90, "&Financial Years", "FinancialYears", kModal, 0, A::AdminWindow,
     "You do not have access to edit financial years."},
    {M::General, 95, "Clear Transactions", "ClearTransactions", kModal, 0, A::AdminWindow,
     "You do not have access to clear transactions."},
    {M::General, 100, "&Currency", "CurrencySettings", kModal, 0, A::AdminWindow,
     "You do not have access to edit currency settings."},
    {M::General, 110, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::General, 120, "&Sterrow", nullptr, false, 0, A::Sterrow, nullptr},
    {M::General, 130, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::General, 140, "E&xit", nullptr, false, 0, A::Exit, nullptr},

    {M::Main, 10, "&Chart of Accounts", "ModifyAccounts", kModal, 12, A::Window, nullptr},
    {M::Main, 20, "&Accounts Opening Balances", "OpeningBalancesAcc", kModeless, 14, A::Window, nullptr},
    {M::Main, 40, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::Main, 50, "Posting Pr&eferences", "PostingOption", kModal, 18, A::Window, nullptr},
    {M::Main, 60, "Printing Pre&ferences", "VouchPrintOpt", kModal, 20, A::Window, nullptr},
    {M::Main, 70, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::Main, 80, "Jobs", "Jobs", kModal, 30, A::Window, nullptr},

    {M::VoucherMod, 10, "&Purchase Voucher", "PurchaseVoucher", kModeless, 42, A::Window, nullptr},
    {M::VoucherMod, 20, "Purchase &Return Voucher", "PurchaseReturnVoucher", kModeless, 52, A::Window,
     nullptr},
    {M::VoucherMod, 30, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::VoucherMod, 40, "&Sales Voucher", "SaleVoucher", kModeless, 62, A::Window, nullptr},
    {M::VoucherMod, 50, "Sale Return &Voucher", "SaleReturnVoucher", kModeless, 72, A::Window, nullptr},
    {M::VoucherMod, 60, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::VoucherMod, 70, "&Cash Payment Voucher", "CashPaymentVoucher", kModeless, 82, A::Window, nullptr},
    {M::VoucherMod, 80, "C&ash Receipt Voucher", "CashReceiptVoucher", kModeless, 92, A::Window, nullptr},
    {M::VoucherMod, 90, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::VoucherMod, 100, "&Bank Payment Voucher", "BankPaymentVoucher", kModeless, 102, A::Window, nullptr},
    {M::VoucherMod, 110, "Ban&k Receipt Voucher", "BankReceiptVoucher", kModeless, 112, A::Window, nullptr},
    {M::VoucherMod, 120, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::VoucherMod, 130, "&General Journal Voucher", "GeneralJournal", kModeless, 122, A::Window, nullptr},

    {M::Report, 10, "&Journal Report", "DailyJournal", kModeless, 180, A::Window, nullptr},
    {M::Report, 20, "Print &Vouchers", "PrintVouchers", kModal, 184, A::Window, nullptr},
    {M::Report, 30, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::Report, 35, "Job Ledgers", "JobLedgers", kModeless, 30, A::Window, nullptr},
    {M::Report, 40, "&View Accounts Ledgers", "AccLedgers", kModeless, 240, A::Window, nullptr},
    {M::Report, 50, "&Print Accounts Ledger", "PrintLedgers", kModal, 240, A::Window, nullptr},
    {M::Report, 60, "&Trial Balance", "AccBalances", kModeless, 248, A::Window, nullptr},
    {M::Report, 70, "-", nullptr, false, 0, A::Separator, nullptr},
    {M::Report, 80, "&Income Statement", "IncomeStatement", kModal, 252, A::Window, nullptr},
    {M::Report, 90, "&Balance Sheet", "BalanceSheet", kModal, 254, A::Window, nullptr},

    {M::Help, 10, "&About Ombrel Ledgers 10", "About", kModal, 0, A::Window, nullptr},
};

} // namespace

std::span<const MenuRow> menus() {
    return kMenus;
}
std::span<const MenuItemRow> menuItems() {
    return kItems;
}

const MenuRow* findMenu(MenuId id) {
    for (const MenuRow& m : kMenus)
        if (m.id == id)
            return &m;
    return nullptr;
}

const MenuItemRow* findMenuItem(MenuId menu, int index) {
    for (const MenuItemRow& item : kItems)
        if (item.menu == menu && item.index == index)
            return &item;
    return nullptr;
}

} // namespace shell
