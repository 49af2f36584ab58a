/*
 * Builds the landscape General Journal report: a layout of report header, captioned page header,
 * one detail band, page footer and totals footer over fixed column slots, and the tree of detail
 * rows. The tree has one child per day book line, and its field names match those the detail band
 * reads.
 */
#include "vouchers/GJReport.h"

#include "report/LedgerRowFields.h"
#include "report/ReportFrame.h"

namespace vouchers {

namespace {

using report::kCentre;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// The totals show a leading minus sign, not parentheses.
const QString kTotalMoney = data::fmt::Grouped.toString();

// Columns on an A4 page in landscape (267 mm between the margins). The reference is wide enough for the
// widest a voucher number of ten digits makes ("CRV 8888888888").
constexpr Col kRef{0, 26};
// Each column starts where the one before ends (0+26 = 26, 26+17 = 43). The exceptions are a 1 mm
// gap before the name (43+19 = 62, name at 63) and one before the description (63+62 = 125,
// description at 126). The credit column ends at 236+31 = 267, the full width.
constexpr Col kDate{26, 17};
constexpr Col kCode{43, 19};
constexpr Col kName{63, 62};
constexpr Col kDesc{126, 79};
constexpr Col kDebit{205, 31};
constexpr Col kCredit{236, 31};

} // namespace

QString gjPeriodCaption(const QDate& from, const QDate& to) {
    return report::frame::fromTo(from, to, QStringLiteral("For The Period From  "));
}

report::ReportLayout gjLayout(const GJHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("GJ");
    l.previewTitle = QStringLiteral("General Journal");
    l.orientation = QPageLayout::Landscape;
    // Read after the orientation is set, so the bands span the landscape width.
    const double w = l.contentWidth();

    l.reportHeader = frame::reportHeader(w, h.businessName, QStringLiteral("Journal Report"),
                                         gjPeriodCaption(h.from, h.to), QStringLiteral("ReportLabel"),
                                         QStringLiteral("LedgerDate"));

    l.pageHeader = frame::columnCaptionBand(w, 7.5);
    report::ReportSection& ph = l.pageHeader;
    frame::columnCaption(ph, QStringLiteral("Tran. No."), kRef, kCentre).named(QStringLiteral("Label1"));
    frame::columnCaption(ph, QStringLiteral("Date"), kDate, kCentre).named(QStringLiteral("Label7"));
    frame::columnCaption(ph, QStringLiteral(" Acc Code"), kCode, kCentre).named(QStringLiteral("Label3"));
    frame::columnCaption(ph, QStringLiteral(" Account Name"), kName).named(QStringLiteral("Label4"));
    frame::columnCaption(ph, QStringLiteral(" Description"), kDesc).named(QStringLiteral("Label2"));
    frame::debitCreditCaptions(ph, h.currencySymbol, kDebit, kCredit);

    report::ReportSection& d = l.detail;
    d.name = QStringLiteral("Section1");
    // The band height matches the 4.6 mm height every field below is placed with.
    d.height = 4.6;
    d.addField(QStringLiteral("tranrefshort"), at(kRef, 0, 4.6), {}, kCentre).size(8);
    d.addField(QStringLiteral("trandate"), at(kDate, 0, 4.6), QStringLiteral("dd-mm-yy"), kCentre).size(8);
    d.addField(QStringLiteral("acccode"), at(kCode, 0, 4.6), {}, kCentre).size(8);
    // Long names and descriptions break into more lines inside their columns, and the row grows.
    d.addField(QStringLiteral("accname"), at(kName, 0, 4.6)).size(8).grow();
    d.addField(QStringLiteral("desc"), at(kDesc, 0, 4.6)).size(8).grow();
    d.addField(QStringLiteral("debit"), at(kDebit, 0, 4.6), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("credit"), at(kCredit, 0, 4.6), kMoneyFormat, kRight).size(8);

    l.pageFooter = frame::pageFooter(w, h.userName);

    l.reportFooter = frame::totalsFooter(w, h.currencySymbol, kDesc, kDebit, kCredit, kTotalMoney);
    return l;
}

report::ReportRow gjRows(const DayBook& book) {
    report::ReportRow root;
    // One child per day book line, so the capacity is reserved up front; an empty day book yields
    // a root with no children.
    root.children.reserve(book.rows.size());
    // Built once on the first call and shared by every row. The four names must stay in the same
    // order as the values each row passes, acccode first and cancel last.
    static const report::RowFields& fields =
        report::voucherLineFields({QStringLiteral("acccode"), QStringLiteral("accname"), QStringLiteral("fyid"),
                                   QStringLiteral("cancel")});
    for (const DayBookRow& r : book.rows)
        root.children.emplace_back(fields,
                                   report::voucherLineValues(r, {QString::number(r.accCode), r.accName, r.fyid, r.cancel}));
    return root;
}

} // namespace vouchers
