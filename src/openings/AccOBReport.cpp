/*
 * Builds the opening balances report in two halves that must agree: accOBLayout places named
 * fields on the group headers and the detail band, and accOBRows builds a tree of hashes (main
 * types over sub types over voucher lines) whose keys those fields read. printAccOB reads the
 * voucher's lines into that tree under ui::guardDb, then takes the heading from the login state
 * and shows the preview.
 */
#include "openings/AccOBReport.h"

#include "data/LoginState.h"
#include "report/ReportFrame.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"

namespace openings {

namespace {

using report::kLeft;
using report::kRight;
using report::ReportRow;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// Columns on an A4 page in portrait (180 mm between the margins): codes and names indented by level,
// the group balances and their sides over the two amount columns.
constexpr Col kMainCode{0, 16};
constexpr Col kMainName{16, 90};
constexpr Col kSubCode{6, 18};
constexpr Col kSubName{24, 82};
constexpr Col kAccCode{12, 22};
constexpr Col kAccName{34, 82};
// Each column is a start and a width in millimetres from the left margin. The debit column runs
// from 116 to 148 and the credit column from 148 to 180, which is the right edge of the 180 mm
// width. A group's balance spans 116 to 160 and its side 162 to 180.
constexpr Col kDebit{116, 32};
constexpr Col kCredit{148, 32};
constexpr Col kBalance{116, 44};
constexpr Col kSide{162, 18};

// A group whose lines leave a side empty keeps that side Null.
QVariant moneyOrNull(const std::optional<data::MoneySum>& sum) {
    return sum ? ReportRow::money(*sum) : QVariant();
}

// These are the sums that a main type and a sub type share under the same keys. Debits and Credits
// stay Null for a group with no amount on that side, while Drs, Crs, Diff, Bal and Status always
// carry a value.
QVariantHash groupFields(const GroupBalance& b) {
    return {{QStringLiteral("Debits"), moneyOrNull(b.debits)},
            {QStringLiteral("Credits"), moneyOrNull(b.credits)},
            {QStringLiteral("Drs"), ReportRow::money(b.drs)},
            {QStringLiteral("Crs"), ReportRow::money(b.crs)},
            {QStringLiteral("Diff"), ReportRow::money(b.diff)},
            {QStringLiteral("Bal"), ReportRow::money(b.bal)},
            {QStringLiteral("Status"), b.status}};
}

} // namespace

report::ReportLayout accOBLayout(const AccOBHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("AccOB");
    l.previewTitle = QStringLiteral("Accounts Opening Balances");
    // This is the width between the margins, which the report header, the band and both footers
    // span.
    const double w = l.contentWidth();

    l.reportHeader = frame::reportHeader(w, h.businessName, QStringLiteral("Accounts Opening Balances"),
                                         frame::openingBalancesAsOn(h.yearStart),
                                         QStringLiteral("ReportLabel"), QStringLiteral("reportdate"));
    l.pageHeader.name = QStringLiteral("Section2");

    // Main type: a shaded band with its code, name, balance and side.
    report::ReportGroup& main = l.addGroup(QStringLiteral("Section6"), 10, QStringLiteral("Section7"), 0);
    // The shaded band runs from 2 to 9 mm within the group header, and the text fields sit from
    // 2.5 to 8.5 mm inside it.
    main.header.addBand({0, 2, w, 7}).named(QStringLiteral("Shape1")).pen(0);
    main.header.addField(QStringLiteral("Level1ID"), at(kMainCode, 2.5, 6)).bold().size(10).align(kLeft);
    main.header.addField(QStringLiteral("Type"), at(kMainName, 2.5, 6)).bold().size(10).grow();
    main.header.addField(QStringLiteral("Bal"), at(kBalance, 2.5, 6), kMoneyFormat, kRight).bold().size(10);
    main.header.addField(QStringLiteral("Status"), at(kSide, 2.5, 6)).bold().size(10);

    // Sub type: its code, name, balance and side, then the column headings of its lines.
    report::ReportGroup& sub = l.addGroup(QStringLiteral("Section8"), 12.5, QStringLiteral("Section9"), 0);
    sub.header.addField(QStringLiteral("level2id"), at(kSubCode, 1, 5)).bold().size(9);
    sub.header.addField(QStringLiteral("l2accname"), at(kSubName, 1, 5)).bold().size(9).grow();
    sub.header.addField(QStringLiteral("bal"), at(kBalance, 1, 5), kMoneyFormat, kRight).bold().size(9);
    sub.header.addField(QStringLiteral("status"), at(kSide, 1, 5)).bold().size(9);
    // The line captions sit at 6.5 to 11.5 mm, below the sub type's own row in its header, so they
    // are printed with each sub type.
    sub.header.addLabel(QStringLiteral("Acc Code"), at(kAccCode, 6.5, 5))
        .named(QStringLiteral("Label1"))
        .size(8)
        .underline();
    sub.header.addLabel(QStringLiteral("Account Name"), at(kAccName, 6.5, 5))
        .named(QStringLiteral("Label2"))
        .size(8)
        .underline();
    sub.header.addLabel(frame::debitCaption(h.currencySymbol), at(kDebit, 6.5, 5), kRight)
        .named(QStringLiteral("lbl1"))
        .size(8)
        .underline();
    sub.header.addLabel(frame::creditCaption(h.currencySymbol), at(kCredit, 6.5, 5), kRight)
        .named(QStringLiteral("lbl2"))
        .size(8)
        .underline();

    l.detail.name = QStringLiteral("Section1");
    // The detail height matches the 4.6 mm height of the fields placed at its top.
    l.detail.height = 4.6;
    l.detail.addField(QStringLiteral("acccode"), at(kAccCode, 0, 4.6)).size(8);
    l.detail.addField(QStringLiteral("accname"), at(kAccName, 0, 4.6)).size(8).grow();
    l.detail.addField(QStringLiteral("debit"), at(kDebit, 0, 4.6), kMoneyFormat, kRight).size(8);
    l.detail.addField(QStringLiteral("credit"), at(kCredit, 0, 4.6), kMoneyFormat, kRight).size(8);

    l.pageFooter = frame::pageFooter(w, h.userName);
    // The totals line puts its caption in the account name column and its sums under the debit and
    // credit columns, in the same money format as the lines.
    l.reportFooter = frame::totalsFooter(w, h.currencySymbol, kAccName, kDebit, kCredit, kMoneyFormat);
    return l;
}

// Walks the tree in the order given, so the report keeps the order in which the query returned
// main types, sub types and lines. Each level reserves room for its children first.
report::ReportRow accOBRows(const std::vector<ReportMainType>& tree) {
    ReportRow root;
    root.children.reserve(tree.size());
    for (const ReportMainType& m : tree) {
        QVariantHash mf = groupFields(m.balance);
        mf.insert(QStringLiteral("Level1ID"), m.level1Id);
        mf.insert(QStringLiteral("Type"), m.type);
        ReportRow& main = root.addChild(std::move(mf));
        main.children.reserve(m.subTypes.size());
        for (const ReportSubType& s : m.subTypes) {
            QVariantHash sf = groupFields(s.balance);
            sf.insert(QStringLiteral("level2id"), s.level2Id);
            // A sub type row also carries its parent's code, and each line carries its sub type's
            // code, beside the names and sums that the layout prints.
            sf.insert(QStringLiteral("level1id"), s.level1Id);
            sf.insert(QStringLiteral("l2accname"), s.name);
            ReportRow& subRow = main.addChild(std::move(sf));
            subRow.children.reserve(s.lines.size());
            for (const ReportLine& line : s.lines) {
                subRow.addChild({{QStringLiteral("acccode"), line.accCode},
                                 {QStringLiteral("accname"), line.accName},
                                 {QStringLiteral("debit"), ReportRow::money(line.debit)},
                                 {QStringLiteral("credit"), ReportRow::money(line.credit)},
                                 {QStringLiteral("level2id"), line.level2Id}});
            }
        }
    }
    return root;
}

void printAccOB(QWidget* parent, const LoginState& state, qint64 tranNo) {
    ReportRow rows;
    // Reading the lines and building the rows both run inside ui::guardDb. When it reports
    // failure, the function returns before any preview is built.
    if (!ui::guardDb(parent,
                     [&] { rows = accOBRows(openingBalancesReport(state.db(), state.FYID, tranNo)); }))
        return;
    const AccOBHeading heading{state.BizName, state.FYStart, state.CurrencySymbol, state.UName};
    report::showPreview(parent, accOBLayout(heading), rows);
}

} // namespace openings
