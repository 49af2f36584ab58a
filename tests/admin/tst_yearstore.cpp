/*
 * Tests YearStore, which stores financial years and the opening-balance voucher that goes with
 * each, against a fresh test database per case. The tests check date checks, year labels,
 * numbering, listing, the proposed day and the year-number ceiling. They also check how adding,
 * changing and clearing a year write that voucher's header. Failing cases compare a full table
 * snapshot before and after, so that a partial write shows up. The atomicity cases add database
 * triggers that refuse the voucher write, so the second write fails and the year write before it
 * has to be rolled back.
 */
#include "AdminBook.h"
#include "TestBook.h"
#include "TestDb.h"
#include "admin/YearStore.h"
#include "data/DatabaseFile.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace admin;
using namespace testbook;

namespace {

// Fixed times so that the stored TimeAdded and TimeEdited can be compared exactly; the evening
// comes later on the same day.
const QDateTime kMorning(QDate(2025, 2, 3), QTime(9, 30, 0));
const QDateTime kEvening(QDate(2025, 2, 3), QTime(18, 45, 10));

// Reads the first column of the first row as an int, for COUNT and MAX queries.
int count(const TestDb& t, const QString& sql, const QVariantList& params = {}) {
    return t.db().scalar(sql, params).toInt();
}

int vouchersOf(const TestDb& t, int fyid) {
    return count(t, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {fyid});
}

// Lines belong to a year only through their voucher header, hence the join on TranNo.
int linesOf(const TestDb& t, int fyid) {
    return count(
        t,
        QStringLiteral("SELECT COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE t.FYID = ?1"),
        {fyid});
}

int allLines(const TestDb& t) {
    return count(t, QStringLiteral("SELECT COUNT(*) FROM SubTransactions"));
}

// The whole of the two tables the year windows write, for "nothing changed" comparisons.
QStringList snapshot(const TestDb& t) {
    // Each row becomes its cells joined by '|', so any changed value, added row or removed row
    // makes the lists differ.
    QStringList rows;
    for (const QString& sql : {QStringLiteral("SELECT * FROM FinancialYear ORDER BY FYID"),
                               QStringLiteral("SELECT * FROM Transactions ORDER BY TranNo"),
                               QStringLiteral("SELECT * FROM SubTransactions ORDER BY Serial")}) {
        data::Statement st = t.db().prepare(sql);
        while (st.next()) {
            QStringList cells;
            for (int c = 0; c < st.columnCount(); ++c)
                cells << st.valueAt(c).toString();
            rows << cells.join(u'|');
        }
    }
    return rows;
}

// Makes the second write of a year or a clear fail inside the database: any new opening-balance voucher
// header is refused, and so is any change to one.
void refuseOpeningBalanceWrites(TestDb& t) {
    // The insert trigger stops a new opening-balance header (TranType 11). The update trigger
    // stops changeYear from rewriting the existing one. Deletes are not refused, so a clear fails
    // only at its fresh header, after its deletes.
    t.db().exec(QStringLiteral(
        "CREATE TRIGGER test_refuse_ob_insert BEFORE INSERT ON Transactions WHEN NEW.TranType = 11 "
        "BEGIN SELECT RAISE(ABORT, 'test: no opening balance'); END;"
        "CREATE TRIGGER test_refuse_ob_update BEFORE UPDATE ON Transactions WHEN OLD.TranType = 11 "
        "BEGIN SELECT RAISE(ABORT, 'test: no opening balance'); END;"));
}

} // namespace

class TestYearStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveChecksTheDates_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same day") << QDate(2025, 7, 1) << QDate(2025, 7, 1) << true;
        QTest::newRow("end before start") << QDate(2025, 7, 1) << QDate(2025, 6, 30) << true;
        QTest::newRow("one day later") << QDate(2025, 7, 1) << QDate(2025, 7, 2) << false;
        QTest::newRow("a July-June year") << QDate(2025, 7, 1) << QDate(2026, 6, 30) << false;
    }
    // checkYearDates returns no refusal when the dates are valid. Same-day and backward ranges
    // both get the one message.
    void saveChecksTheDates() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, refused);
        const auto refusal = checkYearDates(start, end);
        QCOMPARE(refusal.has_value(), refused);
        if (refused) {
            QCOMPARE(refusal->title, QStringLiteral("Invalid Date"));
            QCOMPARE(refusal->text,
                     QStringLiteral("The ending date should be greater than the beginning date."));
        }
    }

    void aNewYearComesWithItsOpeningBalanceVoucher() {
        TestDb t;
        YearStore store(t.db());
        // The optional last argument fixes the stamp written into the new header.
        const int fyid = store.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1, kMorning);
        // The default test database holds year 1, so the new year is number 2.
        QCOMPARE(fyid, t.fyid() + 1);
        const auto year = store.year(fyid);
        QVERIFY(year);
        QCOMPARE(year->start, QDate(2025, 7, 1));
        QCOMPARE(year->end, QDate(2026, 6, 30));
        QCOMPARE(year->abbreviation, QStringLiteral("2025-26"));

        QCOMPARE(count(t,
                       QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1 AND TranType = 11"),
                       {fyid}),
                 1);
        const auto h = store.openingBalanceHeader(fyid);
        QVERIFY(h);
        QCOMPARE(h->docNo, 1);
        // The header is dated the day before the year starts: 2025-07-01 gives 2025-06-30.
        QCOMPARE(h->tranDate, QDate(2025, 6, 30));
        QCOMPARE(h->desc, QStringLiteral("Opening Balance"));
        // A new header carries a zero amount, no words and no job.
        QCOMPARE(h->trAmount, data::Money());
        QCOMPARE(h->wordsAmt, QString());
        QCOMPARE(h->jobId, 0);
        QCOMPARE(h->userAdded, 1);
        QCOMPARE(h->timeAdded, kMorning);
        QCOMPARE(h->userEdited, 1);
        QCOMPARE(h->timeEdited, kMorning);
        QVERIFY(!h->cancel);
        QVERIFY(h->posted);
        // A new year's voucher has a header and no lines.
        QCOMPARE(linesOf(t, fyid), 0);
    }

    void abbreviationTakesTheStartYearAndTheEndYear_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("July to June") << QDate(2024, 7, 1) << QDate(2025, 6, 30) << "2024-25";
        // The label is the full start year, a dash, and the end year's last two digits, even when
        // both years are the same: 2025 to 2025 gives "2025-25".
        QTest::newRow("calendar year") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << "2025-25";
        QTest::newRow("century") << QDate(2009, 7, 1) << QDate(2010, 6, 30) << "2009-10";
        QTest::newRow("to 2000s") << QDate(2000, 7, 1) << QDate(2001, 6, 30) << "2000-01";
    }
    void abbreviationTakesTheStartYearAndTheEndYear() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, abbreviation);
        TestDb t;
        YearStore store(t.db());
        const int fyid = store.addYear(start, end, 1);
        QCOMPARE(store.year(fyid)->abbreviation, abbreviation);
        // A change writes the label again.
        store.changeYear(t.fyid(), start, end, 1);
        QCOMPARE(store.year(t.fyid())->abbreviation, abbreviation);
    }

    void aNewYearNumberIsTheHighestPlusOne() {
        TestDb t; // year 1
        YearStore store(t.db());
        // Years 2 and 5 leave a gap; the next number is 6, after the highest, not 3 to fill the
        // gap.
        t.db().run(
            QStringLiteral("INSERT INTO FinancialYear VALUES (2, '2025-07-01', '2026-06-30', '2025-26'), "
                           "(5, '2026-07-01', '2027-06-30', '2026-27')"));
        QCOMPARE(store.nextFyid(), 6);
        const auto proposal = store.proposeNewYear(QDate(2027, 3, 1));
        QVERIFY(proposal);
        QCOMPARE(proposal->fyid, 6);
        QCOMPARE(proposal->day, QDate(2027, 3, 1));
        QCOMPARE(store.addYear(QDate(2027, 7, 1), QDate(2028, 6, 30), 1), 6);
    }

    void yearsAreListedByTheirLabel() {
        TestDb t; // 2024-25 as year 1
        YearStore store(t.db());
        store.addYear(QDate(2022, 7, 1), QDate(2023, 6, 30), 1);
        store.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1);
        QStringList labels;
        for (const FinancialYearRow& y : store.years())
            labels << y.abbreviation;
        QCOMPARE(labels, (QStringList{"2022-23", "2024-25", "2025-26"}));
    }

    void addRefusesPastTheLastYearNumber() {
        TestDb t;
        YearStore store(t.db());
        // With year 254 stored, 255 is still offered; once 255 exists, nothing is.
        t.db().run(
            QStringLiteral("INSERT INTO FinancialYear VALUES (254, '2025-07-01', '2026-06-30', '2025-26')"));
        QVERIFY(store.proposeNewYear(QDate(2025, 1, 1)));
        QCOMPARE(store.proposeNewYear(QDate(2025, 1, 1))->fyid, 255);
        store.addYear(QDate(2026, 7, 1), QDate(2027, 6, 30), 1);
        YearRefusal refusal;
        QVERIFY(!store.proposeNewYear(QDate(2025, 1, 1), &refusal));
        QCOMPARE(refusal.title, QStringLiteral("Cannot Add"));
        // The refusal text names the number that could not be passed.
        QVERIFY(refusal.text.contains(QStringLiteral("255")));
        // Should it be tried all the same, nothing is written.
        const QStringList before = snapshot(t);
        // A direct addYear past the ceiling throws data::DbError rather than writing a partial
        // year.
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.addYear(QDate(2027, 7, 1), QDate(2028, 6, 30), 1));
        QCOMPARE(snapshot(t), before);
    }

    void addProposesADayThePickersAccept_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("proposed");
        QTest::newRow("inside") << QDate(2025, 1, 15) << QDate(2025, 1, 15);
        QTest::newRow("first day") << QDate(2000, 7, 1) << QDate(2000, 7, 1);
        QTest::newRow("last day") << QDate(2030, 6, 30) << QDate(2030, 6, 30);
        // A day outside 2000-07-01..2030-06-30 is moved to the nearer end; a day inside is kept as
        // given.
        QTest::newRow("before the range") << QDate(2000, 6, 30) << QDate(2000, 7, 1);
        QTest::newRow("after the range") << QDate(2031, 2, 1) << QDate(2030, 6, 30);
    }
    void addProposesADayThePickersAccept() {
        QFETCH(QDate, today);
        QFETCH(QDate, proposed);
        TestDb t;
        const auto proposal = YearStore(t.db()).proposeNewYear(today);
        QVERIFY(proposal);
        QCOMPARE(proposal->day, proposed);
    }

    void changingAYearMovesItsOpeningBalanceVoucherAndKeepsItsLines() {
        TestDb t;
        addCashAndSales(t);
        YearStore store(t.db());
        const int fyid = t.fyid();
        const qint64 tranNo = store.openingBalanceHeader(fyid)->tranNo;
        // One line on the opening voucher, to check that the change keeps it.
        t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?1, "
                                  "?2, 'Cash', 50000)"),
                   {tranNo, kCash});
        // Someone changed the header by hand: the year's save puts the standard values back.
        t.db().run(
            QStringLiteral("UPDATE Transactions SET DocNo = 7, \"Desc\" = 'edited', Posted = 0, Cancel = 1, "
                           "TrAmount = 500, WordsAmt = 'x', JobID = 3 WHERE TranNo = ?1"),
            {tranNo});
        // Read after the hand edit, so that only the creator fields are compared with it below.
        const auto before = store.openingBalanceHeader(fyid);
        const qint64 otherVoucher =
            t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});

        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        // Moving the year to April–March must re-date the header to 2024-03-31 and stamp the clerk
        // and the evening as the editor.
        store.changeYear(fyid, QDate(2024, 4, 1), QDate(2025, 3, 31), op, kEvening);

        const auto year = store.year(fyid);
        QCOMPARE(year->start, QDate(2024, 4, 1));
        QCOMPARE(year->end, QDate(2025, 3, 31));
        QCOMPARE(year->abbreviation, QStringLiteral("2024-25"));
        const auto h = store.openingBalanceHeader(fyid);
        // The header is updated in place, not replaced, so its lines stay attached through TranNo.
        QCOMPARE(h->tranNo, tranNo); // the same voucher, rewritten
        QCOMPARE(h->tranDate, QDate(2024, 3, 31));
        QCOMPARE(h->docNo, 1);
        QCOMPARE(h->desc, QStringLiteral("Opening Balance"));
        QCOMPARE(h->trAmount, data::Money());
        QCOMPARE(h->wordsAmt, QString());
        QCOMPARE(h->jobId, 0);
        QVERIFY(h->posted);
        QVERIFY(!h->cancel);
        QCOMPARE(h->userAdded, before->userAdded); // who created it stays
        QCOMPARE(h->timeAdded, before->timeAdded);
        QCOMPARE(h->userEdited, op);
        QCOMPARE(h->timeEdited, kEvening);
        QCOMPARE(count(t, QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?1"), {tranNo}),
                 1);
        // Other vouchers of the year are not touched.
        QCOMPARE(count(t,
                       QStringLiteral(
                           "SELECT COUNT(*) FROM Transactions WHERE TranNo = ?1 AND TranDate = '2024-08-01'"),
                       {otherVoucher}),
                 1);
    }

    void savingAYearUnchangedStillRewritesItsHeader() {
        TestDb t;
        YearStore store(t.db());
        const auto year = store.year(t.fyid());
        store.changeYear(t.fyid(), year->start, year->end, 1, kEvening);
        // Saving with the same dates leaves the year row equal, yet the header is still rewritten
        // with the new edit time and the day-before-start date.
        QCOMPARE(store.year(t.fyid()), year);
        QCOMPARE(store.openingBalanceHeader(t.fyid())->timeEdited, kEvening);
        QCOMPARE(store.openingBalanceHeader(t.fyid())->tranDate, year->start.addDays(-1));
    }

    void aChangedYearWithoutItsVoucherGetsOne() {
        TestDb t;
        YearStore store(t.db());
        // Deletes every voucher of the year, its opening-balance header included.
        t.db().run(QStringLiteral("DELETE FROM Transactions WHERE FYID = ?1"), {t.fyid()});
        store.changeYear(t.fyid(), QDate(2024, 7, 1), QDate(2025, 6, 30), 1, kEvening);
        const auto h = store.openingBalanceHeader(t.fyid());
        QVERIFY(h);
        QCOMPARE(h->tranDate, QDate(2024, 6, 30));
        // The missing header is inserted, so its added time is the change's time.
        QCOMPARE(h->timeAdded, kEvening);
        QCOMPARE(vouchersOf(t, t.fyid()), 1);
    }

    void changingAMissingYearWritesNothing() {
        TestDb t;
        YearStore store(t.db());
        const QStringList before = snapshot(t);
        // Year 99 does not exist: the change throws and the snapshot shows nothing written.
        QVERIFY_THROWS_EXCEPTION(data::DbError,
                                 store.changeYear(99, QDate(2024, 7, 1), QDate(2025, 6, 30), 1));
        QCOMPARE(snapshot(t), before);
    }

    // ------------------------------------------------------------------------------------ atomicity

    void aNewYearIsNeverStoredWithoutItsVoucher() {
        TestDb t;
        YearStore store(t.db());
        refuseOpeningBalanceWrites(t);
        const QStringList before = snapshot(t);
        // The FinancialYear row is written first, then its header is refused; the rollback leaves
        // the table as it was, with only year 1 listed.
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1));
        QCOMPARE(snapshot(t), before);
        QCOMPARE(store.years().size(), std::size_t(1));
        // No transaction may be left open after the failure, or later writes on the connection
        // would join it.
        QVERIFY(!t.db().inTransaction());
    }

    void aChangedYearIsNeverStoredWithoutItsHeader() {
        TestDb t;
        YearStore store(t.db());
        refuseOpeningBalanceWrites(t);
        const QStringList before = snapshot(t);
        QVERIFY_THROWS_EXCEPTION(data::DbError,
                                 store.changeYear(t.fyid(), QDate(2024, 8, 1), QDate(2025, 7, 31), 1));
        // The year keeps its old start of 2024-07-01, since the refused header update undid the
        // date change too.
        QCOMPARE(snapshot(t), before);
        QCOMPARE(store.year(t.fyid())->start, QDate(2024, 7, 1));
        QVERIFY(!t.db().inTransaction());
    }

    void aFailedClearDeletesNothing() {
        TestDb t;
        addCashAndSales(t);
        YearStore store(t.db());
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        t.addVoucher(kGJ, 1, QDate(2024, 9, 1), {{kCash, 200, {}}, {kSales, {}, 200}});
        refuseOpeningBalanceWrites(t);
        const QStringList before = snapshot(t);
        // The clear's deletes run, then the fresh header is refused; all of it must roll back.
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.clearYear(t.fyid(), t.yearStart(), 1));
        QCOMPARE(snapshot(t), before);
        // Three vouchers: the opening one plus the two added. Four lines: two each, none on the
        // opening voucher.
        QCOMPARE(vouchersOf(t, t.fyid()), 3);
        QCOMPARE(linesOf(t, t.fyid()), 4);
        QVERIFY(!t.db().inTransaction());
    }

    // ---------------------------------------------------------------------------------------- clear

    void clearingAYearLeavesAFreshOpeningBalanceVoucherAndOtherYearsAlone() {
        TestDb t;
        addCashAndSales(t);
        YearStore store(t.db());
        const int year = t.fyid();
        const int other = store.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1);
        const qint64 oldHeader = store.openingBalanceHeader(year)->tranNo;
        t.db().run(
            QStringLiteral(
                "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?1, ?2, 'Cash', 900)"),
            {oldHeader, kCash});
        // Unposted and cancelled vouchers are included to show that the clear removes them as
        // well.
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        t.addVoucher(kSale, 2, QDate(2024, 8, 2), {{kCash, 300, {}}, {kSales, {}, 300}}, /*posted*/ false);
        t.addVoucher(kGJ, 1, QDate(2024, 9, 1), {{kCash, 200, {}}, {kSales, {}, 200}}, true,
                     /*cancelled*/ true);
        const qint64 otherSale = t.addVoucher(kSale, 1, QDate(2025, 8, 1),
                                              {{kCash, 700, {}}, {kSales, {}, 700}}, true, false, other);
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());

        // The year holds the opening voucher with one line, two sales and a cancelled journal. The
        // other year holds its opening voucher and one two-line sale.
        store.clearYear(year, t.yearStart(), op, kEvening);

        QCOMPARE(vouchersOf(t, year), 1);
        QCOMPARE(linesOf(t, year), 0);
        const auto h = store.openingBalanceHeader(year);
        // The old header is deleted and a new one inserted, so the number differs and its line is
        // gone.
        QVERIFY(h->tranNo != oldHeader);
        QCOMPARE(h->docNo, 1);
        QCOMPARE(h->tranDate, QDate(2024, 6, 30));
        QCOMPARE(h->desc, QStringLiteral("Opening Balance"));
        QVERIFY(h->posted);
        QVERIFY(!h->cancel);
        QCOMPARE(h->userAdded, op);
        QCOMPARE(h->userEdited, op);
        // The fresh header's added fields carry the clearing operator and time.
        QCOMPARE(h->timeAdded, kEvening);
        // Voucher numbers of every kind start from 1 again.
        QCOMPARE(
            count(
                t,
                QStringLiteral(
                    "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE FYID = ?1 AND TranType = ?2"),
                {year, kSale}),
            1);
        // The other year keeps its vouchers and lines.
        QCOMPARE(vouchersOf(t, other), 2);
        QCOMPARE(
            count(t, QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?1"), {otherSale}),
            2);
        // Only the other year's sale lines remain in the whole table: two.
        QCOMPARE(allLines(t), 2);
        // The year itself stays.
        QVERIFY(store.year(year));
    }

    // A year of many vouchers goes a slice at a time and tells how far it has come; another year's vouchers
    // between its own keep their place.
    void clearingManyVouchersTellsHowFar() {
        TestDb t;
        addCashAndSales(t);
        YearStore store(t.db());
        const int year = t.fyid();
        const int other = store.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1);
        // 12,000 vouchers of one line, every third of the other year.
        t.db().run(QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                       "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, UserAdded, TimeAdded, "
                       "UserEdited, TimeEdited) SELECT i, '2024-08-01', ?1, CASE WHEN i % 3 = 0 THEN ?3 ELSE ?2 END, "
                       "1, '2024-08-01 10:00:00', 1, '2024-08-01 10:00:00' FROM n"),
                   {kSale, year, other});
        // One line for each sale header, of both years; opening vouchers are TranType 11 and get
        // none.
        t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) "
                                  "SELECT TranNo, ?1, 'Cash', 100 FROM Transactions WHERE TranType = ?2"),
                   {kCash, kSale});
        const int yearsVouchers = vouchersOf(t, year);
        // Of 12,000 sales, those with i divisible by 3 (4,000) go to the other year. The 8,000
        // left plus the opening voucher give 8,001.
        QCOMPARE(yearsVouchers, 8001);

        std::vector<std::pair<qint64, qint64>> told;
        // The callback gets the vouchers removed so far and the year's total before the clear.
        store.clearYear(year, t.yearStart(), 1, kEvening, [&](qint64 done, qint64 total) { told.emplace_back(done, total); });

        // At least two reports show the work went in more than one slice.
        QVERIFY(told.size() >= 2);
        for (size_t i = 0; i < told.size(); ++i) {
            QCOMPARE(told[i].second, qint64(yearsVouchers));
            // Each report's count is greater than the one before, and its total never changes.
            QVERIFY(i == 0 || told[i].first > told[i - 1].first);
        }
        QCOMPARE(told.back().first, qint64(yearsVouchers));
        QCOMPARE(vouchersOf(t, year), 1);
        QCOMPARE(linesOf(t, year), 0);
        // The other year keeps its 4,000 sales plus its opening voucher, and 4,000 lines, since
        // the opening voucher has none.
        QCOMPARE(vouchersOf(t, other), 4001);
        QCOMPARE(linesOf(t, other), 4000);
    }

    void clearingAnEmptyYearReplacesItsOpeningBalanceVoucher() {
        TestDb t;
        YearStore store(t.db());
        const qint64 before = store.openingBalanceHeader(t.fyid())->tranNo;
        // Even with no other vouchers the header is deleted and inserted again, so its number
        // changes.
        store.clearYear(t.fyid(), t.yearStart(), 1);
        QCOMPARE(vouchersOf(t, t.fyid()), 1);
        QVERIFY(store.openingBalanceHeader(t.fyid())->tranNo != before);
    }
};

QTEST_GUILESS_MAIN(TestYearStore)
#include "tst_yearstore.moc"
