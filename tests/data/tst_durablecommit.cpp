#include "FolderSyncRecorder.h"
#include "TestDb.h"

#include "data/Database.h"
#include "data/DatabaseFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace data;

namespace {

// The ways the programs open the database.
enum class Opening {
    Product,         // Corvane's windows, the ledger printing worker, Sterrow's reads of the live file
    KeyOnly,         // Sterrow's safety copy and its check, which hold whatever tables the file has
    NewFile,         // the connection that makes a new file: the new-database tool's
    CreatedByTool,   // a file the new-database tool made, opened by the programs
};

// The rollback journal's commit syncs the folder after deleting the journal only at this level.
constexpr int kSynchronousExtra = 3;

} // namespace

Q_DECLARE_METATYPE(Opening)

class TestDurableCommit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A write reported done must survive a power cut that follows it: the commit ends by deleting the journal,
    // and a delete the folder does not yet hold brings the journal back at the next open, which rolls the
    // commit back. So every connection syncs the folder after that delete.
    void everyConnectionCommitsDurably_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QString>("change");
        const QString productChange = QStringLiteral("UPDATE FinancialYear SET Abbreviation = 'durable'");
        QTest::newRow("product open") << Opening::Product << productChange;
        QTest::newRow("key-only open") << Opening::KeyOnly << productChange;
        QTest::newRow("new file") << Opening::NewFile << QStringLiteral("CREATE TABLE Durable (x)");
        QTest::newRow("file made by the new-database tool") << Opening::CreatedByTool << productChange;
    }
    void everyConnectionCommitsDurably() {
        QFETCH(Opening, opening);
        QFETCH(QString, change);
        FolderSyncRecorder recorder;
        TestDb book;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        Database db;
        switch (opening) {
        case Opening::Product:
            db = openProductDatabase(book.path());
            break;
        case Opening::KeyOnly:
            db = Database(book.path(), databaseKey());
            break;
        case Opening::NewFile:
            db = Database(folder.filePath(QStringLiteral("new.mdb")), databaseKey(), Database::Mode::CreateIfMissing);
            break;
        case Opening::CreatedByTool:
            TestDb::createFile(folder.filePath(QStringLiteral("made.mdb")), QDate(2025, 1, 15));
            db = openProductDatabase(folder.filePath(QStringLiteral("made.mdb")));
            break;
        }
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA synchronous")).toInt(), kSynchronousExtra);

        Transaction write(db);
        db.exec(change);
        recorder.clear();
        write.commit();
        const QString journal = db.path() + QStringLiteral("-journal");
        QVERIFY2(recorder.deletedThenFolderSynced(journal),
                 qPrintable(QStringLiteral("the commit's file work: ") + recorder.events().join(QStringLiteral("; "))));
    }

    // The new-database tool's connection is its own: the file it reports made must not lose its creation.
    void newDatabaseCreationCommitsDurably() {
        FolderSyncRecorder recorder;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("made.mdb"));
        TestDb::createFile(path, QDate(2025, 1, 15));
        QVERIFY2(recorder.deletedThenFolderSynced(path + QStringLiteral("-journal")),
                 qPrintable(QStringLiteral("the creation's file work: ") + recorder.events().join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestDurableCommit)
#include "tst_durablecommit.moc"
