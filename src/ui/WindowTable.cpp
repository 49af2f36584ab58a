#include "ui/WindowTable.h"

#include <QString>

namespace ui {

namespace {

constexpr WindowMode kModal = WindowMode::Modal;
constexpr WindowMode kModeless = WindowMode::Modeless;

constexpr WindowRow kWindows[] = {
    // The welcome screen: no right at opening; right 2 is read once at the load (Parent::load).
    {"Navigation", kModeless, 0, nullptr},
    {"HelpForm", kModal, 0, nullptr},
    {"About", kModal, 0, nullptr},

    // Administration.
    {"CompanyInfo", kModal, 0, "You do not have access to edit business details."},
    {"UserLogins", kModal, 0, "You do not have access to edit user logins."},
    {"UserRights", kModal, 0, "You do not have access to edit user rights."},
    {"Password", kModal, 0, nullptr}, // every user changes their own password
    {"FinancialYears", kModal, 0, "You do not have access to edit financial years."},
    {"ClearTransactions", kModal, 0, "You do not have access to clear transactions."},
    {"CurrencySettings", kModal, 0, "You do not have access to edit currency settings."},

    // Maintain.
    {"ModifyAccounts", kModal, 12, nullptr},
    {"OpeningBalancesAcc", kModeless, 14, nullptr},
    {"OpeningFYAcc", kModal, 0, nullptr}, // the balance import, opened by the opening balances window
    {"PostingOption", kModal, 18, nullptr},
    {"VouchPrintOpt", kModal, 20, nullptr},
    {"Jobs", kModal, 30, nullptr},

    // The voucher windows: each kind's right to open is the first of its block of four.
    {"PurchaseVoucher", kModeless, 42, nullptr},
    {"PurchaseReturnVoucher", kModeless, 52, nullptr},
    {"SaleVoucher", kModeless, 62, nullptr},
    {"SaleReturnVoucher", kModeless, 72, nullptr},
    {"CashPaymentVoucher", kModeless, 82, nullptr},
    {"CashReceiptVoucher", kModeless, 92, nullptr},
    {"BankPaymentVoucher", kModeless, 102, nullptr},
    {"BankReceiptVoucher", kModeless, 112, nullptr},
    {"GeneralJournal", kModeless, 122, nullptr},
    // Their search windows, opened by the voucher window's Find.
    {"FindPV", kModal, 0, nullptr},
    {"FindPRV", kModal, 0, nullptr},
    {"FindSV", kModal, 0, nullptr},
    {"FindSRV", kModal, 0, nullptr},
    {"FindCPV", kModal, 0, nullptr},
    {"FindCRV", kModal, 0, nullptr},
    {"FindBPV", kModal, 0, nullptr},
    {"FindBRV", kModal, 0, nullptr},
    {"FindGJV", kModal, 0, nullptr},

    // Reports.
    {"DailyJournal", kModeless, 180, nullptr},
    {"PrintVouchers", kModal, 184, nullptr},
    {"JobLedgers", kModeless, 30, nullptr},
    {"AccLedgers", kModeless, 240, nullptr},
    // The ledger window's "Print Multiple Ledgers" opens it without asking for 240 again.
    {"PrintLedgers", kModal, 240, nullptr},
    {"AccBalances", kModeless, 248, nullptr},
    {"IncomeStatement", kModal, 252, nullptr},
    {"BalanceSheet", kModal, 254, nullptr},
};

} // namespace

std::span<const WindowRow> windowRows() {
    return kWindows;
}

const WindowRow* findWindowRow(QStringView name) {
    for (const WindowRow& row : kWindows)
        if (QLatin1String(row.name) == name)
            return &row;
    return nullptr;
}

} // namespace ui
