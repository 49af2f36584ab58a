// The opening balances window: loading, Save / Ctrl+S, Cancel, the search box and Find Next, New Account,
// Print (the AccOB report) and Excel (the workbook read back with a real .xlsx reader), and how the main
// window and the drill-down reach it.
#include "../shell/ShellFixture.h"
#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "XlsxReadBack.h"
#include "accounts/LineGrid.h"
#include "export/ExcelExport.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesAcc.h"
#include "openings/OpeningFYAcc.h"
#include "ui/Delays.h"
#include "vouchers/OpenVoucherFromLedger.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sqlite3.h>

using data::Money;
using namespace openings;
using namespace testbook;

namespace {

const char* const kSaveButtons[] = {"CA", "SaveBttn", "CancelBttn", "PrintBill", "ExcelBttn"};
constexpr qint64 kCapital = 30101001;
constexpr qint64 kCashAtBank = 20101003;

struct Fixture {
    // The window's pause before a print or an export, a twentieth of the real one: the tests wait for what
    // follows it.
    ui::ScopedDelays delays{dividedDelays(ui::delays(), 20)};
    TestDb t;
    LoginState state;
    FakeMessages messages;
    RecordingHost host;
    std::unique_ptr<OpeningBalancesAcc> w;

    explicit Fixture(int extraAccounts = 0) {
        t.addAccountWithParents(kCash, QStringLiteral("Cash"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kCashAtBank, QStringLiteral("Cash at Bank"), 20);
        t.addAccountWithParents(kCapital, QStringLiteral("Capital"), 30);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
        for (int i = 0; i < extraAccounts; ++i)
            t.addAccount(20102001 + i, QStringLiteral("Debtor %1").arg(i + 1));
        if (extraAccounts)
            t.addSubType(20102, QStringLiteral("Debtors"), 201);
        state = t.login();
    }
    ~Fixture() { w.reset(); }

    void loginOperator(std::initializer_list<int> refused) { state = t.loginOperator(refused); }
    qint64 voucher() const { return openingVoucherOf(t.db(), t.fyid()); }
    // Stored lines, as a save of the window would leave them.
    void store(std::vector<accounts::GridLine> lines) { saveOpeningBalances(t.db(), voucher(), lines); }
    int storedLines() const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {voucher()})
            .toInt();
    }

    OpeningBalancesAcc& open() {
        w = std::make_unique<OpeningBalancesAcc>(state, &host);
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("the opening balances window did not become active");
        return *w;
    }
    template <typename T> T* c(const char* name) const { return child<T>(w.get(), name); }
    QPushButton* b(const char* name) const { return c<QPushButton>(name); }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    void click(const char* name) { QTest::mouseClick(b(name), Qt::LeftButton); }
    accounts::LineGridModel* model() const { return w->grid()->lineModel(); }
    // Types into a cell as the user does: the grid takes the focus, the cell becomes the current one, and each
    // key goes to the widget that has the focus then (the cell's editor after the first).
    void typeIntoCell(int row, int column, const QString& text) {
        w->grid()->setFocus();
        if (!QTest::qWaitFor([this] { return w->grid()->hasFocus(); }))
            qFatal("the lines grid did not take the focus");
        w->grid()->setCurrentIndex(model()->index(row, column));
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    int currentRow() const {
        return w->grid()->currentIndex().isValid() ? w->grid()->currentIndex().row() : -1;
    }
    bool saveButtonsEnabled(bool enabled) const {
        for (const char* name : kSaveButtons) {
            if (b(name)->isEnabled() != enabled)
                return false;
        }
        return true;
    }
};

// The workbooks an export writes go into a folder of the test, and handing them to a spreadsheet program is
// recorded instead of done (answered with `opens`); the program's own folder and opener come back at the end.
struct Workbooks {
    QTemporaryDir dir;
    QStringList opened;
    bool opens = true;
    Workbooks() {
        exporting::setWorkbookFolder(dir.path());
        exporting::setWorkbookOpener([this](const QString& p) {
            opened << p;
            return opens;
        });
    }
    ~Workbooks() {
        exporting::setWorkbookOpener({});
        exporting::setWorkbookFolder({});
    }
};

accounts::GridLine line(qint64 code, const QString& name, std::optional<Money> debit,
                        std::optional<Money> credit) {
    return {0, code, name, QString(), debit, credit};
}

} // namespace

class TestOpeningBalancesAcc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A year without lines and 120 accounts: 620 blank rows, totals 0.00 and 0.00, no notice, all buttons on.
    void opensWithBlankRows() {
        Fixture f(114);
        OpeningBalancesAcc& w = f.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Accounts Opening Balances"));
        QCOMPARE(f.c<QLabel>("Label1")->text(), QStringLiteral("ACCOUNTS OPENING BALANCES"));
        QCOMPARE(w.accountCount(), 120);
        QCOMPARE(f.model()->rowCount(), 620);
        QCOMPARE(f.model()->lineCount(), 0);
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("0.00"));
        QCOMPARE(f.box("CTot")->text(), QStringLiteral("0.00"));
        QCOMPARE(f.c<QLabel>("DiffLbl")->text(), QString());
        QCOMPARE(f.box("TranNo")->text(), QString::number(f.voucher()));
        QVERIFY(f.saveButtonsEnabled(true));
        QCOMPARE(f.b("ExcelBttn")->toolTip(), QStringLiteral("Export to Excel"));
        QCOMPARE(characterLimit(f.box("SearchBox")), 250);
        QCOMPARE(f.currentRow(), 0);
        QVERIFY(!f.c<QWidget>("WaitPic")->isVisible());

        // Only blank rows: Save writes nothing and leaves 620 blank rows again.
        f.click("SaveBttn");
        QCOMPARE(f.storedLines(), 0);
        QCOMPARE(f.model()->rowCount(), 620);
        QCOMPARE(f.messages.count(), 0);
    }

    // Stored lines first, then blank rows; a description typed by the user is stored as
    // "Balance Brought Forward"; unbalanced totals are stored as they are, without a word.
    // A character typed one code point per key into a full search box is refused whole, its marks and
    // joiners with it.
    void searchRefusesACharacterTypedPastItsLimit() {
        Fixture f(114);
        f.open();
        QCOMPARE(typedPastTheLimit(f.box("SearchBox"), 250), QString());
    }

    void saveStampsTheLines() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(100000), std::nullopt)});
        OpeningBalancesAcc& w = f.open();
        QCOMPARE(f.model()->rowCount(), 6 + 500);
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("1000.00"));
        QCOMPARE(f.c<QLabel>("DiffLbl")->text(),
                 QStringLiteral("There is a difference of Rs. 1000.00 in totals."));

        QVERIFY(f.model()->acceptText(3, 0, QString::number(kCapital)));
        QVERIFY(f.model()->acceptText(3, 2, QStringLiteral("from last year's books")));
        QVERIFY(f.model()->acceptText(3, 4, QStringLiteral("400")));
        QVERIFY(f.model()->acceptText(4, 0, QString::number(kBank))); // no amount
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 0);
        const std::vector<accounts::GridLine> stored = loadOpeningLines(f.t.db(), f.voucher());
        QCOMPARE(stored.size(), size_t(3));
        for (const accounts::GridLine& l : stored)
            QCOMPARE(l.desc, QStringLiteral("Balance Brought Forward"));
        QCOMPARE(stored[1].accCode, kCapital);
        QCOMPARE(stored[1].credit, cents(40000));
        QVERIFY(!stored[2].debit && !stored[2].credit);
        // The grid shows the stored lines in their order, then the blank rows, on the first row.
        QCOMPARE(f.model()->lineCount(), 3);
        QCOMPARE(f.model()->cellText(1, 2), QStringLiteral("Balance Brought Forward"));
        QCOMPARE(f.model()->rowCount(), 506);
        QCOMPARE(f.currentRow(), 0);
        QCOMPARE(f.box("CTot")->text(), QStringLiteral("400.00"));
        QVERIFY(f.saveButtonsEnabled(true));

        // A line taken out of the grid is deleted at the next save.
        w.grid()->selectRow(0);
        QTest::keyClick(w.grid(), Qt::Key_Delete);
        f.click("SaveBttn");
        QCOMPARE(f.storedLines(), 2);
    }

    // More stored lines than accounts + 500 (after several imports): no blank rows, also after Save and
    // Cancel.
    void moreLinesThanRows() {
        Fixture f;
        f.store(std::vector<accounts::GridLine>(510, line(kCash, "Cash", cents(1), std::nullopt)));
        f.open();
        QCOMPARE(f.model()->rowCount(), 510);
        f.click("SaveBttn");
        QCOMPARE(f.model()->rowCount(), 510);
        QCOMPARE(f.storedLines(), 510);
        f.click("CancelBttn");
        QCOMPARE(f.model()->rowCount(), 510);
    }

    // Cancel drops unsaved changes and brings back the blank rows.
    void cancelDropsChanges() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(100000), std::nullopt)});
        f.open();
        QVERIFY(f.model()->acceptText(0, 3, QStringLiteral("5")));
        QVERIFY(f.model()->acceptText(1, 0, QString::number(kBank)));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("5.00"));
        f.click("CancelBttn");
        QCOMPARE(f.model()->lineCount(), 1);
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("1000.00"));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("1000.00"));
        QCOMPARE(f.model()->rowCount(), 506);
        QCOMPARE(f.storedLines(), 1);
    }

    // Ctrl+S while a cell is being edited saves once, with what the cell holds; in the search box too.
    void ctrlSSavesOnce() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(100000), std::nullopt)});
        OpeningBalancesAcc& w = f.open();
        QSignalSpy resets(f.model(), &QAbstractItemModel::modelReset);
        f.typeIntoCell(0, 3, QStringLiteral("25"));
        QVERIFY(w.grid()->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(loadOpeningLines(f.t.db(), f.voucher())[0].debit, cents(2500));

        f.box("SearchBox")->setFocus();
        QTest::keyClick(f.box("SearchBox"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(resets.count(), 2);
        // The key released with Ctrl is no typing: the blank rows stay.
        QCOMPARE(f.model()->rowCount(), 506);
    }

    // A button pressed while a cell is still being edited saves what the cell holds.
    void buttonSavesTheCellBeingEdited_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "SaveBttn";
        QTest::newRow("Print") << "PrintBill";
        QTest::newRow("Excel") << "ExcelBttn";
    }
    void buttonSavesTheCellBeingEdited() {
        QFETCH(QString, button);
        Fixture f;
        Workbooks books;
        PreviewRecorder previews;
        f.store({line(kCash, "Cash", cents(100000), std::nullopt)});
        OpeningBalancesAcc& w = f.open();
        f.typeIntoCell(0, 3, QStringLiteral("25"));
        QVERIFY(w.grid()->isEditing());
        f.click(button.toLatin1().constData());
        QCOMPARE(loadOpeningLines(f.t.db(), f.voucher())[0].debit, cents(2500));
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("25.00"));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("25.00"));
        w.printTimer()->stop();
        w.exportTimer()->stop();
    }

    // An amount typed with more decimals than cents is stored rounded to the cent, half away from zero, and
    // shown so; a text that is not an amount is told before the save, which then stores nothing.
    void typedAmountsAreKeptToTheCent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two decimals") << "25.5" << "25.50" << 2550LL << false;
        QTest::newRow("half a cent up") << "1.235" << "1.24" << 124LL << false;
        QTest::newRow("under half down") << "1.2349" << "1.23" << 123LL << false;
        QTest::newRow("a tenth of a cent") << "0.001" << "0.00" << 0LL << false;
        QTest::newRow("thousand") << "1000.555" << "1000.56" << 100056LL << false;
        QTest::newRow("negative away from zero") << "-1.235" << "(1.24)" << -124LL << false;
        QTest::newRow("letters refused") << "1x" << "1000.00" << 100000LL << true;
    }
    void typedAmountsAreKeptToTheCent() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, stored);
        QFETCH(bool, refused);
        Fixture f;
        f.store({line(kCash, "Cash", cents(100000), std::nullopt)});
        f.open();
        QSignalSpy resets(f.model(), &QAbstractItemModel::modelReset);
        f.typeIntoCell(0, 3, typed);
        f.click("SaveBttn");
        QCOMPARE(loadOpeningLines(f.t.db(), f.voucher())[0].debit, cents(stored));
        QCOMPARE(f.model()->cellText(0, 3), shown);
        QCOMPARE(resets.count(), refused ? 0 : 1);
        QCOMPARE(f.messages.count(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(f.messages.lastTitle(), QStringLiteral("Amount Not Taken"));
    }

    // The search example: Cash on the first line, Cash at Bank on the fifth.
    void searchAndFindNext() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(100), std::nullopt),
                 line(kSales, "Sales", std::nullopt, cents(100)), line(kRent, "Rent", cents(5), std::nullopt),
                 line(kCapital, "Capital", std::nullopt, cents(5)),
                 line(kCashAtBank, "Cash at Bank", cents(7), std::nullopt)});
        OpeningBalancesAcc& w = f.open();
        QLineEdit* search = f.box("SearchBox");
        search->setFocus();
        QTest::keyClicks(search, "Rent");
        QCOMPARE(f.currentRow(), 2);
        search->clear();
        QTest::keyClicks(search, "Cash");
        QCOMPARE(f.currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), search);

        f.click("FindBttn");
        QCOMPARE(f.currentRow(), 4);
        QCOMPARE(QApplication::focusWidget(), w.grid());
        f.click("FindBttn");
        QCOMPARE(f.currentRow(), -1);
        QVERIFY(w.searchPastEnd());
        // Back at the top, but the search starts at the second line.
        f.click("FindBttn");
        QCOMPARE(f.currentRow(), 4);
        QVERIFY(!w.searchPastEnd());

        // Typing a text no name holds leaves no current line; a line chosen by hand is current again.
        search->setFocus();
        QTest::keyClick(search, Qt::Key_X);
        QCOMPARE(f.currentRow(), -1);
        w.grid()->setCurrentIndex(f.model()->index(1, 0));
        QVERIFY(!w.searchPastEnd());
        QCOMPARE(f.messages.count(), 0);
    }

    // The text is searched for as typed: a quote, a percent sign and an underscore are characters.
    void searchAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("quote") << "Director's" << 1;
        QTest::newRow("percent") << "5%" << 2;
        QTest::newRow("percent is no wildcard") << "D%s" << -1;
        QTest::newRow("underscore") << "Petty_" << 3;
        QTest::newRow("underscore is no wildcard") << "Petty_F" << -1;
        QTest::newRow("either case") << "petty_c" << 3;
    }
    void searchAsTyped() {
        QFETCH(QString, typed);
        Fixture f;
        f.store({line(kCash, "Cash", cents(1), std::nullopt),
                 line(kCapital, "Director's Loan", std::nullopt, cents(1)),
                 line(kBank, "5% Debentures", cents(1), std::nullopt),
                 line(kBank, "Petty_Cash", cents(1), std::nullopt)});
        f.open();
        f.box("SearchBox")->setFocus();
        QTest::keyClicks(f.box("SearchBox"), typed);
        QTEST(f.currentRow(), "row");
    }

    // Emptying the search box reads the stored lines again: unsaved changes go and no blank rows come back
    // until Cancel or Save.
    void emptySearchRereads() {
        Fixture f;
        f.store(
            {line(kCash, "Cash", cents(100), std::nullopt), line(kSales, "Sales", std::nullopt, cents(100))});
        f.open();
        QVERIFY(f.model()->acceptText(0, 3, QStringLiteral("9")));
        QVERIFY(f.model()->acceptText(2, 0, QString::number(kBank)));
        QLineEdit* search = f.box("SearchBox");
        search->setFocus();
        QTest::keyClicks(search, "Sa");
        QCOMPARE(f.currentRow(), 1);
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(f.currentRow(), 0); // "S" is in "Cash" too
        QCOMPARE(f.model()->rowCount(), 506);
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(search->text(), QString());
        QCOMPARE(f.model()->rowCount(), 2);
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("1.00"));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("1.00"));
        // Find Next with an empty box does the same.
        QVERIFY(f.model()->acceptText(1, 4, QStringLiteral("3")));
        f.click("FindBttn");
        QCOMPARE(f.model()->cellText(1, 4), QStringLiteral("1.00"));
        QCOMPARE(f.model()->rowCount(), 2);
        f.click("CancelBttn");
        QCOMPARE(f.model()->rowCount(), 506);
    }

    // DTot and CTot stand exactly under the debit and credit columns, "Totals" and the notice before
    // them, when the window opens, when it is made wider and when the grid loses its scroll bar.
    void totalsUnderTheAmountColumns() {
        Fixture f;
        f.store(
            {line(kCash, "Cash", cents(100), std::nullopt), line(kSales, "Sales", std::nullopt, cents(90))});
        OpeningBalancesAcc& w = f.open();
        accounts::LineGrid* grid = w.grid();
        const auto underTheirColumns = [&] {
            const auto globalX = [&](const QWidget* w, int x) { return w->mapToGlobal(QPoint(x, 0)).x(); };
            for (auto [box, column] : {std::pair{"DTot", accounts::LineGridModel::DebitCol},
                                       std::pair{"CTot", accounts::LineGridModel::CreditCol}})
                if (globalX(f.box(box), 0) !=
                        globalX(grid->viewport(), grid->columnViewportPosition(column)) ||
                    f.box(box)->width() != grid->columnWidth(column))
                    return false;
            return grid->columnViewportPosition(accounts::LineGridModel::CreditCol) +
                       grid->columnWidth(accounts::LineGridModel::CreditCol) ==
                   grid->viewport()->width();
        };
        const auto check = [&](const char* when) {
            // The grid lays out its scroll bar and columns in events of its own.
            QTRY_VERIFY2_WITH_TIMEOUT(underTheirColumns(), when, 10000);
            const int viewportRight = grid->viewport()->mapToGlobal(QPoint(grid->viewport()->width(), 0)).x();
            for (auto [box, column] : {std::pair{"DTot", accounts::LineGridModel::DebitCol},
                                       std::pair{"CTot", accounts::LineGridModel::CreditCol}}) {
                const int columnLeft =
                    grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(column), 0)).x();
                QVERIFY2(f.box(box)->mapToGlobal(QPoint(0, 0)).x() == columnLeft, when);
                QVERIFY2(f.box(box)->width() == grid->columnWidth(column), when);
                QVERIFY2(f.box(box)->isVisible(), when);
            }
            const int creditRight = grid->columnViewportPosition(accounts::LineGridModel::CreditCol) +
                                    grid->columnWidth(accounts::LineGridModel::CreditCol);
            QVERIFY2(grid->viewport()->mapToGlobal(QPoint(creditRight, 0)).x() == viewportRight, when);
            const QRect label = f.c<QLabel>("TLbl")->geometry();
            QVERIFY2(label.right() < f.box("DTot")->geometry().left(), when);
            QVERIFY2(f.c<QLabel>("DiffLbl")->geometry().right() < label.left(), when);
            QVERIFY2(label.width() >= f.c<QLabel>("TLbl")->sizeHint().width(), when);
        };
        check("opened");
        w.resize(w.width() + 180, w.height());
        check("wider");
        f.box("SearchBox")->setFocus();
        QTest::keyClick(f.box("SearchBox"), Qt::Key_Backspace); // the stored lines alone: no scroll bar
        QCOMPARE(f.model()->rowCount(), 2);
        check("without blank rows");
    }

    // Only keys that type or erase search: tabbing into the empty box, Shift or an arrow key there leave
    // the unsaved changes alone; a paste searches like typing.
    void searchIgnoresKeysThatDoNotEdit() {
        Fixture f;
        f.store(
            {line(kCash, "Cash", cents(100), std::nullopt), line(kSales, "Sales", std::nullopt, cents(100))});
        f.open();
        QVERIFY(f.model()->acceptText(0, 3, QStringLiteral("9")));
        QLineEdit* search = f.box("SearchBox");
        f.b("FindBttn")->setFocus();
        QTest::keyPress(f.b("FindBttn"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyRelease(search, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(search, Qt::Key_Shift);
        QTest::keyClick(search, Qt::Key_Tab); // leaves the box; the release reaches the next control
        search->setFocus();
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_End, Qt::Key_Escape, Qt::Key_Control})
            QTest::keyClick(search, k);
        QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.model()->rowCount(), 506);
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("9.00"));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("9.00"));

        QApplication::clipboard()->setText(QStringLiteral("Sal"));
        search->setFocus();
        QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(search->text(), QStringLiteral("Sal"));
        QCOMPARE(f.currentRow(), 1);
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("9.00"));
    }

    // New Account opens the chart of accounts after right 12; Import Balances needs no right.
    void newAccountAndImportButtons_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("administrator") << false;
        QTest::newRow("operator refused right 12") << true;
    }
    void newAccountAndImportButtons() {
        QFETCH(bool, refused);
        Fixture f;
        if (refused)
            f.loginOperator({12});
        f.open();
        f.click("CA");
        if (refused) {
            QCOMPARE(f.messages.count(), 1);
            QCOMPARE(f.messages.lastTitle(), QStringLiteral("Not Allowed"));
            const QString name =
                f.t.db()
                    .scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = 12"))
                    .toString();
            QCOMPARE(f.messages.lastText(), QStringLiteral("You do not have access to ") + name);
            QVERIFY(f.host.shown.isEmpty());
        } else {
            QCOMPARE(f.host.shown, QStringList{"ModifyAccounts"});
        }
        f.host.shown.clear();
        f.click("ImportBal");
        QCOMPARE(f.host.shown, QStringList{"OpeningFYAcc"});
    }

    // Print saves, and one second later shows AccOB once, with the saved lines in their groups.
    void printShowsTheSavedLinesOnce() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(50000), std::nullopt),
                 line(kBank, "Bank", std::nullopt, cents(80000))});
        OpeningBalancesAcc& w = f.open();
        QVERIFY(f.model()->acceptText(2, 0, QString::number(kCapital)));
        QVERIFY(f.model()->acceptText(2, 4, QStringLiteral("120.50")));
        PreviewRecorder previews;
        bool timerOnWhileShown = true;
        previews.whileOpen = [&] { timerOnWhileShown = w.printTimer()->isActive(); };
        f.click("PrintBill");
        QCOMPARE(f.storedLines(), 3); // saved at once
        QVERIFY(w.printTimer()->isActive());
        QVERIFY(previews.empty());
        QTRY_COMPARE(previews.count(), 1);
        QVERIFY(!timerOnWhileShown);
        QVERIFY(!w.printTimer()->isActive()); // no second print to come
        QCOMPARE(previews.count(), 1);

        const report::Pages pages = previews.lastPages();
        QCOMPARE(pages.title, QStringLiteral("Accounts Opening Balances"));
        const report::Page& page = pages.pages.front();
        QCOMPARE(page.findNamed("ReportLabel")->text, QStringLiteral("Accounts Opening Balances"));
        QCOMPARE(page.findNamed("reportdate")->text, QStringLiteral("As On Jul 01, 2024"));
        QCOMPARE(page.findNamed("lbl1")->text, QStringLiteral("Debit ") + f.state.CurrencySymbol);
        QCOMPARE(page.findNamed("ttllbl")->text, QStringLiteral("Totals  ") + f.state.CurrencySymbol);
        QCOMPARE(page.findNamed("printbylbl")->text, QStringLiteral("Printed By: ") + f.state.UName);
        const QStringList texts = page.texts();
        // Main type 201: 500 - 800 = 300 credit; its sub type the same; main type 301: 120.50 credit.
        QVERIFY2(texts.contains("Type 201") && texts.contains("Sub type 20101") && texts.contains("Type 301"),
                 qPrintable(texts.join('|')));
        QVERIFY(texts.contains("300.00"));
        QVERIFY(texts.contains("120.50"));
        QCOMPARE(texts.count("Credit"), 4);
        QCOMPARE(page.findNamed("Function1")->text, QStringLiteral("500.00"));
        QCOMPARE(page.findNamed("Function2")->text, QStringLiteral("920.50"));
    }

    // Excel saves, and one second later writes the workbook of the saved lines in the layout's cells,
    // widths and fonts, read back by a real .xlsx reader, and hands it to the spreadsheet program once.
    void excelWritesTheLayout() {
        Fixture f;
        Workbooks books;
        const QStringList& opened = books.opened;
        f.store({line(kCash, "Cash", cents(150000), std::nullopt),
                 line(kCapital, "Capital", std::nullopt, cents(100050))});
        OpeningBalancesAcc& w = f.open();
        QVERIFY(f.model()->acceptText(2, 0, QString::number(kRent)));
        QVERIFY(f.model()->acceptText(2, 3, QStringLiteral("12.25")));
        f.click("ExcelBttn");
        QCOMPARE(f.storedLines(), 3);
        QVERIFY(w.exportTimer()->isActive());
        QTRY_COMPARE(opened.size(), 1);
        QVERIFY(!w.exportTimer()->isActive()); // no second export to come
        QCOMPARE(opened.size(), 1);
        QCOMPARE(f.messages.count(), 0);
        QVERIFY(!f.c<QWidget>("WaitPic")->isVisible());

        const ReadSheet sheet = readXlsx(opened.front());
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        QCOMPARE(sheet.widths.value("A"), 10.0);
        QCOMPARE(sheet.widths.value("B"), 40.0);
        QCOMPARE(sheet.widths.value("C"), 12.0);
        QCOMPARE(sheet.widths.value("D"), 12.0);
        struct Expected {
            const char* cell;
            QVariant value;
            bool bold;
            bool blue;
        };
        const Expected expected[] = {
            {"A1", "Accounts Opening Balance", true, true},
            {"A2", "As On July 01, 2024", true, true},
            {"A4", "Acc Code", true, false},
            {"B4", "Account Name", true, false},
            {"C4", "Debit", true, false},
            {"D4", "Credit", true, false},
            {"A5", double(kCash), false, false},
            {"B5", "Cash", false, false},
            {"C5", 1500.0, false, false},
            {"A6", double(kCapital), false, false},
            {"B6", "Capital", false, false},
            {"D6", 1000.5, false, false},
            {"A7", double(kRent), false, false},
            {"B7", "Rent", false, false},
            {"C7", 12.25, false, false},
            {"C9", 1512.25, true, false},
            {"D9", 1000.5, true, false},
        };
        QCOMPARE(sheet.cells.size(), qsizetype(std::size(expected)));
        for (const Expected& e : expected) {
            const QString cell = QString::fromLatin1(e.cell);
            QVERIFY2(sheet.has(cell), e.cell);
            const ReadCell& got = sheet.cells[cell];
            QCOMPARE(got.number, e.value.typeId() == QMetaType::Double);
            if (got.number)
                QCOMPARE(got.value.toDouble(), e.value.toDouble());
            else
                QCOMPARE(got.value.toString(), e.value.toString());
            QVERIFY2(got.bold == e.bold, e.cell);
            QVERIFY2((got.colour == QStringLiteral("FF0000FF")) == e.blue, e.cell);
        }
    }

    // A voucher without lines: the title, the date and the headings only.
    void excelWithoutLines() {
        Fixture f;
        Workbooks books;
        const QStringList& opened = books.opened;
        f.open();
        f.click("ExcelBttn");
        QTRY_COMPARE(opened.size(), 1);
        const ReadSheet sheet = readXlsx(opened.front());
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        QCOMPARE(sheet.maxRow, 4);
        QCOMPARE(QStringList(sheet.cells.keys()), (QStringList{"A1", "A2", "A4", "B4", "C4", "D4"}));
    }

    // With no program to open it, the user learns where the workbook was saved; the export does not
    // run again.
    void excelWithoutASpreadsheetProgram() {
        Fixture f;
        Workbooks books;
        books.opens = false;
        f.store({line(kCash, "Cash", cents(1), std::nullopt)});
        f.open();
        f.click("ExcelBttn");
        QTRY_COMPARE(f.messages.count(), 1);
        QVERIFY(!f.w->exportTimer()->isActive()); // no second export to come
        QCOMPARE(books.opened.size(), 1);
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(exporting::kExportTitle));
        QVERIFY(f.messages.lastText().contains(books.dir.path()));
    }

    // A save that fails stores nothing, says so, keeps the grid as it was, and neither prints nor exports.
    void failedSaveNeitherPrintsNorExports_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "SaveBttn";
        QTest::newRow("Print") << "PrintBill";
        QTest::newRow("Excel") << "ExcelBttn";
    }
    void failedSaveNeitherPrintsNorExports() {
        QFETCH(QString, button);
        Fixture f;
        f.store({line(kCash, "Cash", cents(100), std::nullopt)});
        f.t.db().exec(
            QStringLiteral("CREATE TRIGGER refuse_rent BEFORE INSERT ON SubTransactions "
                           "WHEN NEW.AccCode = 75101001 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        OpeningBalancesAcc& w = f.open();
        QVERIFY(f.model()->acceptText(0, 3, QStringLiteral("7")));
        QVERIFY(f.model()->acceptText(1, 0, QString::number(kBank)));
        QVERIFY(f.model()->acceptText(2, 0, QString::number(kRent)));
        PreviewRecorder previews;
        Workbooks books;
        f.click(button.toLatin1().constData());
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY(!w.printTimer()->isActive() && !w.exportTimer()->isActive()); // nothing to come
        QVERIFY(previews.empty());
        QVERIFY(books.opened.isEmpty());
        const std::vector<accounts::GridLine> stored = loadOpeningLines(f.t.db(), f.voucher());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].debit, cents(100));
        QCOMPARE(f.model()->lineCount(), 3);
        QCOMPARE(f.model()->cellText(0, 3), QStringLiteral("7.00"));
        QVERIFY(f.saveButtonsEnabled(true));
    }

    // A year that lost its opening-balance voucher gets one when the window opens.
    // A Save that meets another program's write lock held past the wait stores nothing and says so in plain
    // words; the typed lines stay on the screen, and a Save once the lock is gone stores them.
    void saveUnderAnotherProgramsLock() {
        Fixture f;
        f.store({line(kCash, "Cash", cents(100), std::nullopt)});
        f.open();
        QVERIFY(f.model()->acceptText(1, 0, QString::number(kBank)));
        QVERIFY(f.model()->acceptText(1, 3, QStringLiteral("250")));
        // The window's connection waits a fifth of a second: the product's five would only slow the test.
        sqlite3_busy_timeout(f.t.db().handle(), 200);
        AnotherProgramsLock other;
        QVERIFY2(other.take(f.t.path()), qPrintable(other.error()));

        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Database Error"));
        QCOMPARE(f.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral(
                     "Another program, such as Sterrow or a second Corvane, is using the books and did "
                     "not finish within %1 seconds. Nothing was saved, and what you entered is still on "
                     "the screen.\n\nTry again in a moment.\n\nDetail: database is locked "
                     "(error 5)")
                     .arg(data::kBusyTimeout.count() / 1000));
        QCOMPARE(f.model()->lineCount(), 2);
        QCOMPARE(f.model()->cellText(1, 0), QString::number(kBank));
        QCOMPARE(f.model()->cellText(1, 3), QStringLiteral("250.00"));
        QVERIFY(f.saveButtonsEnabled(true));

        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(f.storedLines(), 1);
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        const std::vector<accounts::GridLine> stored = loadOpeningLines(f.t.db(), f.voucher());
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(stored[1].accCode, kBank);
        QCOMPARE(stored[1].debit, cents(25000));
    }

    void yearWithoutItsVoucher() {
        Fixture f;
        f.t.db().run(QStringLiteral("DELETE FROM Transactions WHERE TranType = 11"));
        OpeningBalancesAcc& w = f.open();
        QVERIFY(f.voucher() > 0);
        QCOMPARE(w.tranNo(), f.voucher());
        QVERIFY(f.model()->acceptText(0, 0, QString::number(kCash)));
        f.click("SaveBttn");
        QCOMPARE(f.storedLines(), 1);
    }

    // The main window opens the window by its name, once; an opening-balance row of the day book or a
    // ledger reaches it; its Import Balances opens the import window on it.
    void reachedFromTheMainWindow() {
        TestDb t;
        t.addAccountWithParents(kCash, QStringLiteral("Cash"), 20);
        FakeMessages messages;
        std::unique_ptr<Parent> parent = loggedInParent(t, 1);
        // The Maintain menu's item.
        QAction* item = nullptr;
        for (QAction* a : parent->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("&Accounts Opening Balances"))
                item = a;
        }
        QVERIFY(item);
        item->trigger();
        QWidget* first = parent->findWindow(QStringLiteral("OpeningBalancesAcc"));
        auto* window = qobject_cast<OpeningBalancesAcc*>(first);
        QVERIFY(window);
        QCOMPARE(parent->showWindow(QStringLiteral("OpeningBalancesAcc")), first);

        const qint64 tranNo = openingVoucherOf(t.db(), t.fyid());
        vouchers::OpenVoucherFromLedger(parent.get(), *parent, parent.get(), tranNo, 11);
        QCOMPARE(parent->findWindow(QStringLiteral("OpeningBalancesAcc")), first);
        QCOMPARE(messages.count(), 0);

        bool sawImport = false;
        whenModal([&](QWidget* modal) {
            auto* import = qobject_cast<OpeningFYAcc*>(modal);
            sawImport = import && import->windowTitle() == QStringLiteral("Import Opening Balances");
            modal->close();
        });
        QTest::mouseClick(child<QPushButton>(window, "ImportBal"), Qt::LeftButton);
        QVERIFY(sawImport);
    }

    // An operator refused right 14 does not reach it from an opening-balance row.
    void drillDownNeedsRight14() {
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Bob"), QStringLiteral("pw"));
        t.setRefused(op, 14, true);
        FakeMessages messages;
        std::unique_ptr<Parent> parent = loggedInParent(t, op);
        vouchers::OpenVoucherFromLedger(parent.get(), *parent, parent.get(),
                                        openingVoucherOf(t.db(), t.fyid()), 11);
        QVERIFY(!parent->findWindow(QStringLiteral("OpeningBalancesAcc")));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
    }
};

QTEST_MAIN(TestOpeningBalancesAcc)
#include "tst_openingbalancesacc.moc"
