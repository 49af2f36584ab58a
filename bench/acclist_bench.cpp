// Times the chart of accounts report on a generated chart of 10,000 accounts: reading the rows of the whole
// chart, paginating them, recording every page the way the print preview does on opening, opening the
// preview dialog itself up to its first paint, and writing the pages to a PDF for comparison.
// Run: acclist_bench [repetitions]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPicture>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "SynthBook.h"
#include "accounts/AccList.h"
#include "data/DatabaseFile.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

namespace {

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* what) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-52s n=%3zu  median %8.1f ms   best %8.1f ms   worst %8.1f ms\n", what, ms.size(),
                    ms[ms.size() / 2], ms.front(), ms.back());
    }
};

double timed(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")) && previous)
            previous(type, context, text);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Uninstall"));
    const QString path = dir.filePath(QString::fromLatin1(data::kDatabaseRelativePath));
    const QString src = QStringLiteral(ACCLIST_BENCH_DB_DIR);
    data::createProductDatabase(path, readFile(src + QStringLiteral("/schema.sql")),
                                readFile(src + QStringLiteral("/reference.sql")), QDate(2025, 1, 15));
    data::Database db = data::openProductDatabase(path);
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
        // What the print preview does when it opens: every page painted once into a recorded picture
        // (QPicture); pixels are drawn later, only for the pages that come into view.
        record.add(timed([&] {
            for (int p = 0; p < pages.count(); ++p) {
                QPicture picture;
                QPainter painter(&picture);
                report::paintPage(painter, pages, p);
            }
        }));
    }
    std::printf("pages: %d\n", pages.count());
    read.print("read the rows of the whole chart");
    paginate.print("paginate");
    record.print("record every page (as the preview does on opening)");

    // The preview dialog itself, from the print to its first paint on the screen.
    Figures open;
    for (int i = 0; i < std::min(reps, 5); ++i) {
        QElapsedTimer t;
        QTimer::singleShot(0, &app, [&] {
            QCoreApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(w)) {
                    open.add(double(t.nsecsElapsed()) / 1e6);
                    dialog->reject();
                }
            }
        });
        t.start();
        report::showPreview(nullptr, layout, rows, context);
    }
    open.print("print to preview shown (paginate + open + first paint)");

    QElapsedTimer pdf;
    pdf.start();
    const bool ok = report::writePdf(pages, dir.filePath(QStringLiteral("chart.pdf")));
    std::printf("%-52s %s in %.1f ms\n", "writePdf of every page", ok ? "written" : "FAILED", double(pdf.nsecsElapsed()) / 1e6);
    return ok ? 0 : 1;
}
