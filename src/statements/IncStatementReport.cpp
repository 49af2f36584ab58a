/*
 * Builds the printed income statement from the shared report parts, and writes the heading line
 * for the window's choice of period. The layout is made of a report header for the first page, a
 * group per section with its title beside its subtotal, a group per nature headed by its title, a
 * detail line per main type, and a report footer with the net result of every row. The column
 * positions and the amount format come from the shared parts, so amounts line up with the other
 * statements that use them. incStatementRows hands the section and nature levels to statementRows
 * and supplies only each type's fields.
 */
#include "statements/IncStatementReport.h"

#include "report/ReportFrame.h"
#include "statements/StatementReportParts.h"

namespace statements {

namespace {

using report::kRight;
using namespace report_parts;

// The main types' indent on an A4 page in portrait, in mm.
constexpr double kTypeX = 10;

} // namespace

// Builds the heading line from the choice's period; only the dates that period uses are read.
QString incomePeriodCaption(const IncomePeriodChoice& choice, const QDate& today) {
    namespace frame = report::frame;
    const QString endedOn = QStringLiteral("For The Period Ended On  ");
    switch (choice.period) {
    case IncomePeriod::ToDate:
        // The whole year counts here, but the heading shows today's date.
        return frame::asOn(today, endedOn);
    case IncomePeriod::Upto:
        return frame::asOn(choice.upto, endedOn);
    case IncomePeriod::FromTo:
        return frame::fromTo(choice.from, choice.to, QStringLiteral("For The Period From  "));
    }
    // Reached only for a value outside the three periods, which gives an empty heading.
    return {};
}

report::ReportLayout incStatementLayout(const IncStatementHeading& h) {
    report::ReportLayout l;
    l.name = QStringLiteral("IncStatement");
    l.previewTitle = QStringLiteral("Income Statement");
    const double w = l.contentWidth();

    // Headed on the first page only.
    l.reportHeader = heading(w, h.businessName, QStringLiteral("Income Statement"), QStringLiteral("PLSDate"),
                             h.period, h.currencySymbol);
    l.pageHeader.name = QStringLiteral("Section2");

    // The section's title stands under its rows, right-aligned beside its total.
    report::ReportGroup& section = l.addGroup(QStringLiteral("Section6"), 0, QStringLiteral("Section7"), 10);
    section.footer.addField(QStringLiteral("fstype"), {0, 1.5, kAmountX - 4, 6}, {}, kRight)
        .named(QStringLiteral("FSTYpe"))
        .bold()
        .size(10);
    // The section's subtotal of diff, placed 1 mm into the footer, beside the title.
    addSubtotal(section.footer, w, 1, QStringLiteral("diff"), 6).named(QStringLiteral("Function1")).size(10);

    report::ReportGroup& nature = l.addGroup(QStringLiteral("Section8"), 7, QStringLiteral("Section9"), 0);
    nature.header.addField(QStringLiteral("accnaturetop"), {0, 1.5, kAmountX, 5})
        .named(QStringLiteral("AccNatureTop"))
        .bold()
        .size(9.5);

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 5;
    l.detail.addField(QStringLiteral("type"), {kTypeX, 0, kAmountX - kTypeX - 2, 5})
        .named(QStringLiteral("type"))
        .size(9)
        .grow();
    l.detail.addField(QStringLiteral("diff"), {kAmountX, 0, kAmountW, 5}, amountFormat(), kRight)
        .named(QStringLiteral("Diff"))
        .size(9);

    l.pageFooter = report::frame::pageFooter(w, h.userName);

    // The net result of the period, of every row.
    report::ReportSection& f = l.reportFooter;
    f.name = QStringLiteral("Section5");
    // One vertical position anchors both the caption and the figure: totalTextY places the caption
    // level with the figure, and totalHeight sizes the footer to fit both.
    constexpr double kTotalY = 2;
    f.addLabel(kNetResultCaption, {0, totalTextY(kTotalY), kAmountX - 4, 6}, kRight)
        .named(QStringLiteral("Label4"))
        .bold()
        .size(10);
    // Sums diff over every row of the report; since expenses are negative, income of 1,000 and
    // expenses of −1,200 print a loss of −200 in parentheses.
    addGrandTotal(f, w, kTotalY, QStringLiteral("diff"), report::SumScope::Report)
        .named(QStringLiteral("Function2"));
    f.height = totalHeight(kTotalY);
    return l;
}

report::ReportRow incStatementRows(const IncomeStatementFigures& figures) {
    // The keys must match the detail fields the layout reads (type, diff); diff goes through
    // ReportRow::money so the amount format applies to it.
    return statementRows(figures.sections, [](const IncomeStatementType& t) {
        return QVariantHash{{QStringLiteral("typeid"), t.typeId},
                            {QStringLiteral("type"), t.type},
                            {QStringLiteral("natureid"), t.natureId},
                            {QStringLiteral("diff"), report::ReportRow::money(t.diff)}};
    });
}

} // namespace statements
