/*
 * Unit tests for LineGridModel, a table model that shows a target number of rows while storing
 * only the rows that hold lines, with columns for account code, name, description, debit and
 * credit. Each test builds its own model and works it through setLines, acceptText, setData,
 * chooseAccount, removeLine and removeRows. It then checks rowCount, lineCount, cell text, flags,
 * edit decisions and the totals. One test database holding a cash and a sales account is read once
 * into accounts_. Tests that type account codes hand it to the model with setAccountList, while
 * tests that only load lines leave it unset.
 */
#include "TestBook.h"
#include "TestDb.h"

#include "accounts/LineGridModel.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using data::Money;
using namespace accounts;
using namespace testbook;

namespace {

// Serial 0 and an empty description. The name matches the two accounts loadChart adds: any code
// other than kCash gets "Sales". Debit and credit default to empty, giving a line with no amount.
GridLine line(qint64 code, std::optional<Money> debit = {}, std::optional<Money> credit = {}) {
    return {0, code, code == kCash ? QStringLiteral("Cash in hand") : QStringLiteral("Sales"), QString(), debit, credit};
}

// The shared account list as the main window loads it.
data::AccountList loadChart(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
    // The list is read only after both accounts are inserted, so it holds them both.
    return data::AccountList::load(t.db());
}

} // namespace

class TestLineGridModel : public QObject {
    Q_OBJECT

    TestDb db_;
    // Shared by pointer with every model that needs code lookups, so it must outlive each model
    // made in a test.
    data::AccountList accounts_;

private Q_SLOTS:
    // Runs once before all tests, so every test sees the same two-account list.
    void initTestCase() { accounts_ = loadChart(db_); }

    // Rows are the host's target, or as many as the lines need; only lines exist as data.
    void virtualRows() {
        LineGridModel m(LineGridConfig::voucher());
        // The voucher config has a target of 300 rows, and none of them is stored.
        QCOMPARE(m.rowCount(), 300);
        QCOMPARE(m.lineCount(), 0);
        QVERIFY(m.isBlankRow(0) && m.isBlankRow(299));
        // A blank row has no line behind it, so its cells read as an empty string.
        QCOMPARE(m.data(m.index(5, 3)).toString(), QString());

        // 310 lines are more than the target of 300, so the rows grow to 310. Loading two lines
        // afterwards shrinks the rows back to the target.
        std::vector<GridLine> many(310, line(kCash, cents(100)));
        m.setLines(many);
        QCOMPARE(m.rowCount(), 310); // more stored lines than the target: no blank rows
        m.setLines({line(kCash, cents(100)), line(kSales, {}, cents(100))});
        QCOMPARE(m.rowCount(), 300);
        QCOMPARE(m.lineCount(), 2);

        // setConfig on a live model applies the new target at once: 620 rows here.
        const LineGridConfig ob = LineGridConfig::openingBalances(120);
        QCOMPARE(ob.rowTarget, 620);
        QCOMPARE(ob.pickerThreshold, 10);
        // The two configs differ in picker threshold: 10 for opening balances, 7 for vouchers.
        QCOMPARE(LineGridConfig::voucher().pickerThreshold, 7);
        m.setConfig(ob);
        QCOMPARE(m.rowCount(), 620);
    }

    // The captions are compared exactly, leading spaces included, so the padding is part of what
    // each config shows.
    void captions_data() {
        QTest::addColumn<bool>("voucher");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("voucher") << true
                                 << QStringList{" Account Code", " Account Name", "Description", "             Debit",
                                                "             Credit"};
        QTest::newRow("opening balances") << false
                                          << QStringList{"       Account Code", " Account Name", "Description",
                                                         "                  Debit", "                  Credit"};
    }
    void captions() {
        QFETCH(bool, voucher);
        QFETCH(QStringList, captions);
        LineGridModel m(voucher ? LineGridConfig::voucher() : LineGridConfig::openingBalances(0));
        // Five columns in both configs, in the order code, name, description, debit, credit.
        QCOMPARE(m.columnCount(), 5);
        for (int c = 0; c < 5; ++c)
            QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), captions[c]);
    }

    // Which cells may go into editing, and what the user is told.
    void editStart_data() {
        // Each case decides whether row 4 holds a cash line, what debit and credit text it holds,
        // which column editing starts in, and the expected decision and message.
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("message");
        const QString desc = QStringLiteral("Select account before entering description.");
        const QString amount = QStringLiteral("Select account before entering amount.");
        // On a blank row only the code column may start editing. The name is refused silently,
        // while the description and amounts are refused with advice to select an account first.
        QTest::newRow("blank row, account") << false << "" << "" << 0 << true << "";
        QTest::newRow("blank row, name") << false << "" << "" << 1 << false << "";
        QTest::newRow("blank row, description") << false << "" << "" << 2 << false << desc;
        QTest::newRow("blank row, debit") << false << "" << "" << 3 << false << amount;
        QTest::newRow("blank row, credit") << false << "" << "" << 4 << false << amount;
        QTest::newRow("line, account") << true << "" << "" << 0 << true << "";
        QTest::newRow("line, name never") << true << "" << "" << 1 << false << "";
        QTest::newRow("line, description") << true << "" << "" << 2 << true << "";
        QTest::newRow("line, debit") << true << "" << "" << 3 << true << "";
        QTest::newRow("line, credit") << true << "" << "" << 4 << true << "";
        // A line with an amount on one side refuses the other side without a message. A debit of
        // "0" still blocks the credit, so having a value, not its size, decides.
        QTest::newRow("debit line, credit refused silently") << true << "5" << "" << 4 << false << "";
        QTest::newRow("debit line, debit") << true << "5" << "" << 3 << true << "";
        QTest::newRow("credit line, debit refused silently") << true << "" << "5" << 3 << false << "";
        QTest::newRow("zero debit still a debit") << true << "0" << "" << 4 << false << "";
    }
    void editStart() {
        QFETCH(bool, withLine);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(int, column);
        QFETCH(bool, allowed);
        QFETCH(QString, message);
        LineGridModel m;
        m.setAccountList(&accounts_);
        if (withLine) {
            // Typing the cash code on a blank row is what creates the line.
            QVERIFY(m.acceptText(4, 0, QString::number(kCash)));
            if (!debit.isEmpty())
                QVERIFY(m.acceptText(4, 3, debit));
            if (!credit.isEmpty())
                QVERIFY(m.acceptText(4, 4, credit));
        }
        const EditDecision d = m.checkEditStart(4, column);
        QCOMPARE(d.allowed, allowed);
        QCOMPARE(d.message, message);
        // The title "Select Account" comes only with a message; a silent refusal has neither.
        QCOMPARE(d.title, message.isEmpty() ? QString() : QStringLiteral("Select Account"));
        // Flags mark every column but the name editable whatever the line holds. The finer
        // refusals happen only in checkEditStart, when editing starts.
        QCOMPARE(bool(m.flags(m.index(4, column)) & Qt::ItemIsEditable), column != 1);
    }

    // What a cell accepts; a refused text leaves the cell as it was.
    void accept_data() {
        // Each case types into row 2, which starts with the cash code, description "old" and debit
        // 7. "shown" is the cell's display text afterwards.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        const QString d250(250, u'd');
        QTest::newRow("code of an account") << 0 << "50101001" << true << "50101001";
        // A refused code leaves the cash code in the cell.
        QTest::newRow("code of no account") << 0 << "50101009" << false << "20101001";
        QTest::newRow("letters as code") << 0 << "cash" << false << "20101001";
        QTest::newRow("empty code") << 0 << "" << false << "20101001";
        QTest::newRow("name never") << 1 << "Other" << false << "Cash in hand";
        QTest::newRow("description") << 2 << "Paid in cash" << true << "Paid in cash";
        QTest::newRow("description of 250") << 2 << d250 << true << d250;
        // Descriptions take at most 250 characters; one more is refused and "old" stays.
        QTest::newRow("description of 251") << 2 << d250 + u'x' << false << "old";
        const QString bank = QStringLiteral("\U0001F3E6"); // one character of two UTF-16 units
        // The emoji takes two UTF-16 units but counts as one character. So 249 letters plus the
        // emoji pass, while 250 letters plus the emoji are refused: the limit counts characters,
        // not QString length.
        QTest::newRow("description of 250 with an emoji") << 2 << d250.left(249) + bank << true << d250.left(249) + bank;
        QTest::newRow("description of 251 with an emoji") << 2 << d250 + bank << false << "old";
        QTest::newRow("empty description") << 2 << "" << true << "";
        // Amounts show two decimals. The typed text may be at most 14 characters: "12345678901.25"
        // (14) passes, "123456789012.25" (15) is refused.
        QTest::newRow("amount") << 3 << "1250.5" << true << "1250.50";
        QTest::newRow("14 characters") << 3 << "12345678901.25" << true << "12345678901.25";
        QTest::newRow("15 characters") << 3 << "123456789012.25" << false << "7.00";
        QTest::newRow("14 digits") << 3 << "12345678901234" << true << "12345678901234.00";
        QTest::newRow("letters") << 3 << "12a" << false << "7.00";
        // A negative amount shows in parentheses in the display role.
        QTest::newRow("minus five") << 3 << "-5" << true << "(5.00)";
        // Amounts are rounded to the cent, half away from zero. For example, 1.005 gives 1.01,
        // -1.235 gives (1.24), and 9.995 carries into 10.00.
        QTest::newRow("three decimals rounded up") << 3 << "1.005" << true << "1.01";
        QTest::newRow("half a cent rounds up") << 3 << "1.235" << true << "1.24";
        QTest::newRow("under half a cent rounds down") << 3 << "2.674" << true << "2.67";
        QTest::newRow("a tenth of a cent is zero") << 3 << "0.001" << true << "0.00";
        QTest::newRow("thousand and a half cent") << 3 << "1000.555" << true << "1000.56";
        QTest::newRow("negative away from zero") << 3 << "-1.235" << true << "(1.24)";
        QTest::newRow("rounded into the next whole") << 3 << "9.995" << true << "10.00";
        // Thousands separators, a second point or a lone sign are refused, and the debit stays
        // 7.00.
        QTest::newRow("grouping") << 3 << "1,000" << false << "7.00";
        QTest::newRow("two points") << 3 << "1.2.3" << false << "7.00";
        QTest::newRow("only a sign") << 3 << "-" << false << "7.00";
        // Empty or all-blank text is accepted and clears the amount.
        QTest::newRow("empty clears") << 3 << "" << true << "";
        QTest::newRow("blanks clear") << 3 << "   " << true << "";
        // Row 2 already holds a debit, so a credit is refused and the credit cell stays empty.
        QTest::newRow("credit beside a debit") << 4 << "3" << false << "";
    }
    void accept() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        LineGridModel m;
        m.setAccountList(&accounts_);
        // Setting up row 2 first means every case starts from a line with code, description and
        // debit.
        QVERIFY(m.setData(m.index(2, 0), QString::number(kCash)));
        QVERIFY(m.setData(m.index(2, 2), QStringLiteral("old")));
        QVERIFY(m.setData(m.index(2, 3), QStringLiteral("7")));
        QCOMPARE(m.setData(m.index(2, column), typed), accepted);
        QCOMPARE(m.data(m.index(2, column)).toString(), shown);
        // Accepting a code refreshes the name column from the shared account list.
        if (column == 0 && accepted)
            QCOMPARE(m.data(m.index(2, 1)).toString(), QStringLiteral("Sales")); // the name from the shared list
    }

    void amountsAreExactCents() {
        LineGridModel m;
        m.setAccountList(&accounts_);
        QVERIFY(m.acceptText(0, 0, QStringLiteral("20101001")));
        // The amounts 0.1 and 0.2 add to exactly 30 cents, so amounts are kept as whole cents
        // rather than binary fractions.
        QVERIFY(m.acceptText(0, 3, QStringLiteral("0.1")));
        QVERIFY(m.acceptText(1, 0, QStringLiteral("20101001")));
        QVERIFY(m.acceptText(1, 3, QStringLiteral("0.2")));
        QCOMPARE(m.lines()[0].debit, cents(10));
        QCOMPARE(m.totals().debit, Money::fromCents(30));
        QCOMPARE(m.data(m.index(0, 3), Qt::EditRole).toString(), QStringLiteral("0.10"));
        QVERIFY(m.acceptText(0, 3, QStringLiteral("-5")));
        // The edit role gives "-5.00", with a minus sign, where the display role would show
        // "(5.00)".
        QCOMPARE(m.data(m.index(0, 3), Qt::EditRole).toString(), QStringLiteral("-5.00"));
    }

    // Refused edits of blank rows create no line.
    void blankRowsStayBlank() {
        LineGridModel m;
        m.setAccountList(&accounts_);
        // A description, an amount and an unknown code are each refused on a blank row, and none
        // of them creates a line.
        QVERIFY(!m.acceptText(3, 2, QStringLiteral("text")));
        QVERIFY(!m.acceptText(3, 3, QStringLiteral("5")));
        QVERIFY(!m.acceptText(3, 0, QStringLiteral("99999999")));
        QCOMPARE(m.lineCount(), 0);
        // Row 300 is one past the last of the default model's 300 rows, so the edit is refused.
        QVERIFY(!m.acceptText(300, 0, QStringLiteral("20101001"))); // beyond the rows
    }

    // Lines stay on the rows they were entered on, and come out in row order.
    void linesInRowOrder() {
        LineGridModel m;
        m.setAccountList(&accounts_);
        // Counts the dataChanged signals: one for the typed code and one for chooseAccount.
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        QVERIFY(m.acceptText(7, 0, QStringLiteral("50101001")));
        // chooseAccount takes both the code and the name from the caller.
        m.chooseAccount(2, kCash, QStringLiteral("Cash in hand"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m.data(m.index(2, 1)).toString(), QStringLiteral("Cash in hand"));
        QVERIFY(m.isBlankRow(0) && !m.isBlankRow(2) && !m.isBlankRow(7));
        // lines() returns lines in row order. Row 2's cash line comes before row 7's sales line,
        // though it was entered later.
        const auto lines = m.lines();
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0].accCode, kCash);
        QCOMPARE(lines[1].accCode, kSales);

        // Removing a row moves the rows under it up and keeps the row count.
        QVERIFY(m.removeLine(2));
        QCOMPARE(m.rowCount(), 300);
        QCOMPARE(m.lineCount(), 1);
        QVERIFY(!m.isBlankRow(6));
        QVERIFY(m.removeLine(0)); // a blank row
        QVERIFY(!m.isBlankRow(5));
        QCOMPARE(m.rowCount(), 300);
        // A row past the end cannot be removed.
        QVERIFY(!m.removeLine(300));

        // Lines keep what the store gave them.
        GridLine stored = line(kCash, cents(5));
        stored.serial = 41;
        stored.desc = QStringLiteral("kept");
        m.setLines({stored});
        QCOMPARE(m.lines().front(), stored);
    }

    void removingBeyondTheTarget() {
        // With a target of 3 and 5 lines, there are 5 rows. Removing 2 rows leaves 3 lines on 3
        // rows. Removing 3 more leaves no lines, and the row count falls back to the target of 3,
        // never below it.
        LineGridConfig c = LineGridConfig::voucher();
        c.rowTarget = 3;
        LineGridModel m(c);
        m.setLines({line(kCash), line(kCash), line(kCash), line(kSales), line(kSales)});
        QCOMPARE(m.rowCount(), 5);
        QVERIFY(m.removeRows(0, 2));
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.lineCount(), 3);
        QVERIFY(m.removeRows(0, 3));
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.lineCount(), 0);
    }

    // An amount that would take its column's total past the largest amount the books hold is refused, in
    // either direction and whichever the column; the cell and the totals stay as they were. The lines come
    // from the books, where they may be larger than a cell takes.
    void totalWithinTheLargest_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<qint64>>("loaded"); // the column's amounts on rows 0...; the next row has none
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total"); // the column's total text afterwards
        // Amounts are whole cents in a qint64, so the largest total is its maximum, shown as
        // 92233720368547758.07.
        const qint64 max = std::numeric_limits<qint64>::max();
        const QString largest = QStringLiteral("92233720368547758.07");
        const QString near = QStringLiteral("92233720368547663.07"); // 95.00 under the largest
        // Here max-10000 plus 500 cents totals 95.00 under the largest. So 95 typed on new row 2
        // reaches exactly the largest, while 95.01 passes it.
        const QList<qint64> under{max - 10000, 500};
        const QList<qint64> negative{-(max - 10000), -500};
        // This total starts 5.00 past the largest, shown as "over" the largest. A -5 brings it
        // back to exactly the largest, while -4.99 leaves it a cent over and is refused.
        const QList<qint64> past{max, 500}; // 5.00 past the largest
        for (const int column : {3, 4}) {
            const QByteArray side = column == 3 ? "debit: " : "credit: ";
            QTest::newRow(side + "up to the largest in a new row")
                << column << under << 2 << "95" << true << "95.00" << largest;
            QTest::newRow(side + "a cent past in a new row") << column << under << 2 << "95.01" << false << "" << near;
            // Rounding comes before the check: 95.005 becomes 95.01 and is refused.
            QTest::newRow(side + "rounded to a cent past") << column << under << 2 << "95.005" << false << "" << near;
            // Row 1 holds 5.00. Replacing it with 100 gives max-10000+10000, exactly the largest.
            // Replacing it with 100.01 passes the largest by a cent.
            QTest::newRow(side + "replacing, up to the largest")
                << column << under << 1 << "100" << true << "100.00" << largest;
            QTest::newRow(side + "replacing, a cent past") << column << under << 1 << "100.01" << false << "5.00"
                                                           << near;
            QTest::newRow(side + "negative, up to the largest")
                << column << negative << 2 << "-95" << true << "(95.00)" << u'-' + largest;
            QTest::newRow(side + "negative, a cent past") << column << negative << 2 << "-95.01" << false << ""
                                                          << u'-' + near;
            QTest::newRow(side + "negative, replacing a cent past")
                << column << negative << 1 << "-100.01" << false << "(5.00)" << u'-' + near;
            QTest::newRow(side + "a negative amount brings it back within")
                << column << past << 2 << "-5" << true << "(5.00)" << largest;
            QTest::newRow(side + "a negative amount short of within")
                << column << past << 2 << "-4.99" << false << "" << QStringLiteral("over ") + largest;
        }
    }
    void totalWithinTheLargest() {
        QFETCH(int, column);
        QFETCH(QList<qint64>, loaded);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        QFETCH(QString, total);
        std::vector<GridLine> lines;
        for (qint64 c : loaded)
            lines.push_back(column == 3 ? line(kCash, cents(c)) : line(kSales, {}, cents(c)));
        // A line with no amounts; the new-row cases type into it, which is why their "shown" is
        // empty after a refusal.
        lines.push_back(line(kCash));
        LineGridModel m;
        m.setLines(lines);
        const LineTotals before = m.totals();

        // Asked before setData, so asking must not change the model. It returns empty exactly when
        // setData then accepts.
        const QString refusal = m.amountRefusal(row, column, typed);
        QCOMPARE(m.setData(m.index(row, column), typed), taken);
        QCOMPARE(m.data(m.index(row, column)).toString(), shown);
        const LineTotals after = m.totals();
        QCOMPARE(column == 3 ? after.debitText : after.creditText, total);
        // The other column is untouched, so its total stays 0.00.
        QCOMPARE(column == 3 ? after.creditText : after.debitText, QStringLiteral("0.00"));
        if (taken) {
            QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            return;
        }
        // The refusal quotes the typed text and names the column in capitals. It gives the largest
        // amount grouped with commas.
        QCOMPARE(refusal, QStringLiteral("With \"%1\" the %2 total would pass the largest amount the books can "
                                         "hold, 92,233,720,368,547,758.07, so the cell was left as it was.")
                              .arg(typed, column == 3 ? "Debit" : "Credit"));
        QCOMPARE(after.debit, before.debit);
        QCOMPARE(after.credit, before.credit);
        QCOMPARE(after.debitText, before.debitText);
        QCOMPARE(after.creditText, before.creditText);
    }

    // Lines read from the books may add up past the largest amount, or their two totals lie further apart than
    // it: what the grid shows is still true, never a figure that wrapped.
    void totalsOfLargeLines_data() {
        QTest::addColumn<QList<qint64>>("debits");
        QTest::addColumn<QList<qint64>>("credits");
        QTest::addColumn<QString>("dTot");
        QTest::addColumn<QString>("cTot");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("pastLargest");
        const qint64 max = std::numeric_limits<qint64>::max();
        // Each side adds two amounts of 6e18 cents to 1.2e19, beyond the qint64 maximum of about
        // 9.22e18. Both totals read "over", and the notice becomes the past-largest message.
        const qint64 sixty = 6'000'000'000'000'000'000LL; // 60,000,000,000,000,000.00
        const QString over = QStringLiteral("over 92233720368547758.07");
        const QString past = QStringLiteral("The lines add up past the largest amount the books can hold, "
                                            "92,233,720,368,547,758.07.");
        QTest::newRow("two of sixty on each side")
            << QList<qint64>{sixty, sixty} << QList<qint64>{sixty, sixty} << over << over << past << true;
        // Adding -max and -1 gives exactly the qint64 minimum. It is still reported as under -max:
        // the bound is symmetric, plus or minus max.
        QTest::newRow("negative credits past") << QList<qint64>{} << QList<qint64>{-max, -1} << "0.00"
                                               << "under -92233720368547758.07" << past << true;
        // Each side fits, but their difference of 2*max cents does not fit a qint64. It is still
        // given exactly, and pastLargest stays false.
        QTest::newRow("the largest both ways")
            << QList<qint64>{max} << QList<qint64>{-max} << "92233720368547758.07" << "-92233720368547758.07"
            << "There is a difference of Rs. 184467440737095516.14 in totals." << false;
        // Adding max-1 and 1 reaches exactly the largest and equals the credit, so there is no
        // notice.
        QTest::newRow("the largest agrees") << QList<qint64>{max - 1, 1} << QList<qint64>{max}
                                            << "92233720368547758.07" << "92233720368547758.07" << "" << false;
    }
    void totalsOfLargeLines() {
        QFETCH(QList<qint64>, debits);
        QFETCH(QList<qint64>, credits);
        QFETCH(QString, dTot);
        QFETCH(QString, cTot);
        QFETCH(QString, notice);
        QFETCH(bool, pastLargest);
        std::vector<GridLine> lines;
        for (qint64 c : debits)
            lines.push_back(line(kCash, cents(c)));
        for (qint64 c : credits)
            lines.push_back(line(kSales, {}, cents(c)));
        LineGridModel m;
        m.setLines(lines);
        const LineTotals t = m.totals();
        QCOMPARE(t.debitText, dTot);
        QCOMPARE(t.creditText, cTot);
        QCOMPARE(t.differenceText, notice);
        QCOMPARE(t.pastLargest, pastLargest);
    }

    void totals_data() {
        QTest::addColumn<QStringList>("debits");
        QTest::addColumn<QStringList>("credits");
        QTest::addColumn<QString>("dTot");
        QTest::addColumn<QString>("cTot");
        QTest::addColumn<QString>("notice");
        QTest::newRow("empty") << QStringList{} << QStringList{} << "0.00" << "0.00" << "";
        QTest::newRow("100 and 90") << QStringList{"100"} << QStringList{"90"} << "100.00" << "90.00"
                                    << "There is a difference of Rs. 10.00 in totals.";
        QTest::newRow("credit larger") << QStringList{"0.5"} << QStringList{"1.75"} << "0.50" << "1.75"
                                       << "There is a difference of Rs. 1.25 in totals.";
        QTest::newRow("equal") << QStringList{"60", "40"} << QStringList{"100"} << "100.00" << "100.00" << "";
        QTest::newRow("tenths add exactly") << QStringList{"0.1", "0.2"} << QStringList{"0.3"} << "0.30" << "0.30" << "";
        // A -5 debit against no credit gives a difference of 5.00. Totals show a minus sign, not
        // parentheses.
        QTest::newRow("negative debit") << QStringList{"-5"} << QStringList{} << "-5.00" << "0.00"
                                        << "There is a difference of Rs. 5.00 in totals.";
    }
    void totals() {
        QFETCH(QStringList, debits);
        QFETCH(QStringList, credits);
        QFETCH(QString, dTot);
        QFETCH(QString, cTot);
        QFETCH(QString, notice);
        LineGridModel m;
        m.setAccountList(&accounts_);
        int row = 0;
        for (const QString& d : debits) {
            // Each debit goes on its own row under the cash code, and each credit on the next rows
            // under the sales code.
            QVERIFY(m.acceptText(row, 0, QStringLiteral("20101001")));
            QVERIFY(m.acceptText(row++, 3, d));
        }
        for (const QString& c : credits) {
            QVERIFY(m.acceptText(row, 0, QStringLiteral("50101001")));
            QVERIFY(m.acceptText(row++, 4, c));
        }
        // A trailing line with a code but no amount adds nothing to either total.
        QVERIFY(m.acceptText(row, 0, QStringLiteral("50101001"))); // a line without amounts counts as 0
        const LineTotals t = m.totals();
        QCOMPARE(t.debitText, dTot);
        QCOMPARE(t.creditText, cTot);
        QCOMPARE(t.differenceText, notice);
    }
};

// Runs without a GUI application, since the model tests need no widgets.
QTEST_GUILESS_MAIN(TestLineGridModel)
#include "tst_linegridmodel.moc"
