#include "BackupTestSupport.h"
#include "SecondProcess.h"
#include "TestDb.h"

#include "backup/BackupNames.h"
#include "backup/BackupOps.h"
#include "backup/DatabaseCopy.h"
#include "backup/PageAuthentication.h"
#include "data/DatabaseLock.h"
#include "data/Dates.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using backup::BackupOps;
using backup::Outcome;

Q_DECLARE_METATYPE(backup::Outcome)

namespace {

const QDateTime kAfternoon(QDate(2026, 12, 9), QTime(15, 7, 9));

// Accounts and a few vouchers, so that copies have rows in most tables.
void fill(TestDb& t, int vouchers, const QString& desc = QStringLiteral("Sale")) {
    t.addAccountWithParents(10101001, "Cash in hand", 20);
    t.addAccountWithParents(50101001, "Sales", 40);
    for (int i = 1; i <= vouchers; ++i)
        t.addVoucher(3, i, t.yearStart().addDays(i), {{10101001, 1000 * i, {}}, {50101001, {}, 1000 * i}}, true, false, 0,
                     desc + QString::number(i));
}

QStringList safetyCopies(const QString& folder) {
    QStringList out;
    for (const QString& name : filesIn(folder))
        if (name.startsWith("Quorin Accounting Data Back-Up"))
            out << name;
    return out;
}

// The second processes of these tests (SecondProcess.h).
constexpr const char* kSaveVoucherArgument = "--save-voucher";
constexpr const char* kBackUpArgument = "--back-up-and-pause";
constexpr const char* kSmallDiskArgument = "--back-up-on-a-small-disk";

// Plays the accounting program saving a voucher of 20 lines, on a connection that waits `waitMs` for another
// program's lock: says "ready" once connected, saves when told to, then says "saved" or why it was refused.
int saveVoucher(const QString& path, int waitMs) {
    try {
        const data::Database db(path, data::databaseKey(), data::Database::Mode::Existing, std::chrono::milliseconds(waitMs));
        tellTest("ready");
        if (!awaitTest())
            return 2;
        data::Transaction tx(db);
        const QString now = data::toIsoDateTime(QDateTime::currentDateTime());
        db.run("INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, UserAdded, "
               "TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
               "VALUES (9001, '2024-08-01', 'saved during a back-up', 41, 1000, '', 0, 1, 1, ?1, 1, ?1, 0, 1)",
               {now});
        const qint64 tranNo = db.lastInsertId();
        for (int line = 0; line < 20; ++line)
            db.run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
                   "VALUES (?1, 10101001, 'Cash in hand', 'line', ?2, ?3, 0, '')",
                   {tranNo, line % 2 == 0 ? QVariant(100) : QVariant(), line % 2 == 1 ? QVariant(100) : QVariant()});
        tx.commit();
        tellTest("saved");
        return 0;
    } catch (const data::DbError& e) {
        tellTest(qPrintable("refused: " + e.message()));
        return 1;
    }
}

// Plays this program backing up to `target`, paused where `pauseWhile` says ("copying": as the live file's
// bytes are being copied; "compacting": once they are, before the copy is compacted) until told to go on.
int backUpAndPause(const QString& programFolder, const QString& target, const QString& pauseWhile) {
    BackupOps ops(programFolder);
    const auto pause = [] {
        tellTest("paused");
        awaitTest();
    };
    if (pauseWhile == "copying")
        ops.setProgress([&, paused = false](qint64, qint64) mutable {
            if (!std::exchange(paused, true))
                pause();
        });
    else
        ops.setAfterSnapshot(pause);
    const auto result = ops.backUpTo(target);
    tellTest(result.ok() ? "saved" : qPrintable("failed: " + result.reason));
    return result.ok() ? 0 : 1;
}

// Plays this program backing up to `target` from a data folder on a disk of its own that holds the data with
// hardly any room to spare: a file system in memory, mounted in a mount namespace of this process alone over
// the empty "Uninstall" folder of `programFolder`, to which `live` is copied. Says why the back-up failed
// (its reason, advice and detail, a line each) and the files then left in the data folder, or "skip: " and
// why no such disk can be had here.
int backUpOnASmallDisk(const QString& programFolder, const QString& live, const QString& target) {
    const QString dataFolder = programFolder + "/Uninstall";
    const QByteArray folder = QFile::encodeName(dataFolder);
    const auto skip = [](const char* step) {
        tellTest(qPrintable(QStringLiteral("skip: %1 (%2)").arg(step, backup::systemError(errno))));
        return 0;
    };
    if (::unshare(CLONE_NEWNS) != 0)
        return skip("no mount namespace of its own");
    // Nothing mounted here may reach the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return skip("the mounts cannot be made private");
    // Room for the data and the back-up's two records, not for the copy of the data made beside it.
    const qint64 room = QFileInfo(live).size() + 4 * 4096;
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, QByteArray("size=" + QByteArray::number(room)).constData()) != 0)
        return skip("no file system in memory can be mounted");
    if (!QFile::copy(live, dataFolder + "/Uninstall.MDB"))
        return skip("the data cannot be copied");
    const auto result = BackupOps(programFolder).backUpTo(target);
    tellTest(result.ok() ? "saved" : qPrintable(result.reason));
    tellTest(qPrintable(result.advice));
    tellTest(qPrintable(result.detail));
    tellTest(qPrintable(filesIn(dataFolder).join(u'|')));
    return 0;
}

QStringList temporariesIn(const QString& folder) {
    QStringList out;
    for (const QString& name : filesIn(folder))
        if (backup::isOwnTemporaryName(name))
            out << name;
    return out;
}

// What may be in the data folder after an operation: the live file, its lock files and safety copies, and
// the user's own files `users`; never a temporary file, a record of one or a journal.
void verifyNoLeftovers(const QString& folder, const QStringList& users = {}) {
    for (const QString& name : filesIn(folder)) {
        if (name == "Uninstall.MDB" || name.startsWith("Uninstall.MDB.lock") || name.startsWith("Quorin Accounting Data Back-Up") ||
            users.contains(name))
            continue;
        QFAIL(qPrintable("left behind: " + name));
    }
}

} // namespace

class TestBackupOps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << kAfternoon << "Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm)";
        QTest::newRow("morning") << QDateTime(QDate(2025, 1, 5), QTime(9, 5, 3))
                                 << "Quorin Accounting Data Back-Up (Date 05-01-25) (Time 09-05-03 am)";
        QTest::newRow("noon") << QDateTime(QDate(2025, 6, 30), QTime(12, 0, 0))
                              << "Quorin Accounting Data Back-Up (Date 30-06-25) (Time 12-00-00 pm)";
        QTest::newRow("midnight") << QDateTime(QDate(2025, 7, 1), QTime(0, 0, 0))
                                  << "Quorin Accounting Data Back-Up (Date 01-07-25) (Time 12-00-00 am)";
        QTest::newRow("half past midnight") << QDateTime(QDate(2025, 7, 1), QTime(0, 30, 59))
                                            << "Quorin Accounting Data Back-Up (Date 01-07-25) (Time 12-30-59 am)";
        QTest::newRow("last second") << QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59))
                                     << "Quorin Accounting Data Back-Up (Date 31-12-30) (Time 11-59-59 pm)";
    }
    void names() {
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        QCOMPARE(backup::backupBaseName(when), expected);
        QCOMPARE(BackupOps("/x", [&] { return when; }).proposedBackupName(), expected);
        QCOMPARE(backup::safetyCopyFileName(when), expected + ".MDB");
        QCOMPARE(backup::safetyCopyFileName(when, 2), expected + " (2).MDB");
    }

    // The copy is taken while another connection (the accounting program) keeps the database open and
    // is in the middle of a write: it holds every committed row and nothing of the unfinished write.
    void backUpHoldsEveryRowAndTheVersion() {
        TestDb t;
        fill(t, 5);
        const Snapshot before = snapshot(t.path());
        QCOMPARE(before.userVersion, 1);
        t.db().exec("BEGIN IMMEDIATE");
        t.db().run("UPDATE Transactions SET \"Desc\" = 'unfinished'");

        QTemporaryDir out;
        const QString target = out.filePath("My Back-Up.mdb");
        const auto result = BackupOps(t.folder()).backUpTo(target);
        QVERIFY2(result.ok(), qPrintable(result.reason));
        t.db().exec("ROLLBACK");

        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.read(16).startsWith("SQLite format 3")); // encrypted like the live file
        backup::verifyProductDatabase(target, "the back-up");
        const Snapshot copy = snapshot(target);
        QCOMPARE(copy.rowCount(), before.rowCount());
        QCOMPARE(copy, before);
        QCOMPARE(filesIn(out.path()), QStringList{"My Back-Up.mdb"});
        QVERIFY(safetyCopies(QFileInfo(t.path()).absolutePath()).isEmpty());
    }

    // An existing file the user agreed to overwrite is replaced by a rename: its old contents are never
    // written over in place (a second name for the old file still reads them).
    void backUpOverwritesThroughARename() {
        TestDb t;
        fill(t, 2);
        QTemporaryDir out;
        const QString target = out.filePath("old.mdb");
        writeFile(target, "an older back-up");
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(out.filePath("second name")).constData()), 0);

        const auto result = BackupOps(t.folder()).backUpTo(target);
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(snapshot(target), snapshot(t.path()));
        QFile old(out.filePath("second name"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older back-up"));
        QCOMPARE(filesIn(out.path()), (QStringList{"old.mdb", "second name"}));
    }

    void failedBackUpSaysWhyAndKeepsTheOldFile_data() {
        QTest::addColumn<bool>("removeLive");
        QTest::addColumn<QString>("targetName");
        QTest::newRow("no live database") << true << "old.mdb";
        QTest::newRow("folder does not exist") << false << "missing folder/new.mdb";
        QTest::newRow("target is a folder") << false << "a folder";
    }
    void failedBackUpSaysWhyAndKeepsTheOldFile() {
        QFETCH(bool, removeLive);
        QFETCH(QString, targetName);
        TestDb t;
        t.db().close();
        if (removeLive)
            QVERIFY(QFile::remove(t.path()));
        QTemporaryDir out;
        writeFile(out.filePath("old.mdb"), "an older back-up");
        QVERIFY(QDir(out.path()).mkdir("a folder"));
        const auto result = BackupOps(t.folder()).backUpTo(out.filePath(targetName));
        QCOMPARE(result.outcome, Outcome::Failed);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(fileHash(out.filePath("old.mdb")), QCryptographicHash::hash("an older back-up", QCryptographicHash::Sha256));
        QCOMPARE(filesIn(out.path()), QStringList{"old.mdb"});
    }

    // A back-up copies the data beside it first: with no room left there, the user is asked to free some on
    // that disk, which is named, not to choose another location; nothing is left behind on either disk.
    void backUpWithTheDataFolderFull() {
        TestDb t;
        fill(t, 40);
        t.db().close();
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir("Uninstall"));
        QTemporaryDir out;
        SecondProcess run(kSmallDiskArgument, {program.path(), t.path(), out.filePath("b.mdb")});
        const QByteArray reason = run.nextLine();
        if (reason.startsWith("skip: "))
            QSKIP(reason.constData());
        const QString dataFolder = QDir::toNativeSeparators(program.filePath("Uninstall"));
        QCOMPARE(QString::fromUtf8(reason), QString("there is no room left in the folder %1, which holds your data: "
                                                    "copies of your data are made there first")
                                                .arg(dataFolder));
        QCOMPARE(run.nextLine(), QByteArray("Please free some space on the disk of that folder, for instance by moving or "
                                            "deleting files that are no longer needed, then try again."));
        QCOMPARE(QString::fromUtf8(run.nextLine()), "Detail: " + backup::systemError(ENOSPC));
        QCOMPARE(run.nextLine(), QByteArray("Uninstall.MDB|Uninstall.MDB.lock|Uninstall.MDB.lock.sterrow"));
        QCOMPARE(run.finish(), 0);
        QVERIFY(filesIn(out.path()).isEmpty());
    }

    void backUpOntoTheLiveFileIsRefused() {
        TestDb t;
        fill(t, 1);
        const QByteArray before = fileHash(t.path());
        const auto result = BackupOps(t.folder()).backUpTo(t.folder() + "/Uninstall/../Uninstall/Uninstall.MDB");
        QCOMPARE(result.outcome, Outcome::SameAsLive);
        QCOMPARE(fileHash(t.path()), before);
    }

    // The accounting program saves a voucher while a back-up is under way. The back-up holds the live file
    // only while it copies its bytes, so the save, started once they are copied, commits at once, within a
    // wait far shorter than the accounting program's, although the back-up is paused before its compacting
    // step until the save has answered (as if compacting took longer than that wait). The back-up holds
    // exactly the rows committed when it began, and passes its integrity check.
    void saveDuringABackUpIsNotHeldUp() {
        TestDb t;
        fill(t, 5);
        const Snapshot before = snapshot(t.path());
        const int vouchers = t.rowCount("Transactions");
        const int lines = t.rowCount("SubTransactions");
        SecondProcess corvane(kSaveVoucherArgument, {t.path(), "1000"});
        QCOMPARE(corvane.nextLine(), QByteArray("ready"));

        BackupOps ops(t.folder());
        QByteArray answer;
        ops.setAfterSnapshot([&] {
            corvane.go();
            answer = corvane.nextLine();
        });
        QTemporaryDir out;
        const QString target = out.filePath("b.mdb");
        const auto result = ops.backUpTo(target);
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(answer, QByteArray("saved"));
        QCOMPARE(corvane.finish(), 0);

        QCOMPARE(snapshot(target), before);
        QCOMPARE(t.rowCount("Transactions"), vouchers + 1);
        QCOMPARE(t.rowCount("SubTransactions"), lines + 20);
        backup::checkCopyIntegrity("the back-up", [&] { return data::openProductDatabase(target); });
        QCOMPARE(filesIn(out.path()), QStringList{"b.mdb"});
        verifyNoLeftovers(QFileInfo(t.path()).absolutePath());
    }

    // A window shows how far the copy of the live file has come: from nothing to all of its bytes. The
    // compaction and the checks that follow, which take far longer, cannot be measured: that is told too,
    // lest the window show a full bar while the operation goes on.
    void operationTellsHowFarTheCopyHasCome_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("back-up") << "back-up";
        QTest::newRow("restore") << "restore";
        QTest::newRow("compact") << "compact";
    }
    void operationTellsHowFarTheCopyHasCome() {
        QFETCH(QString, operation);
        TestDb t;
        fill(t, 5);
        TestDb other;
        fill(other, 2);
        BackupOps ops(t.folder());
        QList<std::pair<qint64, qint64>> told;
        ops.setProgress([&](qint64 done, qint64 total) { told << std::pair{done, total}; });
        const qint64 size = QFileInfo(t.path()).size();
        QTemporaryDir out;
        const backup::OpResult result = operation == "back-up" ? ops.backUpTo(out.filePath("b.mdb"))
                                : operation == "restore" ? ops.restoreFrom(other.path())
                                                         : ops.compactAndRepair();
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QVERIFY(told.size() >= 3);
        QCOMPARE(told.first(), (std::pair<qint64, qint64>{0, size}));
        QCOMPARE(told[told.size() - 2], (std::pair<qint64, qint64>{size, size}));
        QCOMPARE(told.last(), (std::pair<qint64, qint64>{0, 0}));
    }

    // A back-up killed in the middle leaves its temporary copies, one beside the back-up and one beside the
    // live file, each as large as the data. The next start of this program removes them, even while the
    // accounting program runs; but never those of a back-up still under way, nor a file its records do not
    // name as their own: a file of the user's named like a temporary file or like a record, one with another
    // random part than its record's, or one that a record names but that carries another run's random part.
    void killedBackUpLeavesNothingBehind_data() {
        QTest::addColumn<QString>("pausedWhile");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("accountingRunning");
        QTest::addColumn<bool>("driveAway");
        QTest::newRow("killed while copying") << "copying" << true << false << false;
        QTest::newRow("killed while compacting") << "compacting" << true << false << false;
        QTest::newRow("killed, next start beside the accounting program") << "compacting" << true << true << false;
        QTest::newRow("killed, the back-up's drive away at the next start") << "compacting" << true << false << true;
        QTest::newRow("still under way") << "compacting" << false << false << false;
    }
    void killedBackUpLeavesNothingBehind() {
        QFETCH(QString, pausedWhile);
        QFETCH(bool, killed);
        QFETCH(bool, accountingRunning);
        QFETCH(bool, driveAway);
        TestDb t;
        fill(t, 5);
        t.db().close();
        const QString dataFolder = QFileInfo(t.path()).absolutePath();
        QTemporaryDir out;
        const QStringList users = {".b.mdb.sterrow-abc.tmp", "b.mdb"};
        for (const QString& name : users)
            writeFile(out.filePath(name), "the user's");

        SecondProcess run(kBackUpArgument, {t.folder(), out.filePath("b.mdb"), pausedWhile});
        QCOMPARE(run.nextLine(), QByteArray("paused"));
        QStringList inOut = filesIn(out.path());
        QCOMPARE(inOut.size(), 3);
        QCOMPARE(temporariesIn(dataFolder).size(), 1);
        const QString snapshotName = temporariesIn(dataFolder).first();
        if (killed) {
            // What the engine leaves of an unfinished write into the back-up's temporary copy.
            inOut.removeAll(users[0]);
            inOut.removeAll(users[1]);
            writeFile(out.filePath(inOut.first() + "-journal"), QByteArray(4096, 'j'));
            run.kill();
        }
        // The user's files beside the live one, named as this program names its own, and records that name
        // files of other runs: the user's look-alike beside the back-up, and one beside the live file.
        const QMap<QString, QByteArray> lookAlikes = {
            {"Uninstall.MDB.snapshot-userfile1.tmp", "the user's"},
            {"Uninstall.MDB.new-abc.tmp-journal", "the user's"},
            {QString(snapshotName).replace(".tmp", "x.tmp"), "the user's"},
            {"Uninstall.MDB.pending-mine.record", "hello"},
            {"Uninstall.MDB.pending-r1.record", QFile::encodeName(out.filePath(users[0])) + '\n'},
            {"Uninstall.MDB.pending-r2.record", QFile::encodeName(QDir(dataFolder).filePath("Uninstall.MDB.snapshot-userfile1.tmp")) + '\n'}};
        for (auto it = lookAlikes.begin(); it != lookAlikes.end(); ++it)
            writeFile(QDir(dataFolder).filePath(it.key()), it.value());
        const auto runsTemporaries = [&] {
            QStringList left = temporariesIn(dataFolder);
            for (const QString& name : lookAlikes.keys())
                left.removeAll(name);
            return left;
        };

        std::optional<data::DatabaseLock> accounting;
        if (accountingRunning)
            accounting.emplace(t.path(), data::DatabaseLock::Mode::Shared);
        QStringList removed;
        if (driveAway) {
            // The start that cannot reach the back-up's folder removes what it can and keeps the record of the rest.
            const QString away = out.path() + "-away";
            QVERIFY(QDir().rename(out.path(), away));
            removed = BackupOps(t.folder()).removeLeftTemporaries();
            QVERIFY(QDir().rename(away, out.path()));
            QCOMPARE(removed.size(), 1);
            QVERIFY(runsTemporaries().isEmpty());
            QCOMPARE(filesIn(out.path()).size(), 4);
        }
        removed += BackupOps(t.folder()).removeLeftTemporaries();
        if (killed) {
            QCOMPARE(filesIn(out.path()), users);
            verifyNoLeftovers(dataFolder, lookAlikes.keys());
            QCOMPARE(removed.size(), 3); // the two copies and the journal
        } else {
            QVERIFY(removed.isEmpty());
            QCOMPARE(filesIn(out.path()).size(), 3);
            QCOMPARE(runsTemporaries().size(), 1);
            run.go();
            QCOMPARE(run.nextLine(), QByteArray("saved"));
            QCOMPARE(run.finish(), 0);
            QCOMPARE(filesIn(out.path()), users);
            QCOMPARE(snapshot(out.filePath("b.mdb")), snapshot(t.path()));
            verifyNoLeftovers(dataFolder, lookAlikes.keys());
        }
        QCOMPARE(fileHash(out.filePath(users[0])), QCryptographicHash::hash("the user's", QCryptographicHash::Sha256));
        for (auto it = lookAlikes.begin(); it != lookAlikes.end(); ++it)
            QCOMPARE(fileHash(QDir(dataFolder).filePath(it.key())), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256));
    }

    // The restored database holds the back-up's data; the data it replaced survives in the safety copy.
    void restoreBringsBackTheBackUp() {
        TestDb t;
        fill(t, 3, "current ");
        TestDb other;
        fill(other, 7, "backed up ");
        QTemporaryDir out;
        QVERIFY(BackupOps(other.folder()).backUpTo(out.filePath("b.mdb")).ok());
        const Snapshot current = snapshot(t.path());
        const Snapshot backedUp = snapshot(other.path());
        QVERIFY(!(current == backedUp));
        t.db().close();
        const QByteArray currentBytes = fileHash(t.path());

        const auto result = BackupOps(t.folder(), [] { return kAfternoon; }).restoreFrom(out.filePath("b.mdb"));
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(snapshot(t.path()), backedUp);
        const QString folder = QFileInfo(t.path()).absolutePath();
        QCOMPARE(result.safetyCopy, folder + "/Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm).MDB");
        QCOMPARE(safetyCopies(folder), QStringList{QFileInfo(result.safetyCopy).fileName()});
        QCOMPARE(snapshot(result.safetyCopy), current);
        // Sound data is kept compacted, not byte for byte.
        QVERIFY(fileHash(result.safetyCopy) != currentBytes);
        verifyNoLeftovers(folder);
        // The back-up itself is only read.
        QCOMPARE(snapshot(out.filePath("b.mdb")), backedUp);
    }

    // Refused restores change nothing: no safety copy, the live file byte for byte as it was. A damaged back-up
    // is refused before anything is copied: one cut short fails, even when all it lacks is the end of a page
    // that nothing reads, and so does one with a damaged page anywhere, even a page that nothing reads.
    void restoreRefusals_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("the live file itself") << "self" << Outcome::SameAsLive;
        QTest::newRow("the live file through a link") << "symlink" << Outcome::SameAsLive;
        QTest::newRow("not a database") << "junk" << Outcome::NotProductDatabase;
        QTest::newRow("another key") << "wrong key" << Outcome::NotProductDatabase;
        QTest::newRow("another system's database") << "foreign" << Outcome::NotProductDatabase;
        QTest::newRow("an empty file") << "empty" << Outcome::NotProductDatabase;
        QTest::newRow("a missing file") << "missing" << Outcome::Failed;
        QTest::newRow("a back-up cut to half") << "damaged: truncated" << Outcome::Failed;
        QTest::newRow("a back-up a byte short") << "damaged: a byte short" << Outcome::Failed;
        QTest::newRow("a back-up a byte long") << "damaged: a byte long" << Outcome::Failed;
        QTest::newRow("a back-up with an inner page overwritten") << "damaged: Transactions" << Outcome::Failed;
        QTest::newRow("a back-up with a free page overwritten") << "damaged: a free page" << Outcome::Failed;
        QTest::newRow("a back-up with a damaged first page") << "damaged: header" << Outcome::NotProductDatabase;
    }
    void restoreRefusals() {
        QFETCH(QString, kind);
        QFETCH(Outcome, expected);
        TestDb t;
        fill(t, 2);
        t.db().close();
        QTemporaryDir out;
        QString source = out.filePath("chosen.mdb");
        if (kind == "self") {
            source = t.path();
        } else if (kind == "symlink") {
            QVERIFY(QFile::link(t.path(), source));
        } else if (kind == "junk") {
            writeFile(source, QByteArray(8192, 'x'));
        } else if (kind == "empty") {
            writeFile(source, {});
        } else if (kind == "wrong key") {
            data::Database other(source, "another key", data::Database::Mode::CreateIfMissing);
            other.exec("CREATE TABLE Transactions (x); CREATE TABLE Users (y)");
        } else if (kind.startsWith("damaged: ")) {
            TestDb backUp;
            fill(backUp, 3);
            backUp.db().close();
            damage(backUp.path(), kind.mid(9));
            if (QTest::currentTestFailed())
                return;
            // Nothing but a read of every page finds that one: the engine's integrity check leaves it out.
            if (kind == "damaged: a free page")
                QCOMPARE(backup::damageOf(backUp.path()), QString());
            QVERIFY(QFile::copy(backUp.path(), source));
        } else if (kind == "foreign") {
            data::Database other(source, data::databaseKey(), data::Database::Mode::CreateIfMissing);
            other.exec("CREATE TABLE Transactions (x)");
        }
        const QString folder = QFileInfo(t.path()).absolutePath();
        const QStringList filesBefore = filesIn(folder);
        const QByteArray before = fileHash(t.path());

        const auto result = BackupOps(t.folder()).restoreFrom(source);
        QCOMPARE(result.outcome, expected);
        if (expected != Outcome::SameAsLive)
            QVERIFY(!result.reason.isEmpty());
        QCOMPARE(fileHash(t.path()), before);
        QCOMPARE(filesIn(folder), filesBefore);
        if (kind.startsWith("damaged: ") && kind != "damaged: header")
            QCOMPARE(result.reason, "the back-up file " + QDir::toNativeSeparators(source) + " is damaged");
    }

    // Every page of a file is checked against the key, as the engine checks the pages it reads: a page that is
    // not what the engine wrote there is found wherever in it the damage lies, and so is a page moved to
    // another place. Sound files pass whole, as the engine writes them and as a back-up compacts them.
    void everyPageIsCheckedWithTheKey_data() {
        QTest::addColumn<bool>("backedUp"); // the file is a back-up of the data rather than the data itself
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("page");  // the page changed: "middle" of the file or "last"
        QTest::addColumn<int>("offset");    // in that page; from its end when negative
        QTest::newRow("the data, as it is") << false << "none" << QString() << 0;
        QTest::newRow("a back-up, as it is") << true << "none" << QString() << 0;
        QTest::newRow("a byte of cipher text") << false << "byte" << "middle" << 0;
        QTest::newRow("a byte in the middle of a page") << true << "byte" << "middle" << 500;
        QTest::newRow("the last byte of cipher text") << true << "byte" << "last" << -49;
        QTest::newRow("a byte of the page's IV") << false << "byte" << "middle" << -48;
        QTest::newRow("a byte of the page's code") << false << "byte" << "last" << -32;
        QTest::newRow("the page before copied over it") << true << "copy" << "middle" << 0;
    }
    void everyPageIsCheckedWithTheKey() {
        QFETCH(bool, backedUp);
        QFETCH(QString, change);
        QFETCH(QString, page);
        QFETCH(int, offset);
        TestDb t;
        fill(t, 60);
        t.db().close();
        QTemporaryDir out;
        QString path = t.path();
        if (backedUp) {
            path = out.filePath("b.mdb");
            QVERIFY(BackupOps(t.folder()).backUpTo(path).ok());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 pageSize = 1024;
        const qint64 pages = file.size() / pageSize;
        QVERIFY(pages > 8);
        // Far from the first pages, which the engine reads as it opens the file.
        const qint64 changed = change == "none" ? 0 : page == "last" ? pages : pages / 2;
        const qint64 start = (changed - 1) * pageSize;
        if (change == "byte") {
            const qint64 at = start + (offset < 0 ? pageSize + offset : offset);
            QVERIFY(file.seek(at));
            const char byte = file.read(1).at(0);
            QVERIFY(file.seek(at));
            QVERIFY(file.putChar(static_cast<char>(byte ^ 0x10)));
        } else if (change == "copy") {
            QVERIFY(file.seek(start - pageSize));
            const QByteArray before = file.read(pageSize);
            QVERIFY(file.seek(start));
            QCOMPARE(file.write(before), pageSize);
        }
        file.close();

        const data::Database db(path, data::databaseKey());
        QCOMPARE(db.scalar("PRAGMA page_size").toLongLong(), pageSize);
        const auto found = backup::firstDamagedPage(db, data::databaseKey());
        QCOMPARE(found.has_value(), changed != 0);
        if (found) {
            QCOMPARE(found->number, changed);
            QCOMPARE(found->pages, pages);
        }
    }

    // While the accounting program holds its shared lock, neither operation replaces the database.
    void refusedWhileTheMainApplicationRuns_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restore") << true;
        QTest::newRow("compact") << false;
    }
    void refusedWhileTheMainApplicationRuns() {
        QFETCH(bool, restore);
        TestDb t;
        fill(t, 2);
        TestDb other;
        const QString folder = QFileInfo(t.path()).absolutePath();
        const QByteArray before = fileHash(t.path());
        const BackupOps ops(t.folder());
        auto run = [&] { return restore ? ops.restoreFrom(other.path()) : ops.compactAndRepair(); };
        {
            const data::DatabaseLock corvane(t.path(), data::DatabaseLock::Mode::Shared);
            QVERIFY(corvane.isHeld());
            const auto result = run();
            QCOMPARE(result.outcome, Outcome::InUse);
            QCOMPARE(fileHash(t.path()), before);
            QVERIFY(safetyCopies(folder).isEmpty());
        }
        t.db().close();
        const auto result = run();
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(safetyCopies(folder).size(), 1);
    }

    // Compacting keeps every row and gives back the room of deleted ones.
    void compactKeepsEveryRowAndShrinks() {
        TestDb t;
        fill(t, 20);
        data::Transaction tx(t.db());
        for (int i = 0; i < 2000; ++i)
            t.db().run("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (1, 10, ?1, 0)", {QString(500, QChar('a' + i % 26))});
        tx.commit();
        t.db().run("DELETE FROM TempBS");
        const Snapshot before = snapshot(t.path());
        t.db().close();
        const qint64 sizeBefore = QFileInfo(t.path()).size();

        const auto result = BackupOps(t.folder()).compactAndRepair();
        QVERIFY2(result.ok(), qPrintable(result.reason));
        const qint64 sizeAfter = QFileInfo(t.path()).size();
        QVERIFY2(sizeAfter * 4 < sizeBefore, qPrintable(QString("%1 -> %2 bytes").arg(sizeBefore).arg(sizeAfter)));
        QCOMPARE(snapshot(t.path()), before);
        QCOMPARE(snapshot(result.safetyCopy), before);
        QVERIFY(result.safetyCopy.endsWith(").MDB"));
        verifyNoLeftovers(QFileInfo(t.path()).absolutePath());
    }

    void compactWithoutADatabaseSaysWhy() {
        TestDb t;
        t.db().close();
        QVERIFY(QFile::remove(t.path()));
        const auto result = BackupOps(t.folder()).compactAndRepair();
        QCOMPARE(result.outcome, Outcome::Failed);
        QVERIFY(result.reason.contains("does not exist"));
        QVERIFY(!QFileInfo::exists(t.path()));
    }

    // Operations within the same second each keep their own safety copy.
    void safetyCopiesOfOneSecondKeepApart() {
        TestDb t;
        fill(t, 1);
        TestDb other;
        t.db().close();
        const BackupOps ops(t.folder(), [] { return kAfternoon; });
        const QString folder = QFileInfo(t.path()).absolutePath();
        const QString base = "Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm)";
        const Snapshot first = snapshot(t.path());
        QVERIFY(ops.compactAndRepair().ok());
        QVERIFY(ops.restoreFrom(other.path()).ok());
        QVERIFY(ops.compactAndRepair().ok());
        QCOMPARE(safetyCopies(folder), (QStringList{base + " (2).MDB", base + " (3).MDB", base + ".MDB"}));
        QCOMPARE(snapshot(QDir(folder).filePath(base + ".MDB")), first);
        QCOMPARE(snapshot(QDir(folder).filePath(base + " (2).MDB")), first);
        QCOMPARE(snapshot(QDir(folder).filePath(base + " (3).MDB")), snapshot(other.path()));
    }

    // Restoring is the remedy for damaged data: a live file that no longer opens is kept as it is, and
    // the journal left beside it does not survive to meet the restored file.
    void restoreOverDamagedData() {
        TestDb t;
        TestDb other;
        fill(other, 4);
        t.db().close();
        writeFile(t.path(), QByteArray(16384, '\x5a'));
        writeFile(t.path() + "-journal", QByteArray(4096, '\x17'));

        const auto result = BackupOps(t.folder()).restoreFrom(other.path());
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QVERIFY(!QFileInfo::exists(t.path() + "-journal"));
        QCOMPARE(snapshot(t.path()), snapshot(other.path()));
        QCOMPARE(fileHash(result.safetyCopy), QCryptographicHash::hash(QByteArray(16384, '\x5a'), QCryptographicHash::Sha256));
        verifyNoLeftovers(QFileInfo(t.path()).absolutePath());
    }

    // Data with a damaged page is what a restore is for: it is kept byte for byte as the safety copy, and
    // the back-up's rows take its place. Compacting it would lose what cannot be read: it is refused with
    // the way out, and nothing is changed.
    void restoreOverADamagedPage_data() {
        QTest::addColumn<QString>("damaged");
        QTest::newRow("header page") << "header";
        QTest::newRow("a page of Transactions") << "Transactions";
        QTest::newRow("a page of SubTransactions") << "SubTransactions";
        QTest::newRow("truncated file") << "truncated";
    }
    void restoreOverADamagedPage() {
        QFETCH(QString, damaged);
        TestDb t;
        fill(t, 60);
        TestDb other;
        fill(other, 4, "backed up ");
        t.db().close();
        other.db().close();
        damage(t.path(), damaged);
        if (QTest::currentTestFailed())
            return;
        const QByteArray damagedBytes = fileHash(t.path());

        const auto result = BackupOps(t.folder()).restoreFrom(other.path());
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(snapshot(t.path()), snapshot(other.path()));
        QCOMPARE(fileHash(result.safetyCopy), damagedBytes);
        verifyNoLeftovers(QFileInfo(t.path()).absolutePath());
    }

    void compactRefusesADamagedPage_data() { restoreOverADamagedPage_data(); }
    void compactRefusesADamagedPage() {
        QFETCH(QString, damaged);
        TestDb t;
        // Enough pages that the damage leaves the integrity check a report of many lines.
        fill(t, 300);
        t.db().close();
        damage(t.path(), damaged);
        if (QTest::currentTestFailed())
            return;
        const QByteArray damagedBytes = fileHash(t.path());

        const auto result = BackupOps(t.folder()).compactAndRepair();
        QCOMPARE(result.outcome, Outcome::Failed);
        QCOMPARE(result.reason, QString("part of your data is damaged and can no longer be read, and a compacted copy would "
                                        "lose that part"));
        QCOMPARE(result.advice, QString("Please restore your latest back-up with \"Restore Back-up\"; your damaged data is "
                                        "then kept as a safety copy."));
        // The engine's account of the damage is a detail: one line of it, not the header of its report.
        QVERIFY2(result.detail.startsWith("Detail: ") && !result.detail.contains(u'\n') && !result.detail.contains("***"),
                 qPrintable(result.detail));
        QCOMPARE(fileHash(t.path()), damagedBytes);
        const QString folder = QFileInfo(t.path()).absolutePath();
        QVERIFY(safetyCopies(folder).isEmpty());
        verifyNoLeftovers(folder);
    }

    // With the database file lost, restoring brings it back; no safety copy is needed, and the journal
    // the lost file left behind is not taken for one of the restored file.
    void restoreAfterTheDatabaseWasLost_data() {
        QTest::addColumn<bool>("folderLeft");
        QTest::newRow("no data folder") << false;
        QTest::newRow("only a journal left") << true;
    }
    void restoreAfterTheDatabaseWasLost() {
        QFETCH(bool, folderLeft);
        QTemporaryDir program;
        const QString live = program.filePath("Uninstall/Uninstall.MDB");
        if (folderLeft) {
            QVERIFY(QDir(program.path()).mkpath("Uninstall"));
            writeFile(live + "-journal", QByteArray(4096, '\x17'));
        }
        TestDb other;
        fill(other, 1);
        const auto result = BackupOps(program.path()).restoreFrom(other.path());
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QVERIFY(result.safetyCopy.isEmpty());
        QVERIFY(!QFileInfo::exists(live + "-journal"));
        QCOMPARE(snapshot(live), snapshot(other.path()));
        verifyNoLeftovers(QFileInfo(live).absolutePath());
    }

    // Only the names this program gives its temporary files count as its own; everything else in the
    // data folder, or beside a back-up, is the user's.
    void ownTemporaryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("snapshot of the live file") << "Uninstall.MDB.snapshot-0k1.tmp" << true;
        QTest::newRow("safety copy in the making") << "Uninstall.MDB.safety-3k2j9x1q0p.tmp" << true;
        QTest::newRow("new live file in the making") << "Uninstall.MDB.new-z.tmp" << true;
        QTest::newRow("its journal") << "Uninstall.MDB.new-1a2b3c4d5e6f7.tmp-journal" << true;
        QTest::newRow("back-up in the making") << ".My Back-Up.mdb.sterrow-9zz1.tmp" << true;
        QTest::newRow("live file") << "Uninstall.MDB" << false;
        QTest::newRow("live journal") << "Uninstall.MDB-journal" << false;
        QTest::newRow("lock file") << "Uninstall.MDB.lock" << false;
        QTest::newRow("operations' lock file") << "Uninstall.MDB.lock.sterrow" << false;
        QTest::newRow("record of a temporary file") << "Uninstall.MDB.pending-9a8b.record" << false;
        QTest::newRow("safety copy") << "Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm).MDB" << false;
        QTest::newRow("second safety copy") << "Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm) (2).MDB"
                                            << false;
        QTest::newRow("user's back-up") << "My Back-Up.mdb" << false;
        QTest::newRow("someone else's temporary") << "notes.tmp" << false;
        QTest::newRow("no random part") << "Uninstall.MDB.new-.tmp" << false;
        QTest::newRow("random part too long") << "Uninstall.MDB.new-12345678901234.tmp" << false;
        QTest::newRow("capitals") << "Uninstall.MDB.new-ABC.tmp" << false;
        QTest::newRow("something after") << "Uninstall.MDB.safety-abc.tmp.bak" << false;
        QTest::newRow("something before") << "xUninstall.MDB.new-abc.tmp" << false;
        QTest::newRow("back-up marker without a name") << "..sterrow-abc.tmp" << false;
        QTest::newRow("older hidden back-up name") << ".My Back-Up.mdb.abc.tmp" << false;
    }
    void ownTemporaryNames() {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(backup::isOwnTemporaryName(name), own);
    }

    // The names the copy steps really make are the ones recognised as this program's own.
    void madeTemporariesAreRecognised() {
        QTemporaryDir dir;
        for (const QString& prefix :
             {QString::fromLatin1(backup::kSnapshotTempPrefix), QString::fromLatin1(backup::kSafetyCopyTempPrefix),
              QString::fromLatin1(backup::kNewLiveTempPrefix), backup::backupTempPrefix("b.mdb")}) {
            for (int i = 0; i < 20; ++i) {
                const QString path = backup::createUniqueFile(dir.path(), prefix);
                QVERIFY2(backup::isOwnTemporaryName(QFileInfo(path).fileName()), qPrintable(path));
                QVERIFY2(backup::isOwnTemporaryName(QFileInfo(path).fileName() + "-journal"), qPrintable(path));
                QVERIFY(!backup::isTemporaryRecordName(QFileInfo(path).fileName()));
                QVERIFY(QFile::remove(path));
            }
        }
        // Records of temporary files are told apart from the files themselves.
        for (int i = 0; i < 20; ++i) {
            const QString path =
                backup::createUniqueFile(dir.path(), backup::kTemporaryRecordPrefix, backup::kTemporaryRecordSuffix);
            QVERIFY2(backup::isTemporaryRecordName(QFileInfo(path).fileName()), qPrintable(path));
            QVERIFY2(!backup::isOwnTemporaryName(QFileInfo(path).fileName()), qPrintable(path));
            QVERIFY(QFile::remove(path));
        }
    }

    // A run killed in the middle of an operation leaves its temporary copies and their records; the next run
    // removes what the records name, whoever holds the database, since a record's lock tells whether its run
    // is gone. A file no record names stays, however it is named.
    void leftTemporariesGoByTheirRecords_data() {
        QTest::addColumn<QString>("holder");
        QTest::newRow("no one") << "";
        QTest::newRow("the accounting program") << "shared";
        QTest::newRow("a restore or compact") << "exclusive";
    }
    void leftTemporariesGoByTheirRecords() {
        QFETCH(QString, holder);
        TestDb t;
        fill(t, 1);
        t.db().close();
        const QString folder = QFileInfo(t.path()).absolutePath();
        const BackupOps ops(t.folder(), [] { return kAfternoon; });
        QVERIFY(ops.compactAndRepair().ok()); // a safety copy, which must stay
        const QList<std::pair<QString, QString>> recorded = {{"k3j", "Uninstall.MDB.safety-k3j.tmp"},
                                                             {"0a9", "Uninstall.MDB.new-0a9.tmp"},
                                                             {"77", ".b.mdb.sterrow-77.tmp"}};
        QStringList left;
        for (const auto& [random, name] : recorded) {
            writeRecord(folder, random, QDir(folder).filePath(name));
            left << name;
        }
        left << "Uninstall.MDB.safety-k3j.tmp-journal";
        for (const QString& name : left)
            writeFile(QDir(folder).filePath(name), QByteArray(8192, 't'));
        const QStringList users = {"Uninstall.MDB-journal", "notes.tmp", "b.mdb", "Uninstall.MDB.safety-k3k.tmp",
                                   "Uninstall.MDB.new-0a9x.tmp", ".b.mdb.sterrow-78.tmp"};
        for (const QString& name : users)
            writeFile(QDir(folder).filePath(name), "the user's");
        const QStringList before = filesIn(folder);
        const QByteArray live = fileHash(t.path());

        std::optional<data::DatabaseLock> lock;
        if (!holder.isEmpty())
            lock.emplace(t.path(), holder == "shared" ? data::DatabaseLock::Mode::Shared : data::DatabaseLock::Mode::Exclusive);
        const QStringList gone = ops.removeLeftTemporaries();

        QStringList expected = before;
        for (const QString& name : left)
            expected.removeAll(name);
        for (const auto& [random, name] : recorded)
            expected.removeAll("Uninstall.MDB.pending-" + random + ".record");
        QCOMPARE(gone.size(), left.size());
        QCOMPARE(filesIn(folder), expected);
        QCOMPARE(fileHash(t.path()), live);
        QCOMPARE(safetyCopies(folder).size(), 1);
        for (const QString& name : users)
            QCOMPARE(fileHash(QDir(folder).filePath(name)), QCryptographicHash::hash("the user's", QCryptographicHash::Sha256));
    }

    // A back-up's temporary copy is one of this program's own: while a restore or a compact holds the
    // database, no back-up starts, so that a copy in the making is never taken for one left behind.
    void backUpWaitsForARestoreOrCompact() {
        TestDb t;
        fill(t, 1);
        QTemporaryDir out;
        {
            const data::DatabaseLock restoring(t.path(), data::DatabaseLock::Mode::Exclusive);
            const BackupOps ops(t.folder());
            QVERIFY(ops.restoreOrCompactUnderWay());
            const auto result = ops.backUpTo(out.filePath("b.mdb"));
            QCOMPARE(result.outcome, Outcome::InUseByOperation);
            QVERIFY(filesIn(out.path()).isEmpty());
        }
        const BackupOps ops(t.folder());
        QVERIFY(!ops.restoreOrCompactUnderWay());
        const auto result = ops.backUpTo(out.filePath("b.mdb"));
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(filesIn(out.path()), QStringList{"b.mdb"});
    }
};

int main(int argc, char** argv) {
    if (const auto exitCode = playSecondProcessRole(
            argc, argv,
            {{kSaveVoucherArgument, [](const QStringList& a) { return saveVoucher(a.value(0), a.value(1).toInt()); }},
             {kBackUpArgument, [](const QStringList& a) { return backUpAndPause(a.value(0), a.value(1), a.value(2)); }},
             {kSmallDiskArgument, [](const QStringList& a) { return backUpOnASmallDisk(a.value(0), a.value(1), a.value(2)); }}}))
        return *exitCode;
    QCoreApplication app(argc, argv);
    TestBackupOps test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_backupops.moc"
