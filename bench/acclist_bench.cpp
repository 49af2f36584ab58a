// Times the chart of accounts report on a generated chart of 10,000 accounts: reading the rows of the whole
// chart, paginating them, recording every page the way the print preview does on opening, opening the
// preview dialog itself up to its first paint, and writing the pages to a PDF for comparison.
// Run: acclist_bench [repetitions]
#include <QApplication>
#include <QElapsedTimer>
#include <QPicture>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "accounts/AccListReport.h"
#include "report/PreviewDialog.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"
#include "synthbook/SynthBook.h"
#include "synthbook/SynthVouchers.h"

using bench::Figures;
using bench::timed;

int main(int argc, char** argv) {
    bench::dropSizeHintWarnings();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int reps = bench::repetitions(argc, argv, 15);

    QTemporaryDir dir;
    data::Database db = synthbook::createEmptyBook(bench::databasePathIn(dir), QStringLiteral(CORVANE_DB_DIR));
    const synthbook::ChartSize size = synthbook::generateChart(db, 10000, 20250115);
    std::printf("chart: %d main types, %d sub types, %d accounts\n", size.mainTypes, size.subTypes, size.accounts);

    LoginState state;
    state.VRELconn = &db;
    state.BizName = QStringLiteral("Crescent Office Supplies");
    state.UName = QStringLiteral("Administrator");
    const report::ReportLayout layout = accounts::accListLayout(state.BizName, state.UName);
    const report::ReportContext context{QDate(2025, 1, 15)};

    Figures read, paginate, record;
    report::ReportRow rows;
    report::Pages pages;
    for (int i = 0; i < reps; ++i) {
        read.add(timed([&] {
            rows = accounts::accListRows(
                accounts::accListTree(accounts::ChartStore(db), accounts::ChartSelection::wholeChart()));
        }));
        paginate.add(timed([&] { pages = report::paginate(layout, rows, context); }));
        // For comparison, what a preview that records every page when it opens would spend (Qt's print preview
        // does): every page painted once into a recorded picture (QPicture). Ours paints the pages in view only.
        record.add(timed([&] {
            for (int p = 0; p < pages.count(); ++p) {
                QPicture picture;
                QPainter painter(&picture);
                report::paintPage(painter, pages, p);
            }
        }));
    }
    std::printf("pages: %d\n", pages.count());
    read.print("read the rows of the whole chart", 52, Figures::Columns::MedianBestWorst);
    paginate.print("paginate", 52, Figures::Columns::MedianBestWorst);
    record.print("record every page (a recording preview on opening)", 52, Figures::Columns::MedianBestWorst);

    // The preview dialog itself, from the print to its first paint on the screen.
    Figures open;
    for (int i = 0; i < std::min(reps, 5); ++i) {
        QElapsedTimer t;
        QTimer::singleShot(0, &app, [&] {
            QCoreApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<report::PreviewDialog*>(w)) {
                    // Until its first page is painted on the screen.
                    while (dialog->view()->pagesPainted() == 0)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    open.add(double(t.nsecsElapsed()) / 1e6);
                    dialog->reject();
                }
            }
        });
        t.start();
        report::showPreview(nullptr, layout, rows, context);
    }
    open.print("print to preview shown (paginate + open + first paint)", 52, Figures::Columns::MedianBestWorst);

    QElapsedTimer pdf;
    pdf.start();
    const bool ok = report::writePdf(pages, dir.filePath(QStringLiteral("chart.pdf")));
    std::printf("%-52s %s in %.1f ms\n", "writePdf of every page", ok ? "written" : "FAILED", double(pdf.nsecsElapsed()) / 1e6);
    return ok ? 0 : 1;
}
