#pragma once

// The frame every report of the product shares: the business name and the title at the top, amount
// captions with the currency symbol, dates in captions, and one of three kinds of footer. Everything
// takes plain values (business name, currency symbol, user name), so domain code and tests use it
// without a window. The sections come back sized and named as the layouts name their controls
// ("CoName", "PrintByLbl"); place them in a layout as they are, or append() them to a section.

#include <QDate>
#include <QString>

#include "report/ReportLayout.h"

namespace report::frame {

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

// Report header "Section4": the business name "CoName" (bold, centred), the title (titleName) under it
// and, when given, a subtitle (subtitleName) such as the period.
ReportSection reportHeader(double width, const QString& businessName, const QString& title,
                           const QString& subtitle = {}, const QString& titleName = QStringLiteral("ReportLabel"),
                           const QString& subtitleName = QStringLiteral("ReportDate"));

// The business block of the voucher and job card headers: "CoName" (bold) and, one line each, "CoAdd",
// "CoTel" and "CoEMail"; empty lines take no room.
ReportSection businessBlock(double width, const QString& businessName, const QString& address,
                            const QString& telephone, const QString& email = {}, Qt::Alignment alignment = kLeft);

// Page footer "Section3" of the twelve reports: a rule, then "Printed By: " + user ("PrintByLbl") on the
// left, "Date %d" ("DateLbl") in the middle and "Page  %p  of  %P" ("PageLbl") on the right.
ReportSection pageFooter(double width, const QString& userName);

// Report footer "Section5" of the job card: "Date %d" ("DateLbl") and "Prepared By: " + user ("PrintByLbl").
ReportSection jobCardFooter(double width, const QString& userName);

// Signature row of the two voucher layouts: short lines with "Prepared By", "Checked By" and
// "Approved By" under them, and the user's name alone ("PrintByLbl") under "Prepared By".
ReportSection voucherSignatures(double width, const QString& userName);

} // namespace report::frame
