/*
 * Builds the report layout shared by every voucher print and the row tree it prints, then shows
 * them in the preview. voucherLayout makes one group per voucher: voucherHeader holds the business
 * block, marks, number, date, title and column captions, and voucherFooter holds the totals,
 * amount in words, signatures and a page break. voucherLines is the detail section, with an extra
 * description box in the first layout. voucherPrintRows turns loaded vouchers into a root row with
 * one child per voucher and one grandchild per line, and printVouchers ties these together for one
 * kind and one selection.
 */
#include "vouchers/VoucherPrint.h"

#include "report/ReportFrame.h"
#include "report/ReportPreview.h"

#include <algorithm>

namespace vouchers {

namespace {

using report::kCentre;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// Columns on an A4 page in portrait (180 mm between the margins).
constexpr Col kCode{0, 22};
// The four columns fill the 180 mm width: code 0–22, name 24–110, debit 112–145 and credit
// 147–180, with 2 mm gaps between them.
constexpr Col kName{24, 86};
constexpr Col kDebit{112, 33};
constexpr Col kCredit{147, 33};

// The red of the cancellation mark, light enough that the description under it stays readable.
const QColor kCancelledColour(200, 40, 40);

report::ReportSection voucherHeader(const VoucherPrintHeading& h, double w) {
    report::ReportSection s;
    s.name = QStringLiteral("GroupHeader1");
    // The block takes 70% of the width (126 mm of 180), leaving the right edge free for the POSTED
    // flag at w - 45, which spans 135–180 mm.
    s.append(report::frame::businessBlock(w * 0.7, h.businessName, h.address, h.telephone));
    s.addFlagText(QStringLiteral("posted"), QStringLiteral("POSTED"), {w - 45, 1, 45, 8}, kCentre)
        .named(QStringLiteral("PostedLbl"))
        .bold()
        .size(14);

    // Everything below starts under the business block, or under 10 mm if the block is shorter.
    // Traced with an 18 mm block: rule at 19, number row at 20.5, cancel mark at 26.5, description
    // at 27.5, Line2 at 35.5, captions at 36, Line3 at 42, section height 43.
    double y = std::max(s.height, 10.0) + 1;
    s.addRule(y, 0, w, 0.4).named(QStringLiteral("Line1"));
    y += 1.5;
    s.addLabel(QStringLiteral("Serial No :"), {0, y, 20, 6}).bold().size(9);
    s.addField(QStringLiteral("docno"), {20, y, 28, 6}, QStringLiteral("0")).named(QStringLiteral("DocNo")).size(9);
    s.addLabel(QStringLiteral("Date :"), {50, y, 12, 6}).bold().size(9);
    s.addField(QStringLiteral("trandate"), {62, y, 26, 6}, QStringLiteral("dd-MM-yyyy"))
        .named(QStringLiteral("TranDate"))
        .size(9);
    // The title fills the right half, centred. voucherTitle gives an empty text for a code outside
    // the nine kinds, so such a print has no title.
    s.addLabel(voucherTitle(h.docType), {w / 2, y, w / 2, 6}, kCentre).named(QStringLiteral("VLabel")).bold().size(12);
    y += 7;
    // The mark lies across the description; it starts above the description's own box so that a
    // description that grows does not push it down.
    s.addFlagText(QStringLiteral("cancel"), QStringLiteral("CANCELLED"), {0, y - 1, w, 10}, kCentre)
        .named(QStringLiteral("CancelLbl"))
        .bold()
        .size(22)
        .colored(kCancelledColour);
    s.addLabel(QStringLiteral("Description :"), {0, y, 25, 5.5}).bold().size(9);
    s.addField(QStringLiteral("desc"), {25, y, w - 25, 5.5}).named(QStringLiteral("Desc")).size(9).grow();
    y += 8;
    s.addRule(y, 0, w, 0.3).named(QStringLiteral("Line2"));
    s.addLabel(QStringLiteral("Acc Code"), at(kCode, y + 0.5, 5.5)).bold().size(9);
    s.addLabel(QStringLiteral("Account Name"), at(kName, y + 0.5, 5.5)).bold().size(9);
    s.addLabel(report::frame::voucherDebitCaption(h.currencySymbol), at(kDebit, y + 0.5, 5.5), kRight)
        .named(QStringLiteral("DrLbl"))
        .bold()
        .size(9);
    s.addLabel(report::frame::voucherCreditCaption(h.currencySymbol), at(kCredit, y + 0.5, 5.5), kRight)
        .named(QStringLiteral("CrLbl"))
        .bold()
        .size(9);
    y += 6.5;
    s.addRule(y, 0, w, 0.3).named(QStringLiteral("Line3"));
    s.height = y + 1;
    return s;
}

// In the first layout a row is 9.5 mm: 5.5 mm for code, name and amounts plus a 4 mm box for the
// line's description. The second layout keeps only the 5.5 mm row.
report::ReportSection voucherLines(bool firstLayout) {
    constexpr double kNameHeight = 5.5;
    report::ReportSection d;
    d.name = QStringLiteral("Section1");
    d.height = firstLayout ? 9.5 : kNameHeight;
    d.addField(QStringLiteral("acccode"), at(kCode, 0, kNameHeight)).named(QStringLiteral("AccCode")).size(9);
    // A long name breaks into lines inside its column; the row grows and the description moves down.
    d.addField(QStringLiteral("accname"), at(kName, 0, kNameHeight)).named(QStringLiteral("AccName")).size(9).grow();
    d.addField(QStringLiteral("debit"), at(kDebit, 0, kNameHeight), kMoneyFormat, kRight).named(QStringLiteral("Debit")).size(9);
    d.addField(QStringLiteral("credit"), at(kCredit, 0, kNameHeight), kMoneyFormat, kRight).named(QStringLiteral("Credit")).size(9);
    if (firstLayout) {
        // Under the name's box, not overlapping it, so that it follows the name as the name grows.
        d.addField(QStringLiteral("desc"), {kName.x + 3, kNameHeight, kName.w - 3, d.height - kNameHeight})
            .named(QStringLiteral("LineDesc"))
            .size(7.5)
            .italic()
            .grow();
    }
    return d;
}

// The totals sit between the rules at 1 mm and 8 mm and sum the same debit and credit fields that
// the detail rows show.
report::ReportSection voucherFooter(const VoucherPrintHeading& h, double w) {
    report::ReportSection f;
    f.name = QStringLiteral("GroupFooter1");
    f.addRule(1, 0, w, 0.3).named(QStringLiteral("Line4"));
    f.addLabel(QStringLiteral("Totals"), {kName.x, 1.5, kName.w, 6}, kRight).named(QStringLiteral("TotLbl")).bold().size(9);
    f.addSum(QStringLiteral("debit"), at(kDebit, 1.5, 6), kMoneyFormat).named(QStringLiteral("DebitTot")).bold().size(9);
    f.addSum(QStringLiteral("credit"), at(kCredit, 1.5, 6), kMoneyFormat).named(QStringLiteral("CreditTot")).bold().size(9);
    f.addRule(8, 0, w, 0.3).named(QStringLiteral("Line5"));
    f.addLabel(QStringLiteral("Amount in Words :"), {0, 9.5, 36, 5}, Qt::AlignLeft | Qt::AlignTop).bold().size(9);
    // Room for two lines of words; a long currency name with the words of a large amount takes more, and
    // the signatures move down.
    f.addField(QStringLiteral("WordsAmt"), {37, 9.5, w - 37, 9}, {}, Qt::AlignLeft | Qt::AlignTop)
        .named(QStringLiteral("WordsAmt"))
        .size(9)
        .grow();
    // 20 mm lies just under the words box, which ends at 9.5 + 9 = 18.5 mm; the height is set
    // before the signature block is appended.
    f.height = 20;
    f.append(report::frame::voucherSignatures(w, h.userName));
    // A page break after each voucher's footer gives one voucher per page.
    f.pageBreakAfter = true;
    return f;
}

} // namespace

VoucherPrintHeading VoucherPrintHeading::from(const LoginState& state, int docType) {
    return {state.BizName, state.BizAdd, state.BizTel, state.CurrencySymbol, state.UName, docType};
}

// Uses the kind's heading text, so the opening-balance code, whose heading is empty, also gives an
// empty title.
QString voucherTitle(int docType) {
    const VoucherKind* kind = findKind(docType);
    return kind ? kind->heading.toString() : QString();
}

report::ReportLayout voucherLayout(bool firstLayout, const VoucherPrintHeading& heading) {
    report::ReportLayout l;
    // The layout name follows the flag. The heading data and the page's content width feed the
    // header and footer, while the detail section depends only on the flag.
    l.name = firstLayout ? kFirstLayoutName : kSecondLayoutName;
    l.previewTitle = kVoucherPreviewTitle;
    const double w = l.contentWidth();
    report::ReportGroup& voucher = l.addGroup(QStringLiteral("GroupHeader1"), 0);
    voucher.header = voucherHeader(heading, w);
    voucher.footer = voucherFooter(heading, w);
    l.detail = voucherLines(firstLayout);
    return l;
}

report::ReportRow voucherPrintRows(const std::vector<PrintedVoucher>& vouchers, const QString& currencyName) {
    report::ReportRow root;
    root.children.reserve(vouchers.size());
    for (const PrintedVoucher& v : vouchers) {
        // One row per voucher, in the order given. The stored words of the amount get the currency
        // name and a space in front, so a stored "Five hundred only." prints after that name.
        report::ReportRow& row = root.addChild({
            {QStringLiteral("tranno"), v.tranNo},
            {QStringLiteral("docno"), v.docNo},
            {QStringLiteral("trandate"), v.tranDate},
            {QStringLiteral("desc"), v.desc},
            {QStringLiteral("WordsAmt"), currencyName + u' ' + v.wordsAmt},
            {QStringLiteral("trantype"), v.tranType},
            {QStringLiteral("cancel"), v.cancel},
            {QStringLiteral("posted"), v.posted},
        });
        // Each voucher row owns its lines as children, in the order they were loaded.
        row.children.reserve(v.lines.size());
        for (const PrintedVoucherLine& line : v.lines) {
            row.addChild({
                {QStringLiteral("Serial"), line.serial},
                {QStringLiteral("AccCode"), line.accCode},
                {QStringLiteral("AccName"), line.accName},
                {QStringLiteral("TranNo"), line.tranNo},
                {QStringLiteral("Desc"), line.desc},
                {QStringLiteral("Debit"), report::ReportRow::money(line.debit)},
                {QStringLiteral("Credit"), report::ReportRow::money(line.credit)},
            });
        }
    }
    return root;
}

report::ReportRow voucherPrintRows(const data::Database& db, const LoginState& state,
                                   const VoucherPrintCriteria& criteria) {
    // Loads the selection, then converts it, taking the currency name from the login state.
    return voucherPrintRows(loadPrintedVouchers(db, criteria), state.CurrencyName);
}

void printVouchers(QWidget* parent, LoginState& state, const VoucherKind& kind, const VoucherPrintCriteria& criteria) {
    // DocType is set on the shared state before anything is read, and it keeps the kind's code
    // after the preview closes.
    state.DocType = kind.tranType;
    const report::ReportRow rows = voucherPrintRows(state.db(), state, criteria);
    // The kind's print preference in the state picks the layout, and the heading carries the
    // kind's code so the title matches the kind.
    const report::ReportLayout layout =
        voucherLayout(printsFirstLayout(kind, state), VoucherPrintHeading::from(state, kind.tranType));
    report::showPreview(parent, layout, rows);
}

} // namespace vouchers
