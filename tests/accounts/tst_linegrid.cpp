/*
 * Drives a LineGrid of accounting lines through simulated keystrokes, mouse clicks, clipboard
 * pastes and focus changes, then checks the grid's cells, totals, messages and account picker. A
 * Host window holds the grid, its total labels and one extra line edit, so focus can leave the
 * grid. Each test gets a fresh Host and a fresh FakeMessages record from init(). The database and
 * account list are filled once in initTestCase and shared by every test. Keys are always sent to
 * whichever widget holds the focus, so the tests follow the focus as a user's keys would.
 */
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TypedText.h"

#include "accounts/AccountPicker.h"
#include "accounts/LineGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using data::Money;
using namespace accounts;
using namespace testbook;

namespace {

// A window carrying the grid, its totals and one other control to move the focus to.
class Host : public QWidget {
public:
    // Puts the difference label and both total labels in one row under the grid, and a plain line
    // edit below it. The line edit is where tests move the focus to, as a click on another control
    // would.
    Host(const LineGridConfig& config, const data::Database& db, const data::AccountList* accounts) {
        resize(1000, 640);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 40, 20, 20);
        grid = new LineGrid(config, this);
        grid->setDatabase(&db);
        grid->setAccountList(accounts);
        layout->addWidget(grid, 1);
        auto* totals = new QHBoxLayout;
        totals->addWidget(grid->DiffLbl(), 1);
        totals->addWidget(grid->DTot());
        totals->addWidget(grid->CTot());
        layout->addLayout(totals);
        other = new QLineEdit(this);
        layout->addWidget(other);
    }
    // Owned by the Host through Qt parenting, so it is destroyed with the window.
    LineGrid* grid;
    // A focus target outside the grid, used to end an edit by leaving it and to fire the window's
    // own Ctrl+S shortcut.
    QLineEdit* other;
};

// Qt only reports a focus widget while a window is active, which is why open() waits for
// activation before any key is sent.
QWidget* focused() { return QApplication::focusWidget(); }

// Each key goes where the user's key would: to the widget that has the focus at that moment.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // focused() is asked again for the release. A press can move the focus, for example Down into
    // the picker, and the release then goes to the new widget as a real key release would.
    QTest::keyPress(focused(), key, mods);
    QTest::keyRelease(focused(), key, mods);
}
// Sends one key per character through its Latin-1 value, so it only suits plain text. Tests that
// type characters outside that range use typeCodePoints or commitCodePoints instead.
void type(const QString& text) {
    for (QChar c : text) {
        QTest::keyPress(focused(), c.toLatin1());
        QTest::keyRelease(focused(), c.toLatin1());
    }
}

} // namespace

class TestLineGrid : public QObject {
    Q_OBJECT

    TestDb db_;
    // Loaded once in initTestCase and handed to each Host by pointer. It must outlive every grid
    // built on it.
    data::AccountList accounts_;
    // Replacing this pointer destroys the previous window, grid and picker with it. A test can
    // therefore reopen with another config after init() has opened the voucher grid.
    std::unique_ptr<Host> host_;
    // Recreated before each test, so message counts start at zero.
    std::unique_ptr<FakeMessages> messages_;

    LineGrid* grid() const { return host_->grid; }
    // Reads through the grid each time, because setConfig or a reopen can change what the grid
    // shows.
    LineGridModel* model() const { return host_->grid->lineModel(); }
    QString cell(int row, int col) const { return model()->cellText(row, col); }

    // Waits for the window to become active and the grid to take focus, because press() and type()
    // deliver to the focus widget. Without this wait, the first key could go nowhere.
    void open(const LineGridConfig& config = LineGridConfig::voucher()) {
        host_ = std::make_unique<Host>(config, db_.db(), &accounts_);
        host_->show();
        QVERIFY(QTest::qWaitForWindowActive(host_.get()));
        grid()->setFocus();
        QTRY_VERIFY(grid()->hasFocus());
    }
    // Focus is set after the current index, so the next typed key starts an edit in that cell.
    void goTo(int row, int col) {
        grid()->setCurrentIndex(model()->index(row, col));
        grid()->setFocus();
    }
    // A line with an account, entered as the user would.
    void enterLine(int row, qint64 code, const QString& debit = {}, const QString& credit = {}) {
        goTo(row, 0);
        type(QString::number(code));
        press(Qt::Key_Return);
        QCOMPARE(cell(row, 0), QString::number(code));
        if (!debit.isEmpty()) {
            goTo(row, 3);
            type(debit);
            press(Qt::Key_Return);
        }
        if (!credit.isEmpty()) {
            goTo(row, 4);
            type(credit);
            press(Qt::Key_Return);
        }
    }

private Q_SLOTS:
    // Runs once before all tests. The list is loaded only after every account is added, so it
    // holds the three named accounts and the 30 sundries, which get codes 50101002 through
    // 50101031.
    void initTestCase() {
        db_.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        db_.addAccountWithParents(kBank, QStringLiteral("Bank 01 current"), 20);
        db_.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        for (int i = 1; i <= 30; ++i)
            db_.addAccount(50101001 + i, QStringLiteral("Sundry %1").arg(i));
        accounts_ = data::AccountList::load(db_.db());
    }
    // Each test starts on a fresh voucher grid holding the focus.
    void init() {
        messages_ = std::make_unique<FakeMessages>();
        open();
    }
    // The window goes first, so nothing in the grid outlives the message record it may report to.
    void cleanup() {
        host_.reset();
        messages_.reset();
    }

    // Changing the config on a live grid replaces the row count and captions, and it leaves the
    // totals at zero with no difference notice.
    void showsTheHostsRowsAndCaptions() {
        QCOMPARE(model()->rowCount(), 300);
        QCOMPARE(model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" Account Code"));
        grid()->setConfig(LineGridConfig::openingBalances(120));
        QCOMPARE(model()->rowCount(), 620);
        QCOMPARE(model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("                  Credit"));
        QCOMPARE(grid()->DTot()->text(), QStringLiteral("0.00"));
        QCOMPARE(grid()->CTot()->text(), QStringLiteral("0.00"));
        QVERIFY(grid()->DiffLbl()->text().isEmpty());
    }

    // Starting to type into a blank row's description or amount tells the user to pick an account first.
    void blankRowRefusals_data() {
        // An empty message marks a column that refuses without any message.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("description") << 2 << "Select account before entering description.";
        QTest::newRow("debit") << 3 << "Select account before entering amount.";
        QTest::newRow("credit") << 4 << "Select account before entering amount.";
        QTest::newRow("name, silently") << 1 << "";
    }
    // Typing "7" into column 1, 2, 3 or 4 of blank row 5 must not start an edit, fill the row or
    // move the current cell.
    void blankRowRefusals() {
        QFETCH(int, column);
        QFETCH(QString, message);
        goTo(5, column);
        type(QStringLiteral("7"));
        QCOMPARE(messages_->count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(messages_->lastTitle(), QStringLiteral("Select Account"));
            QCOMPARE(messages_->lastText(), message);
            QCOMPARE(messages_->last().icon, ui::Icon::Information);
        }
        QVERIFY(!grid()->isEditing());
        QVERIFY(model()->isBlankRow(5));
        QCOMPARE(grid()->currentIndex(), model()->index(5, column)); // no jumping to a matching cell
    }

    // A line holds either a debit or a credit. With 100.00 in debit, typing into the credit cell
    // is refused silently, and clearing the debit through an F2 edit frees the credit.
    void oneSidePerLine() {
        enterLine(0, kCash, QStringLiteral("100"));
        QCOMPARE(cell(0, 3), QStringLiteral("100.00"));
        goTo(0, 4);
        type(QStringLiteral("5"));
        QCOMPARE(messages_->count(), 0);
        QVERIFY(!grid()->isEditing());
        QVERIFY(cell(0, 4).isEmpty());
        // Clearing the debit makes the credit editable.
        goTo(0, 3);
        press(Qt::Key_F2);
        QTRY_VERIFY(grid()->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(focused());
        QVERIFY(editor);
        editor->clear();
        press(Qt::Key_Return);
        QVERIFY(cell(0, 3).isEmpty());
        goTo(0, 4);
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        QCOMPARE(cell(0, 4), QStringLiteral("5.00"));
    }

    // An amount typed into a cell is kept to the cent, in either grid; a text that is not an amount leaves
    // the cell as it was and says so.
    void amountsAsTyped_data() {
        // Each case runs on both grids, so the amount rules cannot differ between voucher and
        // opening balances.
        QTest::addColumn<bool>("openingBalances");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal"); // a part of the message, empty when taken
        QTest::addColumn<QString>("loaded");  // the debit of a line read from the books on row 0; empty: none
        for (const bool ob : {false, true}) {
            const QByteArray grid = ob ? "opening balances: " : "voucher: ";
            // A negative amount is shown in parentheses, as "-5" becomes "(5.00)".
            QTest::newRow(grid + "minus five") << ob << "-5" << "(5.00)" << "" << "";
            QTest::newRow(grid + "14 characters") << ob << "12345678901.25" << "12345678901.25" << "" << "";
            // Rounding goes half away from zero at the third decimal. 1.235 becomes 1.24, 1.2349
            // becomes 1.23, and -1.235 becomes (1.24).
            QTest::newRow(grid + "half a cent up") << ob << "1.235" << "1.24" << "" << "";
            QTest::newRow(grid + "just under half down") << ob << "1.2349" << "1.23" << "" << "";
            QTest::newRow(grid + "a tenth of a cent") << ob << "0.001" << "0.00" << "" << "";
            QTest::newRow(grid + "thousand") << ob << "1000.555" << "1000.56" << "" << "";
            QTest::newRow(grid + "negative away from zero") << ob << "-1.235" << "(1.24)" << "" << "";
            // The length limit counts the typed text, sign and point included. "12345678901.25"
            // has 14 characters and is kept, while one more digit makes 15 and is refused.
            QTest::newRow(grid + "15 characters refused")
                << ob << "123456789012.25" << ""
                << "\"123456789012.25\" has 15 characters; an amount cell takes at most 14, so the cell was left "
                   "as it was." << "";
            QTest::newRow(grid + "letters refused") << ob << "1x" << ""
                                                    << "\"1x\" is not an amount, so the cell was left as it was." << "";
            QTest::newRow(grid + "sign only refused")
                << ob << "-" << "" << "\"-\" is not an amount, so the cell was left as it was." << "";
            // The loaded line holds 92233720368547658.07. Adding 100 reaches 92233720368547758.07,
            // the largest total the message names, and is kept. Adding 100.01 would pass it by one
            // cent and is refused.
            QTest::newRow(grid + "up to the largest total") << ob << "100" << "100.00" << "" << "92233720368547658.07";
            QTest::newRow(grid + "a cent past the largest total refused")
                << ob << "100.01" << ""
                << "With \"100.01\" the Debit total would pass the largest amount the books can hold, "
                   "92,233,720,368,547,758.07, so the cell was left as it was."
                << "92233720368547658.07";
        }
    }
    // When openingBalances is set, open() replaces the voucher window made by init() with a grid
    // of that config. The loaded line sits on row 0 and the typed amount goes into a Sales line on
    // row 3.
    void amountsAsTyped() {
        QFETCH(bool, openingBalances);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        QFETCH(QString, loaded);
        if (openingBalances)
            open(LineGridConfig::openingBalances(3));
        if (!loaded.isEmpty())
            grid()->setLines({GridLine{0, kCash, QStringLiteral("Cash in hand"), {}, Money::parse(loaded), {}}});
        // Captured before typing, so a refusal can be shown to leave the debit total as it was.
        const QString totalBefore = grid()->DTot()->text();
        enterLine(3, kSales);
        goTo(3, 3);
        type(typed);
        press(Qt::Key_Return);
        QCOMPARE(cell(3, 3), shown);
        if (refusal.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(messages_->count(), 0);
        } else {
            // The refusal message arrives through the event loop, hence the retrying compare.
            QTRY_COMPARE(messages_->count(), 1);
            QCOMPARE(messages_->lastTitle(), QStringLiteral("Amount Not Taken"));
            QVERIFY2(messages_->lastText().startsWith(refusal), qPrintable(messages_->lastText()));
            // The message was already shown, so a later call from a host reports nothing more to
            // tell.
            QVERIFY(!grid()->tellRefusedAmount()); // told once
            QCOMPARE(grid()->DTot()->text(), totalBefore);
        }
    }

    // A refused amount is told before a host acts on the lines, and only once.
    void refusedAmountToldBeforeTheHostActs() {
        // Leaving the cell with a bad amount still open keeps 100.00 and queues a refusal. A
        // host's call to tellRefusedAmount then returns true with exactly one message shown, and
        // further event processing adds no second one.
        enterLine(0, kCash, QStringLiteral("100"));
        goTo(0, 3);
        type(QStringLiteral("1o0"));
        host_->other->setFocus(); // as a click on a button would take it
        QTRY_VERIFY(!grid()->isEditing());
        QCOMPARE(cell(0, 3), QStringLiteral("100.00"));
        QVERIFY(grid()->tellRefusedAmount());
        QCOMPARE(messages_->count(), 1);
        QCOMPARE(messages_->lastText(), QStringLiteral("\"1o0\" is not an amount, so the cell was left as it was. Type "
                                                       "the amount in digits, with a point before the decimals and a "
                                                       "minus sign in front of a negative amount."));
        QCoreApplication::processEvents();
        QCOMPARE(messages_->count(), 1);
    }

    // A description cell stops taking characters at 250, as the voucher's own Description box does: typing
    // on past it or pasting a longer text keeps the first 250, whole, and Enter stores them.
    void descriptionLimit_data() {
        // Either column of typed or pasted text may be empty. When nothing is typed, F2 opens the
        // editor so the paste has somewhere to go.
        QTest::addColumn<bool>("openingBalances");
        QTest::addColumn<QString>("before");   // the cell's text before the edit
        QTest::addColumn<QString>("typed");    // typed key by key; empty: none
        QTest::addColumn<QString>("pasted");   // then pasted with Ctrl+V; empty: none
        QTest::addColumn<QString>("kept");
        const QString bank = QStringLiteral("\U0001F3E6");
        const QString flag = QStringLiteral("\U0001F1F5\U0001F1F0");
        for (const bool ob : {false, true}) {
            const QByteArray grid = ob ? "opening balances: " : "voucher: ";
            // 250 typed letters are all kept and a 251st is dropped, whether the cell started
            // empty or held "old".
            QTest::newRow(grid + "250 typed") << ob << QString() << QString(250, u'a') << QString() << QString(250, u'a');
            QTest::newRow(grid + "251 typed") << ob << QString() << QString(251, u'a') << QString() << QString(250, u'a');
            QTest::newRow(grid + "251 typed over a description")
                << ob << QStringLiteral("old") << QString(251, u'b') << QString() << QString(250, u'b');
            QTest::newRow(grid + "300 pasted") << ob << QString() << QString() << QString(300, u'c') << QString(250, u'c');
            // With 240 letters typed, a 20-letter paste is cut to its first 10, giving 250.
            QTest::newRow(grid + "pasted after 240 typed")
                << ob << QString() << QString(240, u'a') << QString(20, u'd') << QString(240, u'a') + QString(10, u'd');
            // The limit counts characters, not UTF-16 units. The bank emoji is one code point
            // taking two units, and the flag is two code points counted as one character. 248
            // letters, the bank and the flag make 250 and are kept. 249 letters and the bank
            // already make 250, so the whole flag is dropped.
            QTest::newRow(grid + "a flag after an emoji at the limit")
                << ob << QString() << QString(248, u'a') << bank + flag << QString(248, u'a') + bank + flag;
            QTest::newRow(grid + "a flag that does not fit")
                << ob << QString() << QString(249, u'a') << bank + flag << QString(249, u'a') + bank;
        }
    }
    // The stored line's description is checked as well as the cell text, so the limit holds in the
    // model and not only in the editor.
    void descriptionLimit() {
        QFETCH(bool, openingBalances);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        if (openingBalances)
            open(LineGridConfig::openingBalances(3));
        enterLine(0, kCash);
        // acceptText is expected to succeed here, setting the starting text without an edit.
        if (!before.isEmpty())
            QVERIFY(model()->acceptText(0, 2, before));
        goTo(0, 2);
        if (!typed.isEmpty()) {
            type(typed);
        } else {
            press(Qt::Key_F2);
            QTRY_VERIFY(grid()->isEditing());
        }
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            press(Qt::Key_V, Qt::ControlModifier);
        }
        press(Qt::Key_Return);
        QTRY_VERIFY(!grid()->isEditing());
        QCOMPARE(cell(0, 2), kept);
        QCOMPARE(model()->lineAt(0)->desc, kept);
        QCOMPARE(messages_->count(), 0);
    }

    // A character typed one code point per key into a full description cell is refused whole, its marks,
    // joiners and skin tone with it; the line keeps the letters typed before. A mark after a letter taken at
    // the limit joins it.
    void descriptionRefusesACharacterTypedPastItsLimit_data() {
        // Each case is run with key events and with input-method commits, on both grids.
        QTest::addColumn<bool>("openingBalances");
        QTest::addColumn<bool>("inputMethod"); // each code point committed by the input method, not a key
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed"); // one code point at a time
        QTest::addColumn<QString>("kept");
        const QString full(250, u'a');
        const QString roomForOne(249, u'a');
        for (const bool ob : {false, true}) {
            for (const bool im : {false, true}) {
                const QByteArray grid = QByteArray(ob ? "opening balances: " : "voucher: ") + (im ? "input method: " : "");
                for (const CodePointsCharacter& character : charactersOfSeveralCodePoints())
                    QTest::newRow(grid + character.name) << ob << im << full << character.text << full;
                // 249 letters plus "e" reach the limit, and the combining mark after it is kept
                // because it belongs to that last character.
                QTest::newRow(grid + "mark after a letter taken at the limit")
                    << ob << im << roomForOne << QStringLiteral("e\u0301") << roomForOne + QStringLiteral("e\u0301");
            }
        }
    }
    void descriptionRefusesACharacterTypedPastItsLimit() {
        QFETCH(bool, openingBalances);
        QFETCH(bool, inputMethod);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        if (openingBalances)
            open(LineGridConfig::openingBalances(3));
        enterLine(0, kCash);
        QVERIFY(model()->acceptText(0, 2, before));
        goTo(0, 2);
        press(Qt::Key_F2);
        QTRY_VERIFY(grid()->isEditing());
        // End puts the cursor after the existing text, so the code points are appended at the
        // limit rather than inserted before it.
        press(Qt::Key_End);
        if (inputMethod)
            commitCodePoints(focused(), typed);
        else
            typeCodePoints(focused(), typed);
        QCOMPARE(boxText(focused()), kept);
        press(Qt::Key_Return);
        QTRY_VERIFY(!grid()->isEditing());
        QCOMPARE(cell(0, 2), kept);
        QCOMPARE(model()->lineAt(0)->desc, kept);
    }

    // A description cell keeps its undo history when a key is refused at the limit: Ctrl+Z undoes the typing.
    void descriptionKeepsItsUndoHistoryAtTheLimit() {
        enterLine(0, kCash);
        goTo(0, 2);
        press(Qt::Key_F2);
        QTRY_VERIFY(grid()->isEditing());
        type(QString(250, u'a'));
        typeCodePoints(focused(), QStringLiteral("\U0001F44D\U0001F3FD"));
        QCOMPARE(boxText(focused()), QString(250, u'a'));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxText(focused()), QString());
        // Esc abandons the edit, so nothing typed reaches the stored line.
        press(Qt::Key_Escape);
        QTRY_VERIFY(!grid()->isEditing());
        QCOMPARE(cell(0, 2), QString());
    }

    // Enter moves on cell by cell, from the last column to the first cell of the next row.
    void enterMovesToTheNextCell_data() {
        // The credit column is last, so Enter there wraps to column 0 of the next row.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("account") << 0 << 4 << 1;
        QTest::newRow("name") << 1 << 4 << 2;
        QTest::newRow("description") << 2 << 4 << 3;
        QTest::newRow("debit") << 3 << 4 << 4;
        QTest::newRow("credit") << 4 << 5 << 0;
    }
    // Row 4 holds an account first, because on a blank row the description and amount cells refuse
    // to edit. The description case repeats with an edit open and the keypad Enter key, which must
    // accept "Paid", move on and keep the focus in the grid.
    void enterMovesToTheNextCell() {
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        enterLine(4, kCash);
        goTo(4, column);
        press(Qt::Key_Return);
        QCOMPARE(grid()->currentIndex(), model()->index(nextRow, nextColumn));
        // The same from inside an edit, which is accepted on the way.
        if (column == 2) {
            goTo(4, 2);
            type(QStringLiteral("Paid"));
            press(Qt::Key_Enter);
            QCOMPARE(cell(4, 2), QStringLiteral("Paid"));
            QCOMPARE(grid()->currentIndex(), model()->index(nextRow, nextColumn));
            QVERIFY(grid()->hasFocus());
        }
    }

    // After Enter, Tab moves like Enter; after any other key it leaves the grid.
    void tabFollowsEnter() {
        enterLine(0, kCash);
        goTo(0, 2);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        QCOMPARE(grid()->currentIndex(), model()->index(0, 4));
        QVERIFY(grid()->hasFocus());
        goTo(0, 2);
        type(QStringLiteral("x"));
        press(Qt::Key_Tab);
        QCOMPARE(cell(0, 2), QStringLiteral("x"));
        QVERIFY(!grid()->hasFocus() && !grid()->isAncestorOf(focused()));
    }

    void totalsAndNotice() {
        // The spy is made before any line is entered, so it sees every refresh. Its last argument
        // carries a LineTotals whose debit is 10000 cents, the 100.00 shown.
        QSignalSpy refreshed(grid(), &LineGrid::totalsChanged);
        enterLine(0, kCash, QStringLiteral("100"));
        enterLine(1, kSales, {}, QStringLiteral("90"));
        QCOMPARE(grid()->DTot()->text(), QStringLiteral("100.00"));
        QCOMPARE(grid()->CTot()->text(), QStringLiteral("90.00"));
        // 100 debit against 90 credit leaves 10.00, and the notice clears once the credit is
        // raised to 100 and the totals match.
        QCOMPARE(grid()->DiffLbl()->text(), QStringLiteral("There is a difference of Rs. 10.00 in totals."));
        QVERIFY(refreshed.count() >= 2);
        QCOMPARE(refreshed.last().at(0).value<LineTotals>().debit, Money::fromCents(10000));
        goTo(1, 4);
        press(Qt::Key_F2);
        qobject_cast<QLineEdit*>(focused())->setText(QStringLiteral("100"));
        press(Qt::Key_Return);
        QCOMPARE(grid()->CTot()->text(), QStringLiteral("100.00"));
        QVERIFY(grid()->DiffLbl()->text().isEmpty());
    }

    // Esc abandons the typed amount and refreshes the totals from the unchanged lines.
    void escapeRestoresAndRecomputes() {
        // The spy starts after the 40 is entered, so its count shows that Esc alone caused a
        // refresh. The edit to 999 is abandoned and the total stays 40.00.
        enterLine(0, kCash, QStringLiteral("40"));
        QSignalSpy refreshed(grid(), &LineGrid::totalsChanged);
        goTo(0, 3);
        press(Qt::Key_F2);
        qobject_cast<QLineEdit*>(focused())->setText(QStringLiteral("999"));
        press(Qt::Key_Escape);
        QCOMPARE(cell(0, 3), QStringLiteral("40.00"));
        QCOMPARE(grid()->DTot()->text(), QStringLiteral("40.00"));
        QVERIFY(refreshed.count() >= 1);
        QVERIFY(!grid()->isEditing());
    }

    // Debits of 100 and 25 give 125.00. Deleting the selected row 0 leaves 25.00, and the later
    // lines move up one row while the grid keeps 300 rows.
    void deletingARowUpdatesTotals() {
        enterLine(0, kCash, QStringLiteral("100"));
        enterLine(1, kSales, {}, QStringLiteral("100"));
        enterLine(2, kBank, QStringLiteral("25"));
        QCOMPARE(grid()->DTot()->text(), QStringLiteral("125.00"));
        grid()->selectRow(0);
        press(Qt::Key_Delete);
        QCOMPARE(grid()->DTot()->text(), QStringLiteral("25.00"));
        QCOMPARE(model()->rowCount(), 300);
        QCOMPARE(cell(0, 0), QString::number(kSales));
        QCOMPARE(cell(1, 0), QString::number(kBank));
        // Delete on a single cell removes nothing.
        goTo(0, 0);
        press(Qt::Key_Delete);
        QCOMPARE(model()->lineCount(), 2);
    }

    // Ctrl+S goes to the host once per press, also from inside an edit, and no window shortcut
    // fires a second save.
    void ctrlSavesOncePerPress() {
        int windowSaves = 0;
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), host_.get());
        connect(shortcut, &QShortcut::activated, this, [&windowSaves] { ++windowSaves; });
        QSignalSpy saves(grid(), &LineGrid::saveRequested);
        enterLine(0, kCash);
        goTo(0, 2);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 1);
        goTo(0, 2);
        type(QStringLiteral("Typed"));
        QVERIFY(grid()->isEditing());
        QList<GridLine> atSave;
        // Records the lines at the moment of the second save, to show the open description edit
        // was accepted before saveRequested was emitted.
        connect(grid(), &LineGrid::saveRequested, this, [&] {
            const auto lines = grid()->lines();
            atSave = QList<GridLine>(lines.begin(), lines.end());
        });
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 2);
        QCOMPARE(atSave.size(), 1);
        QCOMPARE(atSave.front().desc, QStringLiteral("Typed")); // the open edit was accepted first
        // A held key repeats without saving again.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"), true);
        QApplication::sendEvent(focused(), &repeat);
        QCOMPARE(saves.count(), 2);
        QCOMPARE(windowSaves, 0);
        // Outside the grid the window's shortcut saves.
        host_->other->setFocus();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(windowSaves, 1);
        QCOMPARE(saves.count(), 2);
    }

    // ------------------------------------------------------------------ the account picker

    void typingFiltersTheList() {
        AccountPicker* picker = grid()->picker();
        QVERIFY(!picker->isVisible());
        goTo(0, 0);
        type(QStringLiteral("01"));
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->accountModel()->rowCount(), 33); // every code holds 01
        type(QStringLiteral("001"));
        QCOMPARE(picker->accountModel()->rowCount(), 2); // "01001": 20101001 and 50101001
        QCOMPARE(picker->currentChoice()->code, kCash);  // the first listed account
        // "zz" empties the list. The cell then holds seven typed characters ("01", "001", "zz"),
        // so seven Backspaces clear it and the full list returns.
        type(QStringLiteral("zz"));
        QCOMPARE(picker->accountModel()->rowCount(), 0);
        // Emptying the cell lists all accounts again.
        for (int i = 0; i < 7; ++i)
            press(Qt::Key_Backspace);
        QCOMPARE(picker->accountModel()->rowCount(), 33);
    }

    // Down moves the focus from the cell editor into the picker and selects the current entry.
    // Return then copies both code and name into the row, hides the picker and returns focus to
    // the grid on the same cell.
    void downEnterCopiesTheAccount() {
        AccountPicker* picker = grid()->picker();
        goTo(2, 0);
        type(QStringLiteral("cash"));
        QCOMPARE(picker->accountModel()->rowCount(), 1);
        press(Qt::Key_Down);
        QCOMPARE(focused(), picker);
        QCOMPARE(picker->currentChoice()->code, kCash);
        QVERIFY(picker->selectionModel()->isSelected(picker->currentIndex()));
        press(Qt::Key_Return);
        QCOMPARE(cell(2, 0), QString::number(kCash));
        QCOMPARE(cell(2, 1), QStringLiteral("Cash in hand"));
        QCOMPARE(focused(), grid());
        QVERIFY(!picker->isVisible());
        QCOMPARE(grid()->currentIndex(), model()->index(2, 0));
    }

    // Up enters the list as Down does, and Tab copies like Return. A double-click on the first
    // listed entry copies it directly from the cell edit.
    void tabAndDoubleClickCopy() {
        AccountPicker* picker = grid()->picker();
        goTo(0, 0);
        type(QStringLiteral("bank"));
        press(Qt::Key_Up);
        QCOMPARE(focused(), picker);
        press(Qt::Key_Tab);
        QCOMPARE(cell(0, 1), QStringLiteral("Bank 01 current"));
        QCOMPARE(focused(), grid());

        goTo(1, 0);
        type(QStringLiteral("sales"));
        const QRect r = picker->visualRect(picker->accountModel()->index(0));
        QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(cell(1, 0), QString::number(kSales));
        QCOMPARE(focused(), grid());
    }

    // The first Esc leaves the picker for the cell's editor, a child of the grid. The second
    // abandons the edit and leaves the row blank.
    void escapeAndEmptyListCopyNothing() {
        AccountPicker* picker = grid()->picker();
        goTo(0, 0);
        type(QStringLiteral("sales"));
        press(Qt::Key_Down);
        QCOMPARE(focused(), picker);
        press(Qt::Key_Escape);
        QVERIFY(focused() != grid() && grid()->isAncestorOf(focused())); // back in the cell's edit
        press(Qt::Key_Escape);
        QCOMPARE(focused(), grid());
        QVERIFY(model()->isBlankRow(0));

        goTo(1, 0);
        type(QStringLiteral("nothing like this"));
        QCOMPARE(picker->accountModel()->rowCount(), 0);
        press(Qt::Key_Down);
        // The list is empty, so a double-click anywhere on its viewport copies nothing.
        QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(model()->isBlankRow(1));
        QCOMPARE(focused(), grid());
    }

    // Going into the list, by Down or Up or by a click, keeps the cell's edit open: Esc in the list hands
    // the cell back as typed, and the user goes on typing there.
    void escapeInTheListKeepsTheCellAsTyped_data() {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("hadAccount");
        QTest::newRow("down, blank row") << false << false;
        QTest::newRow("down, row with an account") << false << true;
        QTest::newRow("click, blank row") << true << false;
        QTest::newRow("click, row with an account") << true << true;
    }
    // The picker is entered either by Down or by a click on its first entry. Either way the cell
    // edit stays open with "sal", and typing "es" then refilters to the single Sales entry.
    void escapeInTheListKeepsTheCellAsTyped() {
        QFETCH(bool, byClick);
        QFETCH(bool, hadAccount);
        AccountPicker* picker = grid()->picker();
        if (hadAccount)
            enterLine(4, kCash);
        goTo(4, 0);
        type(QStringLiteral("sal"));
        QVERIFY(picker->isVisible());
        auto* editor = qobject_cast<QLineEdit*>(focused());
        QVERIFY(editor && grid()->isAncestorOf(editor));
        if (byClick) {
            const QRect r = picker->visualRect(picker->accountModel()->index(0));
            QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            press(Qt::Key_Down);
        }
        QCOMPARE(focused(), picker);
        QVERIFY(grid()->isEditing());
        press(Qt::Key_Escape);
        QCOMPARE(focused(), editor);
        QCOMPARE(editor->text(), QStringLiteral("sal"));
        QVERIFY(grid()->isEditing());
        QCOMPARE(grid()->currentIndex(), model()->index(4, 0));
        // Nothing has been accepted, so the row keeps its earlier account or stays blank.
        QCOMPARE(cell(4, 0), hadAccount ? QString::number(kCash) : QString()); // nothing accepted yet
        type(QStringLiteral("es"));
        QCOMPARE(editor->text(), QStringLiteral("sales"));
        QCOMPARE(picker->accountModel()->rowCount(), 1);
        // Esc in the cell then abandons the edit as usual.
        press(Qt::Key_Escape);
        QVERIFY(!grid()->isEditing());
        QCOMPARE(cell(4, 0), hadAccount ? QString::number(kCash) : QString());
        QCOMPARE(messages_->count(), 0);
    }

    // Choosing in the list replaces the partial text with the account; the text itself is never
    // offered to the cell.
    void choosingAfterPartialText_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("enter") << "enter";
        QTest::newRow("tab") << "tab";
        QTest::newRow("double-click") << "double-click";
    }
    // Row 2 already holds Cash with a 10.00 debit. Choosing Sales after typing "sal" replaces the
    // account and name but keeps the debit, and shows no refusal for the partial text.
    void choosingAfterPartialText() {
        QFETCH(QString, how);
        AccountPicker* picker = grid()->picker();
        enterLine(2, kCash, QStringLiteral("10"));
        goTo(2, 0);
        type(QStringLiteral("sal"));
        press(Qt::Key_Up);
        QCOMPARE(focused(), picker);
        QCOMPARE(picker->currentChoice()->code, kSales);
        if (how == "enter") {
            press(Qt::Key_Return);
        } else if (how == "tab") {
            press(Qt::Key_Tab);
        } else {
            // The double-click targets the picker's current entry, the one Up selected.
            const QRect r = picker->visualRect(picker->currentIndex());
            QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, r.center());
        }
        QCOMPARE(focused(), grid());
        QVERIFY(!grid()->isEditing());
        QVERIFY(!picker->isVisible());
        QCOMPARE(cell(2, 0), QString::number(kSales));
        QCOMPARE(cell(2, 1), QStringLiteral("Sales"));
        QCOMPARE(cell(2, 3), QStringLiteral("10.00"));
        QCOMPARE(grid()->currentIndex(), model()->index(2, 0));
        QCOMPARE(messages_->count(), 0);
    }

    // Leaving the list for another control ends the cell's edit as leaving the cell does: a full code
    // is accepted, a partial text refused.
    void leavingTheListEndsTheEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("full code") << "50101001" << "50101001" << "Sales";
        QTest::newRow("partial text") << "sal" << "" << "";
    }
    // Moving the focus out of the picker to the other control accepts "50101001" as Sales. The
    // partial text "sal" leaves the row blank, and neither case shows a message.
    void leavingTheListEndsTheEdit() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        goTo(3, 0);
        type(typed);
        press(Qt::Key_Down);
        QCOMPARE(focused(), grid()->picker());
        host_->other->setFocus();
        QVERIFY(!grid()->isEditing());
        QCOMPARE(cell(3, 0), code);
        QCOMPARE(cell(3, 1), name);
        QCOMPARE(messages_->count(), 0);
    }

    // A typed code is checked against the shared list when the cell is left.
    void typedCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("existing code") << "50101001" << "50101001" << "Sales";
        QTest::newRow("code of no account") << "50109999" << "" << "";
        QTest::newRow("letters") << "cash" << "" << "";
    }
    // A typed code is taken only if the account list holds it. The code of no account and the
    // letters "cash" both leave the row blank, silently.
    void typedCodes() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        goTo(6, 0);
        type(typed);
        press(Qt::Key_Return);
        QCOMPARE(cell(6, 0), code);
        QCOMPARE(cell(6, 1), name);
        QCOMPARE(messages_->count(), 0);
        // A refused code keeps the old account.
        enterLine(7, kCash);
        goTo(7, 0);
        type(QStringLiteral("9"));
        press(Qt::Key_Return);
        QCOMPARE(cell(7, 0), QString::number(kCash));
    }

    // The hide timer runs every 500 ms. A tick while the picker holds the focus does not hide it.
    void listHidesAfterTheFocusLeaves() {
        AccountPicker* picker = grid()->picker();
        QCOMPARE(picker->hideTimer()->interval(), 500);
        goTo(0, 0);
        type(QStringLiteral("5"));
        QVERIFY(picker->isVisible());
        // Into the list and back: still shown while the focus is the picker's.
        press(Qt::Key_Down);
        QSignalSpy ticks(picker->hideTimer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 10000);
        QVERIFY(picker->isVisible());
        QVERIFY(picker->pickerFocus());
        goTo(0, 0);
        type(QStringLiteral("5"));
        // After the focus moves to another control, the picker stays visible until a later tick
        // hides it and stops the timer, hence the long retrying wait.
        host_->other->setFocus();
        QVERIFY(picker->isVisible());
        QVERIFY(!picker->pickerFocus());
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), 10000);
        QVERIFY(!picker->hideTimer()->isActive());
    }

    // Esc ends the "sales" edit, and Right moves to the name column. Leaving column 0 hides the
    // picker and resets its filter to all 33 accounts.
    void leavingTheAccountColumnHidesAndResets() {
        AccountPicker* picker = grid()->picker();
        goTo(0, 0);
        type(QStringLiteral("sales"));
        QCOMPARE(picker->accountModel()->rowCount(), 1);
        press(Qt::Key_Escape);
        press(Qt::Key_Right);
        QVERIFY(!picker->isVisible());
        QCOMPARE(picker->accountModel()->rowCount(), 33);
    }

    // The list opens under the row for the first rows of the grid and above it further down.
    void listPlacement_data() {
        // visibleRow counts rows from the top of the scrolled view, not from row 0. The voucher
        // grid switches to placing the list above at its 8th visible row, and the opening-balances
        // grid at its 11th.
        QTest::addColumn<bool>("voucher");
        QTest::addColumn<int>("visibleRow");
        QTest::addColumn<bool>("above");
        QTest::newRow("voucher, 7th row") << true << 6 << false;
        QTest::newRow("voucher, 8th row") << true << 7 << true;
        QTest::newRow("opening balances, 10th row") << false << 9 << false;
        QTest::newRow("opening balances, 11th row") << false << 10 << true;
    }
    void listPlacement() {
        QFETCH(bool, voucher);
        QFETCH(int, visibleRow);
        QFETCH(bool, above);
        // Scrolling row 40 to the top keeps each tested row well inside the grid, so the placement
        // depends only on its visible position.
        open(voucher ? LineGridConfig::voucher() : LineGridConfig::openingBalances(10));
        grid()->scrollTo(model()->index(40, 0), QAbstractItemView::PositionAtTop);
        const int row = grid()->rowAt(0) + visibleRow;
        goTo(row, 0);
        type(QStringLiteral("2"));
        AccountPicker* picker = grid()->picker();
        QVERIFY(picker->isVisible());
        // The picker is a child of the Host, not of the grid, so every position is mapped into
        // Host coordinates.
        QCOMPARE(picker->parentWidget(), host_.get());
        const QPoint gridPos = grid()->mapTo(host_.get(), QPoint(0, 0));
        // The row's top in Host coordinates adds the grid's offset in the Host, its viewport's
        // offset in the grid and the row's position in the viewport.
        const int rowTop = gridPos.y() + grid()->viewport()->y() + grid()->rowViewportPosition(row);
        const int rowBottom = rowTop + grid()->rowHeight(row);
        if (above) {
            // Placed above, the list's top is 243 pixels above the row top. With a height of 244,
            // geometry().bottom() is y + 243, so the bottom edge meets the row top within one
            // pixel.
            QVERIFY(qAbs(picker->y() - (rowTop - 243)) <= 1);
            QVERIFY(picker->geometry().bottom() <= rowTop + 1);
        } else {
            // Placed below, the list's top is 21 pixels under the row top and must not overlap the
            // row.
            QVERIFY(qAbs(picker->y() - (rowTop + 21)) <= 1);
            QVERIFY(picker->y() >= rowBottom);
        }
        // Horizontally, the list lines up with the left edge of the account column.
        QCOMPARE(picker->x(), gridPos.x() + grid()->viewport()->x() + grid()->columnViewportPosition(0));
        QCOMPARE(picker->size(), QSize(533, 244));
    }
};

// Creates the QApplication that the focus, clipboard and window tests need, then runs every
// private slot in order with init and cleanup around each.
QTEST_MAIN(TestLineGrid)
#include "tst_linegrid.moc"
