#include "data/DatabaseLock.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using data::DatabaseLock;
using Mode = DatabaseLock::Mode;
using Status = DatabaseLock::Status;
using File = DatabaseLock::File;

Q_DECLARE_METATYPE(DatabaseLock::Mode)
Q_DECLARE_METATYPE(DatabaseLock::Status)

class TestDatabaseLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each lock opens the lock file on its own, so two locks of one process conflict exactly as the
    // locks of two programs do.
    void secondLockAgainstFirst_data() {
        QTest::addColumn<Mode>("first");
        QTest::addColumn<Mode>("second");
        QTest::addColumn<Status>("expected");
        QTest::newRow("shared beside shared") << Mode::Shared << Mode::Shared << Status::Held;
        QTest::newRow("exclusive against shared") << Mode::Shared << Mode::Exclusive << Status::Busy;
        QTest::newRow("shared against exclusive") << Mode::Exclusive << Mode::Shared << Status::Busy;
        QTest::newRow("exclusive against exclusive") << Mode::Exclusive << Mode::Exclusive << Status::Busy;
    }
    void secondLockAgainstFirst() {
        QFETCH(Mode, first);
        QFETCH(Mode, second);
        QFETCH(Status, expected);
        QTemporaryDir dir;
        const QString db = dir.filePath("Uninstall.MDB");
        DatabaseLock a(db, first);
        QVERIFY(a.isHeld());
        QVERIFY(QFileInfo::exists(db + ".lock"));
        QVERIFY(!QFileInfo::exists(db)); // the lock never touches the database file
        DatabaseLock b(db, second);
        QCOMPARE(b.status(), expected);
        QVERIFY(b.errorText().isEmpty());
        // Once the first lock is gone the second one can be had.
        a.release();
        QCOMPARE(a.status(), Status::Unlocked);
        DatabaseLock c(db, second);
        QVERIFY(c.isHeld());
    }

    void releasedOnDestructionAndMove() {
        QTemporaryDir dir;
        const QString db = dir.filePath("Uninstall.MDB");
        {
            DatabaseLock shared(db, Mode::Shared);
            QVERIFY(shared.isHeld());
            DatabaseLock moved = std::move(shared);
            QCOMPARE(shared.status(), Status::Unlocked);
            QVERIFY(moved.isHeld());
            QCOMPARE(DatabaseLock(db, Mode::Exclusive).status(), Status::Busy);
            DatabaseLock assigned;
            assigned = std::move(moved);
            QCOMPARE(DatabaseLock(db, Mode::Exclusive).status(), Status::Busy);
        }
        DatabaseLock exclusive(db, Mode::Exclusive);
        QVERIFY(exclusive.isHeld());
        // The lock file stays: removing it under a holder would let a second holder in.
        exclusive.release();
        QVERIFY(QFileInfo::exists(DatabaseLock::lockFilePath(db)));
    }

    // The back-up program's operations hold a lock of their own on a second file: the two never stand
    // in each other's way, and each conflicts as a lock does.
    void operationsLockIsApart() {
        QTemporaryDir dir;
        const QString db = dir.filePath("Uninstall.MDB");
        DatabaseLock database(db, Mode::Exclusive);
        DatabaseLock operations(db, Mode::Exclusive, File::Operations);
        QVERIFY(database.isHeld());
        QVERIFY(operations.isHeld());
        QCOMPARE(DatabaseLock::lockFilePath(db, File::Operations), db + ".lock.sterrow");
        QVERIFY(QFileInfo::exists(db + ".lock.sterrow"));
        QCOMPARE(DatabaseLock(db, Mode::Exclusive, File::Operations).status(), Status::Busy);
        QCOMPARE(DatabaseLock(db, Mode::Shared).status(), Status::Busy);
        operations.release();
        QVERIFY(QFileInfo::exists(db + ".lock.sterrow"));
        QCOMPARE(DatabaseLock(db, Mode::Shared).status(), Status::Busy);
        QVERIFY(DatabaseLock(db, Mode::Exclusive, File::Operations).isHeld());
    }

    // The operations' lock is taken exclusively only for the moment of asking who holds the data; an
    // operation's shared one waits for that moment instead of going without.
    void sharedOperationsLockWaitsForTheQuestion() {
        QTemporaryDir dir;
        const QString db = dir.filePath("Uninstall.MDB");
        DatabaseLock question(db, Mode::Exclusive, File::Operations);
        QVERIFY(question.isHeld());
        std::atomic<bool> asked{false};
        std::atomic<bool> answeredBeforeTheEnd{false};
        std::atomic<int> status{-1};
        std::thread operation([&] {
            status = int(DatabaseLock(db, Mode::Shared, File::Operations).status());
            answeredBeforeTheEnd = !asked;
        });
        QTest::qWait(100); // the operation asks for its lock meanwhile
        asked = true;
        question.release();
        operation.join();
        QVERIFY(!answeredBeforeTheEnd);
        QCOMPARE(Status(status.load()), Status::Held);
    }

    void missingFolderFailsWithAReason() {
        QTemporaryDir dir;
        DatabaseLock lock(dir.filePath("no such folder/Uninstall.MDB"), Mode::Shared);
        QCOMPARE(lock.status(), Status::Failed);
        QVERIFY(!lock.isHeld());
        QVERIFY(lock.errorText().contains("Uninstall.MDB.lock"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLock)
#include "tst_databaselock.moc"
