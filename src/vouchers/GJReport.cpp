#include "vouchers/GJReport.h"

#include "report/ReportFrame.h"

namespace vouchers {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;

const QString kReportMoney = QStringLiteral("#,##0.00;(#,##0.00)");
// The totals show a leading minus sign, not parentheses.
const QString kTotalMoney = QStringLiteral("#,##0.00");

// Columns on an A4 page in landscape (267 mm between the margins): x and width in millimetres.
struct Col {
    double x;
    double w;
};
constexpr Col kRef{0, 24};
constexpr Col kDate{24, 18};
constexpr Col kCode{42, 20};
constexpr Col kName{63, 62};
constexpr Col kDesc{126, 79};
constexpr Col kDebit{205, 31};
constexpr Col kCredit{236, 31};

QRectF at(Col c, double y, double h) { return {c.x, y, c.w, h}; }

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
    const double w = l.contentWidth();

    l.reportHeader = frame::reportHeader(w, h.businessName, QStringLiteral("Journal Report"),
                                         gjPeriodCaption(h.from, h.to), QStringLiteral("ReportLabel"),
                                         QStringLiteral("LedgerDate"));

    report::ReportSection& ph = l.pageHeader;
    ph.name = QStringLiteral("Section2");
    ph.height = 7.5;
    ph.addBand({0, 0.5, w, 6}).named(QStringLiteral("Shape3"));
    ph.addLabel(QStringLiteral("Tran. No."), at(kRef, 1, 5), kCentre).named(QStringLiteral("Label1")).bold().size(8.5);
    ph.addLabel(QStringLiteral("Date"), at(kDate, 1, 5), kCentre).named(QStringLiteral("Label7")).bold().size(8.5);
    ph.addLabel(QStringLiteral(" Acc Code"), at(kCode, 1, 5), kCentre).named(QStringLiteral("Label3")).bold().size(8.5);
    ph.addLabel(QStringLiteral(" Account Name"), at(kName, 1, 5)).named(QStringLiteral("Label4")).bold().size(8.5);
    ph.addLabel(QStringLiteral(" Description"), at(kDesc, 1, 5)).named(QStringLiteral("Label2")).bold().size(8.5);
    ph.addLabel(frame::debitCaption(h.currencySymbol), at(kDebit, 1, 5), kRight)
        .named(QStringLiteral("Lbl1"))
        .bold()
        .size(8.5);
    ph.addLabel(frame::creditCaption(h.currencySymbol), at(kCredit, 1, 5), kRight)
        .named(QStringLiteral("Lbl2"))
        .bold()
        .size(8.5);

    report::ReportSection& d = l.detail;
    d.name = QStringLiteral("Section1");
    d.height = 4.6;
    d.addField(QStringLiteral("tranrefshort"), at(kRef, 0, 4.6), {}, kCentre).size(8);
    d.addField(QStringLiteral("trandate"), at(kDate, 0, 4.6), QStringLiteral("dd-mm-yy"), kCentre).size(8);
    d.addField(QStringLiteral("acccode"), at(kCode, 0, 4.6), {}, kCentre).size(8);
    d.addField(QStringLiteral("accname"), at(kName, 0, 4.6)).size(8);
    d.addField(QStringLiteral("desc"), at(kDesc, 0, 4.6)).size(8);
    d.addField(QStringLiteral("debit"), at(kDebit, 0, 4.6), kReportMoney, kRight).size(8);
    d.addField(QStringLiteral("credit"), at(kCredit, 0, 4.6), kReportMoney, kRight).size(8);

    l.pageFooter = frame::pageFooter(w, h.userName);

    report::ReportSection& f = l.reportFooter;
    f.name = QStringLiteral("Section5");
    f.height = 9;
    f.addBand({0, 1, w, 6.5}).named(QStringLiteral("Shape2"));
    f.addLabel(frame::totalsCaption(h.currencySymbol), at(kDesc, 1.5, 5.5)).named(QStringLiteral("TtlLbl")).bold().size(8.5);
    f.addSum(QStringLiteral("debit"), at(kDebit, 1.5, 5.5), kTotalMoney, report::SumScope::Report)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(8);
    f.addSum(QStringLiteral("credit"), at(kCredit, 1.5, 5.5), kTotalMoney, report::SumScope::Report)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(8);
    return l;
}

report::ReportRow gjRows(const DayBook& book) {
    report::ReportRow root;
    root.children.reserve(book.rows.size());
    for (const DayBookRow& r : book.rows) {
        QVariantHash f;
        f.reserve(12);
        f.insert(QStringLiteral("tranno"), r.tranNo);
        f.insert(QStringLiteral("trandate"), r.tranDate);
        f.insert(QStringLiteral("trantype"), r.tranType);
        f.insert(QStringLiteral("tranreflong"), r.tranRefLong);
        f.insert(QStringLiteral("tranrefshort"), r.tranRefShort);
        f.insert(QStringLiteral("acccode"), QString::number(r.accCode));
        f.insert(QStringLiteral("accname"), r.accName);
        f.insert(QStringLiteral("desc"), r.desc);
        f.insert(QStringLiteral("debit"), report::ReportRow::money(r.debit));
        f.insert(QStringLiteral("credit"), report::ReportRow::money(r.credit));
        f.insert(QStringLiteral("fyid"), r.fyid);
        f.insert(QStringLiteral("cancel"), r.cancel);
        root.children.emplace_back(std::move(f));
    }
    return root;
}

} // namespace vouchers
