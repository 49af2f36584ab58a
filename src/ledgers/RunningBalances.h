#pragma once

// The stored running balances of the working year: SubTransactions.Balance and Status of every line that
// counts under the ledger rule and carries an amount. The printed ledgers of several accounts read them
// instead of computing running balances while they print.
//
// The running value of an account starts at 0 at its first line of the year (for an account with an opening
// balance, the line of the year's opening-balance voucher, dated the day before the year starts) and runs
// over its counted lines with an amount in date and line order; each line stores the absolute value after it
// and the side ("Debit" at 0 or more, else "Credit"). The voucher kind is not tested here. Lines without an
// amount, lines of unposted or cancelled vouchers and lines of other years keep what they hold.
//
// The running value is counted exactly. Where its absolute value passes the largest amount the column holds
// (92,233,720,368,547,758.07), there is no figure to store: the line stores its side with a Null balance, which
// the printed ledgers read as past the largest amount (MultiLedgerQuery.h). A running value that comes back
// within it stores its figure again.

#include "data/Database.h"

#include <atomic>

namespace ledgers {

struct RunningBalancesResult {
    qint64 lines = 0;     // lines read: every counted line with an amount of the year
    qint64 written = 0;   // of those, the lines whose stored balance or side changed
    bool stopped = false; // stopped on request before the end: nothing was written
};

// Recomputes and stores the running balances of the year `fyid`. The lines are read and written inside one
// immediate transaction, so the values written follow the lines as they were read and the update is all or
// nothing: an error or a stop leaves every stored value as it was. Only the lines whose values change are
// written. `stop`, when given, is looked at while the work runs; setting it ends the update early without
// writing (the result says stopped). Runs on any thread that owns `db`.
RunningBalancesResult updateRunningBalances(const data::Database& db, int fyid,
                                            const std::atomic<bool>* stop = nullptr);

} // namespace ledgers
