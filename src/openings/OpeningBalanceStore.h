#pragma once

// The data of the opening balances window: the year's opening-balance voucher, the number of accounts
// the grid makes room for, and saving its lines. No widgets, so that tests and benchmarks use it alone.

#include "accounts/GridLine.h"
#include "accounts/LineGridModel.h"
#include "data/Database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace openings {

// Every line the window saves carries this description, whatever the user typed.
inline constexpr const char* kBroughtForward = "Balance Brought Forward";

// The TranNo of the year's opening-balance voucher (the one with the lowest number should a year ever hold
// two), or 0 when the year has none.
qint64 openingVoucherOf(const data::Database& db, int fyid);

// The year's opening-balance voucher, written first (with the values the financial years window gives
// it) when the year has none, so that the balances always have a voucher to belong to.
qint64 ensureOpeningVoucher(const data::Database& db, int fyid, const QDate& yearStart, int userId);

// Throws vouchers::VoucherMissing when the voucher no longer exists (its year's transactions were cleared
// since a window read it). Called inside a write's IMMEDIATE transaction, before the lines, so that a clear
// cannot come between the check and the write and the lines never meet their reference check.
void requireOpeningVoucher(const data::Database& db, qint64 tranNo);

// The accounts whose main type exists (NoofAcc): an account whose main type row is missing is not counted.
int chartAccountCount(const data::Database& db);

// The rows the grid shows at least: one per account and 500 more (the lines grid's opening balances
// configuration).
inline int openingRowTarget(int accountCount) {
    return accounts::LineGridConfig::openingBalances(accountCount).rowTarget;
}

// The stored lines of the voucher, in line order.
std::vector<accounts::GridLine> loadOpeningLines(const data::Database& db, qint64 tranNo);

// Saves the grid's lines as the voucher's lines in one transaction: every line with an account is stored
// with the description "Balance Brought Forward" (stored lines updated, new ones added), and stored lines
// no longer in the grid are deleted. No check of the totals. Database errors are thrown after a rollback.
// When the voucher no longer exists (its year's transactions were cleared meanwhile), nothing is written and
// vouchers::VoucherMissing is thrown.
void saveOpeningBalances(const data::Database& db, qint64 tranNo,
                         const std::vector<accounts::GridLine>& lines);

} // namespace openings
