#include "BalancesBook.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/LedgerRule.h"

#include <QTest>

using data::Money;
using namespace ledgers;
using namespace balancesbook;

namespace {

Money m(qint64 cents) {
    return Money::fromCents(cents);
}

const AccountBalance* rowOf(const AccountBalances& b, qint64 code) {
    for (const AccountBalance& row : b.rows)
        if (row.accCode == code)
            return &row;
    return nullptr;
}

QList<qint64> codesOf(const AccountBalances& b) {
    QList<qint64> codes;
    for (const AccountBalance& row : b.rows)
        codes << row.accCode;
    return codes;
}

} // namespace

class TestAccountBalancesQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { fill(t); }

    // The six-column view of every account agrees with its ledger for the same period: opening = the
    // brought-forward balance (0 when there is none), debits and credits = the ledger's totals, closing =
    // the ledger's closing balance; an account is listed exactly when that closing balance is not 0.
    void sixColumnsAgreeWithTheLedger_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("whole year") << QDate(2024, 7, 1) << QDate(2025, 6, 30);
        QTest::newRow("from the opening-balance day") << QDate(2024, 6, 30) << QDate(2025, 6, 30);
        QTest::newRow("middle of the year") << QDate(2024, 8, 6) << QDate(2024, 12, 31);
        QTest::newRow("one day") << QDate(2024, 8, 5) << QDate(2024, 8, 5);
        QTest::newRow("an account back to 0") << QDate(2024, 11, 1) << QDate(2025, 1, 31);
        QTest::newRow("no line in the period") << QDate(2025, 4, 1) << QDate(2025, 5, 31);
        QTest::newRow("reaching into the next year") << QDate(2025, 2, 1) << QDate(2025, 12, 31);
    }
    void sixColumnsAgreeWithTheLedger() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const AccountBalances b = computeBalances(t.db(), {t.fyid(), from, to, {}});
        MoneySum opening, debits, credits, closing;
        int listed = 0;
        data::Statement accounts = t.db().prepare("SELECT AccCode FROM AccLevel3 ORDER BY AccCode");
        while (accounts.next()) {
            const qint64 code = accounts.int64At(0);
            const Ledger ledger = computeLedger(t.db(), {code, t.fyid(), data::Period{from, to}});
            const AccountBalance* row = rowOf(b, code);
            QVERIFY2((row != nullptr) == !ledger.closing.isZero(), qPrintable(QString::number(code)));
            if (!row)
                continue;
            ++listed;
            QCOMPARE(row->openingDiff(), ledger.broughtForward.value_or(MoneySum()));
            QCOMPARE(row->periodDebits(), ledger.totalDebit);
            QCOMPARE(row->periodCredits(), ledger.totalCredit);
            QCOMPARE(row->closingDiff(), ledger.closing);
            // The two-column figures of the same row: the balance up to To on its side only.
            QCOMPARE(row->trialDebit().value_or(MoneySum()) - row->trialCredit().value_or(MoneySum()),
                     ledger.closing);
            QVERIFY(row->trialDebit().has_value() != row->trialCredit().has_value());
            opening += row->openingDiff();
            debits += row->periodDebits();
            credits += row->periodCredits();
            closing += row->closingDiff();
        }
        QCOMPARE(int(b.rows.size()), listed);
        QCOMPARE(b.openingTotal, opening);
        QCOMPARE(b.debitTotal, debits);
        QCOMPARE(b.creditTotal, credits);
        QCOMPARE(b.closingTotal, closing);
        // Every voucher balances, so the trial balance does too.
        QCOMPARE(b.trialDebitTotal, b.trialCreditTotal);
        QCOMPARE(b.closingTotal, MoneySum());
    }

    void wholeYearFigures() {
        const AccountBalances b =
            computeBalances(t.db(), {t.fyid(), QDate(2024, 7, 1), QDate(2025, 6, 30), {}});
        // By code; Debtor A returned to 0 and is left out, as are the accounts without lines.
        QCOMPARE(codesOf(b), (QList<qint64>{kCash, kBank, kSales, kRent}));
        const AccountBalance* cash = rowOf(b, kCash);
        // The opening-balance voucher, dated the day before the year, is opening for any From.
        QCOMPARE(cash->openingDiff(), m(50000));
        QCOMPARE(cash->periodDebits(), m(12550 + 1000 + 4000));
        QCOMPARE(cash->periodCredits(), m(80000 + 30000 + 30));
        QCOMPARE(cash->closingDiff(), m(-42480));
        QCOMPARE(balanceSide(cash->closingDiff()), QString("Credit"));
        QVERIFY(!cash->trialDebit());
        QCOMPARE(*cash->trialCredit(), m(42480));
        // Bank's two lines of 0.10 and 0.20 on one voucher, and a line without amounts, sum exactly.
        QCOMPARE(rowOf(b, kBank)->closingDiff(), m(30030));
        QCOMPARE(b.trialDebitTotal, m(30030 + 80000));
        QCOMPARE(b.trialCreditTotal, m(42480 + 67550));
        QCOMPARE(b.openingTotal, Money());
        QCOMPARE(b.debitTotal, b.creditTotal);
    }

    // An account with an opening balance that is 0 at the end is not listed, and its opening balance is
    // not part of the opening total.
    void accountBackToZeroIsLeftOut() {
        const AccountBalances b =
            computeBalances(t.db(), {t.fyid(), QDate(2024, 11, 1), QDate(2025, 6, 30), {}});
        QVERIFY(!rowOf(b, kDebtorA));
        QCOMPARE(b.openingTotal,
                 m(50000 + 12550 - 80000 - 30000) + m(30000) + m(-50000 - 12550 - 5000) + m(80000));
        // Sales' opening includes Debtor A's counterpart, which the opening total keeps.
        QCOMPARE(rowOf(b, kSales)->openingDiff(), m(-67550));
    }

    // The two-column view ignores From: the same rows and figures for any From date.
    void twoColumnsIgnoreFrom() {
        const QDate to(2025, 1, 31);
        const AccountBalances a = computeBalances(t.db(), {t.fyid(), QDate(2024, 7, 1), to, {}});
        for (const QDate& from :
             {QDate(2024, 6, 30), QDate(2024, 10, 1), QDate(2025, 1, 31), QDate(2025, 5, 1)}) {
            const AccountBalances b = computeBalances(t.db(), {t.fyid(), from, to, {}});
            QCOMPARE(codesOf(b), codesOf(a));
            for (const AccountBalance& row : a.rows) {
                QCOMPARE(rowOf(b, row.accCode)->trialDebit(), row.trialDebit());
                QCOMPARE(rowOf(b, row.accCode)->trialCredit(), row.trialCredit());
            }
            QCOMPARE(b.trialDebitTotal, a.trialDebitTotal);
            QCOMPARE(b.trialCreditTotal, a.trialCreditTotal);
        }
        // Sales up to the end of January: the March sale does not count.
        QCOMPARE(*rowOf(a, kSales)->trialCredit(), m(50000 + 12550 + 1000));
    }

    // Nothing compares the dates: with From after To the period's movements are the sums up to To less
    // the sums before From, negative or 0.
    void fromAfterTo() {
        const AccountBalances b =
            computeBalances(t.db(), {t.fyid(), QDate(2024, 9, 2), QDate(2024, 8, 1), {}});
        const AccountBalance* cash = rowOf(b, kCash);
        QVERIFY(cash);
        QCOMPARE(cash->openingDiff(), m(50000 + 12550 - 80000 - 30000));
        QCOMPARE(cash->periodDebits(), Money());
        QCOMPARE(cash->periodCredits(), m(-(80000 + 30000)));
        QCOMPARE(cash->closingDiff(), m(50000 + 12550));
        // Bank's only line before From lies after To: it is opening but not closing, so Bank is left out.
        QVERIFY(!rowOf(b, kBank));
        QCOMPARE(amountTotalText(b.creditTotal), QString(" (1100.00)"));
    }

    void choices_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("codeTo");
        QTest::addColumn<QList<qint64>>("codes");
        QTest::newRow("all") << int(BalanceChoice::AllAccounts) << qint64(0) << qint64(0)
                             << QList<qint64>{kCash, kBank, kSales, kRent};
        QTest::newRow("main type") << int(BalanceChoice::MainType) << kAssets << qint64(0)
                                   << QList<qint64>{kCash, kBank};
        QTest::newRow("main type without lines")
            << int(BalanceChoice::MainType) << kIdleType << qint64(0) << QList<qint64>{};
        QTest::newRow("sub type") << int(BalanceChoice::SubType) << kCashAndBank << qint64(0)
                                  << QList<qint64>{kCash, kBank};
        QTest::newRow("sub type back to 0")
            << int(BalanceChoice::SubType) << kDebtors << qint64(0) << QList<qint64>{};
        QTest::newRow("range") << int(BalanceChoice::Range) << kBank << kSales
                               << QList<qint64>{kBank, kSales};
        QTest::newRow("range of one") << int(BalanceChoice::Range) << kRent << kRent << QList<qint64>{kRent};
        QTest::newRow("range upside down") << int(BalanceChoice::Range) << kSales << kBank << QList<qint64>{};
    }
    void choices() {
        QFETCH(int, choice);
        QFETCH(qint64, id);
        QFETCH(qint64, codeTo);
        QFETCH(QList<qint64>, codes);
        BalanceFilter f;
        f.choice = BalanceChoice(choice);
        f.typeId = id;
        f.level2Id = id;
        f.codeFrom = id;
        f.codeTo = codeTo;
        const AccountBalances b =
            computeBalances(t.db(), {t.fyid(), QDate(2024, 7, 1), QDate(2025, 6, 30), f});
        QCOMPARE(codesOf(b), codes);
        if (codes.isEmpty()) {
            // Empty grids: the balance totals read 0.00 on the debit side, the amounts 0.00.
            QCOMPARE(balanceTotalText(b.openingTotal), QString("0.00  Debit "));
            QCOMPARE(balanceTotalText(b.closingTotal), QString("0.00  Debit "));
            for (const MoneySum& total : {b.debitTotal, b.creditTotal, b.trialDebitTotal, b.trialCreditTotal})
                QCOMPARE(amountTotalText(total), QString("0.00"));
        }
    }

    // "All Accounts" takes the accounts with a main type code; a chart row without one is left out.
    void allAccountsNeedAMainTypeCode() {
        TestDb own;
        fill(own);
        own.db().run("UPDATE AccLevel3 SET Level1ID = NULL WHERE AccCode = ?1", {kRent});
        const AccountBalances b =
            computeBalances(own.db(), {own.fyid(), QDate(2024, 7, 1), QDate(2025, 6, 30), {}});
        QCOMPARE(codesOf(b), (QList<qint64>{kCash, kBank, kSales}));
        BalanceFilter range{BalanceChoice::Range, 0, 0, kRent, kRent};
        QCOMPARE(
            codesOf(computeBalances(own.db(), {own.fyid(), QDate(2024, 7, 1), QDate(2025, 6, 30), range})),
            QList<qint64>{kRent});
    }

    void totalTexts_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("amount");
        QTest::newRow("zero") << qint64(0) << "0.00  Debit "
                              << "0.00";
        QTest::newRow("debit") << qint64(123450) << "1234.50  Debit "
                               << "1234.50";
        QTest::newRow("credit") << qint64(-123450) << "1234.50 Credit "
                                << " (1234.50)";
        QTest::newRow("large") << qint64(987654321012) << "9876543210.12  Debit "
                               << "9876543210.12";
    }
    void totalTexts() {
        QFETCH(qint64, cents);
        QTEST(balanceTotalText(m(cents)), "balance");
        QTEST(amountTotalText(m(cents)), "amount");
    }

    void choiceLists() {
        const std::vector<ChoiceItem> types = mainTypeChoices(t.db());
        QStringList texts;
        for (const ChoiceItem& item : types)
            texts << item.text;
        // "Type (Nature)", ordered by that text.
        QCOMPARE(texts, QStringList({"Current Assets (Current Assets)", "Empty Type (Current Assets)",
                                     "Idle Assets (Current Assets)", "Type 501 (Revenue)",
                                     "Type 751 (Operating Expenses)"}));
        QCOMPARE(types[0].id, kAssets);
        const std::vector<ChoiceItem> subs = subTypeChoices(t.db(), kAssets);
        QCOMPARE(subs.size(), size_t(2));
        QCOMPARE(subs[0].text, QString("Cash and Bank"));
        QCOMPARE(subs[0].id, kCashAndBank);
        QCOMPARE(subs[1].text, QString("Debtors"));
        QVERIFY(subTypeChoices(t.db(), kEmptyType).empty());
    }

    // The sums read the year's counted lines only, whatever other years and unposted or cancelled
    // vouchers hold.
    void countedLinesOnly() {
        const QHash<qint64, LineSums> sums =
            sumCountedLines(t.db(), t.fyid(), QDate(2024, 8, 6), QDate(2025, 6, 30));
        QVERIFY(!sums.contains(kDebtorB));
        const LineSums cash = sums.value(kCash);
        QCOMPARE(cash.openingDebits, m(50000 + 12550));
        QCOMPARE(cash.openingCredits, m(80000));
        QCOMPARE(cash.closingDebits, m(50000 + 12550 + 1000 + 4000));
        QCOMPARE(cash.closingCredits, m(80000 + 30000 + 30));
    }

private:
    TestDb t;
};

QTEST_GUILESS_MAIN(TestAccountBalancesQuery)
#include "tst_accountbalancesquery.moc"
