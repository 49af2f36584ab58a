#pragma once

// The frame every report of the product shares: the business name and the title at the top, amount
// captions with the currency symbol, dates in captions, and one of three kinds of footer. Everything
// takes plain values (business name, currency symbol, user name), so domain code and tests use it
// without a window. The sections come back sized and named as the layouts name their controls
// ("CoName", "PrintByLbl"); place them in a layout as they are, or append() them to a section.

#include <QDate>
#include <QRectF>
#include <QString>

#include "data/Money.h"
#include "report/ReportLayout.h"

namespace report::frame {

// The amount format of the reports' columns and sums ("#,##0.00;(#,##0.00)"), as the items take it.
inline const QString kMoneyFormat = data::fmt::Report.toString();

// A column of a tabular layout: x and width in millimetres, from the left margin.
struct Column {
    double x;
    double w;
};
// The column's box at y with height h in its section.
inline QRectF at(Column c, double y, double h) { return {c.x, y, c.w, h}; }

// Texts of the page footer of twelve of the fifteen layouts.
inline const QString kPageNumberText = QStringLiteral("Page  %p  of  %P");
inline const QString kDateText = QStringLiteral("Date %d");

QString printedBy(const QString& userName);  // "Printed By: " + user
QString preparedBy(const QString& userName); // "Prepared By: " + user (job card)

// Amount captions.
QString totalsCaption(const QString& symbol);        // "Totals  " + symbol (two blanks)
QString debitCaption(const QString& symbol);         // "Debit " + symbol
QString creditCaption(const QString& symbol);        // "Credit " + symbol
QString balanceCaption(const QString& symbol);       // "Balance " + symbol
QString amountCaption(const QString& symbol);        // "Amount " + symbol (statements)
QString voucherDebitCaption(const QString& symbol);  // "Debit (" + symbol + ")"
QString voucherCreditCaption(const QString& symbol); // "Credit (" + symbol + ")"

// Dates in captions.
QString captionDate(const QDate& date);         // "mmmm dd, yyyy": "July 01, 2025"
QString openingBalancesDate(const QDate& date); // "mmm dd, yyyy": "Jul 01, 2025"
// lead + from + "  To  " + to, e.g. fromTo(a, b) = "From  July 01, 2025  To  June 30, 2026";
// fromTo(a, b, "For The Period From  ") for the day book, "Ledger For The Period From  " for ledgers.
QString fromTo(const QDate& from, const QDate& to, const QString& lead = QStringLiteral("From  "));
// lead + date: "As On  July 01, 2025"; "For The Period Ended On  " and "Ledger For The Period Ended On  "
// are other leads.
QString asOn(const QDate& date, const QString& lead = QStringLiteral("As On  "));
QString openingBalancesAsOn(const QDate& date); // "As On " + "mmm dd, yyyy" (one blank)

// The business name "CoName" at the top of a report or voucher: bold, 14 points, in `rect` of its section.
// A name wider than the rect breaks into lines within its width (a name without blanks breaks where it must),
// and what stands under it moves down, so that the longest name the business details take prints whole.
ReportItem& addBusinessName(ReportSection& section, const QString& businessName, const QRectF& rect,
                            Qt::Alignment alignment = kCentre);

// Report header "Section4": the business name "CoName" (bold, centred), the title (titleName) under it
// and, when given, a subtitle (subtitleName) such as the period.
ReportSection reportHeader(double width, const QString& businessName, const QString& title,
                           const QString& subtitle = {}, const QString& titleName = QStringLiteral("ReportLabel"),
                           const QString& subtitleName = QStringLiteral("ReportDate"));

// The business block of the voucher and job card headers: "CoName" (bold) and, one line each, "CoAdd",
// "CoTel" and "CoEMail"; empty lines take no room, and a line too long for the width breaks into more.
ReportSection businessBlock(double width, const QString& businessName, const QString& address,
                            const QString& telephone, const QString& email = {}, Qt::Alignment alignment = kLeft);

// Page footer "Section3" of the twelve reports: a rule, then "Printed By: " + user ("PrintByLbl") on the
// left, "Date %d" ("DateLbl") in the middle and "Page  %p  of  %P" ("PageLbl") on the right.
ReportSection pageFooter(double width, const QString& userName);

// Page header "Section2" of the tabular reports: the shaded band "Shape3" the column captions stand on.
// Add the captions with columnCaption(); `height` leaves room for lines under them.
ReportSection columnCaptionBand(double width, double height);
// A column caption on that band: bold, at the band's text line.
ReportItem& columnCaption(ReportSection& section, const QString& text, Column column, Qt::Alignment alignment = kLeft);
// The amount captions of a ledger-like report: "Debit " + symbol ("Lbl1") and "Credit " + symbol ("Lbl2").
void debitCreditCaptions(ReportSection& section, const QString& symbol, Column debit, Column credit);

// Report footer "Section5" of the ledger-like reports: a shaded band ("Shape2") with "Totals  " + symbol
// ("TtlLbl") over the caption column and the report's sums of "debit" ("Function1") and "credit"
// ("Function2") in the given format.
ReportSection totalsFooter(double width, const QString& symbol, Column caption, Column debit, Column credit,
                           const QString& format);

// Report footer "Section5" of the job card: "Date %d" ("DateLbl") and "Prepared By: " + user ("PrintByLbl").
ReportSection jobCardFooter(double width, const QString& userName);

// Signature row of the two voucher layouts: short lines with "Prepared By", "Checked By" and
// "Approved By" under them, and the user's name alone ("PrintByLbl") under "Prepared By".
ReportSection voucherSignatures(double width, const QString& userName);

} // namespace report::frame
