/*
 * Checks the statement queries against the book that statementbook::fill writes into a shared
 * TestDb once, before the first test. The helpers flatten balanceSheetFigures and
 * incomeStatementFigures into maps of main type to cents, so each data row states its expected
 * figures in one literal. BalanceSheetStore::rebuild is checked both for what it writes to TempBS
 * and for the sides it returns. Tests that change the schema or the data build a TestDb of their
 * own, so the shared book stays as filled. The two statements are cross-checked: the balance
 * sheet's profit row must equal the income statement's net result.
 */
#include "StatementBook.h"
#include "TestDb.h"
#include "data/Database.h"
#include "statements/BalanceSheetStore.h"
#include "statements/IncomeStatementQuery.h"

#include <QTest>
#include <map>

using namespace statements;

namespace {

using Balances = std::map<int, qint64>; // main type -> cents
using Results = std::map<int, qint64>;  // main type -> cents

// Keyed by TypeID, so row order is lost here and is checked separately; a duplicate TypeID would
// keep only its last balance.
Balances balancesOf(const BalanceSheetFigures& f) {
    Balances b;
    for (const BalanceSheetRow& r : f.rows)
        b[r.typeId] = r.balance.clamped().cents();
    return b;
}

// Returns the total in cents of the side whose section has the given FSID, or -1 when no side has
// that FSID.
qint64 sideTotal(const std::vector<BalanceSheetSide>& sides, int fsid) {
    for (const BalanceSheetSide& s : sides)
        if (s.section.fsid == fsid)
            return s.total().clamped().cents();
    return -1;
}

// Walks section, nature and type, so every main type lands in one map whichever section holds it.
Results resultsOf(const IncomeStatementFigures& f) {
    Results r;
    for (const IncomeStatementSection& s : f.sections)
        for (const IncomeStatementNature& n : s.natures)
            for (const IncomeStatementType& t : n.rows)
                r[t.typeId] = t.diff.clamped().cents();
    return r;
}

// The "Upto" choice carries only its upto date; from and to stay invalid.
IncomePeriodChoice upto(const QDate& d) {
    return {IncomePeriod::Upto, d, {}, {}};
}
// The "FromTo" choice carries only its two bounds; upto stays invalid.
IncomePeriodChoice fromTo(const QDate& from, const QDate& to) {
    return {IncomePeriod::FromTo, {}, from, to};
}

} // namespace

// Lets IncomePeriodChoice serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(statements::IncomePeriodChoice)

class TestStatementQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so every test on t reads the same filled book.
    void initTestCase() { statementbook::fill(t); }

    // Every main type of sides 1 and 2 with its balance, side 1 as debits less credits and side 2 as credits
    // less debits, and the period's profit filed first as type 9999 of nature 30. Unposted, cancelled and
    // other years' vouchers never count.
    void balanceSheetFigures_data() {
        QTest::addColumn<QDate>("on"); // invalid: "To date", the whole year
        QTest::addColumn<qint64>("profit");
        QTest::addColumn<Balances>("balances");
        // Both sides come to 201549 cents: side 1 is 40049 + 181500 - 20000, side 2 is 100000 + 0
        // + 40049 + 61500.
        QTest::newRow("to date: vouchers after today count too")
            << QDate() << qint64(61500) << Balances{{101, 40049}, {201, 181500}, {202, -20000}, {301, 100000},
                                                    {401, 0},     {451, 40049},  {9999, 61500}};
        // On 2025-01-15 both sides come to 131500 cents: 151500 - 20000 against 100000 + 31500.
        QTest::newRow("on a day: later vouchers left out")
            << QDate(2025, 1, 15) << qint64(31500)
            << Balances{{101, 0}, {201, 151500}, {202, -20000}, {301, 100000},
                        {401, 0}, {451, 0},      {9999, 31500}};
        // By 2024-07-31 only type 202's -20000 has moved, matched on side 2 by a -20000 profit:
        // 100000 - 20000 on each side.
        QTest::newRow("a loss so far") << QDate(2024, 7, 31) << qint64(-20000)
                                       << Balances{{101, 0}, {201, 100000}, {202, -20000}, {301, 100000},
                                                   {401, 0}, {451, 0},      {9999, -20000}};
        // On 2024-06-30 only the opening 100000 cents of types 201 and 301 count, so the profit is
        // 0.
        QTest::newRow("the day before the year: the opening balances")
            << QDate(2024, 6, 30) << qint64(0)
            << Balances{{101, 0}, {201, 100000}, {202, 0}, {301, 100000}, {401, 0}, {451, 0}, {9999, 0}};
        QTest::newRow("before the opening balances: nothing")
            << QDate(2024, 6, 29) << qint64(0)
            << Balances{{101, 0}, {201, 0}, {202, 0}, {301, 0}, {401, 0}, {451, 0}, {9999, 0}};
    }
    void balanceSheetFigures() {
        QFETCH(QDate, on);
        QFETCH(qint64, profit);
        QFETCH(Balances, balances);
        const BalanceSheetFigures f = statements::balanceSheetFigures(
            t.db(), t.fyid(), on.isValid() ? std::optional<QDate>(on) : std::nullopt);
        QCOMPARE(f.profit, testbook::sumOfCents(profit));
        QCOMPARE(balancesOf(f), balances);
        // The profit row comes first, then the types by TypeID; income-statement types are not rows.
        QCOMPARE(f.rows.front(), (BalanceSheetRow{9999, 30, "Profit / (Loss) For The Period", f.profit}));
        QCOMPARE(f.rows[1].type, QString("Type 101"));
        QCOMPARE(f.rows[1].natureId, 10);
        // Both sides carry the same total: every counted voucher balances and nature 30 is on side 2.
        const std::vector<BalanceSheetSide> sides = BalanceSheetStore(t.db()).rebuild(
            t.fyid(), on.isValid() ? std::optional<QDate>(on) : std::nullopt);
        // A rebuild for the same day as the figures; the equal totals hold for every data row
        // above.
        QCOMPARE(sideTotal(sides, 1), sideTotal(sides, 2));
    }

    // Every main type of the income statement's natures, credits less debits, for the three periods.
    void incomeStatementFigures_data() {
        QTest::addColumn<IncomePeriodChoice>("choice");
        QTest::addColumn<Results>("results");
        QTest::addColumn<qint64>("income");
        QTest::addColumn<qint64>("expenses");
        using R = Results;
        QTest::newRow("to date: the whole year")
            << IncomePeriodChoice{} << R{{501, 80000}, {651, 0}, {751, -20000}, {752, 1500}} << qint64(80000)
            << qint64(-18500);
        // Up to 2025-01-15 the net result is 50000 - 18500 = 31500 cents, the balance sheet's
        // profit on that day.
        QTest::newRow("up to a day") << upto(QDate(2025, 1, 15))
                                     << R{{501, 50000}, {651, 0}, {751, -20000}, {752, 1500}} << qint64(50000)
                                     << qint64(-18500);
        QTest::newRow("up to the day before the year")
            << upto(QDate(2024, 6, 30)) << R{{501, 0}, {651, 0}, {751, 0}, {752, 0}} << qint64(0)
            << qint64(0);
        QTest::newRow("up to an earlier day")
            << upto(QDate(2024, 1, 1)) << R{{501, 0}, {651, 0}, {751, 0}, {752, 0}} << qint64(0) << qint64(0);
        // A single day still counts: the 50000-cent sale of 2024-08-01 falls inside its own
        // bounds.
        QTest::newRow("one day") << fromTo(QDate(2024, 8, 1), QDate(2024, 8, 1))
                                 << R{{501, 50000}, {651, 0}, {751, 0}, {752, 0}} << qint64(50000)
                                 << qint64(0);
        // Type 752 has 1500 cents more credit than debit, so the expense section totals +1500.
        QTest::newRow("a period: an expense type with more credits is positive")
            << fromTo(QDate(2024, 9, 1), QDate(2025, 6, 30))
            << R{{501, 30000}, {651, 0}, {751, 0}, {752, 1500}} << qint64(30000) << qint64(1500);
        QTest::newRow("a period with a loss")
            << fromTo(QDate(2024, 7, 1), QDate(2024, 7, 31)) << R{{501, 0}, {651, 0}, {751, -20000}, {752, 0}}
            << qint64(0) << qint64(-20000);
    }
    void incomeStatementFigures() {
        QFETCH(IncomePeriodChoice, choice);
        QFETCH(Results, results);
        QFETCH(qint64, income);
        QFETCH(qint64, expenses);
        const IncomeStatementFigures f =
            statements::incomeStatementFigures(t.db(), t.fyid(), limitsOf(choice));
        QCOMPARE(resultsOf(f), results);
        // Exactly two sections are expected for every period, even ones without movement.
        QCOMPARE(f.sections.size(), size_t(2));
        QCOMPARE(f.sections[0].section.fsType, QString("Total Income"));
        QCOMPARE(f.sections[0].total(), testbook::sumOfCents(income));
        QCOMPARE(f.sections[1].section.fsType, QString("Total Expenses"));
        QCOMPARE(f.sections[1].total(), testbook::sumOfCents(expenses));
        // With expenses negative when debits dominate, the whole year nets 80000 + (-18500) =
        // 61500 cents, the to-date profit of the balance sheet.
        QCOMPARE(f.net(), testbook::sumOfCents(income + expenses));
        // Every nature of the section is there, also one without main types.
        QStringList natures;
        for (const IncomeStatementSection& s : f.sections)
            for (const IncomeStatementNature& n : s.natures)
                natures << n.nature.title;
        QCOMPARE(natures, QStringList({"Revenue", "Other Income", "Cost of Sales", "Operating Expenses",
                                       "Finance Costs", "Taxation"}));
    }

    // The net result of the income statement up to a day is the balance sheet's profit row as on that day.
    void theNetResultIsTheBalanceSheetsProfit_data() {
        QTest::addColumn<QDate>("day");
        QTest::newRow("whole year") << QDate();
        // Days around the year's opening (the day before and the opening day itself) and days with
        // movement inside the year.
        for (const QDate& d : {QDate(2024, 6, 29), QDate(2024, 6, 30), QDate(2024, 7, 20), QDate(2024, 8, 1),
                               QDate(2025, 1, 15), QDate(2025, 6, 30)})
            QTest::newRow(qPrintable(d.toString(Qt::ISODate))) << d;
    }
    void theNetResultIsTheBalanceSheetsProfit() {
        QFETCH(QDate, day);
        // An invalid day stands for the default choice, "To date", on both statements.
        const IncomePeriodChoice choice = day.isValid() ? upto(day) : IncomePeriodChoice{};
        const MoneySum net = statements::incomeStatementFigures(t.db(), t.fyid(), limitsOf(choice)).net();
        const std::vector<BalanceSheetSide> sides = BalanceSheetStore(t.db()).rebuild(
            t.fyid(), day.isValid() ? std::optional<QDate>(day) : std::nullopt);
        const BalanceSheetNature* capital = nullptr;
        for (const BalanceSheetSide& s : sides)
            for (const BalanceSheetNature& n : s.natures)
                if (n.nature.natureId == 30)
                    capital = &n;
        QVERIFY(capital);
        QCOMPARE(capital->rows.back().typeId, 9999);
        QCOMPARE(capital->rows.back().balance, net);
    }

    // TempBS holds the rows of the last View only, and the report reads exactly them: the sides in FSID
    // order, their natures by NatureID, the rows by TypeID with the profit row last in nature 30.
    void rebuildRewritesTempBS() {
        BalanceSheetStore store(t.db());
        // A whole-year rebuild comes first, so the second rebuild, on 2025-01-15, must replace its
        // rows: 7 means six main types plus the profit row, not 14.
        store.rebuild(t.fyid(), std::nullopt);
        const std::vector<BalanceSheetSide> sides = store.rebuild(t.fyid(), QDate(2025, 1, 15));
        QCOMPARE(t.rowCount("TempBS"), 7);
        // 31500 cents is the profit on 2025-01-15, as in balanceSheetFigures_data.
        QCOMPARE(t.db().scalar("SELECT Balance FROM TempBS WHERE TypeID = 9999").toLongLong(), qint64(31500));
        QCOMPARE(t.db().scalar("SELECT NatureID FROM TempBS WHERE TypeID = 9999").toInt(), 30);
        QCOMPARE(sides.size(), size_t(2));
        QCOMPARE(sides[0].section.fsType, QString("Assets"));
        QCOMPARE(sides[1].section.fsType, QString("Equity and Liabilities"));
        QStringList shape;
        for (const BalanceSheetSide& s : sides)
            for (const BalanceSheetNature& n : s.natures) {
                QStringList rows;
                for (const BalanceSheetRow& r : n.rows)
                    rows << QString::number(r.typeId);
                shape << QString::number(n.nature.natureId) + ":" + rows.join(',');
            }
        // Each entry is NatureID:TypeIDs, in the order the sides list them.
        QCOMPARE(shape, QStringList({"10:101", "20:201,202", "30:301,9999", "33:401", "36:451"}));
        QCOMPARE(store.readTempBS().size(), size_t(2));
        // readTempBS builds the sides from the table alone; side 1 on 2025-01-15 is 151500 - 20000
        // = 131500 cents.
        QCOMPARE(sideTotal(store.readTempBS(), 1), qint64(131500));
    }

    // A write that fails half way leaves the rows of the previous View as they were.
    void aFailedRebuildKeepsThePreviousRows() {
        // A database of its own, so the trigger and the failed write leave the shared book alone.
        TestDb other;
        statementbook::fill(other);
        BalanceSheetStore store(other.db());
        store.rebuild(other.fyid(), std::nullopt);
        // A snapshot of every TypeID:Balance pair from the whole-year rebuild, compared again
        // after the failure.
        const QVariant before =
            other.db().scalar("SELECT group_concat(TypeID || ':' || Balance, ' ') FROM TempBS");
        // Aborts only the insert of type 301's row, so the error is raised from inside the
        // rebuild's write rather than before it starts.
        other.db().exec("CREATE TEMP TRIGGER fail_tempbs BEFORE INSERT ON TempBS WHEN NEW.TypeID = 301 "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.rebuild(other.fyid(), QDate(2024, 8, 1)));
        // The failed rebuild must not leave a transaction open on the connection.
        QVERIFY(!other.db().inTransaction());
        QCOMPARE(other.db().scalar("SELECT group_concat(TypeID || ':' || Balance, ' ') FROM TempBS"), before);
    }

    // The profit row is printed only while nature 30 belongs to a side of the balance sheet.
    void theProfitRowNeedsNature30OnASide() {
        TestDb other;
        statementbook::fill(other);
        // FSID 3 is neither side 1 nor side 2, so nature 30 drops out of the balance sheet.
        other.db().run("UPDATE FSNature SET FSID = 3 WHERE NatureID = 30");
        const std::vector<BalanceSheetSide> sides =
            BalanceSheetStore(other.db()).rebuild(other.fyid(), std::nullopt);
        // The profit row is still written to TempBS once; only the returned sides leave it out.
        QCOMPARE(other.db().scalar("SELECT count(*) FROM TempBS WHERE TypeID = 9999").toInt(), 1);
        for (const BalanceSheetSide& s : sides)
            for (const BalanceSheetNature& n : s.natures) {
                QVERIFY(n.nature.natureId != 30);
                for (const BalanceSheetRow& r : n.rows)
                    QVERIFY(r.typeId != 9999);
            }
    }

    // A year without posted vouchers: every main type with 0 and a profit row of 0.
    void aYearWithoutVouchers() {
        // A fresh book with two accounts and no vouchers at all.
        TestDb empty;
        empty.addAccountWithParents(testbook::kCash, "Cash in hand", 20);
        empty.addAccountWithParents(testbook::kSales, "Sales", 40);
        const BalanceSheetFigures f = statements::balanceSheetFigures(empty.db(), empty.fyid(), std::nullopt);
        QCOMPARE(balancesOf(f), (Balances{{201, 0}, {9999, 0}}));
        // Default limits, the same as an empty period choice.
        const IncomeStatementFigures i = statements::incomeStatementFigures(empty.db(), empty.fyid(), {});
        QCOMPARE(resultsOf(i), (Results{{501, 0}}));
        QCOMPARE(i.net(), Money());
    }

    // Only "For Period &From" with a start after the end is refused; equal days pass.
    void periodRules_data() {
        QTest::addColumn<IncomePeriodChoice>("choice");
        QTest::addColumn<bool>("valid");
        // "To date" ignores its dates: here from 2025-03-01 lies after to 2025-01-15, yet the
        // choice is valid.
        QTest::newRow("to date") << IncomePeriodChoice{IncomePeriod::ToDate, QDate(2024, 9, 1),
                                                       QDate(2025, 3, 1), QDate(2025, 1, 15)}
                                 << true;
        QTest::newRow("up to") << upto(QDate(2024, 9, 5)) << true;
        QTest::newRow("from to") << fromTo(QDate(2024, 7, 1), QDate(2024, 12, 31)) << true;
        QTest::newRow("equal days pass") << fromTo(QDate(2024, 8, 1), QDate(2024, 8, 1)) << true;
        QTest::newRow("start after end") << fromTo(QDate(2024, 8, 2), QDate(2024, 8, 1)) << false;
    }
    void periodRules() {
        QFETCH(IncomePeriodChoice, choice);
        QFETCH(bool, valid);
        QCOMPARE(isValidPeriod(choice), valid);
    }

private:
    TestDb t;
};

QTEST_MAIN(TestStatementQuery)
#include "tst_statementquery.moc"
