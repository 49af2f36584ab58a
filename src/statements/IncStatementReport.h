#pragma once

// The printed income statement ("IncStatement"): the income and expense sections, their natures with the
// main types' results, each section's total under its title, and the net profit or loss of the period
// between a rule and a double rule; amounts in whole currency units, negatives (expenses, a loss) in
// parentheses.

#include "report/ReportLayout.h"
#include "statements/IncomeStatementQuery.h"

#include <QDate>
#include <QString>

namespace statements {

// What the report takes from the login state and from the income statement window.
struct IncStatementHeading {
    QString businessName; // BizName
    QString period;       // IncomeStatement.PLSPeriod
    QString currencySymbol;
    QString userName;
};

// The heading line of the window's choice: "For The Period Ended On  " + today or the Upto day, or
// "For The Period From  " + from + "  To  " + to.
QString incomePeriodCaption(const IncomePeriodChoice& choice, const QDate& today);

inline const QString kNetResultCaption = QStringLiteral("Net Profit / (Loss) for the Period");

report::ReportLayout incStatementLayout(const IncStatementHeading& heading);
// Sections (fsid, fstype), their natures (natureid, accnaturetop) and every main type of the nature
// (type, natureid, diff).
report::ReportRow incStatementRows(const IncomeStatementFigures& figures);

} // namespace statements
