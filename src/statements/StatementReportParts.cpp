/*
 * Lays out the report pieces the two statements share: the heading, the subtotal and the grand
 * total in the amount column, and the section and nature rows that statementRows nests. Each add
 * function appends its rules and a sum to the given section and returns the sum, so the caller can
 * style it further or add a caption at the matching height.
 */
#include "statements/StatementReportParts.h"

#include "report/ReportFrame.h"

namespace statements::report_parts {

QString amountFormat() {
    return data::fmt::Statement.toString();
}

report::ReportSection heading(double width, const QString& businessName, const QString& title,
                              const QString& dateName, const QString& dateLine,
                              const QString& currencySymbol) {
    report::ReportSection s =
        report::frame::reportHeader(width, businessName, title, dateLine, QStringLiteral("Label1"), dateName);
    // A height of 31 leaves room under the rule at 21 for the amount caption, whose 5 mm box from
    // 23.5 ends at 28.5.
    s.height = 31;
    s.addRule(21, 0, width, 0.4);
    s.addLabel(report::frame::amountCaption(currencySymbol), {kAmountX, 23.5, kAmountW, 5}, report::kRight)
        .named(QStringLiteral("Ttl"))
        .bold()
        .size(9);
    return s;
}

report::ReportItem& addSubtotal(report::ReportSection& section, double width, double y, const QString& field,
                                double textHeight, report::SumScope scope) {
    // The short rule starts a third of the way into the amount column, at 138 + 42/3 = 152 mm. The
    // sum sits 0.5 mm below it.
    section.addRule(y, kAmountX + kAmountW / 3, width, 0.25);
    return section.addSum(field, {kAmountX, y + 0.5, kAmountW, textHeight}, amountFormat(), scope).bold();
}

report::ReportItem& addGrandTotal(report::ReportSection& section, double width, double y,
                                  const QString& field, report::SumScope scope) {
    section.addRule(y, 0, width, 0.3);
    // The sum's 6 mm box runs from y + 1.5 to y + 7.5, so it stays clear of this double rule at y
    // + 8.5 and y + 9.3.
    section.addRule(y + 8.5, kAmountX, width, 0.3);
    section.addRule(y + 9.3, kAmountX, width, 0.3);
    return section.addSum(field, {kAmountX, totalTextY(y), kAmountW, 6}, amountFormat(), scope)
        .bold()
        .size(10);
}

report::ReportRow& addSectionRow(report::ReportRow& root, const Section& section) {
    return root.addChild(
        {{QStringLiteral("fsid"), section.fsid}, {QStringLiteral("fstype"), section.fsType}});
}

report::ReportRow& addNatureRow(report::ReportRow& sectionRow, const Nature& nature) {
    return sectionRow.addChild({{QStringLiteral("natureid"), nature.natureId},
                                {QStringLiteral("accnaturetop"), nature.title},
                                {QStringLiteral("fsid"), nature.fsid}});
}

} // namespace statements::report_parts
