// The widget-free side of the opening balances: the year's voucher, the rows the grid makes room for,
// saving the lines, the line search, the closing balances of another year and their import, and the
// report's groups.
#include "TestBook.h"
#include "TestDb.h"
#include "XlsxReadBack.h"
#include "accounts/LineGridModel.h"
#include "admin/YearStore.h"
#include "export/SheetDescription.h"
#include "export/WorkbookWriter.h"
#include "openings/ClosingBalanceImport.h"
#include "openings/LineSearch.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesQuery.h"
#include "openings/OpeningBalancesSheet.h"
#include "vouchers/VoucherStore.h"

#include <QTemporaryDir>
#include <QTest>

using data::Money;
using namespace openings;
using namespace testbook;

namespace {

constexpr int kOpening = 11;
constexpr int kCashPayment = 27;

// Accounts of both statements: two assets, a capital account, a creditor, sales and rent.
constexpr qint64 kCapital = 30101001;
constexpr qint64 kCreditor = 45101001;
// Balance-sheet accounts whose lines the year's closing balances never see.
constexpr qint64 kCancelledOnly = 20101003;
constexpr qint64 kNextYearOnly = 45101002;

std::optional<Money> none() {
    return std::nullopt;
}

accounts::GridLine line(qint64 code, const QString& name, std::optional<Money> debit,
                        std::optional<Money> credit, qint64 serial = 0, const QString& desc = {}) {
    return {serial, code, name, desc, debit, credit};
}

struct Book {
    TestDb t;
    qint64 openingVoucher = 0;
    Book() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kCapital, QStringLiteral("Capital"), 30);
        t.addAccountWithParents(kCreditor, QStringLiteral("Creditors"), 36);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
        openingVoucher = openingVoucherOf(t.db(), t.fyid());
    }
    int lines(qint64 tranNo) const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {tranNo})
            .toInt();
    }
    // A year after the fixture's, with its own opening-balance voucher.
    int nextYear() { return t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30)); }
};

} // namespace

class TestOpeningBalanceStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The year's voucher is found; a year that lost it gets one with the values the years window writes.
    void openingVoucherOfTheYear() {
        Book b;
        QVERIFY(b.openingVoucher > 0);
        QCOMPARE(ensureOpeningVoucher(b.t.db(), b.t.fyid(), b.t.yearStart(), 1), b.openingVoucher);
        QCOMPARE(b.t.rowCount("Transactions"), 1);

        b.t.db().run(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?1"), {b.openingVoucher});
        QCOMPARE(openingVoucherOf(b.t.db(), b.t.fyid()), qint64(0));
        const qint64 made = ensureOpeningVoucher(b.t.db(), b.t.fyid(), b.t.yearStart(), 1);
        QVERIFY(made > 0);
        data::Statement st =
            b.t.db().prepare(QStringLiteral("SELECT TranType, DocNo, TranDate, \"Desc\", TrAmount, Posted, "
                                            "Cancel FROM Transactions WHERE TranNo = ?1"));
        st.bind(1, made);
        QVERIFY(st.next());
        QCOMPARE(st.intAt(0), kOpening);
        QCOMPARE(st.intAt(1), 1);
        QCOMPARE(st.dateAt(2), QDate(2024, 6, 30));
        QCOMPARE(st.textAt(3), QStringLiteral("Opening Balance"));
        QCOMPARE(st.intAt(4), 0);
        QVERIFY(st.boolAt(5));
        QVERIFY(!st.boolAt(6));
        QCOMPARE(openingVoucherOf(b.t.db(), b.t.fyid()), made);
    }

    // NoofAcc counts the accounts whose main type exists; the grid makes room for them and 500 more.
    void accountCountAndRows() {
        Book b;
        QCOMPARE(chartAccountCount(b.t.db()), 6);
        b.t.db().run(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) "
                                    "VALUES (99901001, 'Orphan', 999, 99901)"));
        QCOMPARE(chartAccountCount(b.t.db()), 6);
        QCOMPARE(openingRowTarget(120), 620);
        QCOMPARE(openingRowTarget(0), 500);
    }

    // Every kept line is stamped "Balance Brought Forward"; lines without an account are not stored; a
    // stored line taken out of the grid is deleted; Null amounts stay Null.
    void saveStampsAndReplaces() {
        Book b;
        saveOpeningBalances(b.t.db(), b.openingVoucher,
                            {line(kCash, "Cash in hand", cents(150000), none(), 0, "typed by the user"),
                             line(kCapital, "Capital", none(), cents(150000)), line(0, {}, cents(5), none()),
                             line(kBank, "Bank", none(), none())});
        std::vector<accounts::GridLine> stored = loadOpeningLines(b.t.db(), b.openingVoucher);
        QCOMPARE(stored.size(), size_t(3));
        for (const accounts::GridLine& l : stored)
            QCOMPARE(l.desc, QStringLiteral("Balance Brought Forward"));
        QCOMPARE(stored[0].debit, cents(150000));
        QCOMPARE(stored[2].accCode, kBank);
        QVERIFY(!stored[2].debit && !stored[2].credit);

        // The bank line is taken out, the cash line changed.
        stored[0].debit = cents(100000);
        stored.erase(stored.begin() + 2);
        saveOpeningBalances(b.t.db(), b.openingVoucher, stored);
        const std::vector<accounts::GridLine> again = loadOpeningLines(b.t.db(), b.openingVoucher);
        QCOMPARE(again.size(), size_t(2));
        QCOMPARE(again[0].serial, stored[0].serial);
        QCOMPARE(again[0].debit, cents(100000));

        // Only blank rows: nothing is written, the stored lines go.
        saveOpeningBalances(b.t.db(), b.openingVoucher, {});
        QCOMPARE(b.lines(b.openingVoucher), 0);
    }

    // A save that fails half way stores nothing.
    void saveIsAllOrNothing() {
        Book b;
        saveOpeningBalances(b.t.db(), b.openingVoucher, {line(kCash, "Cash in hand", cents(100), none())});
        b.t.db().exec(
            QStringLiteral("CREATE TRIGGER refuse_rent BEFORE INSERT ON SubTransactions "
                           "WHEN NEW.AccCode = 75101001 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        std::vector<accounts::GridLine> lines = loadOpeningLines(b.t.db(), b.openingVoucher);
        lines[0].debit = cents(999);
        lines.push_back(line(kBank, "Bank", cents(5), none()));
        lines.push_back(line(kRent, "Rent", cents(7), none()));
        QVERIFY_THROWS_EXCEPTION(data::DbError, saveOpeningBalances(b.t.db(), b.openingVoucher, lines));
        const std::vector<accounts::GridLine> stored = loadOpeningLines(b.t.db(), b.openingVoucher);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].debit, cents(100));
    }

    // The year's transactions cleared since the window read its voucher: the voucher is gone, and a save of
    // the lines or an import into it stores nothing and says why, the lines' reference to their voucher
    // never reached. The year's new voucher stays empty.
    void writesIntoAClearedVoucher_data() {
        QTest::addColumn<bool>("import");
        QTest::newRow("save") << false;
        QTest::newRow("import") << true;
    }
    void writesIntoAClearedVoucher() {
        QFETCH(bool, import);
        Book b;
        const int other = b.nextYear();
        b.t.addVoucher(kCashPayment, 1, QDate(2025, 8, 1), {{kRent, 700, {}}, {kCash, {}, 700}}, true, false,
                       other);
        saveOpeningBalances(b.t.db(), b.openingVoucher, {line(kCash, "Cash in hand", cents(100), none())});
        std::vector<accounts::GridLine> lines = loadOpeningLines(b.t.db(), b.openingVoucher);
        lines[0].debit = cents(700);
        lines.push_back(line(kBank, "Bank", none(), cents(700)));
        const int otherYearLines = b.t.rowCount(QStringLiteral("SubTransactions")) - 1;
        admin::YearStore(b.t.db()).clearYear(b.t.fyid(), b.t.yearStart(), 1);
        if (import)
            QVERIFY_THROWS_EXCEPTION(vouchers::VoucherMissing,
                                     importClosingBalances(b.t.db(), other, b.openingVoucher));
        else
            QVERIFY_THROWS_EXCEPTION(vouchers::VoucherMissing,
                                     saveOpeningBalances(b.t.db(), b.openingVoucher, lines));
        QCOMPARE(b.t.rowCount(QStringLiteral("SubTransactions")), otherYearLines);
        QVERIFY(!b.t.db().inTransaction());
    }

    // "Search Account" and "Find Next": contains, either case, the text as typed; blank rows never match.
    void lineSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        QTest::newRow("first line") << "Cash" << 0 << 0;
        QTest::newRow("after the first") << "Cash" << 1 << 4;
        QTest::newRow("after the last match") << "Cash" << 5 << -1;
        QTest::newRow("either case") << "cASH aT" << 0 << 4;
        QTest::newRow("quote") << "Director's" << 0 << 1;
        QTest::newRow("percent is a character") << "5%" << 0 << 2;
        QTest::newRow("percent does not match anything") << "C%h" << 0 << -1;
        QTest::newRow("underscore is a character") << "Petty_" << 0 << 3;
        QTest::newRow("underscore matches no other") << "Cash_in" << 0 << -1;
        QTest::newRow("star is a character") << "Cash*" << 0 << -1;
        QTest::newRow("no such name") << "Rent" << 0 << -1;
        QTest::newRow("start past the rows") << "Cash" << 900 << -1;
    }
    void lineSearch() {
        QFETCH(QString, typed);
        QFETCH(int, from);
        accounts::LineGridModel model(accounts::LineGridConfig::openingBalances(2));
        model.setLines({line(kCash, "Cash in hand", {}, {}), line(kCapital, "Director's Loan", {}, {}),
                        line(kCreditor, "5% Debentures", {}, {}), line(kBank, "Petty_Float", {}, {}),
                        line(kBank, "Cash at Bank", {}, {})});
        QCOMPARE(model.rowCount(), 502);
        QTEST(findLineRow(model, typed, from), "found");
    }

    // The import's year checks, in order.
    void importYearChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("message");
        QTest::newRow("another year") << "2025-26" << int(ImportYearCheck::Passed) << "";
        QTest::newRow("the logged-in year")
            << "2024-25" << int(ImportYearCheck::SameYear)
            << "Opening balances cannot be imported to the same financial year.";
        QTest::newRow("empty") << "" << int(ImportYearCheck::NotAYear) << "Select correct financial year.";
        QTest::newRow("not listed") << "2030-31" << int(ImportYearCheck::NotAYear)
                                    << "Select correct financial year.";
        QTest::newRow("part of a year")
            << "2025" << int(ImportYearCheck::NotAYear) << "Select correct financial year.";
    }
    void importYearChecks() {
        QFETCH(QString, typed);
        QFETCH(int, check);
        Book b;
        b.nextYear();
        const std::vector<YearChoice> years = importYears(b.t.db());
        QCOMPARE(years.size(), size_t(2));
        QCOMPARE(years[0].abbreviation, QStringLiteral("2024-25"));
        const ImportYearCheck c = checkImportYear(years, typed, b.t.fyid());
        QCOMPARE(int(c), check);
        QTEST(importYearMessage(c), "message");
    }

    // What a closing balance counts, one account at a time.
    void closingBalance_data() {
        QTest::addColumn<qint64>("account");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<qint64>("debit");  // -1: empty
        QTest::addColumn<qint64>("credit"); // -1: empty
        QTest::newRow("debits 1200, credits 200") << kCash << true << qint64(100000) << qint64(-1);
        QTest::newRow("debits 200, credits 1200") << kCreditor << true << qint64(-1) << qint64(100000);
        QTest::newRow("nets to zero") << kBank << true << qint64(0) << qint64(-1);
        QTest::newRow("opening balance and unposted count, cancelled does not")
            << kCapital << true << qint64(-1) << qint64(350000);
        QTest::newRow("income statement") << kSales << false << qint64(0) << qint64(0);
        QTest::newRow("expense") << kRent << false << qint64(0) << qint64(0);
        QTest::newRow("lines on a cancelled voucher only") << kCancelledOnly << false << qint64(0) << qint64(0);
        QTest::newRow("lines of another year only") << kNextYearOnly << false << qint64(0) << qint64(0);
    }
    void closingBalance() {
        QFETCH(qint64, account);
        QFETCH(bool, listed);
        QFETCH(qint64, debit);
        QFETCH(qint64, credit);
        Book b;
        b.t.addAccountWithParents(kCancelledOnly, QStringLiteral("Cheques returned"), 20);
        b.t.addAccountWithParents(kNextYearOnly, QStringLiteral("Loan"), 36);
        const QDate d(2024, 9, 1);
        // Cash: 1200 in, 200 out. Creditors: 200 paid, 1200 owed. Bank: 500 in, 500 out.
        b.t.addVoucher(kGJ, 1, d, {{kCash, 120000, std::nullopt}, {kSales, std::nullopt, 120000}});
        b.t.addVoucher(kCashPayment, 1, d, {{kRent, 20000, std::nullopt}, {kCash, std::nullopt, 20000}});
        b.t.addVoucher(kGJ, 2, d, {{kCreditor, 20000, std::nullopt}, {kRent, std::nullopt, 20000}});
        b.t.addVoucher(kGJ, 3, d, {{kRent, 120000, std::nullopt}, {kCreditor, std::nullopt, 120000}});
        b.t.addVoucher(kGJ, 4, d, {{kBank, 50000, std::nullopt}, {kBank, std::nullopt, 50000}});
        // Capital: 3000 brought forward, 500 more unposted, 9000 on a cancelled voucher.
        saveOpeningBalances(b.t.db(), b.openingVoucher, {line(kCapital, "Capital", none(), cents(300000))});
        b.t.addVoucher(kGJ, 5, d, {{kCapital, std::nullopt, 50000}, {kRent, 50000, std::nullopt}}, false);
        b.t.addVoucher(kGJ, 6, d, {{kCapital, std::nullopt, 900000}, {kRent, 900000, std::nullopt}}, true,
                       true);
        b.t.addVoucher(kGJ, 7, d, {{kCancelledOnly, 4000, std::nullopt}, {kRent, std::nullopt, 4000}}, false,
                       true);
        // Lines of another year do not count.
        const int next = b.nextYear();
        b.t.addVoucher(kGJ, 1, QDate(2025, 8, 1), {{kCash, 777, std::nullopt}, {kCapital, std::nullopt, 777}},
                       true, false, next);
        b.t.addVoucher(kGJ, 2, QDate(2025, 8, 1),
                       {{kCash, 888, std::nullopt}, {kNextYearOnly, std::nullopt, 888}}, true, false, next);

        const std::vector<ClosingBalance> all = closingBalances(b.t.db(), b.t.fyid());
        QCOMPARE(all.size(), size_t(4));
        QVERIFY(
            std::is_sorted(all.begin(), all.end(), [](auto& x, auto& y) { return x.accCode < y.accCode; }));
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const ClosingBalance& c) { return c.accCode == account; });
        QCOMPARE(it != all.end(), listed);
        if (!listed)
            return;
        QCOMPARE(it->debit, debit < 0 ? none() : cents(debit));
        QCOMPARE(it->credit, credit < 0 ? none() : cents(credit));
    }

    // The import adds the balances after the lines already there, with the account's current name, an
    // empty description and status and a balance of 0; importing again adds them again.
    void importAddsAndTwiceDoubles() {
        Book b;
        const QDate d(2024, 9, 1);
        b.t.addVoucher(kGJ, 1, d, {{kCash, 120000, std::nullopt}, {kCapital, std::nullopt, 120000}});
        const int next = b.nextYear();
        const qint64 target = openingVoucherOf(b.t.db(), next);
        saveOpeningBalances(b.t.db(), target, {line(kBank, "Bank", cents(500), none())});
        b.t.db().run(
            QStringLiteral("UPDATE AccLevel3 SET AccName = 'Cash in hand (main)' WHERE AccCode = ?1"),
            {kCash});

        // The lines returned are the lines stored, keys and all: a window shows them without reading them.
        const std::vector<accounts::GridLine> written = importClosingBalances(b.t.db(), b.t.fyid(), target);
        const std::vector<accounts::GridLine> stored = loadOpeningLines(b.t.db(), target);
        QCOMPARE(written, std::vector<accounts::GridLine>(stored.begin() + 1, stored.end()));
        data::Statement st = b.t.db().prepare(QStringLiteral(
            "SELECT AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status FROM SubTransactions "
            "WHERE TranNo = ?1 ORDER BY Serial"));
        st.bind(1, target);
        QVERIFY(st.next());
        QCOMPARE(st.int64At(0), kBank); // the line entered before stays first
        QVERIFY(st.next());
        QCOMPARE(st.int64At(0), kCash);
        QCOMPARE(st.textAt(1), QStringLiteral("Cash in hand (main)"));
        QVERIFY(!st.isNull(2) && st.textAt(2).isEmpty());
        QCOMPARE(st.optMoneyAt(3), cents(120000));
        QVERIFY(st.isNull(4));
        QCOMPARE(st.int64At(5), qint64(0));
        QVERIFY(!st.isNull(6) && st.textAt(6).isEmpty());
        QVERIFY(st.next());
        QCOMPARE(st.int64At(0), kCapital);
        QVERIFY(st.isNull(3));
        QCOMPARE(st.optMoneyAt(4), cents(120000));
        QVERIFY(!st.next());

        QCOMPARE(importClosingBalances(b.t.db(), b.t.fyid(), target).size(), std::size_t(2));
        QCOMPARE(b.lines(target), 5);
        const Money debits = Money::fromCents(
            b.t.db()
                .scalar(QStringLiteral("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = ?1"), {target})
                .toLongLong());
        QCOMPARE(debits, Money::fromCents(500 + 2 * 120000));
    }

    // A year without balance-sheet lines adds nothing.
    void importOfAnEmptyYear() {
        Book b;
        b.t.addVoucher(kGJ, 1, QDate(2024, 9, 1),
                       {{kRent, 1000, std::nullopt}, {kSales, std::nullopt, 1000}});
        const int next = b.nextYear();
        QVERIFY(importClosingBalances(b.t.db(), b.t.fyid(), openingVoucherOf(b.t.db(), next)).empty());
        QCOMPARE(b.lines(openingVoucherOf(b.t.db(), next)), 0);
    }

    // When one line cannot be written, none is: the voucher keeps exactly what it had.
    void importIsAllOrNothing() {
        Book b;
        const QDate d(2024, 9, 1);
        b.t.addVoucher(
            kGJ, 1, d,
            {{kCash, 1000, std::nullopt}, {kBank, 2000, std::nullopt}, {kCapital, std::nullopt, 3000}});
        const int next = b.nextYear();
        const qint64 target = openingVoucherOf(b.t.db(), next);
        saveOpeningBalances(b.t.db(), target, {line(kCreditor, "Creditors", none(), cents(40))});
        // The second of the three imported lines (the bank's, in code order) is refused.
        b.t.db().exec(
            QStringLiteral("CREATE TRIGGER refuse_bank BEFORE INSERT ON SubTransactions "
                           "WHEN NEW.AccCode = 20101002 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const int before = b.t.rowCount("SubTransactions");
        QVERIFY_THROWS_EXCEPTION(data::DbError, importClosingBalances(b.t.db(), b.t.fyid(), target));
        QCOMPARE(b.t.rowCount("SubTransactions"), before);
        QCOMPARE(b.lines(target), 1);
        QVERIFY(!b.t.db().inTransaction());
    }

    // A closing balance past the largest amount the books hold cannot become an opening balance: the import
    // names the account, says nothing was imported, and writes nothing; balances up to the largest go through.
    void balancePastTheLargestIsNotImported_data() {
        QTest::addColumn<int>("bigLines"); // lines of 44,444,444,444,444,444.44 on each side
        QTest::addColumn<bool>("imported");
        QTest::newRow("two lines fit") << 2 << true;
        QTest::newRow("three lines pass the largest") << 3 << false;
    }
    void balancePastTheLargestIsNotImported() {
        QFETCH(int, bigLines);
        QFETCH(bool, imported);
        constexpr qint64 big = 4'444'444'444'444'444'444LL;
        Book b;
        const QDate d(2024, 9, 1);
        for (int i = 0; i < bigLines; ++i)
            b.t.addVoucher(kGJ, i + 1, d, {{kCash, big, std::nullopt}, {kCapital, std::nullopt, big}});
        const int next = b.nextYear();
        const qint64 target = openingVoucherOf(b.t.db(), next);
        saveOpeningBalances(b.t.db(), target, {line(kCreditor, "Creditors", none(), cents(40))});
        const int before = b.t.rowCount("SubTransactions");
        if (imported) {
            const std::vector<accounts::GridLine> written = importClosingBalances(b.t.db(), b.t.fyid(), target);
            QCOMPARE(written.size(), std::size_t(2));
            QCOMPARE(written[0].debit, cents(big * bigLines));
            QCOMPARE(written[1].credit, cents(big * bigLines));
            return;
        }
        try {
            importClosingBalances(b.t.db(), b.t.fyid(), target);
            QFAIL("a balance past the largest amount was imported");
        } catch (const BalanceTooLarge& tooLarge) {
            QCOMPARE(tooLarge.accCode, kCash); // the first in code order
            QCOMPARE(balanceTooLargeMessage(tooLarge),
                     QStringLiteral("The closing balance of account 20101001 (Cash in hand) in the chosen year is "
                                    "larger than the largest amount the books hold, 92,233,720,368,547,758.07, so "
                                    "it cannot be an opening balance. Nothing was imported: the opening balances "
                                    "are as they were. Correct the vouchers of that account in the chosen year, "
                                    "then import again."));
        }
        QCOMPARE(b.t.rowCount("SubTransactions"), before);
        QCOMPARE(b.lines(target), 1);
        QVERIFY(!b.t.db().inTransaction());
    }

    // The opening balances layout past the 32,767 rows a 16-bit row number held: every line is written and
    // the totals stand two rows under the last one.
    void exportPastTheOldRowLimit() {
        std::vector<accounts::GridLine> lines;
        const int count = 33000;
        for (int i = 0; i < count; ++i)
            lines.push_back(line(kCash, "Cash", i % 2 ? none() : cents(100), i % 2 ? cents(100) : none()));
        exporting::SheetDescription sheet;
        describeOpeningBalances(sheet, lines, QDate(2024, 7, 1));
        QTemporaryDir dir;
        const QString path = dir.filePath("long.xlsx");
        QCOMPARE(exporting::writeWorkbook(sheet, path), QString());
        const ReadSheet read = readXlsx(path);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.maxRow, count + 6);
        QCOMPARE(read.value(QStringLiteral("D%1").arg(count + 4)).toDouble(), 1.0);
        QCOMPARE(read.value(QStringLiteral("C%1").arg(count + 6)).toDouble(), 16500.0);
        QCOMPARE(read.value(QStringLiteral("D%1").arg(count + 6)).toDouble(), 16500.0);
        QVERIFY(read.cells[QStringLiteral("C%1").arg(count + 6)].bold);
    }

    // The report's groups: main types and sub types with their sums, balance and side.
    void reportGroups_data() {
        QTest::addColumn<qint64>("debitCents");  // -1: the lines carry no debit
        QTest::addColumn<qint64>("creditCents"); // -1: no credit
        QTest::addColumn<QString>("bal");
        QTest::addColumn<QString>("status");
        QTest::newRow("more credit") << qint64(50000) << qint64(80000) << "300.00"
                                     << "Credit";
        QTest::newRow("more debit") << qint64(80000) << qint64(50000) << "300.00"
                                    << "Debit";
        QTest::newRow("equal") << qint64(50000) << qint64(50000) << "0.00"
                               << "Debit";
        QTest::newRow("no amounts") << qint64(-1) << qint64(-1) << "0.00"
                                    << "Debit";
    }
    void reportGroups() {
        QFETCH(qint64, debitCents);
        QFETCH(qint64, creditCents);
        Book b;
        // Cash carries the debit, bank the credit; both under main type 201, sub type 20101.
        saveOpeningBalances(b.t.db(), b.openingVoucher,
                            {line(kCash, "Cash in hand", debitCents < 0 ? none() : cents(debitCents), none()),
                             line(kBank, "Bank", none(), creditCents < 0 ? none() : cents(creditCents))});
        const std::vector<ReportMainType> tree =
            openingBalancesReport(b.t.db(), b.t.fyid(), b.openingVoucher);
        QCOMPARE(tree.size(), size_t(1));
        const ReportMainType& m = tree[0];
        QCOMPARE(m.level1Id, qint64(201));
        QCOMPARE(m.type, QStringLiteral("Type 201"));
        QTEST(m.balance.bal.format(data::fmt::Plain), "bal");
        QTEST(m.balance.status, "status");
        QCOMPARE(m.balance.debits.has_value(), debitCents >= 0);
        QCOMPARE(m.subTypes.size(), size_t(1));
        const ReportSubType& s = m.subTypes[0];
        QCOMPARE(s.level2Id, qint64(20101));
        QTEST(s.balance.bal.format(data::fmt::Plain), "bal");
        QTEST(s.balance.status, "status");
        QCOMPARE(s.lines.size(), size_t(2));
        QCOMPARE(s.lines[0].accCode, kCash);
        QCOMPARE(s.lines[1].debit, none());
    }

    // Types, sub types and lines by code; a line whose account lost its sub type is left out of the
    // groups; a year without lines has no groups.
    void reportTreeOrderAndGaps() {
        Book b;
        QVERIFY(openingBalancesReport(b.t.db(), b.t.fyid(), b.openingVoucher).empty());
        b.t.addAccountWithParents(20102001, QStringLiteral("Debtors"), 20);
        b.t.db().run(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) "
                                    "VALUES (20109001, 'No sub type', 201, 20109)"));
        saveOpeningBalances(
            b.t.db(), b.openingVoucher,
            {line(kCapital, "Capital", none(), cents(900)), line(20109001, "No sub type", cents(1), none()),
             line(20102001, "Debtors", cents(400), none()), line(kCash, "Cash in hand", cents(500), none())});
        const std::vector<ReportMainType> tree =
            openingBalancesReport(b.t.db(), b.t.fyid(), b.openingVoucher);
        QCOMPARE(tree.size(), size_t(2));
        QCOMPARE(tree[0].level1Id, qint64(201));
        QCOMPARE(tree[0].balance.drs, Money::fromCents(901)); // the line without sub type counts for its type
        QCOMPARE(tree[0].subTypes.size(), size_t(2));
        QCOMPARE(tree[0].subTypes[0].level2Id, qint64(20101));
        QCOMPARE(tree[0].subTypes[0].lines.size(), size_t(1));
        QCOMPARE(tree[0].subTypes[1].level2Id, qint64(20102));
        QCOMPARE(tree[1].level1Id, qint64(301));
        QCOMPARE(tree[1].balance.status, QStringLiteral("Credit"));
        QCOMPARE(tree[1].subTypes[0].lines[0].accName, QStringLiteral("Capital"));
    }
};

QTEST_GUILESS_MAIN(TestOpeningBalanceStore)
#include "tst_openingbalancestore.moc"
