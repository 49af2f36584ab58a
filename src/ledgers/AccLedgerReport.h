#pragma once

// The printed ledger of one account ("AccLedger"): the lines of a computed ledger with their running
// balances, the brought-forward line at the top of every page, the totals and the closing balance,
// under the business name, the account and the period. It computes nothing: every figure comes from the
// ledger the window computed and shows.

#include <QDate>
#include <QString>

#include "ledgers/LedgerRule.h"
#include "report/ReportFrame.h"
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

// The columns of the printed ledgers, of one account and of several, so that an account looks alike in both
// (A4 in portrait, 180 mm between the margins).
namespace ledgerColumns {
inline constexpr report::frame::Column kDate{0, 14};
// Wide enough for the widest reference a voucher number of ten digits makes ("CRV 8888888888").
inline constexpr report::frame::Column kRef{14, 26};
inline constexpr report::frame::Column kDesc{40, 47};
inline constexpr report::frame::Column kDebit{87, 26};
inline constexpr report::frame::Column kCredit{113, 26};
inline constexpr report::frame::Column kBalance{139, 29};
inline constexpr report::frame::Column kSide{169, 11};
} // namespace ledgerColumns

// The shaded band "Shape3" with the column captions of the printed ledgers: "Date" (Label7), "Tran. No."
// (Label1), "Description" (Label2), "Debit " + symbol (Lbl1), "Credit " + symbol (Lbl2) and "Balance " +
// symbol (Lbl3, over the balance and its side); 7 mm tall, to stand as it is or be appended to a section.
report::ReportSection ledgerCaptionBand(double width, const QString& currencySymbol);
// The detail section "Section1" of the printed ledgers: trandate, tranrefshort, desc (a long description
// breaks into more lines and the line grows), debit, credit, balance and status.
report::ReportSection ledgerDetail();

report::ReportLayout accLedgerLayout(const Ledger& ledger, const AccLedgerHeading& heading);
// One detail row per listed line: trandate, tranrefshort, desc, debit, credit, balance, status (and
// tranno, trantype, tranreflong for completeness).
report::ReportRow accLedgerRows(const Ledger& ledger);

} // namespace ledgers
