/*
 * Tests voucher storage: proposing the next number per kind and year, writing a new or saved
 * voucher with its lines in one database transaction, refusing duplicate numbers and totals past
 * the largest amount, then loading, deleting, browsing by number and summing lines. Each test
 * builds its own Fixture, a fresh TestDb with cash, bank and sales accounts, so no test sees
 * another's rows. writeVoucher takes a header, its lines, the acting user id and an optional time.
 * A header whose tranNo names a stored voucher rewrites that voucher; otherwise a new one is added
 * and its tranNo returned. loadVoucher and loadLines read back what was stored.
 */
#include "TestBook.h"
#include "TestDb.h"

#include "data/Dates.h"
#include "vouchers/AmountInWords.h"
#include "vouchers/VoucherStore.h"

#include <QTest>

#include <limits>

using data::Money;
using namespace vouchers;
using namespace testbook;

namespace {

// A fresh database with three accounts.
struct Fixture {
    // Owned per Fixture, so a test's writes and triggers are gone when the test ends.
    TestDb t;
    Fixture() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
    }
    const data::Database& db() const { return t.db(); }
    // Days counted from the start of the fixture's year; header() dates its vouchers on day 10.
    QDate day(int d = 0) const { return t.yearStart().addDays(d); }

    // A posted 100-cent voucher on the year's first day, debiting Cash and crediting Sales. Year 0
    // is passed unless another year is given, and nextDocNo and loadVoucher with t.fyid() still
    // find these vouchers.
    qint64 addNumbered(int kind, qint64 docNo, int fyid = 0) {
        return t.addVoucher(kind, docNo, day(), {{kCash, 100, std::nullopt}, {kSales, std::nullopt, 100}}, true, false,
                            fyid);
    }
    // A header for a new voucher, posted and in the fixture's year; tests set tranNo themselves
    // when they mean to rewrite a saved voucher.
    VoucherHeader header(qint64 docNo, int kind = kGJ) const {
        VoucherHeader h;
        h.docNo = docNo;
        h.tranDate = day(10);
        h.desc = QStringLiteral("Rent for July");
        h.tranType = kind;
        h.fyid = t.fyid();
        h.posted = true;
        return h;
    }
};

// A balanced pair: Cash debited and Sales credited with the same cents. Serial 0 marks both as new
// lines; the cash line has no description of its own, while the sales line has one.
std::vector<VoucherLine> twoLines(qint64 amountCents) {
    return {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(amountCents), std::nullopt},
            {0, kSales, QStringLiteral("Sales"), QStringLiteral("own text"), std::nullopt, cents(amountCents)}};
}

} // namespace

class TestVoucherStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Numbers run per kind and year; the highest plus one is proposed.
    void numbering_data() {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<qint64>("expected");
        // nextDocNo gives the highest remaining number plus one, so gaps are never filled:
        // deleting 3 of 1-5 still gives 6, deleting 5 gives 5 again, deleting 4 and 5 gives 4, and
        // with nothing left it starts at 1.
        QTest::newRow("none yet") << QList<int>{} << QList<int>{} << 1LL;
        QTest::newRow("1 to 5") << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << 6LL;
        QTest::newRow("highest deleted comes back") << QList<int>{1, 2, 3, 4, 5} << QList<int>{5} << 5LL;
        QTest::newRow("a middle number stays free") << QList<int>{1, 2, 3, 4, 5} << QList<int>{3} << 6LL;
        QTest::newRow("two highest deleted") << QList<int>{1, 2, 3, 4, 5} << QList<int>{4, 5} << 4LL;
        QTest::newRow("all deleted") << QList<int>{1, 2} << QList<int>{1, 2} << 1LL;
        // A typed 40 moves the count on: the proposal is 41, not 3.
        QTest::newRow("typed high number") << QList<int>{1, 2, 40} << QList<int>{} << 41LL;
    }
    void numbering() {
        QFETCH(QList<int>, existing);
        QFETCH(QList<int>, deleted);
        QFETCH(qint64, expected);
        Fixture f;
        QMap<int, qint64> tranNos;
        for (int n : existing)
            tranNos[n] = f.addNumbered(kGJ, n);
        for (int n : deleted)
            QVERIFY(deleteVoucher(f.db(), tranNos[n]));
        // Other kinds and the opening-balance voucher do not count.
        f.addNumbered(kSale, 77);
        QCOMPARE(nextDocNo(f.db(), kGJ, f.t.fyid()), expected);
    }

    // Numbering is per year: the new year starts at 1 while the old one goes on at 3, and one
    // voucher in the new year makes its next number 2.
    void firstVoucherOfANewYearIsOne() {
        Fixture f;
        f.addNumbered(kGJ, 1);
        f.addNumbered(kGJ, 2);
        // addYear opens the year after the fixture's and returns its fyid.
        const int next = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
        QCOMPARE(nextDocNo(f.db(), kGJ, next), 1LL);
        QCOMPARE(nextDocNo(f.db(), kGJ, f.t.fyid()), 3LL);
        f.addNumbered(kGJ, 1, next);
        QCOMPARE(nextDocNo(f.db(), kGJ, next), 2LL);
    }

    void writeNewVoucher() {
        Fixture f;
        std::vector<VoucherLine> lines = twoLines(123450);
        // A line with neither debit nor credit is still stored, as the third line.
        lines.push_back({0, kBank, QStringLiteral("Bank"), QString(), std::nullopt, std::nullopt}); // no amount
        const QDateTime now(QDate(2024, 8, 1), QTime(9, 30, 15));
        // User 3 and the given time become both the adder and the last editor of a new voucher.
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), lines, 3, now);
        QVERIFY(tranNo > 0);

        const auto v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        QVERIFY(v);
        QCOMPARE(v->header.docNo, 1LL);
        QCOMPARE(v->header.tranDate, f.day(10));
        QCOMPARE(v->header.desc, QStringLiteral("Rent for July"));
        QCOMPARE(v->header.trAmount, Money::fromCents(123450));
        // The stored total is the debit total, 123450 cents, and its words are AmountInWords of
        // the double 1234.50 followed by " only."; the second compare pins the exact text.
        QCOMPARE(v->header.wordsAmt, AmountInWords(1234.50) + QStringLiteral(" only."));
        QCOMPARE(v->header.wordsAmt, QStringLiteral("one thousand, two hundred thirty-four and 50/100 only."));
        QCOMPARE(v->header.userAdded, 3);
        QCOMPARE(v->header.userEdited, 3);
        QCOMPARE(v->header.timeAdded, now);
        QCOMPARE(v->header.timeEdited, now);
        QVERIFY(v->header.posted);
        QVERIFY(!v->header.cancel);
        QCOMPARE(v->header.jobId, 0);

        QCOMPARE(v->lines.size(), size_t(3));
        QCOMPARE(v->lines[0].accCode, kCash);
        // A line without its own description takes the header's description when stored.
        QCOMPARE(v->lines[0].desc, QStringLiteral("Rent for July")); // no description of its own
        QCOMPARE(v->lines[0].debit, cents(123450));
        QVERIFY(!v->lines[0].credit);
        QCOMPARE(v->lines[1].desc, QStringLiteral("own text"));
        QCOMPARE(v->lines[1].credit, cents(123450));
        QVERIFY(!v->lines[2].debit && !v->lines[2].credit); // Null stays Null
        // Serials rise in the order the lines were given, and loading returns the lines in that
        // same order.
        QVERIFY(v->lines[0].serial < v->lines[1].serial && v->lines[1].serial < v->lines[2].serial);
    }

    // The stored words carry the exact cents of the debit total, also for totals too large for a double
    // to hold to the cent; two amounts within the grid's 14 characters reach them.
    void wordsOfLargeTotals_data() {
        QTest::addColumn<qint64>("firstCents");
        QTest::addColumn<qint64>("secondCents");
        QTest::addColumn<QString>("ending");
        QTest::newRow("70515512379030 + 0.90") << Q_INT64_C(7051551237903000) << Q_INT64_C(90)
                                               << "three hundred seventy-nine thousand, thirty and 90/100 only.";
        // 70368744177664 is 2 to the 46th; doubles near it are spaced 1/64 apart, so
        // 70368744177664.01 has no exact double, and only exact cents can give 01/100.
        QTest::newRow("70368744177664 + 0.01") << Q_INT64_C(7036874417766400) << Q_INT64_C(1)
                                               << "one hundred seventy-seven thousand, six hundred sixty-four and 01/100 only.";
        // The sum is 99,999,999,999,999.00 + 99,999,999,999.99 = 100,099,999,999,998.99, whose
        // words end in nine hundred ninety-eight and 99/100.
        QTest::newRow("99999999999999 + 99999999999.99")
            << Q_INT64_C(9999999999999900) << Q_INT64_C(9999999999999)
            << "nine hundred ninety-nine thousand, nine hundred ninety-eight and 99/100 only.";
    }
    void wordsOfLargeTotals() {
        QFETCH(qint64, firstCents);
        QFETCH(qint64, secondCents);
        QFETCH(QString, ending);
        Fixture f;
        // The sales credit equals the two debits, so the voucher balances, and the stored total is
        // the debit sum.
        const qint64 tranNo = writeVoucher(
            f.db(), f.header(1),
            {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(firstCents), std::nullopt},
             {0, kBank, QStringLiteral("Bank"), QString(), cents(secondCents), std::nullopt},
             {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(firstCents + secondCents)}},
            1);
        const auto v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        QVERIFY(v);
        QCOMPARE(v->header.trAmount, Money::fromCents(firstCents + secondCents));
        QVERIFY2(v->header.wordsAmt.endsWith(ending), qPrintable(v->header.wordsAmt));
        // The Money overload of AmountInWords must agree with the stored words.
        QCOMPARE(v->header.wordsAmt, AmountInWords(Money::fromCents(firstCents + secondCents)) + QStringLiteral(" only."));
    }

    // An empty line list still stores the header, with a zero total and the words for zero.
    void voucherWithoutLines() {
        Fixture f;
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), {}, 1);
        const auto v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        QVERIFY(v);
        QVERIFY(v->lines.empty());
        QCOMPARE(v->header.trAmount, Money());
        QCOMPARE(v->header.wordsAmt, QStringLiteral("zero and 00/100 only."));
    }

    // A failing line leaves nothing behind: neither the new header nor any line.
    void writeIsOneTransaction() {
        Fixture f;
        // The trigger aborts a line insert for account 20101002. twoLines alone is written without
        // error further down, so the refusal falls on the added bank line, the third in the list.
        f.db().exec(QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON SubTransactions "
                                   "WHEN NEW.AccCode = 20101002 BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        const int headers = f.t.rowCount(QStringLiteral("Transactions"));
        std::vector<VoucherLine> lines = twoLines(500);
        lines.push_back({0, kBank, QStringLiteral("Bank"), QString(), cents(1), std::nullopt});
        // The refusal comes out as data::DbError, and the two counts after it show that no header
        // and no line of this write remain.
        QVERIFY_THROWS_EXCEPTION(data::DbError, writeVoucher(f.db(), f.header(1), lines, 1));
        QCOMPARE(f.t.rowCount(QStringLiteral("Transactions")), headers);
        QCOMPARE(f.t.rowCount(QStringLiteral("SubTransactions")), 0);
        // The transaction is ended, not left open, so later writes do not run inside it.
        QVERIFY(!f.db().inTransaction());

        // The same for a saved voucher: its stored header and lines stay as they were.
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), twoLines(500), 1);
        // Rewriting the saved voucher with a changed description as user 2 fails the same way; its
        // description, editor, line count and total must stay those of the first write.
        VoucherHeader h = f.header(1);
        h.tranNo = tranNo;
        h.desc = QStringLiteral("changed");
        QVERIFY_THROWS_EXCEPTION(data::DbError, writeVoucher(f.db(), h, lines, 2));
        const auto v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        QCOMPARE(v->header.desc, QStringLiteral("Rent for July"));
        QCOMPARE(v->header.userEdited, 1);
        QCOMPARE(v->lines.size(), size_t(2));
        QCOMPARE(v->header.trAmount, Money::fromCents(500));
    }

    // Lines whose debits or credits add up past the largest amount have no total the books can hold: the
    // write is refused before anything is written, a new voucher is not added and a saved one keeps its
    // header and lines.
    void linesPastTheLargestAmountAreNotStored_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("debitsPast");
        QTest::addColumn<bool>("creditsPast");
        QTest::newRow("new voucher, both sides past") << false << true << true;
        QTest::newRow("new voucher, debits past") << false << true << false;
        QTest::newRow("new voucher, credits past") << false << false << true;
        QTest::newRow("saved voucher, both sides past") << true << true << true;
    }
    void linesPastTheLargestAmountAreNotStored() {
        QFETCH(bool, saved);
        QFETCH(bool, debitsPast);
        QFETCH(bool, creditsPast);
        Fixture f;
        std::vector<VoucherLine> lines;
        // debitsPast or creditsPast puts three kBigLine lines on that side instead of one.
        for (int i = 0; i < (debitsPast ? 3 : 1); ++i)
            lines.push_back({0, kCash, QStringLiteral("Cash"), QString(), cents(kBigLine), std::nullopt});
        for (int i = 0; i < (creditsPast ? 3 : 1); ++i)
            lines.push_back({0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(kBigLine)});
        VoucherHeader h = f.header(1);
        // In the saved case a 500-cent voucher is written first and its key reused, with a changed
        // description to show the header is not rewritten.
        if (saved) {
            h.tranNo = writeVoucher(f.db(), f.header(1), twoLines(500), 1);
            h.desc = QStringLiteral("changed");
        }
        const int headers = f.t.rowCount(QStringLiteral("Transactions"));
        const int lineRows = f.t.rowCount(QStringLiteral("SubTransactions"));
        // The refusal leaves no transaction open and no row added or removed; a saved voucher
        // keeps the description, total, editor and two lines of its first write.
        QVERIFY_THROWS_EXCEPTION(VoucherTotalPastLargest, writeVoucher(f.db(), h, lines, 2));
        QVERIFY(!f.db().inTransaction());
        QCOMPARE(f.t.rowCount(QStringLiteral("Transactions")), headers);
        QCOMPARE(f.t.rowCount(QStringLiteral("SubTransactions")), lineRows);
        if (saved) {
            const auto v = loadVoucher(f.db(), h.tranNo, kGJ, f.t.fyid());
            QVERIFY(v);
            QCOMPARE(v->header.desc, QStringLiteral("Rent for July"));
            QCOMPARE(v->header.trAmount, Money::fromCents(500));
            QCOMPARE(v->header.userEdited, 1);
            QCOMPARE(v->lines.size(), size_t(2));
        }
    }

    void duplicateNumberIsRefused() {
        Fixture f;
        // Voucher 3 is written once; a second new voucher with the same kind, year and number must
        // fail.
        const qint64 three = writeVoucher(f.db(), f.header(3), twoLines(100), 1);
        const int headers = f.t.rowCount(QStringLiteral("Transactions"));
        try {
            writeVoucher(f.db(), f.header(3), twoLines(200), 1);
            QFAIL("a second voucher 3 was stored");
        } catch (const DuplicateVoucherNumber& e) {
            // The exception carries the number that clashed, here 3.
            QCOMPARE(e.docNo(), 3LL);
        }
        QCOMPARE(f.t.rowCount(QStringLiteral("Transactions")), headers);
        // Only the two lines of the first voucher 3 exist, so the refused write added none.
        QCOMPARE(f.t.rowCount(QStringLiteral("SubTransactions")), 2);
        QVERIFY(!f.db().inTransaction());

        // The same number in another kind or another year is another voucher.
        QVERIFY(writeVoucher(f.db(), f.header(3, kSale), twoLines(100), 1) > 0);
        const int next = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
        VoucherHeader other = f.header(3);
        other.fyid = next;
        QVERIFY(writeVoucher(f.db(), other, twoLines(100), 1) > 0);

        // A saved voucher keeps its own number, may take a free one, and may not take a used one.
        const qint64 five = writeVoucher(f.db(), f.header(5), twoLines(100), 1);
        VoucherHeader h = f.header(5);
        h.tranNo = five;
        // Rewriting a voucher under its own number is no clash and returns the same tranNo.
        QCOMPARE(writeVoucher(f.db(), h, twoLines(100), 1), five);
        h.docNo = 3;
        // 3 is used by another voucher of the same kind and year, so taking it is refused and the
        // stored number stays 5.
        QVERIFY_THROWS_EXCEPTION(DuplicateVoucherNumber, writeVoucher(f.db(), h, twoLines(100), 1));
        QCOMPARE(loadVoucher(f.db(), five, kGJ, f.t.fyid())->header.docNo, 5LL);
        h.docNo = 9;
        // 9 is free, so the voucher is renumbered in place under the same tranNo, while voucher 3
        // is left untouched.
        QCOMPARE(writeVoucher(f.db(), h, twoLines(100), 1), five);
        QCOMPARE(loadVoucher(f.db(), five, kGJ, f.t.fyid())->header.docNo, 9LL);
        QVERIFY(loadVoucher(f.db(), three, kGJ, f.t.fyid()));
    }

    // docNoInUse looks for the same kind, year and number; a fifth argument names a voucher to
    // leave out, so a voucher's own number does not count against it.
    void docNoInUseByKindYearAndVoucher() {
        Fixture f;
        const qint64 five = f.addNumbered(kGJ, 5);
        QVERIFY(docNoInUse(f.db(), kGJ, f.t.fyid(), 5));
        QVERIFY(!docNoInUse(f.db(), kGJ, f.t.fyid(), 5, five)); // its own number
        QVERIFY(!docNoInUse(f.db(), kGJ, f.t.fyid(), 6));
        QVERIFY(!docNoInUse(f.db(), kSale, f.t.fyid(), 5));
        QVERIFY(!docNoInUse(f.db(), kGJ, f.t.fyid() + 1, 5));
        // Ten digits fit.
        QVERIFY(writeVoucher(f.db(), f.header(9999999999LL), {}, 1) > 0);
        QVERIFY(docNoInUse(f.db(), kGJ, f.t.fyid(), 9999999999LL));
    }

    // Saving a saved voucher: stored lines are updated in place, removed ones deleted, new ones added;
    // who added the voucher and when stays.
    void updateKeepsCreatorAndDiffsLines() {
        Fixture f;
        const QDateTime first(QDate(2024, 8, 1), QTime(9, 0, 0));
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), twoLines(1000), 2, first);
        auto v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        // Keys of the first line, which is kept, and the second, which is dropped below.
        const qint64 keptSerial = v->lines[0].serial;
        const qint64 removedSerial = v->lines[1].serial;

        std::vector<VoucherLine> lines = v->lines;
        // The cash debit grows to 2500, the sales line is dropped and a new 2500 bank credit is
        // added, so the voucher still balances.
        lines[0].debit = cents(2500);
        lines.erase(lines.begin() + 1);
        lines.push_back({0, kBank, QStringLiteral("Bank"), QStringLiteral("new"), std::nullopt, cents(2500)});
        VoucherHeader h = v->header;
        h.cancel = true;
        h.posted = false;
        h.jobId = 4;
        const QDateTime later(QDate(2024, 8, 2), QTime(10, 0, 0));
        // User 3 rewrites the voucher at a later time, and the same tranNo comes back.
        QCOMPARE(writeVoucher(f.db(), h, lines, 3, later), tranNo);

        v = loadVoucher(f.db(), tranNo, kGJ, f.t.fyid());
        // The adder and add time stay from the first write, while the editor and edit time take
        // the new values; the flags and job id follow the new header.
        QCOMPARE(v->header.userAdded, 2);
        QCOMPARE(v->header.timeAdded, first);
        QCOMPARE(v->header.userEdited, 3);
        QCOMPARE(v->header.timeEdited, later);
        QVERIFY(v->header.cancel);
        QVERIFY(!v->header.posted);
        QCOMPARE(v->header.jobId, 4);
        QCOMPARE(v->header.trAmount, Money::fromCents(2500));
        QCOMPARE(v->lines.size(), size_t(2));
        // The kept line still has its serial, so it was updated rather than deleted and added
        // again, and the dropped line's serial is gone from the table.
        QCOMPARE(v->lines[0].serial, keptSerial);
        QCOMPARE(v->lines[0].debit, cents(2500));
        QCOMPARE(v->lines[1].accCode, kBank);
        QCOMPARE(v->lines[1].desc, QStringLiteral("new"));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE Serial = ?1"), {removedSerial}).toInt(), 0);
    }

    // The lines the voucher window keeps of a save it cannot read back are those the books then hold, in
    // their order, whatever order the grid had them in; written again, they are stored once.
    void linesAsStoredAreTheStoredLines() {
        Fixture f;
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), twoLines(1000), 1);
        const std::vector<VoucherLine> loaded = loadLines(f.db(), tranNo);
        QCOMPARE(loaded.size(), size_t(2));
        // A new line above the stored ones, the stored ones swapped, a row without an account, and a new line
        // without a description.
        const std::vector<VoucherLine> grid = {
            {0, kBank, QStringLiteral("Bank"), QString(), cents(500), std::nullopt},
            loaded[1],
            {0, 0, QString(), QString(), std::nullopt, std::nullopt},
            loaded[0],
            {0, kSales, QStringLiteral("Sales"), QStringLiteral("new"), std::nullopt, cents(500)},
        };
        // The grid is written with a changed header description, which the new bank line, having
        // no description, takes when stored.
        VoucherHeader h = f.header(1);
        h.tranNo = tranNo;
        h.desc = QStringLiteral("Changed");
        writeVoucher(f.db(), h, grid, 1);

        // linesAsStored rebuilds from the grid and the header's description the lines the books
        // now hold, in their order: the loaded first line leads even though the grid had it
        // fourth, and the new bank line comes third with the header's description.
        const std::vector<VoucherLine> kept = linesAsStored(grid, h.desc);
        const auto sameAsStored = [&](const std::vector<VoucherLine>& stored) {
            if (kept.size() != stored.size())
                return false;
            for (std::size_t i = 0; i < kept.size(); ++i) {
                VoucherLine k = kept[i];
                if (k.serial == 0) // a new line: its key is the books' own
                    k.serial = stored[i].serial;
                if (!(k == stored[i]))
                    return false;
            }
            return true;
        };
        QVERIFY(sameAsStored(loadLines(f.db(), tranNo)));
        QCOMPARE(kept[0].serial, loaded[0].serial);
        QCOMPARE(kept[2].accCode, kBank);
        QCOMPARE(kept[2].desc, QStringLiteral("Changed"));

        // Writing the kept lines back must match the stored lines again, with no line stored
        // twice.
        writeVoucher(f.db(), h, kept, 1);
        QVERIFY(sameAsStored(loadLines(f.db(), tranNo)));
    }

    // A voucher deleted after it was loaded cannot be rewritten by its old key: VoucherMissing is
    // thrown and no line of the write is stored.
    void writingADeletedVoucher() {
        Fixture f;
        const qint64 tranNo = writeVoucher(f.db(), f.header(1), twoLines(100), 1);
        QVERIFY(deleteVoucher(f.db(), tranNo));
        VoucherHeader h = f.header(1);
        h.tranNo = tranNo;
        QVERIFY_THROWS_EXCEPTION(VoucherMissing, writeVoucher(f.db(), h, twoLines(100), 1));
        QCOMPARE(f.t.rowCount(QStringLiteral("SubTransactions")), 0);
    }

    void deleteRemovesLines() {
        Fixture f;
        const qint64 keep = writeVoucher(f.db(), f.header(1), twoLines(100), 1);
        const qint64 gone = writeVoucher(f.db(), f.header(2), twoLines(300), 1);
        QVERIFY(deleteVoucher(f.db(), gone));
        QVERIFY(!loadVoucher(f.db(), gone, kGJ, f.t.fyid()));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {gone}).toInt(), 0);
        QCOMPARE(loadLines(f.db(), keep).size(), size_t(2));
        // Deleting a voucher that is already gone reports false.
        QVERIFY(!deleteVoucher(f.db(), gone));
    }

    // loadVoucher finds a voucher only under its own kind and year; a wrong kind, a wrong year or
    // an unknown key gives nothing.
    void loadIsLimitedToKindAndYear() {
        Fixture f;
        const qint64 sale = f.addNumbered(kSale, 1);
        QVERIFY(loadVoucher(f.db(), sale, kSale, f.t.fyid()));
        QVERIFY(!loadVoucher(f.db(), sale, kGJ, f.t.fyid()));
        QVERIFY(!loadVoucher(f.db(), sale, kSale, f.t.fyid() + 1));
        QVERIFY(!loadVoucher(f.db(), 987654, kSale, f.t.fyid()));
    }

    // Browsing follows voucher numbers, not the order the vouchers were saved in.
    void browsing() {
        Fixture f;
        const int fy = f.t.fyid();
        // With no vouchers every browse call gives nothing.
        QVERIFY(!lastVoucher(f.db(), kGJ, fy));
        QVERIFY(!previousVoucher(f.db(), kGJ, fy, std::nullopt));
        QVERIFY(!nextVoucher(f.db(), kGJ, fy, 1));
        QVERIFY(!hasVouchers(f.db(), kGJ, fy));

        QMap<qint64, qint64> tranNo;
        // Saved out of number order, so browsing in save order would give a different sequence.
        for (qint64 n : {4, 1, 7, 2, 3, 6, 5})
            tranNo[n] = f.addNumbered(kGJ, n);
        // A sale and next year's voucher 60 must never be reached by browsing this kind and year.
        f.addNumbered(kSale, 50);
        f.addNumbered(kGJ, 60, f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1)));
        auto ref = [&](qint64 n) { return std::optional<VoucherRef>(VoucherRef{tranNo[n], n}); };

        QVERIFY(hasVouchers(f.db(), kGJ, fy));
        QCOMPARE(lastVoucher(f.db(), kGJ, fy), ref(7));
        QCOMPARE(previousVoucher(f.db(), kGJ, fy, std::nullopt), ref(7)); // from a new voucher
        QCOMPARE(previousVoucher(f.db(), kGJ, fy, 7), ref(6));
        QCOMPARE(previousVoucher(f.db(), kGJ, fy, 1), ref(1)); // the first reloads itself
        QCOMPARE(nextVoucher(f.db(), kGJ, fy, 3), ref(4));
        QCOMPARE(nextVoucher(f.db(), kGJ, fy, 7), ref(7)); // the last reloads itself
        // A shown voucher deleted meanwhile still has neighbours.
        QVERIFY(deleteVoucher(f.db(), tranNo[4]));
        // With 4 deleted, its neighbours are still looked up by number: 3 below and 5 above.
        QCOMPARE(previousVoucher(f.db(), kGJ, fy, 4), ref(3));
        QCOMPARE(nextVoucher(f.db(), kGJ, fy, 4), ref(5));
        QVERIFY(deleteVoucher(f.db(), tranNo[1]));
        // With 1 gone nothing lies below 1, so previous returns the lowest remaining number, 2,
        // just as the first voucher reloads itself.
        QCOMPARE(previousVoucher(f.db(), kGJ, fy, 1), ref(2));
    }

    void totalsOfLines() {
        std::vector<VoucherLine> lines = twoLines(1050);
        // Debits add as given, so 1050 plus -50 makes 1000, and a line with neither amount adds
        // nothing.
        lines.push_back({0, kBank, {}, {}, cents(-50), std::nullopt});
        lines.push_back({0, kBank, {}, {}, std::nullopt, std::nullopt});
        QCOMPARE(debitTotal(lines), Money::fromCents(1000));
        QCOMPARE(creditTotal(lines), Money::fromCents(1050));
        // Past the largest amount the totals stay exact.
        const qint64 max = std::numeric_limits<qint64>::max();
        // Two debits of qint64's largest cents exceed what fits, yet the total stays exact: taking
        // one line away gives the other back, and the credit side's single line equals
        // Money::largest().
        lines = twoLines(max);
        lines.push_back({0, kBank, {}, {}, cents(max), std::nullopt});
        QVERIFY(!debitTotal(lines).fits());
        QCOMPARE(debitTotal(lines) - Money::fromCents(max), Money::fromCents(max));
        QCOMPARE(creditTotal(lines), Money::largest());
    }
};

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestVoucherStore)
#include "tst_voucherstore.moc"
