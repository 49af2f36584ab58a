// Times the account ledger of a busy account on the synthetic book (100,000 vouchers, 300,000 lines, one
// account with 20,000 lines in the year): building the book, the ledger rule alone (whole year and a
// period with a brought-forward balance), the window's Display (rule, grid model, labels and the painted
// grid), and the pagination of its report.
// Run: ledger_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder. --cache-mb sets the connection's page cache (the
// default is SQLite's 2 MB).
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/DatabaseFile.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/LedgerRule.h"
#include "report/Paginator.h"
#include "synthbook/SynthVouchers.h"

namespace {

struct Stats {
    double min = 0;
    double median = 0;
    double max = 0;
};

Stats measure(int repetitions, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void print(const char* what, const Stats& s) {
    std::printf("%-58s min %8.1f ms   median %8.1f ms   max %8.1f ms\n", what, s.min, s.median, s.max);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int cacheMb = 0;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--cache-mb") && i + 1 < args.size()) {
            cacheMb = args[i + 1].toInt();
            args.remove(i, 2);
            --i;
        }
    }
    const int repetitions = !args.isEmpty() ? std::max(1, args[0].toInt()) : 10;

    QTemporaryDir dir;
    QString path = args.size() > 1 ? args[1] : dir.filePath(QStringLiteral("book.mdb"));
    if (!QFileInfo::exists(path)) {
        QElapsedTimer t;
        t.start();
        const synthbook::VoucherBook b = synthbook::createSynthBook(path, QStringLiteral(CORVANE_DB_DIR));
        std::printf("built the book: %d accounts, %d jobs, %d vouchers, %d lines in %.1f s\n", b.accounts, b.jobs,
                    b.vouchers, b.lines, static_cast<double>(t.elapsed()) / 1000.0);
    }
    data::Database db = data::openProductDatabase(path);
    if (cacheMb > 0)
        db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheMb * 1024));
    std::printf("page cache %s\n", cacheMb > 0 ? qPrintable(QStringLiteral("%1 MB").arg(cacheMb)) : "default (2 MB)");

    LoginState state;
    state.VRELconn = &db;
    {
        data::Statement st = db.prepare(QStringLiteral(
            "SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear ORDER BY FYID LIMIT 1"));
        st.next();
        state.FYID = st.intAt(0);
        state.FYStart = st.dateAt(1);
        state.FYEnd = st.dateAt(2);
    }
    state.VRELUser = 1;
    state.UName = QStringLiteral("Administrator");
    state.BizName = db.scalar(QStringLiteral("SELECT name FROM BusinessInfo")).toString();
    state.CurrencySymbol = db.scalar(QStringLiteral("SELECT ccode FROM BusinessInfo")).toString();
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

    print("ledger rule, whole year", measure(repetitions, [&] {
              whole = ledgers::computeLedger(db, {busy, state.FYID, std::nullopt});
          }));
    print("ledger rule, Jan-Jun with brought-forward balance", measure(repetitions, [&] {
              (void)ledgers::computeLedger(db, {busy, state.FYID, secondHalf});
          }));

    ledgers::AccLedgers window(state, nullptr, nullptr, QDate(2025, 1, 15));
    window.resize(1000, 700);
    window.show();
    app.processEvents();
    window.ACodeTxt->setText(QString::number(busy));
    print("window Display, whole year (rule + grid + labels + paint)", measure(repetitions, [&] {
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
    print("report: layout, rows and pagination of the whole year", measure(repetitions, [&] {
              const report::Pages p = report::paginate(ledgers::accLedgerLayout(whole, heading),
                                                       ledgers::accLedgerRows(whole), report::ReportContext{heading.today});
              pages = p.count();
          }));
    std::printf("  pages: %d\n", pages);
    return 0;
}
