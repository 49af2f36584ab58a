/*
 * Builds the printed layout and the data rows for one account's ledger, and the caption band,
 * detail section and period caption that the several-accounts report reuses. accLedgerLayout puts
 * the business name, account and period in the report header. It repeats the caption band and the
 * brought-forward line on every page, and puts the totals and the closing balance in the report
 * footer. accLedgerRows turns each ledger line into a detail row whose field names match
 * ledgerDetail's fields. Every figure is read from the given Ledger.
 */
#include "ledgers/AccLedgerReport.h"

#include "report/LedgerRowFields.h"
#include "report/ReportFrame.h"

namespace ledgers {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

using namespace ledgerColumns;

} // namespace

report::ReportSection ledgerCaptionBand(double width, const QString& currencySymbol) {
    namespace frame = report::frame;
    // The band is 7 mm tall, and each caption is placed by the same column as its detail field, so
    // the captions stand over their values.
    report::ReportSection s = frame::columnCaptionBand(width, 7);
    frame::columnCaption(s, QStringLiteral("Date"), kDate).named(QStringLiteral("Label7"));
    frame::columnCaption(s, QStringLiteral("Tran. No."), kRef).named(QStringLiteral("Label1"));
    frame::columnCaption(s, QStringLiteral("Description"), kDesc).named(QStringLiteral("Label2"));
    // The balance caption below starts at kBalance.x, 139, and ends at the side column's right
    // edge, 169 + 11 = 180, so it is 41 mm wide.
    frame::debitCreditCaptions(s, currencySymbol, kDebit, kCredit);
    // The balance caption spans the balance and its side.
    frame::columnCaption(s, frame::balanceCaption(currencySymbol), Col{kBalance.x, kSide.x + kSide.w - kBalance.x},
                         kCentre)
        .named(QStringLiteral("Lbl3"));
    return s;
}

report::ReportSection ledgerDetail() {
    report::ReportSection d;
    d.name = QStringLiteral("Section1");
    // Every field is 4.6 mm tall, the section's height, so a line takes one row of text unless the
    // growing description makes it taller.
    d.height = 4.6;
    d.addField(QStringLiteral("trandate"), at(kDate, 0, 4.6), QStringLiteral("dd-mm-yy")).size(8);
    d.addField(QStringLiteral("tranrefshort"), at(kRef, 0, 4.6)).size(8);
    // A long description breaks into more lines rather than run into the amounts or be cut off.
    d.addField(QStringLiteral("desc"), at(kDesc, 0, 4.6)).size(8).grow();
    // Amounts are right-aligned in kMoneyFormat, so their digits line up under the debit, credit
    // and balance captions.
    d.addField(QStringLiteral("debit"), at(kDebit, 0, 4.6), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("credit"), at(kCredit, 0, 4.6), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("balance"), at(kBalance, 0, 4.6), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("status"), at(kSide, 0, 4.6)).size(8);
    return d;
}

// When periodOn is false, from and to are ignored and the caption reads the ended-on form with
// today.
QString accLedgerPeriodCaption(const AccLedgerHeading& h) {
    return h.periodOn ? report::frame::fromTo(h.from, h.to, QStringLiteral("Ledger For The Period From  "))
                      : report::frame::asOn(h.today, QStringLiteral("Ledger For The Period Ended On  "));
}

report::ReportLayout accLedgerLayout(const Ledger& ledger, const AccLedgerHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("AccLedger");
    l.previewTitle = QStringLiteral("Accounts Ledgers");
    const double w = l.contentWidth();

    report::ReportSection& head = l.reportHeader;
    head.name = QStringLiteral("Section4");
    // The header is 22 mm: the name takes 0 to 7.5, the code and the account name start at 8.5,
    // and the period caption starts at 15.
    head.height = 22;
    frame::addBusinessName(head, h.businessName, {0, 0, w, 7.5});
    // The code is right-aligned in the left half and the name left-aligned in the right half,
    // leaving a 4 mm gap at the centre (w/2 - 2 and w/2 + 2).
    head.addLabel(h.accCode, {0, 8.5, w / 2 - 2, 6}, kRight).named(QStringLiteral("LedgerCode")).bold().size(11);
    // A long name breaks into lines inside the page, and the period caption under it moves down.
    head.addLabel(h.accName, {w / 2 + 2, 8.5, w / 2 - 2, 6}, kLeft)
        .named(QStringLiteral("LedgerAcc"))
        .bold()
        .size(11)
        .grow();
    head.addLabel(accLedgerPeriodCaption(h), {0, 15, w, 5}, kCentre).named(QStringLiteral("LedgerDate")).size(9.5);

    // Column captions, then the brought-forward line, on every page.
    l.pageHeader = ledgerCaptionBand(w, h.currencySymbol);
    report::ReportSection& ph = l.pageHeader;
    // The header grows from the band's 7 mm to 13 mm to make room for the brought-forward line at
    // 7.5.
    ph.height = 13;
    // Without a brought-forward amount the three labels are still added with empty text, so every
    // page keeps the same header height.
    const bool bf = ledger.broughtForward.has_value();
    ph.addLabel(bf ? kBroughtForwardCaption : QString(), at(kDesc, 7.5, 5)).named(QStringLiteral("Bal1")).size(8);
    // The amount is printed unsigned with grouping, and the side label beside it tells which side
    // it stands on.
    ph.addLabel(bf ? ledger.broughtForward->abs().format(data::fmt::Grouped) : QString(), at(kBalance, 7.5, 5), kRight)
        .named(QStringLiteral("Bal2"))
        .size(8)
        .shrink();
    ph.addLabel(bf ? sideText(*ledger.broughtForward) : QString(), at(kSide, 7.5, 5)).named(QStringLiteral("Bal3")).size(8);

    l.detail = ledgerDetail();

    l.pageFooter = frame::pageFooter(w, h.userName);

    // totalsFooter supplies the caption and the debit and credit sums, and the closing balance and
    // its side are added to the same footer at 1.5 mm.
    l.reportFooter = frame::totalsFooter(w, h.currencySymbol, kDesc, kDebit, kCredit, kMoneyFormat);
    report::ReportSection& f = l.reportFooter;
    f.addLabel(ledger.closingBalance().format(data::fmt::Grouped), at(kBalance, 1.5, 5.5), kRight)
        .named(QStringLiteral("Total1"))
        .bold()
        .size(8)
        .shrink();
    f.addLabel(ledger.closingStatus(), at(kSide, 1.5, 5.5)).named(QStringLiteral("Total2")).bold().size(8);
    return l;
}

report::ReportRow accLedgerRows(const Ledger& ledger) {
    report::ReportRow root;
    root.children.reserve(ledger.lines.size());
    // The static field list is built on the first call and shared by later calls. The values
    // passed below must keep its extra order: balance, then status.
    static const report::RowFields& fields =
        report::voucherLineFields({QStringLiteral("balance"), QStringLiteral("status")});
    for (const LedgerLine& line : ledger.lines)
        root.children.emplace_back(
            fields, report::voucherLineValues(line, {report::ReportRow::money(line.balance()), line.status()}));
    return root;
}

} // namespace ledgers
