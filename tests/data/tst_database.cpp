/*
 * Checks the encrypted database layer through a fresh TestDb for each test, opened and filled
 * through its helpers: encryption and key checks, refusing files that are not the product's,
 * waiting out another program's commit, creation without overwrite, the first financial year,
 * bound text and LIKE escaping, rollback, cascading deletes and voucher numbering. It also covers
 * the money_sum aggregate against an exact MoneySum computed in the test, plus account lookup,
 * salted password hashes, date formats and the default period. Data-driven cases pair a *_data
 * method that adds rows with a test method that reads them through QFETCH.
 */
#include "AnotherProgramsLock.h"
#include "TestBook.h"
#include "TestDb.h"

#include "data/AccountList.h"
#include "data/Database.h"
#include "data/DatabaseFile.h"
#include "data/Dates.h"
#include "data/PasswordHash.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace data;
using testbook::kBigLine;

class TestDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A plain SQLite file starts with the "SQLite format 3" header in its first 16 bytes, so its
    // absence shows the stored pages are encrypted.
    void newDatabaseIsEncrypted() {
        TestDb t;
        QFile f(t.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.read(16).startsWith("SQLite format 3"));
        // A wrong key fails at once with "not a database".
        try {
            Database wrong(t.path(), QByteArrayLiteral("not the key"));
            QFAIL("a wrong key opened the database");
        } catch (const DbError& e) {
            // 26 is SQLite's not-a-database code, and it is thrown by the constructor itself
            // rather than by a later query.
            QCOMPARE(e.code(), 26);
        }
    }

    // openProductDatabase must refuse a missing file instead of creating it, a file of junk bytes,
    // and a correctly keyed database that lacks the product's tables.
    void openRefusesMissingAndForeignFiles() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(DbError, openProductDatabase(dir.filePath("missing.mdb")));
        QFile junk(dir.filePath("junk.mdb"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY_THROWS_EXCEPTION(DbError, openProductDatabase(junk.fileName()));
        // An encrypted database with the right key but none of our tables is not ours either.
        {
            // The inner scope closes this database before the reopen below tries it.
            Database other(dir.filePath("other.mdb"), databaseKey(), Database::Mode::CreateIfMissing);
            other.exec("CREATE TABLE t (x)");
        }
        QVERIFY_THROWS_EXCEPTION(DbError, openProductDatabase(dir.filePath("other.mdb")));
    }

    // Another program committing while the file is opened: the open waits for the commit, as later statements
    // do, and fails with a plain reason only when the lock outlasts the wait.
    void openWaitsForAnotherProgramsCommit_data() {
        // productOpen chooses openProductDatabase or the key-only Database constructor; the rows
        // expected to open hold the lock one second within kBusyTimeout, while the failing rows
        // use a 300 ms timeout.
        QTest::addColumn<bool>("productOpen");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("opens");
        // The rows pass this count as milliseconds to the timeout column.
        const int wait = static_cast<int>(kBusyTimeout.count());
        QTest::newRow("product open, commit within the wait") << true << 1000 << wait << true;
        QTest::newRow("key-only open, commit within the wait") << false << 1000 << wait << true;
        QTest::newRow("product open, lock held past the wait") << true << 0 << 300 << false;
        QTest::newRow("key-only open, lock held past the wait") << false << 0 << 300 << false;
    }

    void openWaitsForAnotherProgramsCommit() {
        QFETCH(bool, productOpen);
        QFETCH(int, holdMs);
        QFETCH(int, timeoutMs);
        QFETCH(bool, opens);
        TestDb t;
        AnotherProgramsLock writer;
        // The other program's lock must be in place before the open starts, or the row tests
        // nothing.
        QVERIFY2(writer.take(t.path(), std::chrono::milliseconds(holdMs)), qPrintable(writer.error()));

        const std::chrono::milliseconds timeout(timeoutMs);
        try {
            Database db = productOpen ? openProductDatabase(t.path(), timeout)
                                      : Database(t.path(), databaseKey(), Database::Mode::Existing, timeout);
            // Reaching this line on a row expected to fail means the open ignored the lock.
            QVERIFY2(opens, "the open went past a lock held longer than its wait");
            // The open read after the other program's commit, not before it.
            QCOMPARE(db.scalar("SELECT Abbreviation FROM FinancialYear").toString(), QString("held"));
        } catch (const DbError& e) {
            QVERIFY2(!opens, qPrintable(e.describe()));
            // 5 is SQLite's busy code; only the product open also promises the plain message, the
            // key-only open is held to the code alone.
            QCOMPARE(e.code(), 5);
            if (productOpen)
                QCOMPARE(e.message(), QString("the file is locked by another program"));
        }
        // After release the abbreviation "held" left by the other program's commit must still be
        // readable through a normal open.
        QVERIFY2(writer.release(), qPrintable(writer.error()));
        QCOMPARE(openProductDatabase(t.path()).scalar("SELECT Abbreviation FROM FinancialYear").toString(),
                 QString("held"));
    }

    // The file's size before and after shows a failed creation on an existing path left the file
    // untouched.
    void creationNeverOverwrites() {
        TestDb t;
        const qint64 before = QFile(t.path()).size();
        QVERIFY_THROWS_EXCEPTION(DbError, createProductDatabase(t.path(), "", "", QDate::currentDate()));
        QCOMPARE(QFile(t.path()).size(), before);
    }

    // Years run 1 July to 30 June, so a date before July falls in the year that began the previous
    // July: 15 January 2025 gives start 1 July 2024 and "2024-25". The abbreviation ends in the
    // end year's last two digits, so 2099 gives "2099-00".
    void firstYearAndItsOpeningVoucher_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("January") << QDate(2025, 1, 15) << QDate(2024, 7, 1) << "2024-25";
        QTest::newRow("first of July") << QDate(2026, 7, 1) << QDate(2026, 7, 1) << "2026-27";
        QTest::newRow("last of June") << QDate(2026, 6, 30) << QDate(2025, 7, 1) << "2025-26";
        QTest::newRow("century") << QDate(2099, 12, 1) << QDate(2099, 7, 1) << "2099-00";
    }
    void firstYearAndItsOpeningVoucher() {
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        QFETCH(QString, abbreviation);
        // The test database builds its first year around the given date.
        TestDb t(today);
        QCOMPARE(t.yearStart(), start);
        QCOMPARE(t.yearEnd(), start.addYears(1).addDays(-1));
        QCOMPARE(t.db().scalar("SELECT Abbreviation FROM FinancialYear").toString(), abbreviation);
        Statement st = t.db().prepare("SELECT DocNo, TranDate, \"Desc\", TrAmount, JobID, Cancel, Posted, FYID "
                                      "FROM Transactions WHERE TranType = 11");
        // Exactly one such voucher exists: number 1, dated the day before the year starts (30 June
        // 2024 for a 1 July 2024 start), zero amount, job 0, posted, not cancelled, in the first
        // year.
        QVERIFY(st.next());
        QCOMPARE(st.intAt(0), 1);
        QCOMPARE(st.dateAt(1), start.addDays(-1));
        QCOMPARE(st.textAt(2), QStringLiteral("Opening Balance"));
        QCOMPARE(st.int64At(3), 0);
        QCOMPARE(st.intAt(4), 0);
        QCOMPARE(st.boolAt(5), false);
        QCOMPARE(st.boolAt(6), true);
        QCOMPARE(st.intAt(7), t.fyid());
        QVERIFY(!st.next());
    }

    void boundTextIsStoredAsTyped() {
        TestDb t;
        // Quotes, percent, underscore, backslash, a comment marker and a semicolon all go through
        // the bound parameter ?1 and must come back unchanged.
        const QString tricky = QStringLiteral("O'Brien's \"50%\" _share_ \\ -- ; DROP TABLE x");
        t.addAccountWithParents(10101001, tricky, 10);
        QCOMPARE(t.db().scalar("SELECT AccName FROM AccLevel3 WHERE AccCode = ?1", {10101001}).toString(), tricky);
        // The contains-pattern finds % and _ literally and nothing else.
        t.addAccount(10101002, QStringLiteral("Plain name"));
        // kLikeEscape supplies the escape clause that containsPattern relies on; "50%", "_", "%",
        // "\\" and "'" each match only the tricky name, and the empty pattern matches both rows.
        const QString sql = QStringLiteral("SELECT count(*) FROM AccLevel3 WHERE AccName LIKE ?1") + kLikeEscape;
        QCOMPARE(t.db().scalar(sql, {containsPattern("50%")}).toInt(), 1);
        QCOMPARE(t.db().scalar(sql, {containsPattern("_")}).toInt(), 1);
        QCOMPARE(t.db().scalar(sql, {containsPattern("%")}).toInt(), 1);
        QCOMPARE(t.db().scalar(sql, {containsPattern("\\")}).toInt(), 1);
        QCOMPARE(t.db().scalar(sql, {containsPattern("'")}).toInt(), 1);
        QCOMPARE(t.db().scalar(sql, {containsPattern("")}).toInt(), 2);
    }

    // The UPDATE before the failing INSERT must be undone when tx is destroyed without commit,
    // leaving the name "Cash" and no open transaction.
    void transactionRollsBackUnlessCommitted() {
        TestDb t;
        t.addAccountWithParents(10101001, "Cash", 10);
        try {
            Transaction tx(t.db());
            t.db().run("UPDATE AccLevel3 SET AccName = 'Changed'");
            // AccCode 10101001 already exists, so this insert fails before commit is reached.
            t.db().run("INSERT INTO AccLevel3 (AccCode, AccName) VALUES (10101001, 'duplicate key')");
            tx.commit();
            QFAIL("a duplicate key was accepted");
        } catch (const DbError& e) {
            QVERIFY(e.code() != 0);
        }
        QVERIFY(!t.db().inTransaction());
        QCOMPARE(t.db().scalar("SELECT AccName FROM AccLevel3").toString(), QStringLiteral("Cash"));
    }

    void deletingAVoucherDeletesItsLines() {
        TestDb t;
        t.addAccountWithParents(10101001, "Cash", 10);
        // Each line gives an account and then two amounts, with {} for a missing amount, as the
        // Debit and Credit checks in nullAmountsStayNull show.
        const qint64 no = t.addVoucher(41, 1, QDate(2024, 8, 1), {{10101001, 500, {}}, {10101001, {}, 500}});
        QCOMPARE(t.db().scalar("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1", {no}).toInt(), 2);
        // The count is taken over the whole SubTransactions table, so any line left behind would
        // show.
        t.db().run("DELETE FROM Transactions WHERE TranNo = ?1", {no});
        QCOMPARE(t.db().scalar("SELECT count(*) FROM SubTransactions").toInt(), 0);
    }

    void voucherNumberIsUniquePerKindAndYear() {
        TestDb t;
        // Number 7 is accepted for two different kinds in one year and for the same kind in
        // another year; only repeating kind 41, number 7 in the first year throws.
        t.addVoucher(41, 7, QDate(2024, 8, 1), {});
        t.addVoucher(21, 7, QDate(2024, 8, 1), {});
        const int other = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        t.addVoucher(41, 7, QDate(2025, 8, 1), {}, true, false, other);
        QVERIFY_THROWS_EXCEPTION(DbError, t.addVoucher(41, 7, QDate(2024, 9, 1), {}));
    }

    void nullAmountsStayNull() {
        TestDb t;
        t.addAccountWithParents(10101001, "Cash", 10);
        t.addVoucher(41, 1, QDate(2024, 8, 1), {{10101001, {}, {}}});
        Statement st = t.db().prepare("SELECT Debit, Credit FROM SubTransactions");
        QVERIFY(st.next());
        // A Null Debit reads as no value through optMoneyAt, while moneyAt reads the Null Credit
        // as zero cents.
        QVERIFY(!st.optMoneyAt(0).has_value());
        QCOMPARE(st.moneyAt(1).cents(), 0);
    }

    // money_sum() sums whole cents exactly where SUM fails past the largest 64-bit number; a sum that fits
    // comes out as the integer SUM gives, and like SUM it is Null without a value to add.
    void moneySum_data() {
        // Rows give only the inputs and whether the result is Null; the exact sum is computed by
        // the test with MoneySum.
        QTest::addColumn<QList<QVariant>>("values");
        QTest::addColumn<bool>("null");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("no rows") << QList<QVariant>{} << true;
        QTest::newRow("only Null") << QList<QVariant>{QVariant(), QVariant()} << true;
        QTest::newRow("fits, Null counts nothing") << QList<QVariant>{150, QVariant(), 250} << false;
        QTest::newRow("negative") << QList<QVariant>{150, -250} << false;
        QTest::newRow("largest exactly") << QList<QVariant>{max} << false;
        QTest::newRow("three large lines") << QList<QVariant>{kBigLine, kBigLine, kBigLine} << false;
        QTest::newRow("three large lines taken") << QList<QVariant>{-kBigLine, -kBigLine, -kBigLine} << false;
        // max + max overflows 64 bits, then -max and 1 - max bring the total back to 1, which
        // money_sum must return exactly.
        QTest::newRow("past and back") << QList<QVariant>{max, max, -max, 1 - max} << false;
        QTest::newRow("most negative twice") << QList<QVariant>{min, min} << false;
    }
    void moneySum() {
        QFETCH(QList<QVariant>, values);
        QFETCH(bool, null);
        TestDb t;
        t.db().exec("CREATE TEMP TABLE amounts (x INTEGER)");
        // Invalid QVariants are inserted as Null and add nothing to the expected sum.
        MoneySum expected;
        for (const QVariant& v : values) {
            t.db().run("INSERT INTO amounts (x) VALUES (?1)", {v});
            if (v.isValid())
                expected += Money::fromCents(v.toLongLong());
        }
        // typeof shows the storage class, used below to check that a fitting sum is a plain
        // integer.
        Statement st = t.db().prepare("SELECT money_sum(x), typeof(money_sum(x)) FROM amounts");
        QVERIFY(st.next());
        QCOMPARE(st.optSumAt(0).has_value(), !null);
        QCOMPARE(st.sumAt(0), expected);
        // A sum that fits is the plain integer every reader of amounts takes.
        if (expected.fits() && !null) {
            QCOMPARE(st.textAt(1), QString("integer"));
            QCOMPARE(st.moneyAt(0), *expected.value());
        }
        // Each group is summed on its own.
        t.db().run("INSERT INTO amounts (x) VALUES (7)");
        Statement grouped =
            t.db().prepare("SELECT x IS 7, money_sum(x) FROM amounts GROUP BY x IS 7 ORDER BY x IS 7");
        QVector<MoneySum> groups;
        while (grouped.next())
            groups << grouped.sumAt(1);
        QCOMPARE(groups.back(), MoneySum(Money::fromCents(7)));
        if (!values.isEmpty())
            QCOMPARE(groups.front(), expected);
    }

    // A value that is not a whole number of cents is no amount: the statement fails rather than guess.
    void moneySumTakesWholeCentsOnly() {
        TestDb t;
        // 1.5 is not a whole number of cents, so stepping the aggregate throws; reading the text
        // 'twelve' as a sum throws as well.
        t.db().exec("CREATE TEMP TABLE amounts (x); INSERT INTO amounts VALUES (12), (1.5)");
        Statement st = t.db().prepare("SELECT money_sum(x) FROM amounts");
        QVERIFY_THROWS_EXCEPTION(DbError, st.next());
        Statement text = t.db().prepare("SELECT 'twelve'");
        QVERIFY(text.next());
        QVERIFY_THROWS_EXCEPTION(DbError, text.sumAt(0));
    }

    void accountList() {
        TestDb t;
        t.addAccountWithParents(20101002, "Bank", 10);
        t.addAccountWithParents(10101001, "Cash", 10);
        // The accounts come back ordered by code: Cash was added second but is first.
        const AccountList list = AccountList::load(t.db());
        QCOMPARE(list.accounts().size(), size_t(2));
        QCOMPARE(list.accounts().front().code, 10101001);
        QVERIFY(list.find(20101002));
        QCOMPARE(list.find(20101002)->name, QStringLiteral("Bank"));
        // For 20101002 the expected level-2 and type ids are its leading five and three digits.
        QCOMPARE(list.find(20101002)->level2Id, 20101);
        QCOMPARE(list.find(20101002)->typeId, 201);
        QVERIFY(!list.find(20101003));
        // findText accepts surrounding blanks but rejects a non-digit and a minus sign.
        QVERIFY(list.findText(" 10101001 "));
        QVERIFY(!list.findText("1010100x"));
        QVERIFY(!list.findText("-10101001"));
    }

    // Matching is exact: case and leading or trailing blanks matter, and only an empty password
    // matches an empty one.
    void passwords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("match");
        QTest::newRow("same") << "Secret1" << "Secret1" << true;
        QTest::newRow("case differs") << "Secret1" << "secret1" << false;
        QTest::newRow("trailing blank") << "Secret1" << "Secret1 " << false;
        QTest::newRow("leading blank") << "Secret1" << " Secret1" << false;
        QTest::newRow("empty matches empty") << "" << "" << true;
        QTest::newRow("empty stored, typed") << "" << "x" << false;
        QTest::newRow("stored, empty typed") << "x" << "" << false;
        QTest::newRow("quote") << "it's" << "it's" << true;
        QTest::newRow("unicode") << "pässwörd" << "pässwörd" << true;
    }
    void passwords() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, match);
        const QString hash = hashPassword(stored);
        // The hash must not hold the password as typed; passwords shorter than two characters are
        // exempt, since a single character may turn up in any hash.
        QVERIFY(!hash.contains(stored) || stored.isEmpty() || stored.size() < 2);
        QCOMPARE(verifyPassword(typed, hash), match);
    }

    void passwordHashesAreSalted() {
        // Two hashes of one password differ, so each call salts anew; a stored plain value or an
        // empty hash never verifies.
        QVERIFY(hashPassword("same") != hashPassword("same"));
        QVERIFY(!verifyPassword("same", "same"));  // a plain-text value never verifies
        QVERIFY(!verifyPassword("", ""));
    }

    void dates_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // mmmm is the full month name, mmm the short one, dd a two-digit day, d an unpadded day,
        // and yy a two-digit year.
        QTest::newRow("heading") << QDate(2024, 4, 1) << "mmmm dd, yyyy" << "April 01, 2024";
        QTest::newRow("status bar") << QDate(2023, 7, 1) << "mmm d, yyyy" << "Jul 1, 2023";
        QTest::newRow("opening balances") << QDate(2024, 6, 30) << "mmm dd, yyyy" << "Jun 30, 2024";
        QTest::newRow("back-up name") << QDate(2026, 12, 9) << "dd-mm-yy" << "09-12-26";
    }
    void dates() {
        QFETCH(QDate, date);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(formatDate(date, pattern), expected);
        // Each date must survive a round trip through its ISO text form.
        QCOMPARE(fromIsoDate(toIsoDate(date)), date);
    }

    void defaultPeriod_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate s(2024, 7, 1), e(2025, 6, 30);
        // A date inside the year gives a one-day period on that date; a date outside it falls back
        // to the whole year.
        QTest::newRow("inside") << QDate(2024, 9, 3) << QDate(2024, 9, 3) << QDate(2024, 9, 3);
        QTest::newRow("first day") << s << s << s;
        QTest::newRow("last day") << e << e << e;
        QTest::newRow("before") << QDate(2024, 6, 30) << s << e;
        QTest::newRow("after") << QDate(2025, 7, 1) << s << e;
    }
    void defaultPeriod() {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const Period p = data::defaultPeriod(today, QDate(2024, 7, 1), QDate(2025, 6, 30));
        QCOMPARE(p.from, from);
        QCOMPARE(p.to, to);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
