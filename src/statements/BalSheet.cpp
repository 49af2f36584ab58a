/*
 * Builds the balance sheet's report layout and the row tree that fills it. The layout has a page
 * header, two nested groups (side, then nature) and one detail line per account type. balSheetRows
 * builds a root whose children are sides, whose children are natures, whose children are type
 * rows, so its nesting matches the groups. The field names the layout reads (fstype, accnaturetop,
 * type, balance) are the keys the rows carry, so a rename must be made on both sides.
 */
#include "statements/BalSheet.h"

#include "report/ReportFrame.h"

namespace statements {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;

// One number format serves the detail amounts and both group sums.
const QString kStatementFormat = data::fmt::Statement.toString();

// Positions on an A4 page in portrait (180 mm between the margins), in mm.
constexpr double kNatureX = 6;
constexpr double kTypeX = 14;
// The amount column ends at 138 + 42 = 180 mm, the right margin.
constexpr double kAmountX = 138;
constexpr double kAmountW = 42;

} // namespace

report::ReportLayout balSheetLayout(const BalSheetHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("BalSheet");
    l.previewTitle = QStringLiteral("Balance Sheet");
    // Full-width labels and rules span 0 to w.
    const double w = l.contentWidth();

    // Every page carries the heading, so that each side, which starts a page of its own, is headed alike.
    report::ReportSection& ph = l.pageHeader;
    ph.name = QStringLiteral("Section2");
    // 31 mm holds the title lines and the amount caption, which ends at 23.5 + 5 = 28.5 mm.
    ph.height = 31;
    ph.addLabel(h.businessName, {0, 0, w, 7.5}, kCentre).named(QStringLiteral("CoName")).bold().size(14);
    ph.addLabel(QStringLiteral("Balance Sheet"), {0, 8, w, 6}, kCentre)
        .named(QStringLiteral("Label1"))
        .bold()
        .size(11.5);
    ph.addLabel(h.balOnDate, {0, 14, w, 5}, kCentre).named(QStringLiteral("BSDate")).size(9.5);
    // The rule sits below the date line, which ends at 14 + 5 = 19 mm, and above the caption at
    // 23.5 mm.
    ph.addRule(21, 0, w, 0.4);
    ph.addLabel(frame::amountCaption(h.currencySymbol), {kAmountX, 23.5, kAmountW, 5}, kRight)
        .named(QStringLiteral("Ttl"))
        .bold()
        .size(9);

    // The side group is added before the nature group, matching the row tree, where natures hang
    // under sides.
    report::ReportGroup& side = l.addGroup(QStringLiteral("Section6"), 9, QStringLiteral("Section7"), 14);
    side.header.addField(QStringLiteral("fstype"), {0, 2, kAmountX, 6})
        .named(QStringLiteral("FSType"))
        .bold()
        .size(11);
    side.footer.addRule(1, 0, w, 0.3);
    // "Total" takes the first 12 mm. The side's title follows from 12 mm up to the amount column,
    // so the line reads "Total" and then the side's name.
    side.footer.addLabel(QStringLiteral("Total"), {0, 2.5, 12, 6})
        .named(QStringLiteral("Label3"))
        .bold()
        .size(10);
    side.footer.addField(QStringLiteral("fstype"), {12, 2.5, kAmountX - 12, 6})
        .named(QStringLiteral("FSType1"))
        .bold()
        .size(10);
    // Sums the balance values of every row under this side.
    side.footer.addSum(QStringLiteral("balance"), {kAmountX, 2.5, kAmountW, 6}, kStatementFormat)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(10);
    // Two rules 0.8 mm apart, spanning only the amount column, draw a double line under the side's
    // total.
    side.footer.addRule(9.5, kAmountX, w, 0.3);
    side.footer.addRule(10.3, kAmountX, w, 0.3);
    // Each side starts on a page of its own.
    side.footer.pageBreakAfter = true;

    report::ReportGroup& nature = l.addGroup(QStringLiteral("Section8"), 6.5, QStringLiteral("Section9"), 7);
    nature.header.addField(QStringLiteral("accnaturetop"), {kNatureX, 1, kAmountX - kNatureX, 5})
        .named(QStringLiteral("AccNatureTop"))
        .bold()
        .size(9.5);
    // A single rule starts a third of the way into the amount column, at 138 + 42/3 = 152 mm, and
    // runs to the right margin.
    nature.footer.addRule(0.8, kAmountX + kAmountW / 3, w, 0.25);
    nature.footer.addSum(QStringLiteral("balance"), {kAmountX, 1.2, kAmountW, 5}, kStatementFormat)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(9);

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 5;
    // The width stops 2 mm short of the amount column (138 − 14 − 2 = 122 mm), so the type text
    // never touches the figures.
    l.detail.addField(QStringLiteral("type"), {kTypeX, 0, kAmountX - kTypeX - 2, 5})
        .named(QStringLiteral("Type"))
        .size(9)
        .grow();
    l.detail.addField(QStringLiteral("balance"), {kAmountX, 0, kAmountW, 5}, kStatementFormat, kRight)
        .named(QStringLiteral("Balance"))
        .size(9);

    l.pageFooter = frame::pageFooter(w, h.userName);
    l.reportFooter.name = QStringLiteral("Section5");
    return l;
}

report::ReportRow balSheetRows(const std::vector<BalanceSheetSide>& sides) {
    report::ReportRow root;
    // Each level repeats its parent's key: a nature carries fsid and a type row carries natureid.
    for (const BalanceSheetSide& s : sides) {
        report::ReportRow& side = root.addChild(
            {{QStringLiteral("fsid"), s.section.fsid}, {QStringLiteral("fstype"), s.section.fsType}});
        for (const BalanceSheetNature& n : s.natures) {
            report::ReportRow& nature = side.addChild({{QStringLiteral("natureid"), n.nature.natureId},
                                                       {QStringLiteral("accnaturetop"), n.nature.title},
                                                       {QStringLiteral("fsid"), n.nature.fsid}});
            for (const BalanceSheetRow& r : n.rows) {
                nature.addChild({{QStringLiteral("typeid"), r.typeId},
                                 {QStringLiteral("natureid"), r.natureId},
                                 {QStringLiteral("type"), r.type},
                                 {QStringLiteral("balance"), report::ReportRow::money(r.balance)}});
            }
        }
    }
    // The root holds no values of its own; only its descendants fill the sections.
    return root;
}

} // namespace statements
