// Times the day book and the voucher search on the synthetic book (100,000 vouchers and 300,000 lines in
// one year): the day book query of a month and of the whole year, the window's Display (query, grid model,
// totals and the painted grid), the GJ report's pagination of a month, and the search window's query of
// every kind's year, alone and with criteria, and its Find.
// Run: daybook_bench [repetitions] [book file] [--cache-mb N]
// Without a file the book is built in a temporary folder. --cache-mb sets the connection's page cache (the
// default is the one the product's connection keeps).
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "report/Paginator.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/DayBookQuery.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/GJReport.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherSearchQuery.h"

int main(int argc, char** argv) {
    bench::dropSizeHintWarnings();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int repetitions = args.repetitions;

    QTemporaryDir dir;
    data::Database db = bench::openBook(args, dir);
    LoginState state = bench::bookLogin(db);
    // One line a measurement: its name, then the fastest, the median and the slowest run.
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 62, bench::Figures::Columns::MinMedianMax);
    };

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
    print(QStringLiteral("day book query, a month"), bench::measure(repetitions, [&] {
              (void)vouchers::loadDayBook(db, state.FYID, monthFrom, monthTo);
          }));
    print(QStringLiteral("day book query, the whole year"), bench::measure(repetitions, [&] {
              (void)vouchers::loadDayBook(db, state.FYID, yearFrom, yearTo);
          }));

    vouchers::DailyJournal window(state, nullptr, nullptr, QDate(2025, 1, 15));
    window.resize(1000, 700);
    window.show();
    app.processEvents();
    // Each Display also notes the longest the window's thread went without answering while it ran.
    bench::Figures held;
    auto display = [&](const QDate& from, const QDate& to) {
        window.LedgerDt0->setDate(from);
        window.LedgerDt1->setDate(to);
        held = {};
        return bench::measure(repetitions, [&] {
            const bench::LongestPause pause;
            window.display();
            window.GJGrid->viewport()->repaint();
            app.processEvents();
            held.add(pause.ms());
        });
    };
    print(QStringLiteral("window Display, a month (query + grid + totals + paint)"), display(monthFrom, monthTo));
    print(QStringLiteral("  the window's thread held up at most"), held);
    std::printf("  grid rows: %d, totals %s / %s\n", window.GJGrid->model()->rowCount(),
                qPrintable(window.TotalDr->text()), qPrintable(window.TotalCr->text()));
    print(QStringLiteral("window Display, the whole year"), display(yearFrom, yearTo));
    print(QStringLiteral("  the window's thread held up at most"), held);
    std::printf("  grid rows: %d, totals %s / %s\n", window.GJGrid->model()->rowCount(),
                qPrintable(window.TotalDr->text()), qPrintable(window.TotalCr->text()));

    const vouchers::GJHeading heading{state.BizName, monthFrom, monthTo, state.CurrencySymbol, state.UName};
    window.LedgerDt0->setDate(monthFrom);
    window.LedgerDt1->setDate(monthTo);
    window.display();
    const vouchers::DayBook& month = window.GJQry();
    int pages = 0;
    print(QStringLiteral("GJ report: layout, rows and pagination of a month"), bench::measure(repetitions, [&] {
              const report::Pages p = report::paginate(vouchers::gjLayout(heading), vouchers::gjRows(month));
              pages = p.count();
          }));
    std::printf("  pages: %d\n", pages);

    // The search: every kind's year, and the same with criteria.
    double worst = 0;
    for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
        size_t found = 0;
        const bench::Figures s =
            bench::measure(repetitions, [&] { found = vouchers::findVouchers(db, kind.tranType, state.FYID).size(); });
        worst = std::max(worst, s.max());
        print(QStringLiteral("search, the year of %1 (%2 vouchers)").arg(kind.searchWindowName).arg(found), s);
    }
    std::printf("  slowest kind, worst run: %.1f ms\n", worst);

    const vouchers::VoucherKind& cashReceipts = *vouchers::findKind(37);
    auto criteria = [&](const char* what, const vouchers::SearchForm& form) {
        size_t found = 0;
        print(QStringLiteral("search of FindCRV, %1").arg(QString::fromLatin1(what)), bench::measure(repetitions, [&] {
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
    print(QStringLiteral("search window Find, the year of FindCRV (query + list + paint)"), bench::measure(repetitions, [&] {
              search.find();
              search.TranGrid->viewport()->repaint();
              app.processEvents();
          }));
    search.SelectOpt[vouchers::FindVoucher::ByDescription]->setChecked(true);
    search.Desc->setText(QStringLiteral("freight"));
    print(QStringLiteral("search window Find, description \"freight\""), bench::measure(repetitions, [&] {
              search.find();
              search.TranGrid->viewport()->repaint();
              app.processEvents();
          }));
    return 0;
}
