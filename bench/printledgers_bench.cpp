// Times the printing of several ledgers on the synthetic book (100,000 vouchers, 300,000 lines): the update
// of every stored running balance of the year (every line written, and again with nothing to change), the
// rows of "All Accounts" for the year, the report's pagination, and the preview's first page after Print.
// Run: printledgers_bench [repetitions] [book file] [--cache-mb N]
#include "BenchSupport.h"
#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/MultiLedgerQuery.h"
#include "ledgers/RunningBalances.h"
#include "report/LazyPages.h"
#include "report/Paginator.h"
#include "report/PreviewDialog.h"
#include "report/ReportPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 5);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir);
    LoginState state = bench::bookLogin(db);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };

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

    ledgers::MultiLedgerRequest request;
    request.fyid = state.FYID;
    request.from = state.FYStart;
    request.to = state.FYEnd;
    std::vector<ledgers::MultiLedgerAccount> accounts;
    print("rows of All Accounts, whole year",
          bench::measure(repetitions, [&] { accounts = ledgers::multiLedgerRows(db, request); }));
    size_t lines = 0;
    for (const auto& a : accounts)
        lines += a.lines.size();
    std::printf("  accounts %zu, lines %zu\n", accounts.size(), lines);

    report::ReportRow rows;
    print("report rows from them",
          bench::measure(repetitions, [&] { rows = ledgers::accLedgerMultiRows(accounts); }));

    ledgers::AccLedgerMultiHeading heading;
    heading.businessName = state.BizName;
    heading.today = QDate(2025, 1, 15);
    heading.currencySymbol = state.CurrencySymbol;
    heading.userName = state.UName;
    const report::ReportLayout layout = ledgers::accLedgerMultiLayout(heading);
    int pages = 0;
    print("report paginated", bench::measure(repetitions, [&] {
              pages = report::paginate(layout, rows, report::ReportContext{heading.today}).count();
          }));
    std::printf("  pages %d\n", pages);
    heading.newPage = true;
    const report::ReportLayout newPages = ledgers::accLedgerMultiLayout(heading);
    print("report paginated, every ledger on a new page", bench::measure(repetitions, [&] {
              pages = report::paginate(newPages, rows, report::ReportContext{heading.today}).count();
          }));
    std::printf("  pages %d\n", pages);

    int lazyPages = 0;
    print("pages laid out for the preview (each made when shown)", bench::measure(repetitions, [&] {
              lazyPages = report::LazyPages(layout, rows, report::ReportContext{heading.today}).count();
          }));
    std::printf("  pages %d\n", lazyPages);

    // From Print to the preview's first page on the screen (rows, pagination, the dialog and its first
    // paint), and the preview alone, from pages already paginated.
    const auto firstPaint = [&](QElapsedTimer& clock, bench::Figures& into) {
        QTimer::singleShot(0, &app, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<report::PreviewDialog*>(w)) {
                    while (dialog->view()->pagesPainted() == 0)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    into.add(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                    dialog->reject();
                }
            }
        });
    };
    bench::Figures afterPrint;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer clock;
        firstPaint(clock, afterPrint);
        clock.start();
        const report::ReportRow printed = ledgers::accLedgerMultiRows(ledgers::multiLedgerRows(db, request));
        report::showPreview(nullptr, layout, printed, report::ReportContext{heading.today});
    }
    print("Print to the preview's first page (rows + pages + paint)", afterPrint);
    const report::Pages paginated = report::paginate(layout, rows, report::ReportContext{heading.today});
    bench::Figures previewOnly;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer clock;
        firstPaint(clock, previewOnly);
        clock.start();
        report::previewPages(nullptr, paginated);
    }
    print("preview of paginated pages to its first page", previewOnly);
    std::printf("  pages %d\n", paginated.count());
    return 0;
}
