#pragma once

// The job ledger: for one job, the income-statement lines of the working year's counted vouchers that
// carry the job, with a running profit or loss. Only lines of accounts whose main type has a nature of
// 40 or above count (the natures of the income statement); the job's lines on balance-sheet accounts are
// left out. Unlike the account ledger the running figure is credits minus debits, kept signed (a loss is
// negative), and there is no period: the whole year counts.
//
// Otherwise the ledger rule holds (LedgerRule.h): vouchers of the year, posted and not cancelled, lines
// with an amount, a kind known to TranType, by date and then by order of entry. The account's name is
// the chart's current one, not the one copied into the line.

#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace ledgers {

using data::Money;
using data::MoneySum;

// Main types of these natures and above belong to the income statement.
inline constexpr int kFirstIncomeNature = 40;

struct JobLedgerLine {
    qint64 tranNo = 0;
    QDate tranDate;
    int tranType = 0;
    QString tranRefLong;  // kind's name + " No. " + number
    QString tranRefShort; // kind's short name + " " + number
    qint64 accCode = 0;
    QString accName; // AccLevel3's current name
    QString desc;
    std::optional<Money> debit; // as stored; Null stays Null and counts as 0
    std::optional<Money> credit;
    MoneySum profit; // running credits minus debits after this line, signed
};

struct JobLedger {
    qint64 jobId = 0;
    int fyid = 0;
    std::vector<JobLedgerLine> lines; // by TranDate, then Serial
    MoneySum totalDebit;
    MoneySum totalCredit;
    MoneySum profit() const { return totalCredit - totalDebit; } // the last line's running figure
    bool empty() const { return lines.empty(); }
};

// One ordered query over the job's vouchers of the year (found by the job's index), their lines and the
// lines' accounts; the running profit is added up here, in exact cents, as a sum that may pass the largest
// amount.
JobLedger computeJobLedger(const data::Database& db, qint64 jobId, int fyid);

} // namespace ledgers
