/*
 * Tests the trial-balance window AccBalances against a small test book: its date and choice
 * widgets, its six-column and two-column grids, and its Display, Print, Excel and double-click
 * paths. The book is filled once in initTestCase. Each test logs in afresh, builds a new window
 * with a fixed today, and drives it directly. Results are read from the grids and total boxes,
 * from FakeMessages for message boxes, from PreviewRecorder for printed pages, and from
 * WorkbookCatch plus readXlsx for exported files. LedgerHost stands in for the main window, so a
 * double-click opens real AccLedgers windows that the tests can inspect.
 */
#include "BalancesBook.h"
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestHelpers.h"
#include "WorkbookCatch.h"
#include "XlsxReadBack.h"
#include "export/ExcelExport.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalancesModel.h"
#include "ledgers/CodeBoxPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using ledgers::AccBalances;
using ledgers::BalancesModel;
using namespace balancesbook;

namespace {

// Each window gets this date, so the default To date does not follow the clock.
// loadsTheYearsTrialBalance shows that To is today while today is inside the year, and the year's
// end otherwise.
const QDate kToday(2024, 10, 31); // inside the test year 2024-07-01 .. 2025-06-30

// Collects the display text of one column from every row of the grid's model, in row order. Tests
// compare it to the exact list of account codes a view should hold.
QStringList column(const QTableView* grid, int col) {
    QStringList texts;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        texts << grid->model()->index(r, col).data().toString();
    return texts;
}

// Selects the "select" choice first, so Acc is enabled, then picks the main type by its shown
// text. If the text is not found, findText gives -1 and nothing stays selected.
void chooseMainType(AccBalances& w, const QString& text) {
    w.SelectOpt->setChecked(true);
    w.Acc->setCurrentIndex(w.Acc->findText(text));
}

// Fills the code boxes as typed text, as a user would. The window reads them as text, so a From
// code above To still goes in unchanged.
void chooseRange(AccBalances& w, qint64 from, qint64 to) {
    w.RangeOpt->setChecked(true);
    w.CodeFrom->setText(QString::number(from));
    w.CodeTo->setText(QString::number(to));
}

// A main window stand-in that opens real account ledgers, as the product's catalog does.
class LedgerHost final : public ui::WindowHost {
public:
    // Keeps a reference to the login state, which every ledger it opens is given. The state must
    // outlive the host.
    explicit LedgerHost(LoginState& s) : state(s) {}
    // Records every name asked for, then reuses the ledger while it is visible. Otherwise it
    // creates a new one that deletes itself on close. After that delete, the QPointer is null,
    // which is why both null and hidden are tested.
    QWidget* showWindow(const QString& name) override {
        shown << name;
        if (!open || !open->isVisible()) {
            open = new ledgers::AccLedgers(state, this);
            open->setAttribute(Qt::WA_DeleteOnClose);
            open->show();
        }
        return open;
    }
    // Finds the ledger only while it is visible, so a closed earlier ledger is never handed back.
    QWidget* findWindow(const QString&) override { return open && open->isVisible() ? open.data() : nullptr; }
    void rearmAccountTimer() override {}

    LoginState& state;
    // A guarded pointer, so a ledger deleted on close leaves null here rather than a dangling
    // address.
    QPointer<ledgers::AccLedgers> open;
    // Window names in the order they were requested. The double-click test expects two entries:
    // its own request and the window's.
    QStringList shown;
};

} // namespace

class TestAccBalances : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fills the book once for the whole run. Every test then logs in on the same data, and the
    // expected figures depend on it.
    void initTestCase() { fill(t); }
    // Runs before each test, so message and workbook counts cover only that test's own actions.
    void init() {
        messages.clear();
        opened.clear();
    }

    // From is always the year's start, 2024-07-01. To is today if today falls inside the year, and
    // 2025-06-30 when today is before or after it.
    void loadsTheYearsTrialBalance_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("to");
        QTest::newRow("today inside the year") << kToday << kToday;
        QTest::newRow("today after the year") << QDate(2026, 1, 1) << QDate(2025, 6, 30);
        QTest::newRow("today before the year") << QDate(2024, 1, 1) << QDate(2025, 6, 30);
    }
    void loadsTheYearsTrialBalance() {
        QFETCH(QDate, today);
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, today);
        QCOMPARE(w.windowTitle(), QString("Trial Balance"));
        QCOMPARE(w.Label5->text(), QString("Trial Balance"));
        QCOMPARE(w.BalDt0->date(), QDate(2024, 7, 1));
        QTEST(w.BalDt1->date(), "to");
        QVERIFY(w.AllOpt->isChecked());
        QVERIFY(w.TrialOpt1->isChecked());
        // The two-column view is the one shown; both were computed.
        QVERIFY(!w.DetailGrid2->isHidden() && !w.LedgerTotals2->isHidden());
        QVERIFY(w.DetailGrid->isHidden() && w.LedgerTotals->isHidden());
        // Both views are computed when the window opens, so the hidden six-column grid already
        // holds as many rows as the shown one.
        QCOMPARE(w.DetailGrid->model()->rowCount(), w.DetailGrid2->model()->rowCount());
        QVERIFY(w.DetailGrid2->model()->rowCount() > 0);
        // The two-column totals balance, so debit and credit read alike.
        QCOMPARE(w.TDr->text(), w.TCr->text());
        QCOMPARE(w.TtlLbl->text(), QString("Totals Rs."));
        // With All chosen, every control of the other choices stays disabled until Select or Range
        // is picked.
        for (QWidget* c : std::initializer_list<QWidget*>{w.Acc, w.SubTypeOpt, w.SubList, w.CodeFrom,
                                                          w.CodeTo, w.AccFrom, w.AccTo})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        for (QPushButton* b : {w.ViewBttn, w.PrintBttn, w.ExcelBttn})
            QVERIFY(b->isEnabled());
        QCOMPARE(w.ViewBttn->text(), QString("Display"));
        QCOMPARE(w.ExcelBttn->toolTip(), QString("Export to Excel"));
        // The five main types show as "name (name)". No type is current until the user picks one.
        QCOMPARE(w.Acc->count(), 5);
        QCOMPARE(w.Acc->itemText(0), QString("Current Assets (Current Assets)"));
        QCOMPARE(w.Acc->currentText(), QString());
    }

    // Checks each view's column captions, including their leading spaces, and the October figures
    // in both grids and their totals.
    void gridsShowTheirColumns() {
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        // Switching the radio only swaps which grid and totals row are visible. The figures were
        // already computed on opening.
        w.TrialOpt0->setChecked(true);
        QVERIFY(!w.DetailGrid->isHidden() && !w.LedgerTotals->isHidden());
        QVERIFY(w.DetailGrid2->isHidden() && w.LedgerTotals2->isHidden());
        QStringList captions;
        for (int c = 0; c < w.DetailGrid->model()->columnCount(); ++c)
            captions << w.DetailGrid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(captions,
                 QStringList({"  Account Code", "Account Name", "   Opening Balance", " Status",
                              "           Debit", "          Credit", "   Closing Balance", " Status"}));
        QCOMPARE(w.DetailGrid2->model()->headerData(2, Qt::Horizontal).toString(),
                 QString("               Debit"));
        QCOMPARE(w.DetailGrid2->model()->headerData(3, Qt::Horizontal).toString(),
                 QString("              Credit"));
        // Whole year to 31 October: Cash first, with its opening-balance voucher as opening.
        QCOMPARE(rowTexts(w.DetailGrid->model(), 0),
                 QStringList({"20101001", "Cash in hand", "500.00", "Debit", "125.50", "1100.00", "474.50",
                              "Credit"}));
        QCOMPARE(rowTexts(w.DetailGrid2->model(), 0),
                 QStringList({"20101001", "Cash in hand", "", "474.50"}));
        QCOMPARE(column(w.DetailGrid2, 0),
                 QStringList({"20101001", "20101002", "20102001", "50101001", "75101001"}));
        // The six-column totals: openings net to zero, and movements of 1275.50 on each side. The
        // two-column totals, 1150.00 a side, sum the closing balances.
        QCOMPARE(w.OpenBalance->text(), QString("0.00  Debit "));
        QCOMPARE(w.TotalDr->text(), QString("1275.50"));
        QCOMPARE(w.TotalCr->text(), QString("1275.50"));
        QCOMPARE(w.CloseBalance->text(), QString("0.00  Debit "));
        QCOMPARE(w.TDr->text(), QString("1150.00"));
        QCOMPARE(w.TCr->text(), QString("1150.00"));
        // The grids stand on their first row.
        QCOMPARE(w.BalCode->text(), QString("20101001"));
        QCOMPARE(w.BalCode2->text(), QString("20101001"));
    }

    // Walks the choice radios and checks which controls each one enables, clears or keeps.
    void choiceHandlers() {
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        w.SelectOpt->setChecked(true);
        QVERIFY(w.Acc->isEnabled() && w.SubTypeOpt->isEnabled());
        QVERIFY(!w.SubList->isEnabled() && !w.CodeFrom->isEnabled());
        w.SubTypeOpt->setChecked(true);
        QVERIFY(w.SubList->isEnabled());
        // A main type brings its sub types, by name; the sub type is chosen afresh.
        w.Acc->setCurrentIndex(0);
        QCOMPARE(w.SubList->count(), 2);
        QCOMPARE(w.SubList->itemText(0), QString("Cash and Bank"));
        w.SubList->setCurrentIndex(1);
        QCOMPARE(w.SubList->currentText(), QString("Debtors"));
        // A partial main-type name clears the chosen sub type but leaves the last full type's list
        // in place.
        w.Acc->setEditText("Current Assets (Cur");
        QCOMPARE(w.SubList->currentText(), QString());
        QCOMPARE(w.SubList->count(), 2); // the list stays that of the last type named in full
        w.SubTypeOpt->setChecked(false);
        QVERIFY(!w.SubList->isEnabled());
        // Range: the main type is emptied, the codes open.
        w.Acc->setCurrentIndex(0);
        // Range clears the main type and unchecks SubTypeOpt, so a later Select starts without a
        // sub type.
        w.RangeOpt->setChecked(true);
        QCOMPARE(w.Acc->currentText(), QString());
        QVERIFY(!w.Acc->isEnabled() && !w.SubTypeOpt->isEnabled() && !w.SubTypeOpt->isChecked());
        for (QLineEdit* box : {w.CodeFrom, w.CodeTo, w.AccFrom, w.AccTo})
            QVERIFY(box->isEnabled());
        // Typing a known code fills the name box beside it.
        w.CodeFrom->setText(QString::number(kCash));
        QCOMPARE(w.AccFrom->text(), QString("Cash in hand"));
        // All accounts: the codes close and keep their texts.
        w.AllOpt->setChecked(true);
        QVERIFY(!w.CodeFrom->isEnabled() && !w.AccFrom->isEnabled());
        QCOMPARE(w.CodeFrom->text(), QString::number(kCash));
    }

    // Builds rows for each button crossed with four bad setups. The button column holds object
    // names, and the verb appears only inside the expected message.
    void refusals_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        for (const auto& [button, verb] :
             {std::pair{"ViewBttn", "view"}, {"PrintBttn", "print"}, {"ExcelBttn", "export"}}) {
            QTest::addRow("%s, no sub type", button)
                << button << verb << "sub"
                << "Select Sub Account Type" << QString("Select sub account type to %1 balances.").arg(verb)
                << "SubList";
            QTest::addRow("%s, no main type", button)
                << button << verb << "main"
                << "Select Main Account Type" << QString("Select main account type to %1 balances.").arg(verb)
                << "Acc";
            QTest::addRow("%s, no first code", button) << button << verb << "from"
                                                       << "Select Account Code"
                                                       << "Select account code to start from."
                                                       << "CodeFrom";
            QTest::addRow("%s, no last code", button) << button << verb << "to"
                                                      << "Select Account Code"
                                                      << "Select account code to end at."
                                                      << "CodeTo";
        }
    }
    // Each refusal shows one information box, moves focus to the offending control, and computes,
    // prints and exports nothing.
    void refusals() {
        QFETCH(QString, button);
        QFETCH(QString, setup);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Row count taken before the click, to prove the grid was not recomputed.
        const int rows = w.DetailGrid2->model()->rowCount();
        if (setup == "sub") {
            chooseMainType(w, "Current Assets (Current Assets)");
            w.SubTypeOpt->setChecked(true);
            // Only part of a sub type's name, so no sub type matches.
            w.SubList->setEditText("Cash and"); // not a sub type's name
        } else if (setup == "main") {
            w.SelectOpt->setChecked(true);
            w.Acc->setEditText("Nonsense");
        } else {
            w.RangeOpt->setChecked(true);
            // For "from", the first code belongs to no account and the last is valid. For "to",
            // the first is valid and the last is not a number.
            w.CodeFrom->setText(setup == "from" ? "20109999" : QString::number(kCash)); // no account's code
            w.CodeTo->setText(setup == "from" ? QString::number(kRent) : "abc");
        }
        // Focus starts on View, so the focus check below sees a move made by the refusal rather
        // than leftover focus.
        w.ViewBttn->setFocus();
        PreviewRecorder previews;
        // The button is found by object name and clicked with the mouse, going through the same
        // signal path a user takes.
        QTest::mouseClick(child<QPushButton>(&w, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), title);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // QTRY retries while events run, since focus may move only after the message box returns.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     focus);
        // Nothing computed, printed or exported.
        QCOMPARE(w.DetailGrid2->model()->rowCount(), rows);
        QCOMPARE(previews.count(), 0);
        QVERIFY(opened.isEmpty());
        for (QPushButton* b : {w.ViewBttn, w.PrintBttn, w.ExcelBttn})
            QVERIFY(b->isEnabled());
    }

    // A range whose From is above its To yields no rows and no message. The expected codes are the
    // accounts under each choice, in code order.
    void displayShowsTheChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("main type") << "main" << QStringList{"20101001", "20101002", "20102001"};
        QTest::newRow("sub type") << "sub" << QStringList{"20102001"};
        QTest::newRow("range") << "range" << QStringList{"20101002", "20102001", "50101001"};
        QTest::newRow("range upside down") << "upside down" << QStringList{};
    }
    void displayShowsTheChoice() {
        QFETCH(QString, choice);
        QFETCH(QStringList, codes);
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        if (choice == "main" || choice == "sub")
            chooseMainType(w, "Current Assets (Current Assets)");
        if (choice == "sub") {
            w.SubTypeOpt->setChecked(true);
            w.SubList->setCurrentIndex(w.SubList->findText("Debtors"));
        }
        if (choice == "range")
            chooseRange(w, kBank, kSales);
        if (choice == "upside down")
            chooseRange(w, kSales, kBank);
        w.display();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(column(w.DetailGrid2, 0), codes);
        QCOMPARE(column(w.DetailGrid, 0), codes);
        // With no rows, every total reads zero and the code box is empty, because there is no
        // current row to mirror.
        if (codes.isEmpty()) {
            QCOMPARE(w.OpenBalance->text(), QString("0.00  Debit "));
            QCOMPARE(w.CloseBalance->text(), QString("0.00  Debit "));
            for (QLineEdit* box : {w.TotalDr, w.TotalCr, w.TDr, w.TCr})
                QCOMPARE(box->text(), QString("0.00"));
            QCOMPARE(w.BalCode->text(), QString());
        }
    }

    // Changing a date or the view shows nothing new until Display; Display computes both views.
    void viewsShowTheLastDisplay() {
        // Dates and view change here without Display, so the grid still shows the October opening
        // of 500.00.
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        w.BalDt0->setDate(QDate(2024, 11, 1));
        w.BalDt1->setDate(QDate(2024, 11, 30));
        w.TrialOpt0->setChecked(true);
        QCOMPARE(rowTexts(w.DetailGrid->model(), 0)[2], QString("500.00"));
        w.display();
        // November: Debtor A returns to 0 and leaves; Cash opens with 474.50 on the credit side.
        QCOMPARE(rowTexts(w.DetailGrid->model(), 0),
                 QStringList(
                     {"20101001", "Cash in hand", "474.50", "Credit", "0.00", "0.00", "474.50", "Credit"}));
        // Debtor A, 20102001, drops out of the November list.
        QCOMPARE(column(w.DetailGrid2, 0), QStringList({"20101001", "20101002", "50101001", "75101001"}));
        // Debtor A's opening 50.00 leaves with it.
        QCOMPARE(w.OpenBalance->text(), QString("50.00 Credit "));
        // The two-column view already holds the November totals from the same Display.
        w.TrialOpt1->setChecked(true);
        QCOMPARE(w.TDr->text(), QString("1100.00"));
    }

    // The earlier ledger is given kRent and displayed, so the test can see it replaced rather than
    // reused.
    void doubleClickOpensTheLedger() {
        LoginState s = t.login();
        LedgerHost host(s);
        AccBalances w(s, &host, nullptr, kToday);
        // An earlier ledger window is closed, and the new one opens on the handed account.
        host.showWindow("AccLedgers");
        QPointer<ledgers::AccLedgers> earlier = host.open;
        earlier->ACodeTxt->setText(QString::number(kRent));
        earlier->display();
        // Row 3 of the two-column grid is Sales, as the code box confirms before the open.
        w.DetailGrid2->setCurrentIndex(w.DetailGrid2->model()->index(3, 0));
        QCOMPARE(w.BalCode2->text(), QString::number(kSales));
        w.openLedgerOfCurrentRow(w.DetailGrid2);
        // The earlier ledger is either deleted on close or at least hidden. Either way it is no
        // longer the open one.
        QVERIFY(earlier.isNull() || !earlier->isVisible());
        QCOMPARE(host.shown, QStringList({"AccLedgers", "AccLedgers"}));
        QVERIFY(host.open && host.open != earlier);
        QCOMPARE(host.open->ACodeTxt->text(), QString::number(kSales));
        QCOMPARE(host.open->Acc->text(), QString("Sales"));
        // The ledger opens without a date range, so it lists the account's six entries for the
        // whole year.
        QVERIFY(!host.open->DateOpt->isChecked());
        QCOMPARE(host.open->LedgerGrid->model()->rowCount(), 6); // the whole year
        QVERIFY(!s.BOpen);
        QCOMPARE(s.AccCodeRef, QString::number(kSales));
        QCOMPARE(messages.count(), 0);
        // The six-column grid hands its own current row.
        w.DetailGrid->setCurrentIndex(w.DetailGrid->model()->index(1, 0));
        w.openLedgerOfCurrentRow(w.DetailGrid);
        QCOMPARE(host.open->ACodeTxt->text(), QString::number(kBank));
        // Deleted here, before the host and login state it was given go out of scope.
        delete host.open;
    }

    void doubleClickChecksTheLedgerRight() {
        // A new operator with the ledger right refused, to check the double-click against that
        // right.
        const int op = t.addOperator("Clerk", QString());
        t.setRefused(op, 240, true);
        LoginState s = t.login(op);
        RecordingHost host;
        AccBalances w(s, &host, nullptr, kToday);
        // The opening display has rows, so the refusal comes from the right, not from an empty
        // grid.
        w.openLedgerOfCurrentRow(w.DetailGrid2);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Not Allowed"));
        QVERIFY(messages.lastText().startsWith("You do not have access to "));
        QVERIFY(host.shown.isEmpty());
        QVERIFY(!s.BOpen);
        // Allowed, the operator gets the ledger.
        t.setRefused(op, 240, false);
        w.openLedgerOfCurrentRow(w.DetailGrid2);
        QCOMPARE(host.shown, QStringList{"AccLedgers"});
        QVERIFY(s.BOpen);
        // A double-click on an empty grid does nothing.
        host.shown.clear();
        s.BOpen = false;
        chooseRange(w, kSales, kBank);
        w.display();
        messages.clear();
        w.openLedgerOfCurrentRow(w.DetailGrid2);
        QCOMPARE(messages.count(), 0);
        QVERIFY(host.shown.isEmpty());
        QVERIFY(!s.BOpen);
    }

    // The layout depends on choice and view, and a range has layouts of its own. The title is
    // "Trial Balance" only for All.
    void printChoosesTheReport_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("six");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::newRow("all, two") << "all" << false << "AccBalRpt2"
                                  << "Trial Balance";
        QTest::newRow("all, six") << "all" << true << "AccBalRpt"
                                  << "Trial Balance";
        QTest::newRow("main type, six") << "main" << true << "AccBalRpt"
                                        << "Accounts Balances";
        QTest::newRow("sub type, two") << "sub" << false << "AccBalRpt2"
                                       << "Accounts Balances";
        QTest::newRow("range, six") << "range" << true << "AccBalRptRange"
                                    << "Accounts Balances";
        QTest::newRow("range, two") << "range" << false << "AccBalRptRange2"
                                    << "Accounts Balances";
    }
    void printChoosesTheReport() {
        QFETCH(QString, choice);
        QFETCH(bool, six);
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        // A fixed clock makes the printed date 03/02/2025 the same on every run.
        w.setClock([] { return QDate(2025, 2, 3); });
        if (choice == "main" || choice == "sub")
            chooseMainType(w, "Current Assets (Current Assets)");
        if (choice == "sub") {
            w.SubTypeOpt->setChecked(true);
            w.SubList->setCurrentIndex(0);
        }
        if (choice == "range")
            chooseRange(w, kBank, kSales);
        (six ? w.TrialOpt0 : w.TrialOpt1)->setChecked(true);
        // Print brings the window to the new date first.
        w.BalDt1->setDate(QDate(2024, 9, 30));
        PreviewRecorder previews;
        bool buttonsBack = false;
        // Runs while the preview is open, checking that the buttons are enabled again by then.
        previews.whileOpen = [&] { buttonsBack = w.ViewBttn->isEnabled() && w.PrintBttn->isEnabled(); };
        w.print();
        QCOMPARE(previews.count(), 1);
        QTEST(previews.lastLayout().name, "layout");
        QVERIFY(buttonsBack);
        const report::Pages pages = previews.lastPages();
        const report::Page& page = pages.pages.front();
        QTEST(page.findNamed("ReportLabel")->text, "title");
        QCOMPARE(page.findNamed("ReportDate")->text,
                 six ? QString("From  July 01, 2024  To  September 30, 2024")
                     : QString("As On  September 30, 2024"));
        QCOMPARE(page.findNamed("DateLbl")->text, QString("Date 03/02/2025"));
        QCOMPARE(page.findNamed("PrintByLbl")->text, QString("Printed By: ") + s.UName);
        // Each window total such as "0.00  Debit " splits into amount and side. These must match
        // the last page's labels.
        if (six) {
            // The window's totals, their amounts and sides under the rows' columns.
            const report::Page& last = pages.pages.back();
            QCOMPARE(QStringList({last.findNamed("OBLbl")->text, last.findNamed("OBLblSide")->text}),
                     w.OpenBalance->text().split(u' ', Qt::SkipEmptyParts));
            QCOMPARE(QStringList({last.findNamed("CBLbl")->text, last.findNamed("CBLblSide")->text}),
                     w.CloseBalance->text().split(u' ', Qt::SkipEmptyParts));
        }
        // The window shows what was printed: September's balances.
        QVERIFY(!column(w.DetailGrid2, 0).contains("20102001"));
    }

    void excelSixColumns() {
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        w.TrialOpt0->setChecked(true);
        // Only the From date changes, and there is no Display. The export recomputes, and the
        // OpenBalance check shows the window took the new figures.
        w.BalDt0->setDate(QDate(2024, 8, 6));
        // Excel recomputes for the dates as they are, without Display.
        w.exportToExcel();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(w.OpenBalance->text(), QString("0.00  Debit "));
        const ReadSheet x = readXlsx(opened.first());
        QVERIFY2(x.ok, qPrintable(x.error));
        // Fixed column widths, A to H, for the six-column sheet.
        const QMap<QString, double> widths{{"A", 10}, {"B", 40}, {"C", 12}, {"D", 8},
                                           {"E", 12}, {"F", 12}, {"G", 12}, {"H", 8}};
        QCOMPARE(x.widths, widths);
        QCOMPARE(x.text("A1"), QString("Trial Balance"));
        QCOMPARE(x.text("A2"), QString("From August 06, 2024 To October 31, 2024"));
        QVERIFY(x.cells["A1"].bold && x.cells["A2"].bold);
        QCOMPARE(x.cells["A2"].colour, QString("FF0000FF"));
        const QStringList headings{"Acc Code", "Account Name", "Opening Balance", "Status",
                                   "Debit",    "Credit",       "Closing Balance", "Status"};
        for (int c = 0; c < headings.size(); ++c) {
            // Builds the cell names A4 to H4 from the column index.
            const QString cell = QChar('A' + c) + QString("4");
            QCOMPARE(x.text(cell), headings[c]);
            QVERIFY(x.cells[cell].bold);
        }
        // One row per grid row from row 5: the numbers the grid shows, the side words as they are.
        const int rows = w.DetailGrid->model()->rowCount();
        QCOMPARE(rows, 5);
        for (int r = 0; r < rows; ++r) {
            const QStringList grid = rowTexts(w.DetailGrid->model(), r);
            const QString n = QString::number(r + 5);
            QCOMPARE(x.value("A" + n).toDouble(), grid[0].toDouble());
            QCOMPARE(x.text("B" + n), grid[1]);
            // Amount columns are stored as numbers, while the side words in D and H stay text.
            for (const auto& [col, gridCol] : {std::pair{"C", 2}, {"E", 4}, {"F", 5}, {"G", 6}}) {
                QVERIFY(x.cells[col + n].number);
                QCOMPARE(x.value(col + n).toDouble(), grid[gridCol].toDouble());
            }
            QCOMPARE(x.text("D" + n), grid[3]);
            QCOMPARE(x.text("H" + n), grid[7]);
            QVERIFY(!x.cells["A" + n].bold);
        }
        // Totals two rows below, bold, as the window shows them.
        QVERIFY(!x.has("C10"));
        QCOMPARE(x.text("C11"), QString("0.00  Debit "));
        QCOMPARE(x.value("E11").toDouble(), 350.0);
        QCOMPARE(x.value("F11").toDouble(), 350.0);
        QCOMPARE(x.text("G11"), QString("0.00  Debit "));
        QVERIFY(x.cells["C11"].bold && x.cells["E11"].bold);
        QCOMPARE(x.maxRow, 11);
    }

    // The sheet title reads "Trial Balance" even for a range, unlike the printed title.
    void excelTwoColumns() {
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        chooseRange(w, kBank, kSales);
        w.BalDt1->setDate(QDate(2024, 9, 30));
        w.exportToExcel();
        QCOMPARE(opened.size(), 1);
        const ReadSheet x = readXlsx(opened.first());
        QVERIFY2(x.ok, qPrintable(x.error));
        QCOMPARE(x.widths, (QMap<QString, double>{{"A", 10}, {"B", 40}, {"C", 12}, {"D", 12}}));
        QCOMPARE(x.text("A1"), QString("Trial Balance"));
        QCOMPARE(x.text("A2"), QString("As On September 30, 2024"));
        QCOMPARE(x.text("C4"), QString("Debit"));
        QCOMPARE(x.text("D4"), QString("Credit"));
        // Bank 300.00 debit, Sales 625.50 credit; each row's other side stays empty.
        QCOMPARE(x.value("A5").toDouble(), double(kBank));
        QCOMPARE(x.value("C5").toDouble(), 300.0);
        // Bank has no credit and Sales no debit, so those cells are absent rather than zero.
        QVERIFY(!x.has("D5"));
        QCOMPARE(x.text("B6"), QString("Sales"));
        QVERIFY(!x.has("C6"));
        QCOMPARE(x.value("D6").toDouble(), 625.5);
        QCOMPARE(x.value("C8").toDouble(), 300.0);
        QCOMPARE(x.value("D8").toDouble(), 625.5);
        QVERIFY(x.cells["C8"].bold && x.cells["D8"].bold);
        // Two rows on 5 and 6, a blank row 7, and totals on row 8.
        QCOMPARE(x.maxRow, 8);
    }

    // Without rows nothing is written below the headings, not even the totals.
    void excelWithoutRows() {
        LoginState s = t.login();
        AccBalances w(s, nullptr, nullptr, kToday);
        chooseRange(w, kSales, kBank);
        w.TrialOpt0->setChecked(true);
        w.exportToExcel();
        const ReadSheet x = readXlsx(opened.value(0));
        QVERIFY2(x.ok, qPrintable(x.error));
        // Only the title and heading rows exist. H4 shows the six-column headings were still
        // written.
        QCOMPARE(x.maxRow, 4);
        QCOMPARE(x.text("H4"), QString("Status"));
    }

private:
    // One book shared by every test. addOperator and setRefused change it for the rest of the run.
    TestDb t;
    FakeMessages messages;
    // Catches each exported workbook instead of opening it. opened lists their paths.
    WorkbookCatch workbooks;
    // Refers to a member of workbooks, so it must be declared after workbooks to be set up from
    // it.
    QStringList& opened = workbooks.opened;
};

// Runs each private slot as a test, inside an application object that the widgets need.
QTEST_MAIN(TestAccBalances)
#include "tst_accbalances.moc"
