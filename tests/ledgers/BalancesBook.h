#pragma once

// A small book for the tests of the accounts balances: three main types with accounts, one main type
// without any, and a year of vouchers that exercise every rule of the balances (opening-balance voucher,
// unposted and cancelled vouchers, another year, Null and zero amounts, an account that returns to 0,
// accounts without lines, lines after a period's end).
//
// Balances of the whole year 1 July 2024 - 30 June 2025 (every voucher balanced):
//   20101001 Cash in hand     424.80 Credit     20101002 Bank            300.30 Debit
//   20102001 Debtor A           0.00 (returns)  20102002 Debtor B        no lines
//   20201001 Idle Deposit     no lines          50101001 Sales           675.50 Credit
//   75101001 Rent             800.00 Debit      (main type 203 has no sub type and no account)

#include "TestBook.h"
#include "TestDb.h"

namespace balancesbook {

using testbook::kBank;
using testbook::kCash;
using testbook::kRent;
using testbook::kSales;
inline constexpr qint64 kDebtorA = 20102001;
inline constexpr qint64 kDebtorB = 20102002;
inline constexpr qint64 kIdle = 20201001;

inline constexpr qint64 kAssets = 201;   // main type "Current Assets": sub types 20101 and 20102
inline constexpr qint64 kIdleType = 202; // "Idle Assets": one account, never used
inline constexpr qint64 kEmptyType = 203;
inline constexpr qint64 kCashAndBank = 20101;
inline constexpr qint64 kDebtors = 20102;

inline void fill(TestDb& t) {
    t.addAccountWithParents(kCash, "Cash in hand", 20);
    t.addAccount(kBank, "Bank");
    t.addSubType(kDebtors, "Debtors", kAssets);
    t.addAccount(kDebtorA, "Debtor A");
    t.addAccount(kDebtorB, "Debtor B");
    t.addAccountWithParents(kIdle, "Idle Deposit", 20);
    t.db().run("UPDATE AccLevel1 SET Type = 'Idle Assets' WHERE TypeID = ?1", {kIdleType});
    t.addMainType(kEmptyType, "Empty Type", 20);
    t.addAccountWithParents(kSales, "Sales", 40);
    t.addAccountWithParents(kRent, "Rent", 55);
    t.db().run("UPDATE AccLevel1 SET Type = 'Current Assets' WHERE TypeID = ?1", {kAssets});
    t.db().run("UPDATE AccLevel2 SET L2AccName = 'Cash and Bank' WHERE Level2ID = ?1", {kCashAndBank});

    const qint64 ob = t.openingVoucher();
    t.db().run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
               "(?1, ?2, 'Cash in hand', 'Opening Balance', 50000, 0), (?1, ?3, 'Sales', 'Opening Balance', "
               "0, 50000)",
               {ob, kCash, kSales});
    t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 12550, 0}, {kSales, 0, 12550}});
    t.addVoucher(27, 1, QDate(2024, 8, 5), {{kRent, 80000, 0}, {kCash, 0, 80000}});
    t.addVoucher(31, 2, QDate(2024, 8, 6), {{kCash, 99900, 0}, {kSales, 0, 99900}}, /*posted*/ false);
    t.addVoucher(31, 3, QDate(2024, 8, 7), {{kCash, 7700, 0}, {kSales, 0, 7700}}, true, /*cancelled*/ true);
    t.addVoucher(41, 1, QDate(2024, 9, 1), {{kBank, 30000, 0}, {kCash, 0, 30000}});
    t.addVoucher(41, 2, QDate(2024, 10, 15), {{kDebtorA, 5000, 0}, {kSales, 0, 5000}});
    t.addVoucher(41, 3, QDate(2024, 11, 20), {{kSales, 5000, 0}, {kDebtorA, 0, 5000}});
    t.addVoucher(41, 4, QDate(2024, 12, 1), {{kBank, 10, 0}, {kBank, 20, 0}, {kCash, 0, 30}});
    t.addVoucher(41, 5, QDate(2025, 1, 10),
                 {{kBank, std::nullopt, std::nullopt},
                  {kRent, 0, 0},
                  {kCash, 1000, std::nullopt},
                  {kSales, std::nullopt, 1000}});
    t.addVoucher(31, 4, QDate(2025, 3, 1), {{kCash, 4000, 0}, {kSales, 0, 4000}});
    const int fy2 = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
    t.addVoucher(31, 1, QDate(2025, 7, 10), {{kCash, 100000, 0}, {kSales, 0, 100000}}, true, false, fy2);
}

} // namespace balancesbook
