#pragma once

// The printed day book "GJ" (preview "General Journal"), in landscape: the lines the day book window
// shows, under the business name, the title "Journal Report" and the period, with the debit and credit
// totals at the end. It computes nothing: the rows are those of the window's last Display or Print.

#include <QDate>
#include <QString>

#include "report/ReportLayout.h"
#include "vouchers/DayBookQuery.h"

namespace vouchers {

// What the report's headings take from the login state and from the window's date pickers.
struct GJHeading {
    QString businessName;   // BizName
    QDate from;             // LedgerDt(0)
    QDate to;               // LedgerDt(1)
    QString currencySymbol;
    QString userName;       // UName
};

// "For The Period From  <from>  To  <to>", dates as "mmmm dd, yyyy".
QString gjPeriodCaption(const QDate& from, const QDate& to);

report::ReportLayout gjLayout(const GJHeading& heading);
// One detail row per day book line: tranno, trandate, trantype, tranreflong, tranrefshort, acccode,
// accname, desc, debit, credit, fyid, cancel.
report::ReportRow gjRows(const DayBook& book);

} // namespace vouchers
