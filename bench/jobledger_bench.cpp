// Times the job ledger of a busy job on the synthetic book (100,000 vouchers, 300,000 lines, a chart of
// 3,000 accounts): the book's first job is charged with vouchers until its ledger lists 10,000 lines, then
// the query alone, the window's Display (query, grid model, totals and the painted grid) and the pagination
// of its report.
// Run: jobledger_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder, with a chart of 3,000 accounts that reaches every
// nature (the usual book's 600 accounts are all of the balance sheet); a given file gets the busy job
// written into it.
#include "BenchSupport.h"
#include "ledgers/JobLedgerQuery.h"
#include "ledgers/JobLedgerReport.h"
#include "ledgers/JobLedgers.h"
#include "report/Paginator.h"
#include "synthbook/SynthVouchers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir, bench::kBookAccountsAllNatures);
    LoginState state = bench::bookLogin(db);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };

    const qint64 job = synthbook::chargeBusyJob(db, state.FYID, 10000);
    ledgers::JobLedger ledger = ledgers::computeJobLedger(db, job, state.FYID);
    std::printf("busy job %lld: %zu lines listed in the year, profit %s\n", static_cast<long long>(job),
                ledger.lines.size(), qPrintable(ledger.profit().format(data::fmt::Grid)));

    print("job ledger query",
          bench::measure(repetitions, [&] { ledger = ledgers::computeJobLedger(db, job, state.FYID); }));

    ledgers::JobLedgers window(state, nullptr);
    window.resize(1100, 700);
    window.show();
    app.processEvents();
    window.JobList->setCurrentIndex(window.JobList->findData(job));
    print("window Display (query + grid + totals + paint)", bench::measure(repetitions, [&] {
              window.display();
              window.LedgerGrid->viewport()->repaint();
              app.processEvents();
          }));
    std::printf("  grid rows: %d, totals %s %s, profit %s\n", window.LedgerGrid->model()->rowCount(),
                qPrintable(window.TotalDr->text()), qPrintable(window.TotalCr->text()),
                qPrintable(window.Balance->text()));

    ledgers::JobLedgerHeading heading;
    heading.businessName = state.BizName;
    heading.job = window.JobList->currentText();
    heading.currencySymbol = state.CurrencySymbol;
    heading.finalProfit = window.Balance->text();
    heading.userName = state.UName;
    int pages = 0;
    print("report: layout, rows and pagination", bench::measure(repetitions, [&] {
              const report::Pages p =
                  report::paginate(ledgers::jobLedgerLayout(heading), ledgers::jobLedgerRows(ledger));
              pages = p.count();
          }));
    std::printf("  pages: %d\n", pages);
    return 0;
}
