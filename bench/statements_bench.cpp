// Times the balance sheet and the income statement on the synthetic book (100,000 vouchers, 300,000 lines,
// a chart of 3,000 accounts): the balance sheet's figures with TempBS emptied, written and read back in one
// transaction, the income statement's rows, for the whole year and up to a day or for a period, and the
// pagination of both reports.
// Run: statements_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder, with a chart of 3,000 accounts that reaches every
// nature (the usual book's 600 accounts are all of the balance sheet).
#include "BenchSupport.h"
#include "report/Paginator.h"
#include "statements/BalSheetReport.h"
#include "statements/BalanceSheetStore.h"
#include "statements/IncStatementReport.h"
#include "statements/IncomeStatementQuery.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir, bench::kBookAccountsAllNatures);
    LoginState state = bench::bookLogin(db);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };
    const QDate midYear(2025, 1, 15);
    statements::BalanceSheetStore store(db);

    std::vector<statements::BalanceSheetSide> sides = store.rebuild(state.FYID, std::nullopt);
    std::printf("balance sheet: %d TempBS rows, sides %s and %s\n",
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM TempBS")).toInt(),
                qPrintable(sides[0].total().format(data::fmt::Statement)),
                qPrintable(sides[1].total().format(data::fmt::Statement)));
    print("balance sheet figures + TempBS, whole year",
          bench::measure(repetitions, [&] { sides = store.rebuild(state.FYID, std::nullopt); }));
    print("balance sheet figures + TempBS, as on a day",
          bench::measure(repetitions, [&] { (void)store.rebuild(state.FYID, midYear); }));

    statements::IncomeStatementFigures figures = statements::incomeStatementFigures(db, state.FYID, {});
    std::printf("income statement: net %s\n", qPrintable(figures.net().format(data::fmt::Statement)));
    print("income statement rows, whole year", bench::measure(repetitions, [&] {
              figures = statements::incomeStatementFigures(db, state.FYID, {});
          }));
    print("income statement rows, a period", bench::measure(repetitions, [&] {
              (void)statements::incomeStatementFigures(db, state.FYID,
                                                       {QDate(2024, 10, 1), QDate(2025, 3, 31)});
          }));

    print("reports: layouts, rows and pagination of both", bench::measure(repetitions, [&] {
              (void)report::paginate(
                  statements::balSheetLayout({state.BizName, QStringLiteral("As On  January 15, 2025"),
                                              state.CurrencySymbol, state.UName}),
                  statements::balSheetRows(sides));
              (void)report::paginate(
                  statements::incStatementLayout({state.BizName,
                                                  QStringLiteral("For The Period Ended On  January 15, 2025"),
                                                  state.CurrencySymbol, state.UName}),
                  statements::incStatementRows(figures));
          }));
    return 0;
}
