// Times the accounts balances window on the synthetic book (100,000 vouchers, 300,000 lines, 600 accounts):
// the first Display after the program starts (a fresh connection, its page cache empty: the window's load
// computes "All Accounts"), later Displays with the cache warm, the rows and the pagination of the eight
// print variants, and the spreadsheet exports of the balances and of the busiest account's ledger.
// Run: balances_bench [repetitions] [book file] [--cache-mb N]
#include "BenchSupport.h"
#include "data/DatabaseFile.h"
#include "export/ExcelExport.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/BalancesRows.h"
#include "ledgers/BalancesReport.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QDate kToday(2025, 3, 31);

struct Variant {
    const char* name;
    ledgers::BalanceFilter filter;
    ledgers::BalanceColumns columns;
};

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    bench::dropSizeHintWarnings();
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir);
    const QString bookPath = db.path();
    LoginState state = bench::bookLogin(db);
    state.AccListRst = data::AccountList::load(db);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 62, bench::Figures::Columns::MinMedianMax);
    };

    // The first Display after start: every run opens the book afresh, so its page cache is empty (the
    // file itself stays in the system's cache, as it does between two starts of the program).
    print("first Display after start (fresh connection, window load)", bench::measure(repetitions, [&] {
              data::Database fresh = data::openProductDatabase(bookPath);
              LoginState s = state;
              s.VRELconn = &fresh;
              ledgers::AccBalances window(s, nullptr, nullptr, kToday);
          }));

    ledgers::AccBalances window(state, nullptr, nullptr, kToday);
    window.resize(1000, 700);
    window.show();
    bench::settle();
    std::printf("  all accounts to %s: %zu rows; debit total %s, credit total %s\n",
                qPrintable(window.BalDt1->date().toString(Qt::ISODate)), window.balances().rows.size(),
                qPrintable(window.TDr->text()), qPrintable(window.TCr->text()));
    print("Display, All Accounts, both views (warm cache)", bench::measure(repetitions, [&] {
              window.display();
              window.DetailGrid2->viewport()->repaint();
          }));
    print("balances computation alone (warm cache)", bench::measure(repetitions, [&] {
              (void)ledgers::computeBalances(db, {state.FYID, state.FYStart, kToday, {}});
          }));

    // The busiest main type and sub type, and the whole chart as a range.
    const qint64 mainType = db.scalar(QStringLiteral("SELECT Level1ID FROM AccLevel3 GROUP BY Level1ID "
                                                     "ORDER BY COUNT(*) DESC LIMIT 1"))
                                .toLongLong();
    const qint64 subType = db.scalar(QStringLiteral("SELECT Level2ID FROM AccLevel3 GROUP BY Level2ID "
                                                    "ORDER BY COUNT(*) DESC LIMIT 1"))
                               .toLongLong();
    const qint64 first = db.scalar(QStringLiteral("SELECT MIN(AccCode) FROM AccLevel3")).toLongLong();
    const qint64 last = db.scalar(QStringLiteral("SELECT MAX(AccCode) FROM AccLevel3")).toLongLong();
    using ledgers::BalanceChoice;
    using ledgers::BalanceColumns;
    const ledgers::BalanceFilter all{};
    const ledgers::BalanceFilter main{BalanceChoice::MainType, mainType, 0, 0, 0};
    const ledgers::BalanceFilter sub{BalanceChoice::SubType, 0, subType, 0, 0};
    const ledgers::BalanceFilter range{BalanceChoice::Range, 0, 0, first, last};
    const Variant variants[] = {
        {"AccBalRpt, all accounts", all, BalanceColumns::Six},
        {"AccBalRpt2, all accounts", all, BalanceColumns::Two},
        {"AccBalRpt, main type", main, BalanceColumns::Six},
        {"AccBalRpt2, main type", main, BalanceColumns::Two},
        {"AccBalRpt, sub type", sub, BalanceColumns::Six},
        {"AccBalRpt2, sub type", sub, BalanceColumns::Two},
        {"AccBalRptRange, whole chart", range, BalanceColumns::Six},
        {"AccBalRptRange2, whole chart", range, BalanceColumns::Two},
    };
    ledgers::BalancesReportHeading heading;
    heading.businessName = state.BizName;
    heading.from = state.FYStart;
    heading.to = kToday;
    heading.currencySymbol = state.CurrencySymbol;
    heading.userName = state.UName;
    heading.openBalance = QStringLiteral("0.00  Debit ");
    heading.closeBalance = QStringLiteral("0.00  Debit ");
    for (const Variant& v : variants) {
        const ledgers::BalancesRequest request{state.FYID, state.FYStart, kToday, v.filter};
        const bool isRange = v.filter.choice == BalanceChoice::Range;
        heading.allAccounts = v.filter.choice == BalanceChoice::AllAccounts;
        report::ReportRow rows;
        // What Print does before the preview: the window's computation, then the report's rows.
        print(QStringLiteral("%1: rows").arg(QLatin1String(v.name)), bench::measure(repetitions, [&] {
                  const ledgers::AccountBalances b = ledgers::computeBalances(db, request);
                  rows = isRange ? ledgers::rangeBalanceRows(
                                       ledgers::rangeBalances(db, request, v.columns, b.lineSums), v.columns)
                                 : ledgers::groupedBalanceRows(
                                       ledgers::groupedBalances(db, request, b.lineSums), v.columns);
              }));
        int pages = 0;
        print(QStringLiteral("%1: paginated").arg(QLatin1String(v.name)), bench::measure(repetitions, [&] {
                  pages = report::paginate(ledgers::balancesLayout(isRange, v.columns, heading), rows,
                                           report::ReportContext{kToday})
                              .count();
              }));
        std::printf("  pages: %d\n", pages);
    }

    // The exports write real workbooks into a temporary folder; nothing opens them.
    exporting::setWorkbookFolder(dir.filePath(QStringLiteral("workbooks")));
    exporting::setWorkbookOpener([](const QString&) { return true; });
    window.TrialOpt0->setChecked(true);
    print("Excel, balances, six columns (recompute and write)",
          bench::measure(repetitions, [&] { window.exportToExcel(); }));

    const qint64 busy =
        db.scalar(QStringLiteral(
                      "SELECT s.AccCode FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                      "WHERE t.FYID = ?1 GROUP BY s.AccCode ORDER BY COUNT(*) DESC LIMIT 1"),
                  {state.FYID})
            .toLongLong();
    ledgers::AccLedgers ledgerWindow(state, nullptr, nullptr, kToday);
    ledgerWindow.ACodeTxt->setText(QString::number(busy));
    ledgerWindow.display();
    std::printf("busy account %lld: %d ledger rows\n", static_cast<long long>(busy),
                ledgerWindow.LedgerGrid->model()->rowCount());
    print("Excel, ledger of the busy account (recompute and write)",
          bench::measure(repetitions, [&] { ledgerWindow.exportToExcel(); }));
    exporting::setWorkbookOpener({});
    exporting::setWorkbookFolder({});
    return 0;
}
