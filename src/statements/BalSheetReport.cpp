/*
 * Builds the same balance-sheet layout and row tree from shared statement parts. The heading,
 * grand total and subtotal helpers of report_parts replace hand-placed labels, rules and sums. The
 * amount column and its format come from those parts too. statementRows builds the side and nature
 * levels, so only a type row's values are given here.
 */
#include "statements/BalSheetReport.h"

#include "report/ReportFrame.h"
#include "statements/StatementReportParts.h"

namespace statements {

namespace {

using report::kRight;
using namespace report_parts;

// Indents on an A4 page in portrait, in mm.
constexpr double kNatureX = 6;
// Only the indents are local; kAmountX and kAmountW come from report_parts.
constexpr double kTypeX = 14;

} // namespace

report::ReportLayout balSheetLayout(const BalSheetHeading& h) {
    report::ReportLayout l;
    l.name = QStringLiteral("BalSheet");
    l.previewTitle = QStringLiteral("Balance Sheet");
    const double w = l.contentWidth();

    // Every page carries the heading, so that each side, which starts a page of its own, is headed alike.
    l.pageHeader = heading(w, h.businessName, QStringLiteral("Balance Sheet"), QStringLiteral("BSDate"),
                           h.balOnDate, h.currencySymbol);
    // heading() supplies the header's contents; only the section name is set here.
    l.pageHeader.name = QStringLiteral("Section2");

    report::ReportGroup& side = l.addGroup(QStringLiteral("Section6"), 9, QStringLiteral("Section7"), 14);
    side.header.addField(QStringLiteral("fstype"), {0, 2, kAmountX, 6})
        .named(QStringLiteral("FSType"))
        .bold()
        .size(11);
    // "Total" and the side's title, beside the side's sum.
    constexpr double kTotalY = 1;
    // The label and the title take their y from totalTextY(kTotalY), the same kTotalY that
    // addGrandTotal is placed at, so both line up with the sum.
    side.footer.addLabel(QStringLiteral("Total"), {0, totalTextY(kTotalY), 12, 6})
        .named(QStringLiteral("Label3"))
        .bold()
        .size(10);
    side.footer.addField(QStringLiteral("fstype"), {12, totalTextY(kTotalY), kAmountX - 12, 6})
        .named(QStringLiteral("FSType1"))
        .bold()
        .size(10);
    addGrandTotal(side.footer, w, kTotalY, QStringLiteral("balance")).named(QStringLiteral("Function2"));
    // The height follows the total's own height plus 1.5 mm, so moving kTotalY resizes the footer
    // with it.
    side.footer.height = totalHeight(kTotalY) + 1.5;
    // Each side starts on a page of its own.
    side.footer.pageBreakAfter = true;

    report::ReportGroup& nature = l.addGroup(QStringLiteral("Section8"), 6.5, QStringLiteral("Section9"), 7);
    nature.header.addField(QStringLiteral("accnaturetop"), {kNatureX, 1, kAmountX - kNatureX, 5})
        .named(QStringLiteral("AccNatureTop"))
        .bold()
        .size(9.5);
    // The nature's subtotal of balance values, placed 0.8 mm down in the footer.
    addSubtotal(nature.footer, w, 0.8, QStringLiteral("balance"), 5)
        .named(QStringLiteral("Function1"))
        .size(9);

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 5;
    l.detail.addField(QStringLiteral("type"), {kTypeX, 0, kAmountX - kTypeX - 2, 5})
        .named(QStringLiteral("Type"))
        .size(9)
        .grow();
    l.detail.addField(QStringLiteral("balance"), {kAmountX, 0, kAmountW, 5}, amountFormat(), kRight)
        .named(QStringLiteral("Balance"))
        .size(9);

    l.pageFooter = report::frame::pageFooter(w, h.userName);
    l.reportFooter.name = QStringLiteral("Section5");
    return l;
}

report::ReportRow balSheetRows(const std::vector<BalanceSheetSide>& sides) {
    // The lambda gives only the values of each type row, keyed by the field names the detail
    // section reads; statementRows adds the side and nature levels above them.
    return statementRows(sides, [](const BalanceSheetRow& r) {
        return QVariantHash{{QStringLiteral("typeid"), r.typeId},
                            {QStringLiteral("natureid"), r.natureId},
                            {QStringLiteral("type"), r.type},
                            {QStringLiteral("balance"), report::ReportRow::money(r.balance)}};
    });
}

} // namespace statements
