#pragma once

// The four printed balances reports of the accounts balances window:
//
//   AccBalRpt        grouped (main type, sub type, account), six columns   preview "Trial Balance"
//   AccBalRpt2       grouped, two columns                                  preview "Trial Balance"
//   AccBalRptRange   the accounts of a code range, six columns             preview "Account Balances"
//   AccBalRptRange2  the accounts of a code range, two columns             preview "Account Balances"
//
// The grouped reports are titled "Trial Balance" for all accounts and "Accounts Balances" for a main type
// or a sub type; the range reports always "Accounts Balances". Six-column reports name the period ("From
// <from>  To <to>") and print the window's opening and closing totals with their side words and their own
// sums of the debits and credits ("0.00;(0.00)"); two-column reports name only the end date ("As On
// <to>"), since their figures run from the start of the year, and sum the debit and credit columns. Rows
// carry "#,##0.00;(#,##0.00)".

#include "ledgers/BalancesRows.h"
#include "report/ReportLayout.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ledgers {

// What the reports' headings and footers take from the login state and the window.
struct BalancesReportHeading {
    QString businessName;     // BizName
    bool allAccounts = false; // "All Accounts" is the window's choice
    QDate from;               // BalDt(0), BalDt(1)
    QDate to;
    QString openBalance; // the window's OpenBalance and CloseBalance texts (six columns)
    QString closeBalance;
    QString currencySymbol;
    QString userName;
};

// The layout for the rows of a choice: grouped (all accounts, main type, sub type) or a range, in six or
// two columns.
report::ReportLayout balancesLayout(bool range, BalanceColumns columns, const BalancesReportHeading& heading);

// Report rows: main types (typeid, type, tdebits, tcredits, tdiff, tbalance, tstatus) holding sub types
// (level2id, l2accname, typeid and the same sums) holding accounts; or the accounts alone. Account rows
// carry acccode, accname, level1id, level2id and, in six columns, odiff, obalance, ostatus, debits,
// credits, cdiff, cbalance, cstatus; in two columns debit1, credit1, diff, debits, credits (Null on the
// other side), debits2 and credits2 (0 there).
report::ReportRow groupedBalanceRows(const std::vector<PrintedMainType>& types, BalanceColumns columns);
report::ReportRow rangeBalanceRows(const std::vector<AccountBalance>& accounts, BalanceColumns columns);

} // namespace ledgers
