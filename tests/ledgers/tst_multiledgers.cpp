/*
 * Tests `updateRunningBalances`, which stores each counted line's running balance and side in
 * `SubTransactions`, and `multiLedgerRows`, which builds the several-ledgers rows per account.
 * `Book` builds one year of vouchers, including lines the ledger rule leaves out. The tests check
 * what the update writes and what it keeps, all-or-nothing behaviour, and balances past the
 * largest amount. They also compare the rows with `computeLedger`, the account ledger window's
 * ledger, and check reading in parts and the account choices. Most tests run
 * `updateRunningBalances` before `multiLedgerRows`, because the rows carry the stored balances;
 * `closingWithoutStoredBalance` shows what happens when they are absent.
 */
#include "TestBook.h"
#include "TestDb.h"
#include "data/Dates.h"
#include "ledgers/LedgerRule.h"
#include "ledgers/MultiLedgerQuery.h"
#include "ledgers/RunningBalances.h"

#include <QTest>

using data::Money;
using namespace ledgers;

namespace {

constexpr qint64 kCash = 20101001;  // returns to exactly 0 in September
constexpr qint64 kBank = 20101002;  // on the credit side; its last line in January has no amount
constexpr qint64 kPetty = 20102001; // another sub type of the same main type
constexpr qint64 kSales = 50101001;
constexpr qint64 kIdle = 50101002; // no line at all
constexpr qint64 kRent = 75101001;

// Wraps cents in an optional so that the brace lists below can mix amounts and `kNull`.
std::optional<qint64> c(qint64 cents) {
    return cents;
}
constexpr std::nullopt_t kNull = std::nullopt;

// A year of vouchers over six accounts, with the lines the ledger rule leaves out (unposted, cancelled, zero,
// Null, another year) and a voucher entered after later-dated ones.
class Book {
public:
    // Cash runs 1,000 (opening) → 1,025 (1 August) → 1,525 → 0 (5 September) → 200 → 100
    // (December) → 94 Debit (February). Bank runs 200 Credit → 100 Debit → 150 Debit. Petty runs
    // 200 Credit → 194 Credit.
    Book() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kBank, "Bank", 20);
        t.addAccountWithParents(kPetty, "Petty cash", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        t.addAccountWithParents(kIdle, "Idle income", 40);
        t.addAccountWithParents(kRent, "Rent", 55);
        fy2 = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        // The opening voucher's lines go in by direct SQL through `addLine`, not `addVoucher`.
        const qint64 ob = t.openingVoucher();
        addLine(ob, kCash, c(100000), c(0));
        addLine(ob, kSales, c(0), c(100000));
        add(31, "2024-08-10", {{kCash, c(50000), kNull, "sale"}, {kSales, kNull, c(50000), "sale"}});
        // The rent equals cash's 1,525.00 balance at that date, bringing cash to exactly 0.
        cashToZero =
            add(27, "2024-09-05", {{kRent, c(152500), kNull, "rent"}, {kCash, kNull, c(152500), "rent"}});
        add(41, "2024-10-01", {{kCash, c(20000), kNull, "transfer"}, {kBank, kNull, c(20000), "transfer"}});
        // Left unposted.
        unposted = add(31, "2024-11-15", {{kCash, c(99900), kNull}, {kSales, kNull, c(99900)}}, false);
        // Posted but cancelled.
        cancelled = add(31, "2024-11-16", {{kCash, c(88800), kNull}, {kSales, kNull, c(88800)}}, true, true);
        add(41, "2024-12-01",
            {{kBank, c(30000), kNull}, {kCash, kNull, c(10000)}, {kPetty, kNull, c(20000)}});
        add(41, "2025-01-10", {{kBank, c(5000), kNull}, {kSales, kNull, c(5000)}});
        // Bank's line has both amounts Null; Sales' line has 0 on both sides. Neither is counted.
        zeroLines = add(41, "2025-01-20", {{kBank, kNull, kNull, "no amount"}, {kSales, c(0), c(0), "zero"}});
        // Entered last, dated before the September payment: it runs in date order.
        add(31, "2024-08-01", {{kCash, c(2500), kNull, "early"}, {kSales, kNull, c(2500), "early"}});
        // Petty has two lines in one voucher, one on each side: −10 + 4 moves its credit balance
        // from 200 to 194.
        add(41, "2025-02-01", {{kPetty, c(1000), kNull}, {kPetty, kNull, c(400)}, {kCash, kNull, c(600)}});
        // Posted in `fy2`, so it is outside the year the tests update.
        otherYear =
            add(31, "2025-08-01", {{kCash, c(7700), kNull}, {kSales, kNull, c(7700)}}, true, false, fy2);
    }

    qint64 add(int kind, const char* date, const std::vector<TestDb::Line>& lines, bool posted = true,
               bool isCancelled = false, int fyid = 0) {
        // Each voucher gets the next document number; `fyid` is passed through as given.
        return t.addVoucher(kind, ++docNo, QDate::fromString(QString::fromLatin1(date), Qt::ISODate), lines,
                            posted, isCancelled, fyid);
    }
    void addLine(qint64 tranNo, qint64 acc, std::optional<qint64> debit, std::optional<qint64> credit) {
        data::Statement ins =
            t.db().prepare("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                           "VALUES (?1, ?2, 'x', 'Opening', ?3, ?4)");
        ins.bind(1, tranNo).bind(2, acc);
        // The ternaries exist only for their side effect, binding SQL NULL when the amount is
        // absent.
        debit ? ins.bind(3, *debit) : ins.bind(3, nullptr);
        credit ? ins.bind(4, *credit) : ins.bind(4, nullptr);
        ins.exec();
    }
    // The stored balance and side of a voucher's line on an account: "0.00 Debit", or "null" when none.
    QString stored(qint64 tranNo, qint64 acc) const {
        data::Statement st =
            t.db().prepare("SELECT Balance, Status FROM SubTransactions WHERE TranNo = ?1 AND AccCode = ?2");
        st.bind(1, tranNo).bind(2, acc);
        if (!st.next())
            return QStringLiteral("missing");
        if (st.isNull(0))
            return QStringLiteral("null");
        return Money::fromCents(st.int64At(0)).format(data::fmt::Grid) + u' ' + st.textAt(1);
    }
    // Every stored value, in line order.
    QStringList allStored() const {
        QStringList out;
        data::Statement st =
            t.db().prepare("SELECT Serial, Balance, Status FROM SubTransactions ORDER BY Serial");
        while (st.next())
            out << QStringLiteral("%1:%2:%3")
                       .arg(st.int64At(0))
                       .arg(st.isNull(1) ? QStringLiteral("null") : st.textAt(1), st.textAt(2));
        return out;
    }

    TestDb t;
    int fy2 = 0;
    qint64 docNo = 0;
    // Voucher numbers of the lines the ledger rule skips, plus the voucher that takes cash to 0.
    qint64 cashToZero = 0, unposted = 0, cancelled = 0, zeroLines = 0, otherYear = 0;
};

// An empty period leaves `periodOn` false and sets both dates to 15 January 2025. Otherwise
// "from..to" is split into ISO dates.
MultiLedgerRequest requestFor(const Book& b, const QString& period, LedgerAccountChoice choice = {}) {
    MultiLedgerRequest r;
    r.fyid = b.t.fyid();
    r.accounts = choice;
    if (period.isEmpty()) {
        r.from = QDate(2025, 1, 15); // the window's From, unused for the lines without a period
        r.to = r.from;
    } else {
        const QStringList p = period.split(QStringLiteral(".."));
        r.periodOn = true;
        r.from = QDate::fromString(p[0], Qt::ISODate);
        r.to = QDate::fromString(p[1], Qt::ISODate);
    }
    return r;
}

QString fmt(const std::optional<Money>& m) {
    // "null" keeps an absent amount apart from 0.00 in comparisons.
    return m ? m->format(data::fmt::Grid) : QStringLiteral("null");
}

QStringList codes(const std::vector<MultiLedgerAccount>& accounts) {
    QStringList out;
    for (const auto& a : accounts)
        out << QString::number(a.accCode);
    return out;
}

} // namespace

class TestMultiLedgers : public QObject {
    Q_OBJECT
private slots:
    // The stored running balances: each account from 0 at its first line of the year, in date and line
    // order, unsigned with its side; exactly 0 reads "Debit".
    void storesRunningBalances() {
        Book b;
        const RunningBalancesResult r = updateRunningBalances(b.t.db(), b.t.fyid());
        QVERIFY(!r.stopped);
        const qint64 ob = b.t.openingVoucher();
        QCOMPARE(b.stored(ob, kCash), QString("1000.00 Debit"));
        QCOMPARE(b.stored(ob, kSales), QString("1000.00 Credit"));
        // 1000 + 25 (dated 1 August but entered last: it runs before the others) + 500 - 1525 = exactly 0.
        QCOMPARE(b.stored(b.cashToZero, kCash), QString("0.00 Debit"));
        QCOMPARE(b.stored(b.cashToZero, kRent), QString("1525.00 Debit"));
        // The lines the update does not count keep what the voucher wrote.
        QCOMPARE(b.stored(b.zeroLines, kBank), QString("0.00 "));
        QCOMPARE(b.stored(b.zeroLines, kSales), QString("0.00 "));
        QCOMPARE(b.stored(b.unposted, kCash), QString("0.00 "));
        QCOMPARE(b.stored(b.cancelled, kCash), QString("0.00 "));
        QCOMPARE(b.stored(b.otherYear, kCash), QString("0.00 "));
        // Lines read: the 2 opening lines and every line with an amount of the posted, uncancelled vouchers.
        QCOMPARE(r.lines, qint64(2 + 2 + 2 + 2 + 3 + 2 + 2 + 3));
        // Every counted line's fresh value differs from what the vouchers wrote, so all 18 are
        // written.
        QCOMPARE(r.written, r.lines);
    }

    void returnsToZeroReadsDebit() {
        TestDb t;
        t.addAccountWithParents(kCash, "Cash", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        const qint64 in =
            t.addVoucher(31, 1, QDate(2024, 8, 1), {{kCash, c(1234), kNull}, {kSales, kNull, c(1234)}});
        const qint64 out =
            t.addVoucher(31, 2, QDate(2024, 8, 2), {{kCash, kNull, c(1234)}, {kSales, c(1234), kNull}});
        const qint64 again =
            t.addVoucher(31, 3, QDate(2024, 8, 3), {{kCash, kNull, c(1)}, {kSales, c(1), kNull}});
        updateRunningBalances(t.db(), t.fyid());
        const auto stored = [&](qint64 tranNo, qint64 acc) {
            data::Statement st = t.db().prepare(
                "SELECT Balance, Status FROM SubTransactions WHERE TranNo = ?1 AND AccCode = ?2");
            st.bind(1, tranNo).bind(2, acc);
            st.next();
            // The raw stored cents, unformatted.
            return QString::number(st.int64At(0)) + u' ' + st.textAt(1);
        };
        QCOMPARE(stored(in, kCash), QString("1234 Debit"));
        // The sale is fully reversed: 1,234 − 1,234 = 0 on cash and on sales, both read "Debit".
        QCOMPARE(stored(out, kCash), QString("0 Debit"));
        QCOMPARE(stored(out, kSales), QString("0 Debit"));
        // Cash goes to −1, stored as 1 Credit; sales goes to +1, stored as 1 Debit.
        QCOMPARE(stored(again, kCash), QString("1 Credit"));
        QCOMPARE(stored(again, kSales), QString("1 Debit"));
    }

    // The voucher kind is not tested by the update: a line of a kind TranType does not know is stored too.
    void kindIsNotTested() {
        TestDb t;
        t.addAccountWithParents(kCash, "Cash", 20);
        // A one-line voucher of kind 99.
        const qint64 v = t.addVoucher(99, 1, QDate(2024, 8, 1), {{kCash, c(500), kNull}});
        updateRunningBalances(t.db(), t.fyid());
        QCOMPARE(t.db()
                     .scalar("SELECT Balance || ' ' || Status FROM SubTransactions WHERE TranNo = ?1", {v})
                     .toString(),
                 QString("500 Debit"));
    }

    // Lines the update does not count keep what they held; a second update writes nothing; a changed voucher
    // rewrites only the lines whose values change.
    void writesOnlyWhatChanges() {
        Book b;
        // Marks every line, so the lines the update skips keep 4242 cents and the side "Old".
        b.t.db().run("UPDATE SubTransactions SET Balance = 4242, Status = 'Old'");
        const RunningBalancesResult first = updateRunningBalances(b.t.db(), b.t.fyid());
        // No computed value is 4242/"Old", so every counted line is written once.
        QCOMPARE(first.written, first.lines);
        QCOMPARE(b.stored(b.unposted, kCash), QString("42.42 Old"));
        QCOMPARE(b.stored(b.cancelled, kCash), QString("42.42 Old"));
        QCOMPARE(b.stored(b.zeroLines, kBank), QString("42.42 Old"));
        QCOMPARE(b.stored(b.otherYear, kCash), QString("42.42 Old"));

        const QStringList before = b.allStored();
        const RunningBalancesResult second = updateRunningBalances(b.t.db(), b.t.fyid());
        QCOMPARE(second.lines, first.lines);
        // Nothing changed since the first update, so the second writes nothing and the table stays
        // identical.
        QCOMPARE(second.written, qint64(0));
        QCOMPARE(b.allStored(), before);

        // Rent's only line changes: one line of rent, and the rest of cash from February (one line).
        b.t.addVoucher(41, 99, QDate(2025, 3, 1), {{kRent, c(100), kNull}, {kPetty, kNull, c(100)}});
        const RunningBalancesResult third = updateRunningBalances(b.t.db(), b.t.fyid());
        // Dated 1 March, after every line of the year, so only its own two new lines get values:
        // rent 1,526.00 Debit and petty 195.00 Credit.
        QCOMPARE(third.written, qint64(2));
    }

    // All or nothing: an error on one line leaves every stored value as it was; so does a stop.
    void failureOrStopWritesNothing() {
        Book b;
        const QStringList fresh = b.allStored();
        // The highest serial among the lines the update counts, so the trigger fires on a line the
        // update must write.
        const qint64 lastSerial =
            b.t.db()
                .scalar(
                    "SELECT MAX(s.Serial) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                    "WHERE t.FYID = ?1 AND t.Posted = 1 AND t.Cancel = 0 AND (s.Debit <> 0 OR s.Credit <> 0)",
                    {b.t.fyid()})
                .toLongLong();
        b.t.db().exec(
            QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON SubTransactions WHEN NEW.Serial = %1 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(lastSerial));
        // The update throws `DbError` when the trigger aborts the write.
        QVERIFY_THROWS_EXCEPTION(data::DbError, updateRunningBalances(b.t.db(), b.t.fyid()));
        // No transaction is left open after the failure.
        QVERIFY(!b.t.db().inTransaction());
        // Every line, including those written before the failing one, is back to its earlier
        // value.
        QCOMPARE(b.allStored(), fresh);
        b.t.db().exec("DROP TRIGGER refuse");

        std::atomic<bool> stop{true};
        // With the stop flag already set, the update reports `stopped` and writes nothing.
        const RunningBalancesResult r = updateRunningBalances(b.t.db(), b.t.fyid(), &stop);
        QVERIFY(r.stopped);
        QCOMPARE(r.written, qint64(0));
        QVERIFY(!b.t.db().inTransaction());
        QCOMPARE(b.allStored(), fresh);
    }

    // The several-ledgers rows agree with the account ledger window's ledger for every account and period:
    // the lines, their running balances and sides, the brought-forward balance, the sums and the closing
    // balance. Among the accounts: cash returns to exactly 0, the bank's last line in January has no amount,
    // petty cash has every line before the last periods, and one account has no line at all.
    void agreeWithAccountLedger_data() {
        QTest::addColumn<QString>("period");
        // Each row is a period as "from..to"; an empty string means no period.
        QTest::newRow("whole year") << QString();
        QTest::newRow("from the year's first day") << QString("2024-07-01..2025-06-30");
        QTest::newRow("autumn") << QString("2024-09-01..2024-12-31");
        QTest::newRow("january: the bank's last line has no amount") << QString("2025-01-01..2025-01-31");
        QTest::newRow("spring: lines only before") << QString("2025-03-01..2025-06-30");
        QTest::newRow("the opening day only") << QString("2024-06-30..2024-06-30");
        QTest::newRow("the day cash returns to 0") << QString("2024-09-05..2024-09-05");
        QTest::newRow("From after To") << QString("2024-12-31..2024-10-01");
        QTest::newRow("reaching past the year") << QString("2024-01-01..2026-12-31");
    }
    void agreeWithAccountLedger() {
        QFETCH(QString, period);
        Book b;
        updateRunningBalances(b.t.db(), b.t.fyid());
        const MultiLedgerRequest request = requestFor(b, period);
        // Every account is listed in code order, including the idle one that has no lines.
        const std::vector<MultiLedgerAccount> rows = multiLedgerRows(b.t.db(), request);
        QCOMPARE(codes(rows),
                 QStringList({"20101001", "20101002", "20102001", "50101001", "50101002", "75101001"}));

        for (const MultiLedgerAccount& a : rows) {
            // Starts without a period; it is set only when the request has one, mirroring the
            // window.
            LedgerRequest lr{a.accCode, b.t.fyid(), std::nullopt};
            if (request.periodOn)
                lr.period = data::Period{request.from, request.to};
            const Ledger ledger = computeLedger(b.t.db(), lr);
            const QByteArray where = QByteArray::number(a.accCode);

            QCOMPARE(a.lines.size(), ledger.lines.size());
            Money debits;
            Money credits;
            for (size_t i = 0; i < a.lines.size(); ++i) {
                const MultiLedgerLine& m = a.lines[i];
                const LedgerLine& l = ledger.lines[i];
                QCOMPARE(m.serial, l.serial);
                QCOMPARE(m.tranNo, l.tranNo);
                QCOMPARE(m.tranDate, l.tranDate);
                QCOMPARE(m.tranRefShort, l.tranRefShort);
                QCOMPARE(m.desc, l.desc);
                QCOMPARE(fmt(m.debit), fmt(l.debit));
                QCOMPARE(fmt(m.credit), fmt(l.credit));
                // After the update, every listed line has a stored balance.
                QVERIFY2(m.balance.has_value(), where.constData());
                QCOMPARE(m.balance->format(data::fmt::Grid), l.balance().format(data::fmt::Grid));
                QCOMPARE(m.status, l.status());
                debits += m.debit.value_or(Money());
                credits += m.credit.value_or(Money());
            }
            QCOMPARE(debits, ledger.totalDebit);
            QCOMPARE(credits, ledger.totalCredit);
            if (request.periodOn) {
                // The window shows no brought-forward line without earlier lines; the report prints 0.00
                // Debit.
                const MoneySum bf = ledger.broughtForward.value_or(MoneySum());
                QCOMPARE(MoneySum(a.opBalance), bf.abs());
                QCOMPARE(a.opStatus, sideText(bf));
            }
            QCOMPARE(MoneySum(a.clBalance), ledger.closingBalance());
            const QString windowSide = ledger.closingStatus();
            // For an account without lines the window's side is empty, while the report says
            // "Debit".
            QCOMPARE(a.clStatus, windowSide.isEmpty() ? QString("Debit") : windowSide);
        }
    }

    void closingBalances_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<qint64>("account");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("lines");
        // Cash: 1,000 + 25 + 500 − 1,525 + 200 − 100 − 6 = 94 Debit over 7 lines.
        QTest::newRow("cash, year") << QString() << kCash << QString() << "94.00 Debit" << 7;
        // 1,000 brought forward; 1 August, 10 August and 5 September give 1,025, 1,525 and 0.
        QTest::newRow("cash, back to 0") << "2024-08-01..2024-09-30" << kCash << "1000.00 Debit"
                                         << "0.00 Debit" << 3;
        // Opening 200 Credit then 300 Debit gives 100 Debit; 10 January adds 50. The no-amount
        // line of 20 January is not listed, so there is 1 line.
        QTest::newRow("bank, january: last line with an amount")
            << "2025-01-01..2025-01-31" << kBank << "100.00 Debit"
            << "150.00 Debit" << 1;
        // Petty's lines are all before March, so it opens and closes on 194 Credit with no lines.
        QTest::newRow("petty, spring: lines all before")
            << "2025-03-01..2025-06-30" << kPetty << "194.00 Credit"
            << "194.00 Credit" << 0;
        QTest::newRow("idle, period") << "2024-09-01..2024-12-31" << kIdle << "0.00 Debit"
                                      << "0.00 Debit" << 0;
        QTest::newRow("idle, year") << QString() << kIdle << QString() << "0.00 Debit" << 0;
        // The opening voucher's line is brought forward rather than listed, leaving 6 lines.
        QTest::newRow("cash, from the first day") << "2024-07-01..2025-06-30" << kCash << "1000.00 Debit"
                                                  << "94.00 Debit" << 6;
    }
    void closingBalances() {
        QFETCH(QString, period);
        QFETCH(qint64, account);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(int, lines);
        Book b;
        updateRunningBalances(b.t.db(), b.t.fyid());
        // A range from the account to itself picks exactly that account.
        LedgerAccountChoice one{LedgerAccountChoice::Kind::Range, 0, account, account};
        const auto rows = multiLedgerRows(b.t.db(), requestFor(b, period, one));
        QCOMPARE(rows.size(), size_t(1));
        if (!opening.isEmpty())
            QCOMPARE(rows[0].opBalance.format(data::fmt::Grid) + u' ' + rows[0].opStatus, opening);
        QCOMPARE(rows[0].clBalance.format(data::fmt::Grid) + u' ' + rows[0].clStatus, closing);
        QCOMPARE(int(rows[0].lines.size()), lines);
    }

    // Without a fresh update the rows carry what is stored; a last line without a stored balance closes on
    // the opening balance.
    void closingWithoutStoredBalance() {
        Book b;
        // Clears every stored balance and side, as if no update had run.
        b.t.db().run("UPDATE SubTransactions SET Balance = NULL, Status = NULL");
        const auto rows =
            multiLedgerRows(b.t.db(), requestFor(b, "2024-09-01..2024-12-31",
                                                 {LedgerAccountChoice::Kind::Range, 0, kCash, kCash}));
        // The opening balance is still computed from the lines before September: 1,000 + 25 + 500
        // = 1,525 Debit.
        QCOMPARE(rows[0].opBalance.format(data::fmt::Grid) + u' ' + rows[0].opStatus,
                 QString("1525.00 Debit"));
        QCOMPARE(rows[0].clBalance.format(data::fmt::Grid) + u' ' + rows[0].clStatus,
                 QString("1525.00 Debit"));
        // The listed line carries no balance, so the closing falls back to the opening figure.
        QVERIFY(!rows[0].lines.front().balance.has_value());
    }

    // Three lines of 44,444,444,444,444,444.44 on each side of a voucher take the running balances past the
    // largest amount the books hold; a later voucher brings them back under it. A balance past it is stored as
    // its side with no figure, and read back as past the largest amount, which prints as "over ..."; the
    // opening balance before a period is counted exactly; a second update writes nothing.
    void balancesPastTheLargestAmount_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<qint64>("account");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("balances"); // of the listed lines, with their sides
        QTest::addColumn<QString>("closing");
        const QString a = "44,444,444,444,444,444.44";
        const QString twice = "88,888,888,888,888,888.88";
        // 9,223,372,036,854,775,807 cents, the largest `qint64`.
        const QString over = "over 92,233,720,368,547,758.07";
        QTest::newRow("cash, the year") << QString() << kCash << QString()
                                        << QStringList{a + " Debit", twice + " Debit", over + " Debit", twice + " Debit"}
                                        << twice + " Debit";
        QTest::newRow("sales, the year") << QString() << kSales << QString()
                                         << QStringList{a + " Credit", twice + " Credit", over + " Credit",
                                                        twice + " Credit"}
                                         << twice + " Credit";
        QTest::newRow("cash, the day the balance passes it")
            << "2024-08-01..2024-08-01" << kCash << "0.00 Debit"
            << QStringList{a + " Debit", twice + " Debit", over + " Debit"} << over + " Debit";
        QTest::newRow("cash, after: brought forward past it")
            << "2024-08-02..2024-12-31" << kCash << over + " Debit" << QStringList{twice + " Debit"}
            << twice + " Debit";
        QTest::newRow("sales, after: brought forward past it")
            << "2024-08-02..2024-12-31" << kSales << over + " Credit" << QStringList{twice + " Credit"}
            << twice + " Credit";
        QTest::newRow("cash, later: brought forward back under it")
            << "2024-10-01..2024-12-31" << kCash << twice + " Debit" << QStringList{} << twice + " Debit";
    }
    void balancesPastTheLargestAmount() {
        QFETCH(QString, period);
        QFETCH(qint64, account);
        QFETCH(QString, opening);
        QFETCH(QStringList, balances);
        QFETCH(QString, closing);
        TestDb t;
        t.addAccountWithParents(kCash, "Cash", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        // Three of these make 13,333,333,333,333,333,332 cents, past the largest `qint64`; two of
        // them, 8,888,888,888,888,888,888, still fit.
        const qint64 a = 4'444'444'444'444'444'444;
        const qint64 in = t.addVoucher(31, 1, QDate(2024, 8, 1),
                                       {{kCash, c(a), kNull}, {kCash, c(a), kNull}, {kCash, c(a), kNull},
                                        {kSales, kNull, c(a)}, {kSales, kNull, c(a)}, {kSales, kNull, c(a)}});
        const qint64 back = t.addVoucher(41, 1, QDate(2024, 9, 1), {{kCash, kNull, c(a)}, {kSales, c(a), kNull}});
        const RunningBalancesResult first = updateRunningBalances(t.db(), t.fyid());
        // All six lines of the first voucher and both lines of the second are written.
        QCOMPARE(first.written, qint64(8));
        const auto stored = [&](qint64 tranNo) {
            QStringList out;
            data::Statement st = t.db().prepare(
                "SELECT AccCode, Balance, Status FROM SubTransactions WHERE TranNo = ?1 ORDER BY Serial");
            st.bind(1, tranNo);
            while (st.next())
                out << QStringLiteral("%1 %2 %3")
                           .arg(st.int64At(0))
                           .arg(st.isNull(1) ? QStringLiteral("null") : st.textAt(1), st.textAt(2));
            return out;
        };
        const QString cash = QString::number(kCash);
        const QString sales = QString::number(kSales);
        // The third line on each account passes the limit and is stored as Balance NULL with its
        // side still set.
        QCOMPARE(stored(in), QStringList({cash + " 4444444444444444444 Debit", cash + " 8888888888888888888 Debit",
                                          cash + " null Debit", sales + " 4444444444444444444 Credit",
                                          sales + " 8888888888888888888 Credit", sales + " null Credit"}));
        // After the reversing voucher, 3a − a = 2a fits again and is stored as a figure.
        QCOMPARE(stored(back), QStringList({cash + " 8888888888888888888 Debit", sales + " 8888888888888888888 Credit"}));
        const QStringList before = stored(in) + stored(back);
        // Lines stored past the limit compare equal on the second run, so nothing is written.
        QCOMPARE(updateRunningBalances(t.db(), t.fyid()).written, qint64(0));
        QCOMPARE(stored(in) + stored(back), before);

        MultiLedgerRequest r;
        r.fyid = t.fyid();
        r.periodOn = !period.isEmpty();
        // Without a period both dates are ignored, as in `requestFor`.
        r.from = r.to = QDate(2025, 1, 15);
        if (r.periodOn) {
            r.from = QDate::fromString(period.section("..", 0, 0), Qt::ISODate);
            r.to = QDate::fromString(period.section("..", 1, 1), Qt::ISODate);
        }
        r.accounts = {LedgerAccountChoice::Kind::Range, 0, account, account};
        const std::vector<MultiLedgerAccount> rows = multiLedgerRows(t.db(), r);
        QCOMPARE(rows.size(), size_t(1));
        if (!opening.isEmpty())
            QCOMPARE(rows[0].opBalance.format(data::fmt::Report) + u' ' + rows[0].opStatus, opening);
        QStringList shown;
        for (const MultiLedgerLine& l : rows[0].lines)
            shown << (l.balance ? l.balance->format(data::fmt::Report) : QStringLiteral("none")) + u' ' + l.status;
        QCOMPARE(shown, balances);
        QCOMPARE(rows[0].clBalance.format(data::fmt::Report) + u' ' + rows[0].clStatus, closing);
    }

    // A large year's lines are read in parts at once, each over a connection of its own: the rows are the same
    // as those of one read, for every account or a choice of them, with a period or without, whether the lines
    // are read as they are stored or (when other years make up most of the book) through the voucher index.
    void readInPartsAsInOne_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("otherYearVouchers");
        using K = LedgerAccountChoice::Kind;
        // 40 vouchers in `fy2` outnumber the book's own year, which the test data labels as other
        // years making up most of the book.
        for (const int others : {0, 40}) {
            const QByteArray book = others ? "other years most of the book, " : "";
            QTest::newRow(book + "every account, the year") << QString() << int(K::AllAccounts) << others;
            QTest::newRow(book + "every account, autumn") << "2024-09-01..2024-12-31" << int(K::AllAccounts) << others;
            QTest::newRow(book + "a range, the year") << QString() << int(K::Range) << others;
            QTest::newRow(book + "a range, spring") << "2025-03-01..2025-06-30" << int(K::Range) << others;
        }
    }
    void readInPartsAsInOne() {
        QFETCH(QString, period);
        QFETCH(int, kind);
        QFETCH(int, otherYearVouchers);
        Book b;
        for (int i = 0; i < otherYearVouchers; ++i)
            b.add(31, "2025-09-01", {{kCash, c(100 + i), kNull}, {kSales, kNull, c(100 + i)}}, true, false, b.fy2);
        updateRunningBalances(b.t.db(), b.t.fyid());
        // `from` and `to` bound the Range rows; the AllAccounts rows expect every account.
        const LedgerAccountChoice choice{LedgerAccountChoice::Kind(kind), 0, kBank, kSales};
        MultiLedgerRequest whole = requestFor(b, period, choice);
        MultiLedgerRequest inParts = whole;
        // Two vouchers per part forces many parts out of a few vouchers.
        inParts.vouchersPerPart = 2;
        // Flattens every field of each account and line, so any difference between the two reads
        // shows.
        const auto describe = [](const std::vector<MultiLedgerAccount>& rows) {
            QStringList out;
            for (const MultiLedgerAccount& a : rows) {
                out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(a.accCode)
                           .arg(a.accountName, a.opBalance.format(data::fmt::Grid), a.opStatus,
                                a.clBalance.format(data::fmt::Grid), a.clStatus);
                for (const MultiLedgerLine& l : a.lines)
                    out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9")
                               .arg(l.serial)
                               .arg(l.tranNo)
                               .arg(l.tranDate.toString(Qt::ISODate), l.tranRefShort, l.desc, fmt(l.debit),
                                    fmt(l.credit), l.balance ? l.balance->format(data::fmt::Grid) : "none", l.status);
            }
            return out;
        };
        const QStringList one = describe(multiLedgerRows(b.t.db(), whole));
        // Guards against both reads being empty and trivially equal.
        QVERIFY(one.size() >= 3);
        QCOMPARE(describe(multiLedgerRows(b.t.db(), inParts)), one);
        QVERIFY(!b.t.db().inTransaction());
    }

    void accountChoices_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("expected");
        using K = LedgerAccountChoice::Kind;
        QTest::newRow("all, also without lines")
            << int(K::AllAccounts) << qint64(0) << qint64(0) << qint64(0)
            << QStringList{"20101001", "20101002", "20102001", "50101001", "50101002", "75101001"};
        // Main type 201 gives the three accounts whose codes begin with 201.
        QTest::newRow("main type") << int(K::MainType) << qint64(201) << qint64(0) << qint64(0)
                                   << QStringList{"20101001", "20101002", "20102001"};
        // Sub type 20101 gives the two codes beginning 20101; petty's 20102001 is left out.
        QTest::newRow("sub type") << int(K::SubType) << qint64(20101) << qint64(0) << qint64(0)
                                  << QStringList{"20101001", "20101002"};
        QTest::newRow("sub type without accounts")
            << int(K::SubType) << qint64(20199) << qint64(0) << qint64(0) << QStringList{};
        QTest::newRow("range, both ends included") << int(K::Range) << qint64(0) << kBank << kSales
                                                   << QStringList{"20101002", "20102001", "50101001"};
        // A range whose start is above its end lists nothing.
        QTest::newRow("range upside down") << int(K::Range) << qint64(0) << kSales << kBank << QStringList{};
    }
    void accountChoices() {
        QFETCH(int, kind);
        QFETCH(qint64, id);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, expected);
        Book b;
        updateRunningBalances(b.t.db(), b.t.fyid());
        LedgerAccountChoice choice{LedgerAccountChoice::Kind(kind), id, from, to};
        const auto rows = multiLedgerRows(b.t.db(), requestFor(b, "2024-07-01..2025-06-30", choice));
        QCOMPARE(codes(rows), expected);
        // The chosen accounts' lines are those of all accounts.
        const auto all = multiLedgerRows(b.t.db(), requestFor(b, "2024-07-01..2025-06-30"));
        for (const auto& a : rows) {
            const auto same =
                std::find_if(all.begin(), all.end(), [&](const auto& x) { return x.accCode == a.accCode; });
            QCOMPARE(a.lines.size(), same->lines.size());
            QCOMPARE(a.clBalance, same->clBalance);
        }
    }
};

// Runs without a `QApplication`, as these tests use no widgets.
QTEST_GUILESS_MAIN(TestMultiLedgers)
#include "tst_multiledgers.moc"
