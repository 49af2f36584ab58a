// Times the account ledger of a busy account on the synthetic book (100,000 vouchers, 300,000 lines, one
// account with 20,000 lines in the year): building the book, the ledger rule alone (whole year and a
// period with a brought-forward balance), the window's Display (rule, grid model, labels and the painted
// grid), and the pagination of its report.
// Run: ledger_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder. --cache-mb sets the connection's page cache (the
// default is the one the product's connection keeps).
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/LedgerRule.h"
#include "report/Paginator.h"

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir);
    LoginState state = bench::bookLogin(db);
    // One line a measurement: its name, then the fastest, the median and the slowest run.
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };
    state.AccListRst = data::AccountList::load(db);

    // The busy account: the one with the most lines in the year.
    const qint64 busy = db.scalar(QStringLiteral(
                              "SELECT s.AccCode FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                              "WHERE t.FYID = ?1 GROUP BY s.AccCode ORDER BY COUNT(*) DESC LIMIT 1"),
                          {state.FYID})
                            .toLongLong();
    const data::Period secondHalf{QDate(2025, 1, 1), QDate(2025, 6, 30)};

    ledgers::Ledger whole = ledgers::computeLedger(db, {busy, state.FYID, std::nullopt});
    const ledgers::Ledger half = ledgers::computeLedger(db, {busy, state.FYID, secondHalf});
    std::printf("busy account %lld: %zu lines listed in the year, %zu from January (brought forward %s)\n",
                static_cast<long long>(busy), whole.lines.size(), half.lines.size(),
                qPrintable(half.broughtForward ? half.broughtForward->format(data::fmt::Grid) : QStringLiteral("none")));

    print("ledger rule, whole year", bench::measure(repetitions, [&] {
              whole = ledgers::computeLedger(db, {busy, state.FYID, std::nullopt});
          }));
    print("ledger rule, Jan-Jun with brought-forward balance", bench::measure(repetitions, [&] {
              (void)ledgers::computeLedger(db, {busy, state.FYID, secondHalf});
          }));

    ledgers::AccLedgers window(state, nullptr, nullptr, QDate(2025, 1, 15));
    window.resize(1000, 700);
    window.show();
    app.processEvents();
    window.ACodeTxt->setText(QString::number(busy));
    print("window Display, whole year (rule + grid + labels + paint)", bench::measure(repetitions, [&] {
              window.display();
              window.LedgerGrid->viewport()->repaint();
              app.processEvents();
          }));
    std::printf("  grid rows: %d, closing balance %s %s\n", window.LedgerGrid->model()->rowCount(),
                qPrintable(window.Balance->text()), qPrintable(window.Status->text()));

    ledgers::AccLedgerHeading heading;
    heading.businessName = state.BizName;
    heading.accCode = QString::number(busy);
    heading.accName = window.Acc->text();
    heading.today = QDate(2025, 1, 15);
    heading.currencySymbol = state.CurrencySymbol;
    heading.userName = state.UName;
    int pages = 0;
    print("report: layout, rows and pagination of the whole year", bench::measure(repetitions, [&] {
              const report::Pages p = report::paginate(ledgers::accLedgerLayout(whole, heading),
                                                       ledgers::accLedgerRows(whole), report::ReportContext{heading.today});
              pages = p.count();
          }));
    std::printf("  pages: %d\n", pages);
    return 0;
}
