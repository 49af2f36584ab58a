#pragma once

// What the two printed statements (the balance sheet and the income statement) share: one amount column
// in whole currency units, the heading over it, the sums under a short rule, the grand total between a
// full-width rule and a double rule, and the rows of the statement sections and natures that group the
// main types.

#include "report/ReportLayout.h"
#include "statements/StatementQuery.h"

#include <QString>
#include <QVariantHash>
#include <vector>

namespace statements::report_parts {

// The amount column on an A4 page in portrait (180 mm between the margins), in mm.
inline constexpr double kAmountX = 138;
inline constexpr double kAmountW = 42;
// Whole currency units, negatives in parentheses ("#,##0;(#,##0)").
QString amountFormat();

// The heading: the business name "CoName", the title ("Label1"), the date line (dateName), a rule and
// "Amount " + symbol ("Ttl") right-aligned over the amount column.
report::ReportSection heading(double width, const QString& businessName, const QString& title,
                              const QString& dateName, const QString& dateLine,
                              const QString& currencySymbol);

// A sum of `field` in the amount column under a short rule at y; the sum's box is `textHeight` high.
report::ReportItem& addSubtotal(report::ReportSection& section, double width, double y, const QString& field,
                                double textHeight, report::SumScope scope = report::SumScope::Section);

// The grand total: a full-width rule at y, the sum of `field` in the amount column under it, and a double
// rule under the sum; the caption goes beside the sum, at totalTextY(y), 6 mm high. The section needs
// totalHeight(y).
report::ReportItem& addGrandTotal(report::ReportSection& section, double width, double y,
                                  const QString& field, report::SumScope scope = report::SumScope::Section);
constexpr double totalTextY(double y) {
    return y + 1.5;
}
constexpr double totalHeight(double y) {
    return y + 11.5;
}

// The row of a statement section (fsid, fstype) and of a nature (natureid, accnaturetop, fsid) under it.
report::ReportRow& addSectionRow(report::ReportRow& root, const Section& section);
report::ReportRow& addNatureRow(report::ReportRow& sectionRow, const Nature& nature);

// The report's rows: a row per section, under it a row per nature, under that the fields of each of the
// nature's rows as `rowFields(row)` gives them.
template <class Row, class RowFields>
report::ReportRow statementRows(const std::vector<StatementSection<Row>>& sections, RowFields rowFields) {
    report::ReportRow root;
    for (const StatementSection<Row>& s : sections) {
        report::ReportRow& section = addSectionRow(root, s.section);
        for (const StatementNature<Row>& n : s.natures) {
            report::ReportRow& nature = addNatureRow(section, n.nature);
            for (const Row& r : n.rows)
                nature.addChild(rowFields(r));
        }
    }
    return root;
}

} // namespace statements::report_parts
