#pragma once

// The printed job ledger ("JobLedger"), in landscape: the lines of a computed job ledger with their
// running profit, the sums of the debits and credits, and the final profit as the window shows it. It
// computes nothing: every figure comes from the ledger the window computed and shows.

#include "ledgers/JobLedgerQuery.h"
#include "report/ReportLayout.h"

#include <QString>

namespace ledgers {

// What the report takes from the login state and from the job ledger window.
struct JobLedgerHeading {
    QString businessName; // BizName
    QString job;          // the job list's text: number and description
    QString currencySymbol;
    QString finalProfit; // the window's Balance box, as formatted there ("0.00;(0.00)")
    QString userName;
};

// "Job Ledger -- " + the job.
QString jobLedgerCaption(const QString& job);

report::ReportLayout jobLedgerLayout(const JobLedgerHeading& heading);
// One detail row per line: trandate, tranrefshort, acccode, accname, desc, debit, credit, balance (the
// running profit), and tranno, trantype, tranreflong.
report::ReportRow jobLedgerRows(const JobLedger& ledger);

} // namespace ledgers
