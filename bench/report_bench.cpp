// Times the pagination of a report of 10,000 detail rows under two group levels (10 main types x 20 sub
// types x 50 accounts), with amount columns, group and report sums and the page footer of the frame, and
// for comparison the writing of the same pages to a PDF file. Run: report_bench [repetitions]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "BenchSupport.h"

#include "report/Paginator.h"
#include "report/ReportFrame.h"
#include "report/ReportPainter.h"

using namespace report;

namespace {

// Builds a report of two nested groups over the detail band; the sub-type header's labels, the
// detail fields and every sum sit at the same x positions (4, 30, 115 and 148), so amounts and
// their totals line up under Debit and Credit.
ReportLayout benchLayout() {
    ReportLayout l;
    l.name = QStringLiteral("Bench");
    l.previewTitle = QStringLiteral("Trial Balance");
    // Every band below is as wide as the layout's content, so the header band and the frame's
    // pieces span the printable width.
    const double w = l.contentWidth();
    const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
    l.reportHeader = frame::reportHeader(w, QStringLiteral("Acme Traders"), QStringLiteral("Trial Balance"),
                                         frame::asOn(QDate(2025, 6, 30)));
    ReportGroup& type = l.addGroup(QStringLiteral("Section6"), 8, QStringLiteral("Section7"), 0);
    type.header.addBand({0, 0.5, w, 7});
    type.header.addField(QStringLiteral("TypeID"), {2, 1, 20, 6}).bold();
    type.header.addField(QStringLiteral("Type"), {24, 1, 100, 6}).bold();
    ReportGroup& sub = l.addGroup(QStringLiteral("Section8"), 11, QStringLiteral("Section9"), 6);
    sub.header.addField(QStringLiteral("Level2ID"), {4, 0.5, 20, 5});
    sub.header.addField(QStringLiteral("L2AccName"), {26, 0.5, 90, 5});
    sub.header.addLabel(QStringLiteral("Acc Code"), {4, 6, 25, 5});
    sub.header.addLabel(QStringLiteral("Account Name"), {30, 6, 80, 5});
    sub.header.addLabel(QStringLiteral("Debit"), {115, 6, 32, 5}, kRight);
    sub.header.addLabel(QStringLiteral("Credit"), {148, 6, 32, 5}, kRight);
    // The sub-type footer sums the same fields the detail band shows, "Debits" and "Credits", over
    // each group of 50 accounts; the report footer sums them again over all 10,000 rows.
    sub.footer.addSum(QStringLiteral("Debits"), {115, 0.5, 32, 5}, money);
    sub.footer.addSum(QStringLiteral("Credits"), {148, 0.5, 32, 5}, money);
    // The detail band is as tall as its fields, 5, so each row takes one line with no gap.
    l.detail.height = 5;
    l.detail.addField(QStringLiteral("AccCode"), {4, 0, 25, 5});
    l.detail.addField(QStringLiteral("AccName"), {30, 0, 80, 5});
    l.detail.addField(QStringLiteral("Debits"), {115, 0, 32, 5}, money, kRight);
    l.detail.addField(QStringLiteral("Credits"), {148, 0, 32, 5}, money, kRight);
    l.pageFooter = frame::pageFooter(w, QStringLiteral("Administrator"));
    l.reportFooter.height = 8;
    l.reportFooter.addLabel(frame::totalsCaption(QStringLiteral("Rs.")), {30, 1, 60, 6}).bold();
    l.reportFooter.addSum(QStringLiteral("Debits"), {115, 1, 32, 6}, money).bold();
    l.reportFooter.addSum(QStringLiteral("Credits"), {148, 1, 32, 6}, money).bold();
    return l;
}

// Builds the tree that the layout's two group levels read: 10 types, each with 20 sub types, each
// with 50 accounts, so 10 x 20 x 50 = 10,000 detail rows; n counts the accounts across the whole
// tree.
ReportRow benchRows() {
    ReportRow root;
    int n = 0;
    for (int t = 1; t <= 10; ++t) {
        ReportRow& type = root.addChild({{QStringLiteral("TypeID"), t}, {QStringLiteral("Type"), QStringLiteral("Type %1").arg(t)}});
        for (int s = 1; s <= 20; ++s) {
            ReportRow& sub = type.addChild({{QStringLiteral("Level2ID"), t * 100 + s},
                                            {QStringLiteral("L2AccName"), QStringLiteral("Sub type %1").arg(t * 100 + s)}});
            for (int a = 1; a <= 50; ++a, ++n) {
                // Rows alternate between the columns: n = 0 gives a debit of 5 cents, n = 1 a
                // credit of 990 cents. The other column is an empty QVariant, so each sum adds
                // only half the rows.
                const bool debit = n % 2 == 0;
                // The code is unique because a stays at 50 or below and s at 20 or below: t = 3, s
                // = 7, a = 12 gives 30700012.
                sub.addChild({{QStringLiteral("AccCode"), QString::number(t * 10000000 + s * 100000 + a)},
                              {QStringLiteral("AccName"), QStringLiteral("Account number %1").arg(n)},
                              {QStringLiteral("Debits"), debit ? ReportRow::moneyCents(n * 1234 + 5) : QVariant()},
                              {QStringLiteral("Credits"), debit ? QVariant() : ReportRow::moneyCents(n * 987 + 3)}});
            }
        }
    }
    return root;
}

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    const int reps = bench::repetitions(argc, argv, 15);
    const ReportLayout layout = benchLayout();
    const ReportRow rows = benchRows();
    const ReportContext context{QDate(2025, 1, 15)};

    bench::Figures times;
    int pageCount = 0;
    // Each run paginates from scratch into a fresh Pages; only the page count of the last run is
    // kept for the report line.
    for (int i = 0; i < reps; ++i) {
        Pages pages;
        times.add(bench::timed([&] { pages = paginate(layout, rows, context); }));
        pageCount = pages.count();
    }
    std::printf("paginate 10,000 rows (3 levels): %d pages, median %.1f ms, best %.1f ms over %d runs\n", pageCount,
                times.median(), times.min(), reps);

    // Paginated once more outside the timed runs, so the PDF time below covers only the writing.
    const Pages pages = paginate(layout, rows, context);
    QTemporaryDir dir;
    QElapsedTimer t;
    t.start();
    // The PDF goes into the temporary folder, which is removed with the file when dir goes out of
    // scope.
    const bool ok = writePdf(pages, dir.filePath(QStringLiteral("bench.pdf")));
    std::printf("writePdf of those pages: %s in %.1f ms\n", ok ? "written" : "FAILED", t.nsecsElapsed() / 1e6);
    // Exits with 1 when the PDF could not be written.
    return ok ? 0 : 1;
}
