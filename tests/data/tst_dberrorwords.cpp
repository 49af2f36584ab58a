// The one translation of the engine's result codes into plain words: what happened, what the failed attempt
// left as it was, what to do, and the engine's own words only as the detail under them.
#include "data/Database.h"
#include "data/DbErrorWords.h"

#include <QDir>
#include <QTest>

#include <tuple>
#include <sqlite3.h>

using namespace data;

Q_DECLARE_METATYPE(data::Attempt)

namespace {

const QString kFile = QStringLiteral("/books/Uninstall/Uninstall.MDB");
const QString kFolder = QDir::toNativeSeparators(QStringLiteral("/books/Uninstall"));

QString busyWords() {
    return QStringLiteral(
               "Another program, such as Sterrow or a second Corvane, is using the books and did not "
               "finish within %1 seconds.")
        .arg(kBusyTimeout.count() / 1000);
}

} // namespace

class TestDbErrorWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codesInPlainWords_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("happened"); // a part of what happened
        QTest::addColumn<QString>("advice");   // a part of what to do

        const QString repair = QStringLiteral("Sterrow's \"Compact and Repair Data\"");
        QTest::newRow("busy") << SQLITE_BUSY << kFile << busyWords() << "Try again in a moment.";
        QTest::newRow("busy, extended")
            << SQLITE_BUSY_RECOVERY << kFile << busyWords() << "Try again in a moment.";
        QTest::newRow("locked") << SQLITE_LOCKED << kFile << busyWords() << "Try again in a moment.";
        QTest::newRow("disk full")
            << SQLITE_FULL << kFile
            << QStringLiteral(
                   "The disk that holds the books is full: there is no room left in the folder %1.")
                   .arg(kFolder)
            << "Free some space on that disk";
        QTest::newRow("disk full, file unknown")
            << SQLITE_FULL << QString() << "The disk that holds the books is full."
            << "Free some space";
        QTest::newRow("read-only") << SQLITE_READONLY << kFile
                                   << QStringLiteral("The books can only be read: the file %1 or its folder")
                                          .arg(QDir::toNativeSeparators(kFile))
                                   << "let this user change the file and its folder";
        QTest::newRow("read-only, extended")
            << SQLITE_READONLY_DBMOVED << kFile << "The books can only be read"
            << "let this user change the file and its folder";
        QTest::newRow("I/O error") << SQLITE_IOERR << kFile
                                   << QStringLiteral(
                                          "The disk or network folder that holds the books (the folder "
                                          "%1) could not be read or written")
                                          .arg(kFolder)
                                   << "Make sure the disk or network folder is there, then try again.";
        QTest::newRow("I/O error in a write") << SQLITE_IOERR_WRITE << kFile << "could not be read or written"
                                              << "have the disk checked";
        QTest::newRow("damaged") << SQLITE_CORRUPT << kFile << "The books are damaged" << repair;
        QTest::newRow("not a database")
            << SQLITE_NOTADB << kFile << "is damaged, or it is not a database of Corvane"
            << "Sterrow's \"Restore Back-up\"";
        QTest::newRow("cannot open") << SQLITE_CANTOPEN << kFile << "The file of the books may be missing"
                                     << "folder \"Uninstall\" under the folder it is started from";
        QTest::newRow("a row gone") << SQLITE_NOTFOUND << QString() << "is no longer in the books"
                                    << "Close this window and open it again";
        QTest::newRow("refused by a rule")
            << SQLITE_CONSTRAINT << kFile << "The books could not be read or changed."
            << "Try again. If the same message comes back";
        QTest::newRow("statement error") << SQLITE_ERROR << kFile << "The books could not be read or changed."
                                         << "tell whoever looks after Corvane";
    }
    void codesInPlainWords() {
        QFETCH(int, code);
        QFETCH(QString, file);
        QFETCH(QString, happened);
        QFETCH(QString, advice);
        const QString engine = QString::fromUtf8(sqlite3_errstr(code));
        const DbErrorWords words = dbErrorWords(code, engine, file);
        QVERIFY2(words.happened.contains(happened), qPrintable(words.happened));
        QVERIFY2(words.advice.contains(advice), qPrintable(words.advice));
        // Without an attempt named: a read, after which nothing in the books was changed.
        QCOMPARE(words.kept, QStringLiteral("Nothing in the books was changed."));
        QCOMPARE(words.detail, QStringLiteral("Detail: %1 (error %2)").arg(engine).arg(code));

        // The box: the plain words first, the engine's words only on the last line.
        const QString text = DbError(code, engine, QStringLiteral("SELECT 1"), file).describe();
        QCOMPARE(text, words.text());
        QVERIFY(text.startsWith(words.happened + u' ' + words.kept + QStringLiteral("\n\n") + words.advice));
        QVERIFY(text.endsWith(QStringLiteral("\n\n") + words.detail));
        QCOMPARE(text.count(engine), 1);
    }

    // What was kept follows what was attempted, whatever the cause: only a save speaks of what is still on
    // the screen, only a window that closes says so, and a step after a change that went through does not
    // say the change was lost.
    void keptFollowsTheAttempt_data() {
        QTest::addColumn<Attempt>("attempt");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kept");

        const QList<QPair<const char*, int>> causes = {
            {"another program's lock", SQLITE_BUSY}, {"full disk", SQLITE_FULL}, {"damaged", SQLITE_CORRUPT}};
        const QList<std::tuple<const char*, Attempt, QString>> attempts = {
            {"save", Attempt::Save, "Nothing was saved, and what you entered is still on the screen."},
            {"delete", Attempt::Delete, "Nothing was deleted."},
            {"clear", Attempt::Clear, "Nothing was cleared: every voucher of the year is still in the books."},
            {"read or print", Attempt::Read, "Nothing in the books was changed."},
            {"after a change", Attempt::AfterChange,
             "Your change went through and stays in the books; only what was to follow it could not be done."},
            {"opening a window", Attempt::OpenWindow,
             "The window did not open, and nothing in the books was changed."},
            {"a window that closes", Attempt::PrepareWindow,
             "Nothing in the books was changed, and this window closes now: open it again to try once more."},
        };
        for (const auto& [action, attempt, kept] : attempts)
            for (const auto& [cause, code] : causes)
                QTest::addRow("%s, %s", action, cause) << attempt << code << kept;
    }
    void keptFollowsTheAttempt() {
        QFETCH(Attempt, attempt);
        QFETCH(int, code);
        QFETCH(QString, kept);
        const QString engine = QString::fromUtf8(sqlite3_errstr(code));
        const DbError error(code, engine, QStringLiteral("DELETE FROM Transactions"), kFile);
        const DbErrorWords words = error.words(attempt);
        QCOMPARE(words.kept, kept);
        // The cause's own words do not change with the attempt; only a window that closes, which says how to
        // try once more, does not add a lock's one instruction, to try again, after it.
        QCOMPARE(words.happened, dbErrorWords(code, engine, kFile).happened);
        const bool onlyTryAgain = attempt == Attempt::PrepareWindow && code == SQLITE_BUSY;
        QCOMPARE(words.advice, onlyTryAgain ? QString() : dbErrorWords(code, engine, kFile).advice);
        const QString text = error.describe(attempt);
        QVERIFY2(text.startsWith(words.happened + u' ' + kept + QStringLiteral("\n\n") + words.advice),
                 qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("still on the screen")), attempt == Attempt::Save);
        QCOMPARE(text.contains(QStringLiteral("closes")), attempt == Attempt::PrepareWindow);
        QCOMPARE(text.contains(QStringLiteral("typed")), false);
        // A lock's box says once what to do, whatever the window does next.
        if (code == SQLITE_BUSY)
            QCOMPARE(text.count(QStringLiteral("try again"), Qt::CaseInsensitive) +
                         text.count(QStringLiteral("try once more")),
                     1);
    }

    // At the start Corvane closes by itself, so the box gives one instruction that fits: for books that are
    // damaged or not Corvane's, starting again cannot help before the file is repaired or a back-up brought
    // back, so that is the instruction; for a cause that passes, starting again is, said once.
    void startUpGivesOneInstruction_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("closing");
        const QString repair = QStringLiteral(
            "Corvane closes now. Repair the file with Sterrow's \"Compact and Repair Data\", then start Corvane "
            "again. If that does not help, bring back your last back-up with Sterrow's \"Restore Back-up\".");
        const QString startAgain = QStringLiteral("Corvane closes now; start it again to try once more.");
        QTest::newRow("not a database, or another key") << SQLITE_NOTADB << repair << QString();
        QTest::newRow("damaged") << SQLITE_CORRUPT << repair << QString();
        QTest::newRow("another program's lock") << SQLITE_BUSY << QString() << startAgain;
        QTest::newRow("full disk") << SQLITE_FULL << dbErrorWords(SQLITE_FULL, {}, kFile).advice << startAgain;
    }
    void startUpGivesOneInstruction() {
        QFETCH(int, code);
        QFETCH(QString, advice);
        QFETCH(QString, closing);
        const DbErrorWords words = dbErrorWords(code, QStringLiteral("engine"), kFile, Attempt::StartUp);
        QCOMPARE(words.advice, advice);
        QCOMPARE(words.kept, closing);
        QCOMPARE(words.happened, dbErrorWords(code, QStringLiteral("engine"), kFile).happened);
        const QString text = words.textUnder(QStringLiteral("Heading."), words.kept);
        QCOMPARE(text.count(QStringLiteral("closes now")), 1);
        QVERIFY2(!text.contains(QStringLiteral("Close Corvane")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Try again")), qPrintable(text));
    }

    // Before anything was typed (the start-up, the login's lists) the words go under the caller's heading,
    // with its question, and without the sentence on what was typed.
    void underAHeading() {
        const DbErrorWords words = dbErrorWords(SQLITE_BUSY, QStringLiteral("database is locked"), kFile);
        QCOMPARE(
            words.textUnder(QStringLiteral("Heading."), QStringLiteral("Again?")),
            QStringLiteral("Heading.\n\n%1\n\nTry again in a moment.\n\nAgain?\n\nDetail: database is locked "
                           "(error 5)")
                .arg(busyWords()));
        QVERIFY(!words.textUnder(QStringLiteral("Heading.")).contains(QStringLiteral("typed")));
    }
};

QTEST_GUILESS_MAIN(TestDbErrorWords)
#include "tst_dberrorwords.moc"
