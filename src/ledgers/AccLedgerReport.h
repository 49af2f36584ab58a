#pragma once

// The printed ledger of one account ("AccLedger"): the lines of a computed ledger with their running
// balances, the brought-forward line at the top of every page, the totals and the closing balance,
// under the business name, the account and the period. It computes nothing: every figure comes from the
// ledger the window computed and shows.

#include <QDate>
#include <QString>

#include "ledgers/LedgerRule.h"
#include "report/ReportLayout.h"

namespace ledgers {

// What the report's headings take from the login state and from the ledger window's boxes.
struct AccLedgerHeading {
    QString businessName;   // BizName
    QString accCode;        // the code box's text
    QString accName;        // the name box's text
    bool periodOn = false;  // "Period From" ticked
    QDate from;
    QDate to;
    QDate today;            // the heading without a period reads "... Ended On " and the day of printing
    QString currencySymbol;
    QString userName;
};

// "Ledger For The Period From  <from>  To  <to>" or "Ledger For The Period Ended On  <today>".
QString accLedgerPeriodCaption(const AccLedgerHeading& heading);

report::ReportLayout accLedgerLayout(const Ledger& ledger, const AccLedgerHeading& heading);
// One detail row per listed line: trandate, tranrefshort, desc, debit, credit, balance, status (and
// tranno, trantype, tranreflong for completeness).
report::ReportRow accLedgerRows(const Ledger& ledger);

} // namespace ledgers
