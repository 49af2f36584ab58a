/*
 * Checks ui::guardDb, which runs an action, turns any exception it throws into one message box and
 * returns whether the action finished. FakeMessages records each box instead of showing it, so its
 * count, title, icon and text can be compared. The short form takes only the action. The longer
 * form also takes the kind of attempt and a window's own advice, which replaces the advice the
 * error would give.
 */
#include "FakeMessages.h"
#include "TestDb.h"
#include "data/Database.h"
#include "ui/DbGuard.h"

#include <QTest>
#include <sqlite3.h>
#include <stdexcept>

class TestDbGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anActionThatRunsShowsNothing() {
        FakeMessages messages;
        bool ran = false;
        QVERIFY(ui::guardDb(nullptr, [&] { ran = true; }));
        QVERIFY(ran);
        QCOMPARE(messages.count(), 0);
    }

    void anEngineErrorIsShownAndTheTransactionRollsBack() {
        FakeMessages messages;
        TestDb t;
        // Counted before the action so that the rollback can be checked against this number
        // afterwards.
        const int before = t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt();
        const bool done = ui::guardDb(nullptr, [&] {
            // The transaction is never committed: the second insert throws first, and the checks
            // below show that the guard leaves no transaction open and neither row written.
            data::Transaction tx(t.db());
            t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('1', '2025-01-15')"));
            // A date in the wrong shape breaks the table's rule half-way through the write.
            t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('2', '15/01/2025')"));
            tx.commit();
        });
        QVERIFY(!done);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        // Plain words first; the engine's words come last, as the detail.
        QVERIFY2(
            messages.lastText().startsWith(QStringLiteral("The books could not be read or changed. Nothing "
                                                          "in the books was changed.\n\n")),
            qPrintable(messages.lastText()));
        QVERIFY2(
            messages.lastText().section(QStringLiteral("\n\n"), -1).startsWith(QStringLiteral("Detail: ")),
            qPrintable(messages.lastText()));
        // The engine's code closes the text, in parentheses after the detail.
        QVERIFY(messages.lastText().endsWith(QStringLiteral("(error 19)")));
        QVERIFY(!t.db().inTransaction());
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt(), before);
        // The connection goes on working.
        QVERIFY(ui::guardDb(nullptr, [&] {
            t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('3', '2025-01-15')"));
        }));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt(), before + 1);
    }

    // A window's own advice takes the place of the cause's, whatever the cause; the rest of the box is the
    // cause's and the attempt's, as without it.
    void aWindowsAdviceTakesTheCausesPlace_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("another program's lock") << SQLITE_BUSY;
        QTest::newRow("full disk") << SQLITE_FULL;
        QTest::newRow("damaged") << SQLITE_CORRUPT;
    }
    void aWindowsAdviceTakesTheCausesPlace() {
        QFETCH(int, code);
        FakeMessages messages;
        const QString advice = QStringLiteral("Press Add for a new voucher.");
        // Built directly rather than provoked, so any engine code can be tried with the same words
        // and statement.
        const data::DbError error(code, QStringLiteral("engine words"), QStringLiteral("SELECT 1"));
        QVERIFY(!ui::guardDb(nullptr, data::Attempt::AfterChange, advice, [&] { throw error; }));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        // The expected text is the error's own words for this attempt with only the advice
        // swapped, so every other part of the box must match exactly.
        data::DbErrorWords words = error.words(data::Attempt::AfterChange);
        // Keeps the comparison meaningful: if the two pieces of advice were equal, the swap would
        // prove nothing.
        QVERIFY(words.advice != advice);
        words.advice = advice;
        QCOMPARE(messages.lastText(), words.text());
        QVERIFY(!messages.lastText().contains(QStringLiteral("try again"), Qt::CaseInsensitive));
    }

    void otherExceptionsAreShownToo() {
        FakeMessages messages;
        // A standard exception is not a database error, yet it gets the same title and its message
        // shows in the text.
        QVERIFY(!ui::guardDb(nullptr, [] { throw std::runtime_error("out of paper"); }));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY(messages.lastText().contains(QStringLiteral("out of paper")));
    }
};

QTEST_MAIN(TestDbGuard)
#include "tst_dbguard.moc"
