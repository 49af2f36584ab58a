#pragma once

#include "TestBook.h"
#include "TestDb.h"

// A small book for the statements, in the test year 1 July 2024 to 30 June 2025 (its opening-balance voucher
// is dated 30 June 2024). Main types are named "Type <code>".
//
//   side 1: 101 (nature 10) Equipment; 201 (20) Cash; 202 (20) Prepayments, more credits than debits
//   side 2: 301 (30) Capital; 401 (33) Loans, no lines; 451 (36) Creditors
//   income: 501 (40) Sales
//   expenses: 651 (50) Materials, lines that sum to 0; 751 (55) Rent; 752 (55) Rebates, more credits than
//   debits
//
// Vouchers that count (amounts in currency units):
//   30-06-2024 opening balances  Cash 1,000 Dr / Capital 1,000 Cr
//   20-07-2024 Rent 200 Dr / Prepayments 200 Cr
//   01-08-2024 Cash 500 Dr / Sales 500 Cr
//   01-10-2024 Materials 70 Dr / Materials 70 Cr
//   01-11-2024 Cash 15 Dr / Rebates 15 Cr
//   01-03-2025 Cash 300 Dr / Sales 300 Cr
//   20-06-2025 Equipment 400.49 Dr / Creditors 400.49 Cr
// and some that never count: an unposted and a cancelled sale, and a sale of the next year.
namespace statementbook {

inline constexpr qint64 kEquipment = 10101001;
inline constexpr qint64 kPrepayments = 20201001;
inline constexpr qint64 kCapital = 30101001;
inline constexpr qint64 kLoans = 40101001;
inline constexpr qint64 kCreditors = 45101001;
inline constexpr qint64 kMaterials = 65101001;
inline constexpr qint64 kRebates = 75201001;

inline void fill(TestDb& t) {
    using namespace testbook;
    t.addAccountWithParents(kEquipment, "Equipment", 10);
    t.addAccountWithParents(kCash, "Cash in hand", 20);
    t.addAccountWithParents(kPrepayments, "Prepayments", 20);
    t.addAccountWithParents(kCapital, "Capital", 30);
    t.addAccountWithParents(kLoans, "Loans", 33);
    t.addAccountWithParents(kCreditors, "Creditors", 36);
    t.addAccountWithParents(kSales, "Sales", 40);
    t.addAccountWithParents(kMaterials, "Materials", 50);
    t.addAccountWithParents(kRent, "Rent", 55);
    t.addAccountWithParents(kRebates, "Rebates", 55);
    const qint64 ob = t.openingVoucher();
    t.db().run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
               "(?1, ?2, 'Cash in hand', 'Opening Balance', 100000, NULL), (?1, ?3, 'Capital', 'Opening "
               "Balance', 0, 100000)",
               {ob, kCash, kCapital});
    t.addVoucher(kGJ, 1, QDate(2024, 7, 20),
                 {{kRent, 20000, std::nullopt}, {kPrepayments, std::nullopt, 20000}});
    t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 50000, 0}, {kSales, 0, 50000}});
    t.addVoucher(kGJ, 2, QDate(2024, 10, 1), {{kMaterials, 7000, 0}, {kMaterials, 0, 7000}});
    t.addVoucher(kGJ, 3, QDate(2024, 11, 1), {{kCash, 1500, 0}, {kRebates, 0, 1500}});
    t.addVoucher(kSale, 2, QDate(2025, 3, 1), {{kCash, 30000, 0}, {kSales, 0, 30000}});
    t.addVoucher(kGJ, 4, QDate(2025, 6, 20), {{kEquipment, 40049, 0}, {kCreditors, 0, 40049}});
    t.addVoucher(kSale, 3, QDate(2024, 8, 2), {{kCash, 99900, 0}, {kSales, 0, 99900}}, /*posted*/ false);
    t.addVoucher(kSale, 4, QDate(2024, 8, 3), {{kCash, 88800, 0}, {kSales, 0, 88800}}, true,
                 /*cancelled*/ true);
    const int nextYear = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
    t.addVoucher(kSale, 1, QDate(2025, 7, 2), {{kCash, 77700, 0}, {kSales, 0, 77700}}, true, false, nextYear);
}

} // namespace statementbook
