#pragma once

// A financial year and the opening-balance voucher it owns, written in one place: the new database's
// first year, the years added by the financial years window, the voucher of a year whose dates it changes
// and the fresh voucher of a cleared year all come from here, so they never differ.

#include "data/Database.h"

#include <QDate>
#include <QDateTime>

namespace data {

// The voucher kind (TranType) of a year's opening-balance voucher; its lines are the year's opening
// balances.
inline constexpr int kOpeningBalanceKind = 11;

// The number the next financial year gets: the highest one plus one (1 for the first).
int nextFyid(const Database& db);

// Adds a financial year (the highest number plus one) with its opening-balance voucher and returns the
// new FYID. The caller owns the transaction, and takes it IMMEDIATE so that the number read here is still
// free when the year is written. The voucher is added by `userId` at `now` (the current time when not given).
int insertFinancialYear(const Database& db, const QDate& start, const QDate& end, int userId,
                        const QDateTime& now = {});

// Writes the opening-balance voucher header of a year: number 1, dated the day before the year starts,
// "Opening Balance", amount 0, no words, no job, not cancelled, posted, added and last edited by `userId`
// at `now` (the current time when not given). It has no lines.
void insertOpeningBalanceVoucher(const Database& db, int fyid, const QDate& yearStart, int userId,
                                 const QDateTime& now = {});

// Puts the header of the year's opening-balance voucher (its first one) back to the values above for a
// year that now starts on `yearStart`, last edited by `userId` at `now`; its TranNo, its lines and who
// added it stay. Writes the voucher when the year has none.
void rewriteOpeningBalanceVoucher(const Database& db, int fyid, const QDate& yearStart, int userId,
                                  const QDateTime& now = {});

} // namespace data
