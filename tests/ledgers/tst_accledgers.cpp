/*
 * Tests the account-ledger window against one shared test database that initTestCase fills once:
 * Cash and Sales accounts, an opening balance of 500.00, a posted sale, a posted payment and an
 * unposted sale. Each test builds its own window from a fresh login and drives its code box,
 * period controls, buttons and grid. It then checks the grid, the totals and the messages raised
 * through the fake messages. Printing is caught by a preview recorder, and voucher opening is
 * caught by a custom opener or a recording host. Tests that add rows or change rights undo them,
 * so later tests still see the same ledger.
 */
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "ledgers/AccLedgers.h"
#include "ledgers/CodeBoxPicker.h"
#include "ledgers/LedgerModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using ledgers::AccLedgers;
using namespace testbook;

namespace {

const QDate kToday(2024, 8, 20); // inside the test year 2024-07-01 .. 2025-06-30

// Reads the display text of a cell through the grid's model, so checks see the formatted strings,
// such as "125.50" or "Debit", and not the raw sums.
QString gridText(const AccLedgers& w, int row, int col) {
    return w.LedgerGrid->model()->index(row, col).data().toString();
}

} // namespace

class TestAccLedgers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Runs once for the whole class, so every test reads these same vouchers; amounts are in
        // cents, so 50000 shows as 500.00.
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        const qint64 ob = t.openingVoucher();
        t.db().run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
                   "(?1, ?2, 'Cash in hand', 'Opening Balance', 50000, 0), (?1, ?3, 'Sales', 'Opening Balance', 0, 50000)",
                   {ob, kCash, kSales});
        // The sale debits Cash 125.50, and its type 31 and number 1 appear in the grid as "SV 1".
        sale = t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 12550, 0, "Counter sale"}, {kSales, 0, 12550}});
        // The payment credits Cash 800.00, which turns the running balance from 625.50 Debit to
        // 174.50 Credit.
        payment = t.addVoucher(27, 1, QDate(2024, 8, 5), {{kCash, 0, 80000, "Rent"}, {kSales, 80000, 0}});
        // Left unposted on purpose: the ledger must not count its 999.00, so every Cash ledger
        // below keeps three rows.
        t.addVoucher(31, 2, QDate(2024, 8, 6), {{kCash, 99900, 0}, {kSales, 0, 99900}}, /*posted*/ false);
    }

    // Runs before each test, so messages.count() only sees what that test raised.
    void init() { messages.clear(); }

    void loadsWithTheDefaultPeriodAndNoLedger_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("today inside the year") << kToday << kToday << kToday;
        // When today lies past the financial year, the default period falls back to the year's own
        // first and last days, not today.
        QTest::newRow("today after the year") << QDate(2026, 1, 1) << QDate(2024, 7, 1) << QDate(2025, 6, 30);
    }
    void loadsWithTheDefaultPeriodAndNoLedger() {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        LoginState s = t.login();
        // The window is expected to clear this flag while it is built, which the check on s.LOpen
        // below confirms.
        s.LOpen = true;
        AccLedgers w(s, nullptr, nullptr, today);
        QCOMPARE(w.windowTitle(), QString("Accounts Ledgers"));
        QCOMPARE(w.LedgerDt0->date(), from);
        QCOMPARE(w.LedgerDt1->date(), to);
        // The period checkbox starts off, and the two date edits are only enabled while it is
        // checked.
        QVERIFY(!w.DateOpt->isChecked());
        QVERIFY(!w.LedgerDt0->isEnabled());
        QVERIFY(!w.LedgerDt1->isEnabled());
        QCOMPARE(w.TtlLbl->text(), QString("Totals Rs."));
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 0);
        QVERIFY(!s.LOpen);
        w.DateOpt->setChecked(true);
        QVERIFY(w.LedgerDt0->isEnabled() && w.LedgerDt1->isEnabled());
        w.DateOpt->setChecked(false);
        QVERIFY(!w.LedgerDt0->isEnabled() && !w.LedgerDt1->isEnabled());
    }

    void refusesWithoutAnAccount_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("display, empty") << "ViewBttn" << "" << "Select a valid account to view ledger.";
        QTest::newRow("print, empty") << "PrintBttn" << "" << "Select a valid account to print ledger.";
        // The Excel button shows the same "view" text as Display, not a text of its own.
        QTest::newRow("excel, empty") << "ExcelBttn" << "" << "Select a valid account to view ledger.";
        // An eight-digit code that no account has is refused the same way as an empty code or
        // letters.
        QTest::newRow("display, no account's code") << "ViewBttn" << "20101009" << "Select a valid account to view ledger.";
        QTest::newRow("print, letters") << "PrintBttn" << "cash" << "Select a valid account to print ledger.";
    }
    void refusesWithoutAnAccount() {
        QFETCH(QString, button);
        QFETCH(QString, code);
        QFETCH(QString, message);
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.show();
        w.activateWindow();
        // The window must be active, or the check that focus returns to the code box could not
        // pass.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A ledger already shown stays as it was.
        w.ACodeTxt->setText(QString::number(kCash));
        w.display();
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 3);
        // Focus is moved off the code box first, so the later hasFocus check proves that the
        // refusal put it back.
        w.ViewBttn->setFocus();
        w.ACodeTxt->setText(code);
        PreviewRecorder previews;
        QPushButton* b = button == "ViewBttn" ? w.ViewBttn : button == "PrintBttn" ? w.PrintBttn : w.ExcelBttn;
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Select Account"));
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // QTRY_VERIFY retries for a while because the focus change may arrive through the event
        // loop rather than at once.
        QTRY_VERIFY(w.ACodeTxt->hasFocus());
        QCOMPARE(previews.count(), 0);
        // The three rows shown before the failed click are still there: a refusal does not clear
        // the grid.
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 3);
    }

    void displayShowsTheLedger() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        // Setting the code alone fills in the account name, before any display.
        QCOMPARE(w.Acc->text(), QString("Cash in hand"));
        w.display();
        // Whole year: the opening balance, the sale, the payment; the unposted sale is left out.
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 3);
        // With no period chosen there is no brought-forward line, so both labels stay empty.
        QCOMPARE(w.OBLbl1->text(), QString());
        QCOMPARE(w.OBLbl2->text(), QString());
        QStringList row1;
        for (int c = 0; c < ledgers::LedgerModel::ColumnCount; ++c)
            row1 << gridText(w, 1, c);
        // Row 1 is the sale: 500.00 opening plus 125.50 gives a running balance of 625.50 Debit.
        // Its date is written as dd-MM-yy.
        QCOMPARE(row1, QStringList({"10-07-24", "SV 1", "Counter sale", "125.50", "0.00", "625.50", "Debit"}));
        // 625.50 less the 800.00 payment leaves 174.50, shown with Credit as its side.
        QCOMPARE(gridText(w, 2, ledgers::LedgerModel::BalanceCol), QString("174.50"));
        QCOMPARE(gridText(w, 2, ledgers::LedgerModel::StatusCol), QString("Credit"));
        QCOMPARE(w.TotalDr->text(), QString("625.50"));
        QCOMPARE(w.TotalCr->text(), QString("800.00"));
        QCOMPARE(w.Balance->text(), QString("174.50"));
        QCOMPARE(w.Status->text(), QString("Credit"));
        // The leading spaces belong to the header text itself, so the comparison must keep them.
        QCOMPARE(w.LedgerGrid->model()->headerData(0, Qt::Horizontal).toString(), QString("      Date"));
        QCOMPARE(w.LedgerGrid->model()->headerData(4, Qt::Horizontal).toString(), QString("         Credit"));
        // The grid stands on its first row; the long reference follows the current row.
        QCOMPARE(w.TranType->text(), QString("Opening Balances No. 1"));
        // Moving the current index is enough to update TranType and the current voucher's number
        // and type; no click is needed.
        w.LedgerGrid->setCurrentIndex(w.LedgerGrid->model()->index(2, 0));
        QCOMPARE(w.TranType->text(), QString("Cash Payment Voucher No. 1"));
        QCOMPARE(w.currentTranNo(), payment);
        QCOMPARE(w.currentTranType(), 27);
    }

    void displayWithAPeriod_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("broughtForward");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("closing"); // TotalDr, TotalCr, Balance, Status
        QTest::newRow("from the year's first day") << QDate(2024, 7, 1) << QDate(2024, 7, 31)
                                                   << QStringList{"Balance Brought Forward  ", "500.00", "Debit"} << 1
                                                   << QStringList{"125.50", "0.00", "625.50", "Debit"};
        QTest::newRow("no lines in the period") << QDate(2024, 9, 1) << QDate(2024, 9, 30)
                                                << QStringList{"Balance Brought Forward  ", "174.50", "Credit"} << 0
                                                << QStringList{"0.00", "0.00", "174.50", "Credit"};
        // Nothing lies before 1 June, so the brought-forward labels stay blank, the balance is
        // 0.00 and the status is empty.
        QTest::newRow("no line before From") << QDate(2024, 6, 1) << QDate(2024, 6, 29) << QStringList{"", "", ""} << 0
                                             << QStringList{"0.00", "0.00", "0.00", ""};
    }
    void displayWithAPeriod() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, broughtForward);
        QFETCH(int, rows);
        QFETCH(QStringList, closing);
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        w.DateOpt->setChecked(true);
        w.LedgerDt0->setDate(from);
        w.LedgerDt1->setDate(to);
        w.display();
        QCOMPARE(QStringList({w.OBLbl1->text(), w.OBLbl2->text(), w.OBLbl3->text()}), broughtForward);
        QCOMPARE(w.LedgerGrid->model()->rowCount(), rows);
        QCOMPARE(QStringList({w.TotalDr->text(), w.TotalCr->text(), w.Balance->text(), w.Status->text()}), closing);
        if (rows == 0)
            QCOMPARE(w.TranType->text(), QString());
    }

    void aSecondDisplayRecomputesFromTheDatabase() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        w.display();
        QCOMPARE(w.Balance->text(), QString("174.50"));
        // A debit of exactly 174.50 brings the Credit balance to 0.00, and a zero balance is
        // reported on the Debit side.
        const qint64 extra = t.addVoucher(37, 1, QDate(2024, 9, 1), {{kCash, 17450, 0}, {kSales, 0, 17450}});
        w.display();
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 4);
        QCOMPARE(w.Balance->text(), QString("0.00"));
        QCOMPARE(w.Status->text(), QString("Debit"));
        // Removes the extra voucher so that later tests on the shared database still see a 174.50
        // Credit balance.
        t.db().run("DELETE FROM Transactions WHERE TranNo = ?1", {extra});
    }

    void handOverFromTheBalancesWindow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        // Sales mirrors Cash: 500.00 + 125.50 credited and 800.00 debited leaves 174.50 on the
        // Debit side.
        QTest::newRow("an account") << QString::number(kSales) << "Sales" << 3;
        QTest::newRow("a code of no account") << "20101009" << "" << 0;
    }
    void handOverFromTheBalancesWindow() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(int, rows);
        LoginState s = t.login();
        // With these references set, the constructor itself loads the code and shows the ledger,
        // then clears both flags, as the checks below confirm.
        s.AccCodeRef = code;
        s.BOpen = true;
        s.LOpen = true;
        AccLedgers w(s, nullptr, nullptr, kToday);
        QCOMPARE(w.ACodeTxt->text(), code);
        QCOMPARE(w.Acc->text(), name);
        QVERIFY(!w.DateOpt->isChecked());
        QCOMPARE(w.LedgerGrid->model()->rowCount(), rows);
        QCOMPARE(w.Balance->text(), rows ? QString("174.50") : QString("0.00"));
        QCOMPARE(w.Status->text(), rows ? QString("Debit") : QString());
        QVERIFY(!s.BOpen);
        QVERIFY(!s.LOpen);
        // An unknown handed-over code shows an empty ledger but raises no message, unlike pressing
        // Display.
        QCOMPARE(messages.count(), 0);
    }

    void printShowsTheReportOfTheLedgerShown() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        w.DateOpt->setChecked(true);
        w.LedgerDt0->setDate(QDate(2024, 8, 1));
        w.LedgerDt1->setDate(QDate(2024, 8, 31));
        PreviewRecorder previews;
        int rowsWhileOpen = -1;
        // Runs while the preview is open, to prove that the grid already holds the printed ledger
        // at that time.
        previews.whileOpen = [&] { rowsWhileOpen = w.LedgerGrid->model()->rowCount(); };
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 1);
        // In August only the payment counts, since the unposted sale of 6 August is left out.
        QCOMPARE(rowsWhileOpen, 1);
        QCOMPARE(previews.lastLayout().previewTitle, QString("Accounts Ledgers"));
        const report::Pages pages = previews.lastPages();
        const report::Page& page = pages.pages.front();
        QCOMPARE(page.findNamed("LedgerDate")->text, QString("Ledger For The Period From  August 01, 2024  To  August 31, 2024"));
        QCOMPARE(page.findNamed("LedgerAcc")->text, QString("Cash in hand"));
        // Holds 625.50, the Cash balance carried into 1 August.
        QCOMPARE(page.findNamed("Bal2")->text, QString("625.50"));
        QCOMPARE(page.findNamed("Total1")->text, QString("174.50"));
        QCOMPARE(page.findNamed("Total2")->text, QString("Credit"));
        QCOMPARE(page.findNamed("PrintByLbl")->text, QString("Printed By: Administrator"));
        QVERIFY(page.findText("Rent"));
        // The window keeps its ledger after the preview.
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 1);
    }

    // The printed ledger carries the day it is printed, not the day the window was opened; the default
    // period stays the one of the opening day.
    void printCarriesTheDateOfPrinting() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        QDate printDay(2024, 9, 3);
        // Captures printDay by reference, so changing the variable later changes what the next
        // print reads.
        w.setClock([&printDay] { return printDay; });
        w.ACodeTxt->setText(QString::number(kCash));
        PreviewRecorder previews;
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 1);
        QCOMPARE(previews.lastContext().date, printDay);
        const report::Page first = previews.lastPages().pages.front();
        // Without a period the heading ends at the print date, not at the date the window was
        // built with.
        QCOMPARE(first.findNamed("LedgerDate")->text, QString("Ledger For The Period Ended On  September 03, 2024"));
        QCOMPARE(first.findNamed("DateLbl")->text, QString("Date 03/09/2024"));
        // The default period still shows kToday, so the clock only affects printing.
        QCOMPARE(w.LedgerDt0->date(), kToday);
        QCOMPARE(w.LedgerDt1->date(), kToday);
        // The window stays open overnight: the next print reads the date again.
        printDay = printDay.addDays(1);
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 2);
        QCOMPARE(previews.lastPages().pages.front().findNamed("LedgerDate")->text,
                 QString("Ledger For The Period Ended On  September 04, 2024"));
        // Without a clock of its own the window prints with the current date.
        w.setClock({});
        w.PrintBttn->click();
        QCOMPARE(previews.lastContext().date, QDate::currentDate());
    }

    void doubleClickOpensTheVoucherOfTheRow() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        QList<QPair<qint64, int>> opened;
        // Records each request instead of opening a window, and checks that the window passes
        // itself as the parent.
        w.setVoucherOpener([&](QWidget* from, qint64 tranNo, int tranType) {
            QCOMPARE(from, &w);
            opened.append({tranNo, tranType});
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An empty grid: nothing happens.
        w.openCurrentVoucher();
        QVERIFY(opened.isEmpty());
        w.ACodeTxt->setText(QString::number(kCash));
        w.display();
        QTableView* grid = w.LedgerGrid;
        const QRect cell = grid->visualRect(grid->model()->index(1, 2));
        // The single click first selects the cell, so that the double click acts on row 1, the
        // sale.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.front(), qMakePair(sale, 31));
        w.LedgerGrid->setCurrentIndex(grid->model()->index(0, 0));
        w.openCurrentVoucher();
        QCOMPARE(opened.size(), 2);
        // The opening-balance row on top opens with voucher type 11.
        QCOMPARE(opened.back().second, 11);
    }

    // Without an opener of its own, a row opens its voucher through OpenVoucherFromLedger: the kind's right
    // to view saved vouchers, then the voucher window of that kind.
    void doubleClickGoesThroughTheKindsRight() {
        const int op = t.addOperator("Clerk", "x");
        // Right 64 is refused only for this new operator; the loop then uses operator 1 for the
        // allowed case.
        t.setRefused(op, 64, true); // view saved sale vouchers
        for (const bool refused : {true, false}) {
            messages.clear();
            LoginState s = t.login(refused ? op : 1);
            RecordingHost host;
            // No opener is set here, so the request goes through the rights check and then to the
            // recording host.
            AccLedgers w(s, &host, nullptr, kToday);
            w.ACodeTxt->setText(QString::number(kCash));
            w.display();
            w.LedgerGrid->setCurrentIndex(w.LedgerGrid->model()->index(1, 0)); // the sale voucher
            w.openCurrentVoucher();
            if (refused) {
                QCOMPARE(messages.count(), 1);
                QCOMPARE(messages.lastTitle(), QString("Not Allowed"));
                QCOMPARE(messages.lastText(),
                         "You do not have access to " +
                             t.db().scalar("SELECT RightType FROM userrights WHERE RightID = 64").toString());
                QVERIFY(host.shown.isEmpty());
            } else {
                QCOMPARE(messages.count(), 0);
                QCOMPARE(host.shown, QStringList({"SaleVoucher"}));
                // Before the sale voucher window is shown, the login state is given the sale's
                // transaction number.
                QCOMPARE(s.LedgerRef, sale);
            }
        }
        // Gives the right back, since the database is shared with the other tests.
        t.setRefused(op, 64, false);
    }

    void thePickerServesTheCodeBox() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.ACodeTxt->setFocus();
        QTRY_VERIFY(w.ACodeTxt->hasFocus());
        QTest::keyClicks(w.ACodeTxt, "sal");
        // Typing into the code box opens the picker's list without any other key.
        QVERIFY(w.picker()->list()->isVisible());
        // At its place in the window, never over the code box.
        QVERIFY(w.picker()->list()->y() >= 1080 / 15);
        QVERIFY(w.picker()->list()->y() > w.ACodeTxt->mapTo(&w, QPoint(0, 0)).y());
        QTest::keyClick(w.ACodeTxt, Qt::Key_Down);
        // Key_Down moves focus from the code box into the list, and Return then picks the
        // highlighted account.
        QTRY_VERIFY(w.picker()->list()->hasFocus());
        QTest::keyClick(w.picker()->list(), Qt::Key_Return);
        QCOMPARE(w.ACodeTxt->text(), QString::number(kSales));
        QCOMPARE(w.Acc->text(), QString("Sales"));
        // The code box accepts at most eight characters, the length of an account code.
        QCOMPARE(characterLimit(w.ACodeTxt), 8);
        w.ViewBttn->click();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 3);
        // Displaying the ledger hides the picker's list.
        QVERIFY(!w.picker()->list()->isVisible());
    }

private:
    // Shared by every test and filled only once in initTestCase.
    TestDb t;
    FakeMessages messages;
    // These transaction numbers are set in initTestCase so that tests can compare them with the
    // grid's current voucher.
    qint64 sale = 0;
    qint64 payment = 0;
};

QTEST_MAIN(TestAccLedgers)
#include "tst_accledgers.moc"
