// Times the printing of several ledgers on the synthetic book (100,000 vouchers, 300,000 lines; or the large
// one of a million vouchers): the update of every stored running balance of the year (every line written, and
// again with nothing to change), Print of "All Accounts" for the year in the window as the user clicks it (the
// time to the preview's first page on the screen, the memory Print adds to the program's peak, and what the
// program still holds once the preview and the window are closed), then its parts alone: the rows, the report
// rows, the pages laid out, and every page made once.
// Run: printledgers_bench [repetitions] [book file] [--cache-mb N] [--vouchers N]
// The update writes to the book: give it a copy of a shared book, never the book itself.
#include "BenchSupport.h"
#include "data/AccountList.h"
#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/MultiLedgerQuery.h"
#include "ledgers/PrintLedgers.h"
#include "ledgers/RunningBalances.h"
#include "report/LazyPages.h"
#include "report/PreviewDialog.h"
#include "report/ReportPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// A figure of /proc/self/status in MB ("VmRSS": held now, "VmHWM": the peak so far); 0 where there is none.
double statusMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak over from what the program holds now, so that the next peak read is that of the work after.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Memory {
    double programPeak = 0; // MB: the program's peak since it started
    void notePeak() { programPeak = std::max(programPeak, statusMb("VmHWM")); }
};

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    bench::dropSizeHintWarnings();
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 5);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir);
    LoginState state = bench::bookLogin(db);
    state.AccListRst = data::AccountList::load(db);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };
    Memory memory;

    // Every run of the first measurement starts from lines as the voucher window saves them (0 and no side).
    const auto forget = [&] {
        db.run(QStringLiteral("UPDATE SubTransactions SET Balance = 0, Status = ''"));
    };
    ledgers::RunningBalancesResult result;
    bench::Figures fresh;
    for (int i = 0; i < repetitions; ++i) {
        forget();
        fresh.add(bench::timed([&] { result = ledgers::updateRunningBalances(db, state.FYID); }));
    }
    print("update running balances, every line written", fresh);
    std::printf("  lines read %lld, written %lld\n", static_cast<long long>(result.lines),
                static_cast<long long>(result.written));
    print("update running balances, nothing changed",
          bench::measure(repetitions, [&] { result = ledgers::updateRunningBalances(db, state.FYID); }));
    std::printf("  lines read %lld, written %lld\n", static_cast<long long>(result.lines),
                static_cast<long long>(result.written));
    memory.notePeak();

    // Print in the window, as the user clicks it: from the click to the preview's first page on the screen.
    // The memory Print adds is its peak over what the program held before the click; what it keeps is what
    // the program holds once the preview and the window are closed, over what it held before the window opened.
    bench::Figures toFirstPage;
    double printAdds = 0;
    double keptAfterClose = 0;
    for (int i = 0; i < repetitions; ++i) {
        const double beforeWindow = statusMb("VmRSS");
        {
            ledgers::PrintLedgers window(state, nullptr, QDate(2025, 1, 15));
            window.setClock([] { return QDate(2025, 1, 15); });
            window.show();
            while (!window.isReady())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            memory.notePeak();
            const double beforePrint = statusMb("VmRSS");
            resetPeak();
            QElapsedTimer clock;
            // Looks for the preview while Print works, and closes it once its first page is painted.
            QTimer watch;
            watch.setInterval(1);
            QObject::connect(&watch, &QTimer::timeout, &app, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<report::PreviewDialog*>(w);
                    if (!dialog || !dialog->isVisible() || dialog->view()->pagesPainted() == 0)
                        continue;
                    watch.stop();
                    toFirstPage.add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                    dialog->reject();
                }
            });
            watch.start();
            clock.start();
            window.PrintBttn->click();
            watch.stop();
            printAdds = std::max(printAdds, statusMb("VmHWM") - beforePrint);
            memory.notePeak();
            window.close();
        }
        QCoreApplication::processEvents();
        keptAfterClose = std::max(keptAfterClose, statusMb("VmRSS") - beforeWindow);
    }
    print("Print, All Accounts, to the preview's first page", toFirstPage);
    std::printf("  Print adds to the program's peak %.0f MB; held after the preview and window close %.0f MB\n",
                printAdds, keptAfterClose);
    std::printf("  the program's peak so far %.0f MB\n", memory.programPeak);

    ledgers::MultiLedgerRequest request;
    request.fyid = state.FYID;
    request.from = state.FYStart;
    request.to = state.FYEnd;
    report::ReportRow rows;
    {
        std::vector<ledgers::MultiLedgerAccount> accounts;
        print("rows of All Accounts, whole year",
              bench::measure(repetitions, [&] { accounts = ledgers::multiLedgerRows(db, request); }));
        size_t lines = 0;
        for (const auto& a : accounts)
            lines += a.lines.size();
        std::printf("  accounts %zu, lines %zu\n", accounts.size(), lines);
        print("report rows from them",
              bench::measure(repetitions, [&] { rows = ledgers::accLedgerMultiRows(accounts); }));
    }

    ledgers::AccLedgerMultiHeading heading;
    heading.businessName = state.BizName;
    heading.today = QDate(2025, 1, 15);
    heading.currencySymbol = state.CurrencySymbol;
    heading.userName = state.UName;
    const report::ReportContext context{heading.today};
    const report::ReportLayout layout = ledgers::accLedgerMultiLayout(heading);
    heading.newPage = true;
    const report::ReportLayout newPages = ledgers::accLedgerMultiLayout(heading);

    int pages = 0;
    print("pages laid out for the preview (each made when shown)", bench::measure(repetitions, [&] {
              pages = report::LazyPages(layout, rows, context).count();
          }));
    std::printf("  pages %d\n", pages);
    // Every page made once, as printing or the PDF makes them; a page is let go once made.
    const auto everyPage = [&](const report::ReportLayout& l) {
        const report::LazyPages lazy(l, rows, context);
        std::size_t items = 0;
        for (int k = 0; k < lazy.count(); ++k)
            items += lazy.takePage(k).items.size();
        pages = lazy.count();
        return items;
    };
    std::size_t items = 0;
    print("every page made once", bench::measure(repetitions, [&] { items = everyPage(layout); }));
    std::printf("  pages %d, items %zu\n", pages, items);
    print("every page made once, every ledger on a new page",
          bench::measure(repetitions, [&] { items = everyPage(newPages); }));
    std::printf("  pages %d, items %zu\n", pages, items);

    // The preview alone, from pages already laid out.
    const report::LazyPages laidOut(layout, rows, context);
    bench::Figures previewOnly;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer clock;
        QTimer::singleShot(0, &app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<report::PreviewDialog*>(w)) {
                    while (dialog->view()->pagesPainted() == 0)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    previewOnly.add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                    dialog->reject();
                }
            }
        });
        clock.start();
        report::previewPages(nullptr, laidOut);
    }
    print("preview of laid-out pages to its first page", previewOnly);
    memory.notePeak();
    std::printf("the program's peak %.0f MB\n", memory.programPeak);
    return 0;
}
