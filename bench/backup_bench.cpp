// Times how long a back-up holds the live file, during which the accounting program cannot save (it waits up
// to data::kBusyTimeout, then refuses), on the synthetic book of 100,000 vouchers (300,000 lines) and on one ten
// times larger:
//   before  the back-up compacted the live file straight into its copy inside one read transaction, so the file
//           was held for the whole export (exportCompactedCopy given the live connection, as it was called then);
//   now     the back-up holds the file only while it copies the file's bytes beside it, and compacts and checks
//           that copy afterwards (BackupOps::backUpTo; held from its copy's first progress report to the end of
//           the snapshot).
// Besides, as the accounting program meets it: a thread with a connection of its own saves a voucher of 20 lines
// every 100 ms throughout the back-ups, and the longest of those saves is given, both ways.
// Run: backup_bench [repetitions] [--books FOLDER]
// The books are made in FOLDER when they are not there yet (the larger takes minutes) and copied for each run of
// the bench; without FOLDER they are made in a temporary folder and dropped at the end.
#include "BenchSupport.h"
#include "backup/BackupOps.h"
#include "backup/DatabaseCopy.h"
#include "data/DatabaseFile.h"
#include "data/Dates.h"
#include "synthbook/SynthVouchers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Book {
    const char* name;
    const char* file;
    int vouchers;
    int lines;
    int busyAccountLines;
};

const Book kBooks[] = {
    {"100,000 vouchers", "backup-book-100k.mdb", 100000, 300000, 20000},
    {"1,000,000 vouchers", "backup-book-1m.mdb", 1000000, 3000000, 200000},
};

QString bookIn(const QString& folder, const Book& book) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(book.file));
    if (!QFileInfo::exists(path)) {
        QElapsedTimer t;
        t.start();
        synthbook::VoucherOptions options;
        options.vouchers = book.vouchers;
        options.lines = book.lines;
        options.busyAccountLines = book.busyAccountLines;
        const synthbook::VoucherBook b = synthbook::createSynthBook(path, QStringLiteral(CORVANE_DB_DIR), bench::kBookAccounts, options);
        std::printf("built the book of %s: %d vouchers, %d lines in %.1f s\n", book.name, b.vouchers, b.lines,
                    static_cast<double>(t.elapsed()) / 1000.0);
    }
    return path;
}

// Saves a voucher of 20 lines every 100 ms on a connection of its own, as the accounting program would, and
// keeps how long each save took, until it is stopped.
class Saver {
public:
    explicit Saver(const QString& live) : thread_([this, live] { run(live); }) {}
    ~Saver() { stop(); }
    void stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    const bench::Figures& saves() const { return saves_; }
    int refused() const { return refused_; }

private:
    void run(const QString& live) {
        // Waits far longer than the accounting program would, so that every wait is measured to its end.
        const data::Database db(live, data::databaseKey(), data::Database::Mode::Existing, std::chrono::minutes(5));
        const int fyid = db.scalar(QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        qint64 docNo = db.scalar(QStringLiteral("SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions")).toLongLong();
        while (!stop_) {
            try {
                saves_.add(bench::timed([&] { save(db, fyid, docNo++); }));
            } catch (const data::DbError& e) {
                ++refused_;
                std::printf("a save was refused: %s\n", qPrintable(e.message()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    static void save(const data::Database& db, int fyid, qint64 docNo) {
        data::Transaction tx(db);
        const QString now = data::toIsoDateTime(QDateTime::currentDateTime());
        db.run(QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, "
                              "FYID, UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
                              "VALUES (?1, '2024-08-01', 'saved during a back-up', 41, 1000, '', 0, ?2, 1, ?3, 1, ?3, 0, 1)"),
               {docNo, fyid, now});
        const qint64 tranNo = db.lastInsertId();
        data::Statement line = db.prepare(QStringLiteral(
            "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
            "SELECT ?1, AccCode, AccName, 'line', ?2, ?3, 0, '' FROM AccLevel3 ORDER BY AccCode LIMIT 1"));
        for (int i = 0; i < 20; ++i) {
            line.reset();
            line.bind(1, tranNo).bind(2, i % 2 == 0 ? QVariant(100) : QVariant()).bind(3, i % 2 == 1 ? QVariant(100) : QVariant());
            line.exec();
        }
        tx.commit();
    }

    std::atomic<bool> stop_{false};
    bench::Figures saves_;
    int refused_ = 0;
    std::thread thread_;
};

// Every back-up starts with nothing of the runs before it still waiting to be written to the disk, as one
// does after a day's work: otherwise the system's writing of an earlier run's files slows the next one's.
void settleDisk() { ::sync(); }

void printSaves(const char* what, const Saver& saver) {
    const bench::Figures& f = saver.saves();
    std::printf("  %-52s %3zu saves   median %7.1f ms   longest %8.1f ms   refused %d\n", what, f.count(), f.median(),
                f.max(), saver.refused());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString booksFolder;
    if (const qsizetype at = args.indexOf(QStringLiteral("--books")); at >= 0 && at + 1 < args.size()) {
        booksFolder = args[at + 1];
        args.remove(at, 2);
    }
    const int repetitions = args.isEmpty() ? 3 : std::max(1, args[0].toInt());
    QTemporaryDir work;
    if (booksFolder.isEmpty())
        booksFolder = work.path();
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(QStringLiteral("  ") + what, 54, bench::Figures::Columns::MinMedianMax);
    };

    for (const Book& book : kBooks) {
        const QString source = bookIn(booksFolder, book);
        QTemporaryDir program(QDir(work.path()).filePath(QStringLiteral("program-XXXXXX")));
        const QString live = bench::databasePathIn(program);
        QFile::copy(source, live);
        std::printf("book of %s: %.1f MB\n", book.name, static_cast<double>(QFileInfo(live).size()) / 1e6);
        const QString target = QDir(work.path()).filePath(QStringLiteral("back-up.mdb"));

        bench::Figures heldBefore, wholeBefore, heldNow, wholeNow;
        {
            Saver saver(live);
            for (int i = 0; i < repetitions; ++i) {
                QFile::remove(target);
                QFile(target).open(QIODevice::WriteOnly);
                settleDisk();
                wholeBefore.add(bench::timed([&] {
                    {
                        const data::Database db = data::openProductDatabase(live);
                        heldBefore.add(bench::timed([&] { backup::exportCompactedCopy(db, target); }));
                    }
                    backup::verifyProductDatabase(target);
                }));
            }
            saver.stop();
            print(QStringLiteral("held before (export inside the read transaction)"), heldBefore);
            print(QStringLiteral("whole back-up before"), wholeBefore);
            printSaves("saves during back-ups before", saver);
        }
        {
            backup::BackupOps ops(program.path());
            QElapsedTimer held;
            ops.setProgress([&](qint64 done, qint64) {
                if (done == 0)
                    held.start();
            });
            ops.setAfterSnapshot([&] { heldNow.add(static_cast<double>(held.nsecsElapsed()) / 1e6); });
            Saver saver(live);
            for (int i = 0; i < repetitions; ++i) {
                QFile::remove(target);
                settleDisk();
                wholeNow.add(bench::timed([&] {
                    const backup::OpResult result = ops.backUpTo(target);
                    if (!result.ok())
                        std::printf("the back-up failed: %s\n", qPrintable(result.reason));
                }));
            }
            saver.stop();
            print(QStringLiteral("held now (byte copy of the live file)"), heldNow);
            print(QStringLiteral("whole back-up now"), wholeNow);
            printSaves("saves during back-ups now", saver);
        }
        QFile::remove(target);
    }
    return 0;
}
