#pragma once

// The rows of the printed ledgers of several accounts: one group per account of the chosen set, in code
// order (also accounts without lines), each with its opening balance, its closing balance and its lines
// with their stored running balances (see RunningBalances.h). Nothing here computes a running balance:
// the opening balance is a sum, the closing balance and every line's balance are the stored values.
//
//  - Opening balance: debits less credits of the account's counted lines of the year dated before From
//    (every such line, whatever its kind or amount), unsigned, with its side. From is the first date of the
//    window also when no period is chosen; the report then does not print it.
//  - Lines: the account's lines under the ledger rule (an amount and a known voucher kind), within the
//    period or the whole year, by date then line order.
//  - Closing balance: the stored balance and side of the account's last line with an amount within the
//    period (or the year), whatever its kind; the opening balance and side when there is none (or when that
//    line holds no stored balance).
//
// Balances are sums (data::MoneySum): the opening balance is counted exactly, and a stored running balance past
// the largest amount the books hold (a Null balance with its side, RunningBalances.h) reads as one cent past
// it, which prints as over the largest amount, never as another figure.

#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace ledgers {

using data::Money;

// Which accounts the ledgers are printed for.
struct LedgerAccountChoice {
    enum class Kind { AllAccounts, MainType, SubType, Range };
    Kind kind = Kind::AllAccounts;
    qint64 id = 0;       // MainType: AccLevel1.TypeID; SubType: AccLevel2.Level2ID
    qint64 codeFrom = 0; // Range: both ends included
    qint64 codeTo = 0;
};

struct MultiLedgerRequest {
    int fyid = 0;
    bool periodOn = false; // "For Period From" ticked
    QDate from;            // the opening balance is taken before this day, with or without a period
    QDate to;
    LedgerAccountChoice accounts;
    // The lines of a year of more vouchers than this are read in parts at once, each by a thread of its own over
    // a connection of its own to the same file (at most four).
    int vouchersPerPart = 100000;
};

// One listed line, with its stored running balance.
struct MultiLedgerLine {
    qint64 tranNo = 0;
    QDate tranDate;
    QString tranRefShort; // kind's short name + " " + number: "SV 12"
    qint64 serial = 0;
    QString desc;
    std::optional<Money> debit; // as stored; Null stays Null
    std::optional<Money> credit;
    std::optional<data::MoneySum> balance; // SubTransactions.Balance; none when it holds no balance
    QString status;                        // SubTransactions.Status
};

struct MultiLedgerAccount {
    qint64 accCode = 0;
    QString accountName;
    data::MoneySum opBalance; // unsigned
    QString opStatus;
    data::MoneySum clBalance; // unsigned
    QString clStatus;
    std::vector<MultiLedgerLine> lines;
};

// How many lines have been read, told now and then while the lines are read.
using LinesRead = std::function<void(qint64 lines)>;

std::vector<MultiLedgerAccount> multiLedgerRows(const data::Database& db, const MultiLedgerRequest& request,
                                                const LinesRead& linesRead = {});

// The balance a line past the largest amount the books hold reads as: one cent past it.
data::MoneySum pastLargestAmount();

} // namespace ledgers
