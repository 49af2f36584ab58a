#pragma once

// The rows of the four printed balances reports, for the eight variants of the window's choice:
//
//   choice                               six columns                     two columns
//   all accounts, a main type, a sub type  grouped rows, report AccBalRpt   grouped rows, report AccBalRpt2
//   a code range                         flat rows, AccBalRptRange        flat rows, AccBalRptRange2
//
// Grouped rows run main type -> sub type -> account. A main type or sub type row sums every counted line
// of its accounts up to the end date (opening lines included, whatever the From date) and is listed when it
// has at least one account, also when all of them are left out below it. Account rows are those whose
// balance up to the end date is not 0, by code, with the six-column or two-column figures of the window
// (AccountBalancesQuery.h). All figures come from one pass over the year's lines (sumCountedLines).

#include "ledgers/AccountBalancesQuery.h"

#include <vector>

namespace ledgers {

// Which figures the report prints.
enum class BalanceColumns { Six, Two };

// The sums of a main type or a sub type: its accounts' lines up to the end date.
struct GroupSums {
    MoneySum debits;  // TDebits
    MoneySum credits; // TCredits
    // TDiff; TBalance is its absolute value, TStatus its side.
    MoneySum diff() const { return debits - credits; }
};

struct PrintedSubType {
    qint64 level2Id = 0;
    QString name; // L2AccName
    qint64 typeId = 0;
    GroupSums sums;
    std::vector<AccountBalance> accounts;
};

struct PrintedMainType {
    qint64 typeId = 0;
    QString name; // Type
    GroupSums sums;
    std::vector<PrintedSubType> subTypes;
};

// Grouped rows for "All Accounts", a main type or a sub type (request.filter.choice must not be Range):
//  - all accounts: every main type with an account (by Level1ID), by code, summed over those accounts;
//  - a main type: that type alone, the same way;
//  - a sub type: its main type, summed over the sub type's accounts only;
// under each main type its sub types (by their TypeID) that have an account (by Level2ID), by code, or
// only the chosen sub type; under each sub type its accounts (by Level2ID). `sums` are the pass's sums for
// the request's year and dates (AccountBalances::lineSums).
std::vector<PrintedMainType> groupedBalances(const data::Database& db, const BalancesRequest& request,
                                             const QHash<qint64, LineSums>& sums);

// Flat rows for a code range (request.filter.choice is Range): the accounts from codeFrom to codeTo whose
// balance up to the end date is not 0, by code. Six columns take only accounts whose main type exists; two columns take any account.
std::vector<AccountBalance> rangeBalances(const data::Database& db, const BalancesRequest& request,
                                          BalanceColumns columns, const QHash<qint64, LineSums>& sums);

} // namespace ledgers
