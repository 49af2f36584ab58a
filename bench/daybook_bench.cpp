// Times the day book and the voucher search on the synthetic book (100,000 vouchers and 300,000 lines in
// one year): the day book query of a month and of the whole year, the window's Display (query, grid model,
// totals and the painted grid), the GJ report's pagination of a month, and the search window's query of
// every kind's year, alone and with criteria, and its Find.
// Run: daybook_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder. --cache-mb sets the connection's page cache (the
// default is SQLite's 2 MB), to compare with the connection as the product opens it.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "data/DatabaseFile.h"
#include "report/Paginator.h"
#include "synthbook/SynthVouchers.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/DayBook.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/GJReport.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherSearch.h"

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

void print(const QString& what, const Stats& s) {
    std::printf("%-62s min %8.1f ms   median %8.1f ms   max %8.1f ms\n", qPrintable(what), s.min, s.median, s.max);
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
    const QString path = args.size() > 1 ? args[1] : dir.filePath(QStringLiteral("book.mdb"));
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

    const QDate monthFrom(2025, 1, 1);
    const QDate monthTo(2025, 1, 31);
    // The whole year with its opening balances (dated the day before the year starts).
    const QDate yearFrom = state.FYStart.addDays(-1);
    const QDate yearTo = state.FYEnd;

    {
        const vouchers::DayBook month = vouchers::loadDayBook(db, state.FYID, monthFrom, monthTo);
        const vouchers::DayBook year = vouchers::loadDayBook(db, state.FYID, yearFrom, yearTo);
        std::printf("day book: %zu lines in January, %zu lines in the year (debits %s, credits %s)\n",
                    month.rows.size(), year.rows.size(), qPrintable(year.debitTotal.format(data::fmt::Report)),
                    qPrintable(year.creditTotal.format(data::fmt::Report)));
    }
    // Each run reads a day book and lets it go, as the window does before it reads the next one.
    print(QStringLiteral("day book query, a month"), measure(repetitions, [&] {
              (void)vouchers::loadDayBook(db, state.FYID, monthFrom, monthTo);
          }));
    print(QStringLiteral("day book query, the whole year"), measure(repetitions, [&] {
              (void)vouchers::loadDayBook(db, state.FYID, yearFrom, yearTo);
          }));

    vouchers::DailyJournal window(state, nullptr, nullptr, QDate(2025, 1, 15));
    window.resize(1000, 700);
    window.show();
    app.processEvents();
    auto display = [&](const QDate& from, const QDate& to) {
        window.LedgerDt0->setDate(from);
        window.LedgerDt1->setDate(to);
        return measure(repetitions, [&] {
            window.display();
            window.GJGrid->viewport()->repaint();
            app.processEvents();
        });
    };
    print(QStringLiteral("window Display, a month (query + grid + totals + paint)"), display(monthFrom, monthTo));
    std::printf("  grid rows: %d, totals %s / %s\n", window.GJGrid->model()->rowCount(),
                qPrintable(window.TotalDr->text()), qPrintable(window.TotalCr->text()));
    print(QStringLiteral("window Display, the whole year"), display(yearFrom, yearTo));
    std::printf("  grid rows: %d, totals %s / %s\n", window.GJGrid->model()->rowCount(),
                qPrintable(window.TotalDr->text()), qPrintable(window.TotalCr->text()));

    const vouchers::GJHeading heading{state.BizName, monthFrom, monthTo, state.CurrencySymbol, state.UName};
    window.LedgerDt0->setDate(monthFrom);
    window.LedgerDt1->setDate(monthTo);
    window.display();
    const vouchers::DayBook& month = window.GJQry();
    int pages = 0;
    print(QStringLiteral("GJ report: layout, rows and pagination of a month"), measure(repetitions, [&] {
              const report::Pages p = report::paginate(vouchers::gjLayout(heading), vouchers::gjRows(month));
              pages = p.count();
          }));
    std::printf("  pages: %d\n", pages);

    // The search: every kind's year, and the same with criteria.
    double worst = 0;
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        size_t found = 0;
        const Stats s = measure(repetitions, [&] { found = vouchers::findVouchers(db, kind.tranType, state.FYID).size(); });
        worst = std::max(worst, s.max);
        print(QStringLiteral("search, the year of %1 (%2 vouchers)").arg(kind.searchWindowName).arg(found), s);
    }
    std::printf("  slowest kind, worst run: %.1f ms\n", worst);

    const vouchers::VoucherKind& cashReceipts = *vouchers::findKind(37);
    auto criteria = [&](const char* what, const vouchers::SearchForm& form) {
        size_t found = 0;
        print(QStringLiteral("search of FindCRV, %1").arg(QString::fromLatin1(what)), measure(repetitions, [&] {
                  found = vouchers::findVouchers(db, 37, state.FYID, vouchers::searchCriteria(form)).size();
              }));
        std::printf("  found: %zu\n", found);
    };
    vouchers::SearchForm f;
    f.byDescription = true;
    f.descriptionText = QStringLiteral("freight");
    criteria("description \"freight\"", f);
    f = {};
    f.byPeriod = true;
    f.from = monthFrom;
    f.to = monthTo;
    f.byPosted = true;
    f.postedChosen = true;
    criteria("January and posted", f);
    f = {};
    f.byNumber = true;
    f.numberText = QStringLiteral("500");
    criteria("number 500", f);

    vouchers::FindVoucher search(cashReceipts, state, nullptr, nullptr, QDate(2025, 1, 15));
    search.resize(760, 520);
    search.show();
    app.processEvents();
    print(QStringLiteral("search window Find, the year of FindCRV (query + list + paint)"), measure(repetitions, [&] {
              search.find();
              search.TranGrid->viewport()->repaint();
              app.processEvents();
          }));
    search.SelectOpt[vouchers::FindVoucher::ByDescription]->setChecked(true);
    search.Desc->setText(QStringLiteral("freight"));
    print(QStringLiteral("search window Find, description \"freight\""), measure(repetitions, [&] {
              search.find();
              search.TranGrid->viewport()->repaint();
              app.processEvents();
          }));
    return 0;
}
