/*
 * Tests the account search and the parts of the account picker that need no screen. AccountSearch
 * runs against a small chart whose names hold a quote, a percent sign, an underscore and a
 * backslash, and it must treat each of them as a plain character. Its results feed
 * AccountPickerModel, whose display text, code role and row lookups are checked. checkAccountCode
 * is tried against the loaded account list, placePickerList is tried for rows on both sides of a
 * threshold, and the twip conversions and hide delays are compared with fixed numbers.
 */
#include "TestDb.h"

#include "accounts/AccountPickerModel.h"
#include "accounts/AccountPickerRules.h"
#include "accounts/AccountSearch.h"

#include <QTest>

using namespace accounts;

namespace {

// The codes keep the search's order, so each comparison checks the order as well as the members.
QList<qint64> codesOf(const std::vector<AccountChoice>& rows) {
    QList<qint64> codes;
    for (const AccountChoice& r : rows)
        codes.append(r.code);
    return codes;
}

// A small chart whose names hold the characters that break a LIKE text.
struct Chart {
    TestDb t;
    // Every test builds its own chart, so no case sees data left by another.
    Chart() {
        t.addAccountWithParents(20101001, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(20101002, QStringLiteral("Bank: O'Brien & Sons"), 20);
        t.addAccountWithParents(20102001, QStringLiteral("Discount 5% allowed"), 20);
        t.addAccountWithParents(20102002, QStringLiteral("Tax_reserve"), 20);
        t.addAccountWithParents(20102003, QStringLiteral("Path C:\\temp"), 20);
        t.addAccountWithParents(50101001, QStringLiteral("Sales 5 percent"), 40);
        t.addAccountWithParents(50101002, QStringLiteral("Tax reserve"), 40);
        t.addAccountWithParents(50101003, QStringLiteral("Rent 01 store"), 40);
    }
};

} // namespace

class TestAccountSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("codes");
        // An empty text lists all eight accounts in code order.
        QTest::newRow("empty lists all, by code")
            << "" << QList<qint64>{20101001, 20101002, 20102001, 20102002, 20102003, 50101001, 50101002, 50101003};
        // "01" occurs in every code, so all eight match; Rent 01 store also matches by its name.
        QTest::newRow("01 in codes and names")
            << "01" << QList<qint64>{20101001, 20101002, 20102001, 20102002, 20102003, 50101001, 50101002, 50101003};
        QTest::newRow("end of a code") << "2003" << QList<qint64>{20102003};
        QTest::newRow("in a name, any case") << "CASH" << QList<qint64>{20101001};
        // The text is matched against the code and name joined by two blanks, as display() shows
        // them, so "1  Cash" spans the end of 20101001 and the start of Cash in hand.
        QTest::newRow("across the two blanks") << "1  Cash" << QList<qint64>{20101001};
        QTest::newRow("one blank does not join code and name") << "1 Cash" << QList<qint64>{};
        QTest::newRow("quote") << "O'Brien" << QList<qint64>{20101002};
        // A lone quote must not end the SQL text; it matches the one name that contains a quote.
        QTest::newRow("lone quote") << "'" << QList<qint64>{20101002};
        // "5%" finds only Discount 5% allowed and not Sales 5 percent, so % is not a wildcard
        // here.
        QTest::newRow("percent is a character") << "5%" << QList<qint64>{20102001};
        // "x_r" finds Tax_reserve but not Tax reserve, so _ does not stand for any character.
        QTest::newRow("underscore is a character") << "x_r" << QList<qint64>{20102002};
        QTest::newRow("backslash is a character") << "C:\\t" << QList<qint64>{20102003};
        QTest::newRow("only a percent sign") << "%" << QList<qint64>{20102001};
        QTest::newRow("nothing matches") << "zzz" << QList<qint64>{};
        // The text is searched for as it stands, and since no name contains it, nothing matches.
        QTest::newRow("SQL text is only text") << "' OR 1=1 --" << QList<qint64>{};
    }
    void filter() {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, codes);
        Chart c;
        QCOMPARE(codesOf(AccountSearch(c.t.db(), typed)), codes);
    }

    void choicesShowCodeAndName() {
        Chart c;
        const auto rows = AccountSearch(c.t.db(), QStringLiteral("Cash"));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].name, QStringLiteral("Cash in hand"));
        QCOMPARE(rows[0].display(), QStringLiteral("20101001  Cash in hand"));

        AccountPickerModel model;
        model.setChoices(AccountSearch(c.t.db(), QString()));
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("20101001  Cash in hand"));
        QCOMPARE(model.data(model.index(1), AccountPickerModel::CodeRole).toLongLong(), 20101002LL);
        // In code order, 50101002 is row 6 counting from 0. An unknown code gives -1, and row 8,
        // past the end, gives no choice.
        QCOMPARE(model.rowOfCode(50101002), 6);
        QCOMPARE(model.rowOfCode(50101009), -1);
        QVERIFY(!model.choiceAt(8));
    }

    // A typed code is an account of the shared list: digits only, and a code that exists.
    void codeCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("existing code") << "20101001" << "Cash in hand";
        // Blanks around the code are trimmed before the lookup.
        QTest::newRow("blanks around") << " 50101002 " << "Tax reserve";
        QTest::newRow("unknown code") << "20101009" << "";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("code with a letter") << "2010100a" << "";
        // The code must match whole; a leading part of a code names no account.
        QTest::newRow("part of a code") << "2010" << "";
        QTest::newRow("signed") << "-20101001" << "";
        QTest::newRow("decimal") << "20101001.0" << "";
        QTest::newRow("empty") << "" << "";
        // A number beyond the range of qint64 finds no account.
        QTest::newRow("too long to be a number") << "999999999999999999999999" << "";
    }
    void codeCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        Chart c;
        const data::AccountList list = data::AccountList::load(c.t.db());
        const data::AccountEntry* found = checkAccountCode(list, typed);
        // A null result is compared as an empty name.
        QCOMPARE(found ? found->name : QString(), name);
    }

    // The list opens under the row for the first rows of the grid, above it from the threshold on.
    void placement_data() {
        QTest::addColumn<int>("visibleRow");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("above");
        QTest::newRow("top row") << 0 << 10 << false;
        // visibleRow counts from 0: 9 is the tenth row, which still opens below, and 10 is the
        // eleventh, which opens above.
        QTest::newRow("10th row, threshold 10") << 9 << 10 << false;
        QTest::newRow("11th row, threshold 10") << 10 << 10 << true;
        QTest::newRow("far down, threshold 10") << 25 << 10 << true;
        QTest::newRow("7th row, threshold 7") << 6 << 7 << false;
        QTest::newRow("8th row, threshold 7") << 7 << 7 << true;
    }
    void placement() {
        QFETCH(int, visibleRow);
        QFETCH(int, threshold);
        QFETCH(bool, above);
        // Rows are 300 twips apart and start at 300, so row 10 starts at 3300.
        const int rowTop = 300 + visibleRow * 300; // twips from the grid's top
        const PickerPlacement p = placePickerList(visibleRow, rowTop, 1200, 450, 285, threshold);
        QCOMPARE(p.above, above);
        // The third argument, 1200, is added to the row top, then 320 for a list below or -3650
        // for a list above. Row 10 with threshold 10 gives 3300 + 1200 - 3650 = 850.
        QCOMPARE(p.topTwips, rowTop + 1200 + (above ? -3650 : 320));
        // The left edge is the sum of the fourth and fifth arguments, 450 + 285 = 735.
        QCOMPARE(p.leftTwips, 450 + 285);
    }

    void twips() {
        QCOMPARE(twipsToPixels(kPickerListWidthTwips), 533);
        QCOMPARE(twipsToPixels(kPickerListHeightTwips), 244);
        // 20 pixels give 300 twips, which is 15 twips per pixel.
        QCOMPARE(pixelsToTwips(20), 300);
        QCOMPARE(kGridHideDelayMs, 500);
        QCOMPARE(kCodeBoxHideDelayMs, 200);
    }
};

QTEST_GUILESS_MAIN(TestAccountSearch)
#include "tst_accountsearch.moc"
