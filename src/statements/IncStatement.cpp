/*
 * Lays out the printed income statement with its positions written out in millimetres, and turns
 * the figures into the row tree the report walks. The layout has a report header (business name,
 * title, period, a rule and the amount caption), a group per section whose footer carries the
 * section's title and total, a group per nature headed by its title, one detail line per main
 * type, and a report footer with the net result above a double rule. incStatementRows builds the
 * same three levels, section, nature and type, under the field names the layout reads: fstype,
 * accnaturetop, type and diff.
 */
#include "statements/IncStatement.h"

#include "report/ReportFrame.h"

namespace statements {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;

// Converted once and shared by every amount field, so all amounts print in the same format.
const QString kStatementFormat = data::fmt::Statement.toString();

// Positions on an A4 page in portrait (180 mm between the margins), in mm.
constexpr double kTypeX = 10;
// The amount column runs from 138 to 180 mm, so its right edge sits on the right margin.
constexpr double kAmountX = 138;
constexpr double kAmountW = 42;

} // namespace

report::ReportLayout incStatementLayout(const IncStatementHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("IncStatement");
    l.previewTitle = QStringLiteral("Income Statement");
    const double w = l.contentWidth();

    report::ReportSection& head = l.reportHeader;
    head.name = QStringLiteral("Section4");
    // Tall enough for the amount caption, whose box ends at 23.5 + 5 = 28.5 mm.
    head.height = 31;
    head.addLabel(h.businessName, {0, 0, w, 7.5}, kCentre).named(QStringLiteral("CoName")).bold().size(14);
    head.addLabel(QStringLiteral("Income Statement"), {0, 8, w, 6}, kCentre)
        .named(QStringLiteral("Label1"))
        .bold()
        .size(11.5);
    head.addLabel(h.period, {0, 14, w, 5}, kCentre).named(QStringLiteral("PLSDate")).size(9.5);
    // Placed under the period line, whose box ends at 14 + 5 = 19 mm.
    head.addRule(21, 0, w, 0.4);
    head.addLabel(frame::amountCaption(h.currencySymbol), {kAmountX, 23.5, kAmountW, 5}, kRight)
        .named(QStringLiteral("Ttl"))
        .bold()
        .size(9);
    l.pageHeader.name = QStringLiteral("Section2");

    // The section's title stands under its rows, right-aligned beside its total.
    report::ReportGroup& section = l.addGroup(QStringLiteral("Section6"), 0, QStringLiteral("Section7"), 10);
    // The subtotal's rule covers only the right two thirds of the amount column: from 138 + 42 / 3
    // = 152 mm to the right margin.
    section.footer.addRule(1, kAmountX + kAmountW / 3, w, 0.25);
    // The title's box ends 4 mm before the amount column (width 134 mm), so the right-aligned
    // title stands just left of the total.
    section.footer.addField(QStringLiteral("fstype"), {0, 2, kAmountX - 4, 6}, {}, kRight)
        .named(QStringLiteral("FSTYpe"))
        .bold()
        .size(10);
    // The section's total is the sum of diff over its rows: positive for income, negative for
    // expenses.
    section.footer.addSum(QStringLiteral("diff"), {kAmountX, 2, kAmountW, 6}, kStatementFormat)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(10);

    report::ReportGroup& nature = l.addGroup(QStringLiteral("Section8"), 7, QStringLiteral("Section9"), 0);
    nature.header.addField(QStringLiteral("accnaturetop"), {0, 1.5, kAmountX, 5})
        .named(QStringLiteral("AccNatureTop"))
        .bold()
        .size(9.5);

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 5;
    // The type names are indented 10 mm and stop 2 mm before the amount column: 138 − 10 − 2 = 126
    // mm wide.
    l.detail.addField(QStringLiteral("type"), {kTypeX, 0, kAmountX - kTypeX - 2, 5})
        .named(QStringLiteral("type"))
        .size(9)
        .grow();
    l.detail.addField(QStringLiteral("diff"), {kAmountX, 0, kAmountW, 5}, kStatementFormat, kRight)
        .named(QStringLiteral("Diff"))
        .size(9);

    l.pageFooter = frame::pageFooter(w, h.userName);

    report::ReportSection& f = l.reportFooter;
    f.name = QStringLiteral("Section5");
    f.height = 13;
    f.addRule(2, 0, w, 0.3);
    f.addLabel(kNetResultCaption, {0, 3.5, kAmountX - 4, 6}, kRight)
        .named(QStringLiteral("Label4"))
        .bold()
        .size(10);
    // Summed over every row of the report, so income and expenses net out: income of 500 and
    // expenses of −300 print 200.
    f.addSum(QStringLiteral("diff"), {kAmountX, 3.5, kAmountW, 6}, kStatementFormat, report::SumScope::Report)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(10);
    // Two rules 0.8 mm apart under the net figure form the double rule.
    f.addRule(10.5, kAmountX, w, 0.3);
    f.addRule(11.3, kAmountX, w, 0.3);
    return l;
}

// The keys match the layout's fields; a nature row repeats its fsid and a type row its natureid,
// so each level carries its parent's id.
report::ReportRow incStatementRows(const IncomeStatementFigures& figures) {
    report::ReportRow root;
    for (const IncomeStatementSection& s : figures.sections) {
        report::ReportRow& section = root.addChild(
            {{QStringLiteral("fsid"), s.section.fsid}, {QStringLiteral("fstype"), s.section.fsType}});
        for (const IncomeStatementNature& n : s.natures) {
            report::ReportRow& nature = section.addChild({{QStringLiteral("natureid"), n.nature.natureId},
                                                          {QStringLiteral("accnaturetop"), n.nature.title},
                                                          {QStringLiteral("fsid"), n.nature.fsid}});
            for (const IncomeStatementType& t : n.types) {
                nature.addChild({{QStringLiteral("typeid"), t.typeId},
                                 {QStringLiteral("type"), t.type},
                                 {QStringLiteral("natureid"), t.natureId},
                                 {QStringLiteral("diff"), report::ReportRow::money(t.diff)}});
            }
        }
    }
    return root;
}

} // namespace statements
