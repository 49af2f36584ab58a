// Times the writes of the financial years window and of clearing a year on the synthetic book (a year of
// 100,000 vouchers and 300,000 lines, tools/synthbook): adding a year with its opening-balance voucher,
// changing a year's dates with its voucher's header, and clearing the year (every voucher and, by the
// cascade, every line deleted, and a fresh opening-balance voucher written, in one transaction). Each clear
// runs on a fresh copy of the book.
// Run: admin_bench [repetitions] [book file] [--cache-mb N]
#include "BenchSupport.h"
#include "admin/YearStore.h"
#include "data/DatabaseFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 5);
    QTemporaryDir dir;
    QString bookPath;
    int fyid = 0;
    QDate start;
    {
        data::Database db = bench::openBook(args, dir);
        bookPath = db.path();
        const LoginState state = bench::bookLogin(db);
        fyid = state.FYID;
        start = state.FYStart;
        std::printf("year %d: %lld vouchers, %lld lines\n", fyid,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {fyid})
                        .toLongLong(),
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).toLongLong());
    }
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(what, 58, bench::Figures::Columns::MinMedianMax);
    };

    {
        const QString copy = dir.filePath(QStringLiteral("years.mdb"));
        QFile::copy(bookPath, copy);
        data::Database db = data::openProductDatabase(copy);
        admin::YearStore store(db);
        int added = 0;
        print(QStringLiteral("add a year with its opening-balance voucher"),
              bench::measure(args.repetitions, [&] {
                  const QDate from = start.addYears(1 + added++);
                  store.addYear(from, from.addYears(1).addDays(-1), 1);
              }));
        print(QStringLiteral("change a year's dates and its voucher's header"),
              bench::measure(args.repetitions,
                             [&] { store.changeYear(fyid, start, start.addYears(1).addDays(-1), 1); }));
    }

    bench::Figures clears;
    for (int i = 0; i < args.repetitions; ++i) {
        const QString copy = dir.filePath(QStringLiteral("clear%1.mdb").arg(i));
        QFile::copy(bookPath, copy);
        data::Database db = data::openProductDatabase(copy);
        if (args.cacheMb > 0)
            db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(args.cacheMb * 1024));
        admin::YearStore store(db);
        clears.add(bench::timed([&] { store.clearYear(fyid, start, 1); }));
        if (i == 0)
            std::printf("after a clear: %lld vouchers, %lld lines\n",
                        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toLongLong(),
                        db.scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions")).toLongLong());
        db.close();
        QFile::remove(copy);
    }
    print(QStringLiteral("clear the year (100,000 vouchers, 300,000 lines)"), clears);
    return 0;
}
