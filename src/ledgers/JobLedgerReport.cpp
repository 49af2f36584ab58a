#include "ledgers/JobLedgerReport.h"

#include "report/LedgerRowFields.h"
#include "report/ReportFrame.h"

namespace ledgers {

namespace {

using report::kCentre;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// Columns on an A4 page in landscape (267 mm between the margins).
// The reference is wide enough for the widest a voucher number of ten digits makes ("CRV 8888888888").
constexpr Col kDate{0, 17};
constexpr Col kRef{17, 26};
constexpr Col kCode{43, 20};
constexpr Col kName{64, 52};
constexpr Col kDesc{118, 59};
constexpr Col kDebit{177, 28};
constexpr Col kCredit{205, 28};
constexpr Col kProfit{233, 34};

constexpr double kRowHeight = 4.6;

} // namespace

QString jobLedgerCaption(const QString& job) {
    return QStringLiteral("Job Ledger -- ") + job;
}

report::ReportLayout jobLedgerLayout(const JobLedgerHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("JobLedger");
    l.previewTitle = QStringLiteral("Job Ledger");
    l.orientation = QPageLayout::Landscape;
    const double w = l.contentWidth();

    l.reportHeader =
        frame::reportHeader(w, h.businessName, jobLedgerCaption(h.job), {}, QStringLiteral("LedgerAcc"));
    // A long job description breaks into more lines rather than run off the page.
    l.reportHeader.item(QStringLiteral("LedgerAcc"))->grow();

    l.pageHeader = frame::columnCaptionBand(w, 8);
    report::ReportSection& ph = l.pageHeader;
    frame::columnCaption(ph, QStringLiteral("Date"), kDate, kCentre);
    frame::columnCaption(ph, QStringLiteral("Tran. No."), kRef, kCentre);
    frame::columnCaption(ph, QStringLiteral("Acc Code"), kCode, kCentre);
    frame::columnCaption(ph, QStringLiteral("Account Name"), kName);
    frame::columnCaption(ph, QStringLiteral("Description"), kDesc);
    frame::columnCaption(ph, QStringLiteral("Debit"), kDebit, kRight).named(QStringLiteral("Lbl1"));
    frame::columnCaption(ph, QStringLiteral("Credit"), kCredit, kRight).named(QStringLiteral("Lbl2"));
    frame::columnCaption(ph, QStringLiteral("Profit / (Loss)"), kProfit, kRight)
        .named(QStringLiteral("Lbl3"));

    report::ReportSection& d = l.detail;
    d.name = QStringLiteral("Section1");
    d.height = kRowHeight;
    d.addField(QStringLiteral("trandate"), at(kDate, 0, kRowHeight), QStringLiteral("dd-mm-yy"), kCentre)
        .size(8);
    d.addField(QStringLiteral("tranrefshort"), at(kRef, 0, kRowHeight), {}, kCentre).size(8);
    d.addField(QStringLiteral("acccode"), at(kCode, 0, kRowHeight), {}, kCentre).size(8);
    // Long names and descriptions break into more lines rather than run into the next column.
    d.addField(QStringLiteral("accname"), at(kName, 0, kRowHeight)).size(8).grow();
    d.addField(QStringLiteral("desc"), at(kDesc, 0, kRowHeight)).size(8).grow();
    d.addField(QStringLiteral("debit"), at(kDebit, 0, kRowHeight), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("credit"), at(kCredit, 0, kRowHeight), kMoneyFormat, kRight).size(8);
    d.addField(QStringLiteral("balance"), at(kProfit, 0, kRowHeight), kMoneyFormat, kRight).size(8);

    l.pageFooter = frame::pageFooter(w, h.userName);

    // The totals band: "Totals  " + symbol, the sums with separators, and the final profit exactly as the
    // window's box shows it (without separators).
    l.reportFooter = frame::totalsFooter(w, h.currencySymbol, Col{kName.x, kDesc.x + kDesc.w - kName.x},
                                         kDebit, kCredit, kMoneyFormat);
    l.reportFooter.addLabel(h.finalProfit, at(kProfit, 1.5, 5.5), kRight)
        .named(QStringLiteral("Total1"))
        .bold()
        .size(8)
        .shrink();
    return l;
}

report::ReportRow jobLedgerRows(const JobLedger& ledger) {
    report::ReportRow root;
    root.children.reserve(ledger.lines.size());
    static const report::RowFields& fields = report::voucherLineFields(
        {QStringLiteral("acccode"), QStringLiteral("accname"), QStringLiteral("balance")});
    for (const JobLedgerLine& line : ledger.lines)
        root.children.emplace_back(fields, report::voucherLineValues(line, {QString::number(line.accCode), line.accName,
                                                                            report::ReportRow::money(line.profit)}));
    return root;
}

} // namespace ledgers
