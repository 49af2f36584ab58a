#pragma once

// The printed ledgers of several accounts ("AccLedgerMulti"): one group per account in code order, each
// with the account's code and name, the period, the brought-forward line (with a period), the lines with
// their stored running balances, and a footer with the debit and credit sums of the printed lines and the
// closing balance. It computes nothing but the two sums: the balances come from the rows
// (MultiLedgerQuery.h).

#include "ledgers/MultiLedgerQuery.h"
#include "report/ReportLayout.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ledgers {

// What the report's captions take from the login state and from the printing window's boxes.
struct AccLedgerMultiHeading {
    QString businessName;  // BizName
    bool periodOn = false; // "For Period From" ticked: the period caption and the brought-forward line
    QDate from;
    QDate to;
    QDate today;          // the caption without a period reads "... Ended On " and the day of printing
    bool newPage = false; // "Start Printing of Every Ledger on New Page"
    QString currencySymbol;
    QString userName;
};

report::ReportLayout accLedgerMultiLayout(const AccLedgerMultiHeading& heading);
// One group row per account (acccode, accountname, opbalance, opstatus, clbalance, clstatus) with a detail
// row per line under it (trandate, tranrefshort, desc, debit, credit, balance, status): what the report prints.
report::ReportRow accLedgerMultiRows(const std::vector<MultiLedgerAccount>& accounts);
// The same, letting go of each account's lines once they are rows.
report::ReportRow accLedgerMultiRows(std::vector<MultiLedgerAccount>&& accounts);

} // namespace ledgers
