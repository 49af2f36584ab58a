/*
 * Tests the account ledger window's Excel export by running the window against a small book and
 * reading back the workbook it writes. `initTestCase` builds one book of cash and sales vouchers
 * that every test shares and only reads. Each window test sets the account code, optionally a
 * period, and triggers the export, either by clicking Excel or by calling `exportToExcel`.
 * `WorkbookCatch` collects the paths of the workbooks written, and `readXlsx` reads each one back
 * cell by cell. `FakeMessages` collects message boxes, and `init` clears both lists before every
 * test so counts start at zero. The last test skips the window and feeds a 40,000-line ledger
 * straight to `describeLedgerSheet` and `writeWorkbook`.
 */
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "WorkbookCatch.h"
#include "XlsxReadBack.h"
#include "export/ExcelExport.h"
#include "export/WorkbookWriter.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/LedgerSheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using ledgers::AccLedgers;
using namespace testbook;

namespace {

// Given to every window as its date; `wholeYear` replaces the window's clock, so that heading does
// not use it.
const QDate kToday(2024, 8, 20);

} // namespace

// The account ledger window's Excel: the ledger is computed afresh, then written as the window shows it.
class TestLedgerSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The last argument is handed to `addAccountWithParents` as given; amounts in the vouchers
        // below are in cents, so 123450 is 1,234.50.
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        // The one cash line before 1 August, so it becomes the brought-forward balance of the
        // August period: 1,234.50 Debit.
        t.addVoucher(31, 1, QDate(2024, 7, 3), {{kCash, 123450, 0}, {kSales, 0, 123450}});
        // The credit is left Null rather than 0, which the export must write as an empty cell
        // (E6).
        t.addVoucher(31, 2, QDate(2024, 8, 2),
                     {{kCash, 10000, std::nullopt, "Counter sale"}, {kSales, 0, 10000}});
        // A credit of 1,500.75 to cash with a Null debit, which takes the August running balance
        // from 1,334.50 Debit to 166.25 Credit.
        t.addVoucher(27, 1, QDate(2024, 8, 9), {{kCash, std::nullopt, 150075, "Rent"}, {kSales, 150075, 0}});
        t.addVoucher(31, 3, QDate(2024, 8, 15), {{kCash, 2525, 0}, {kSales, 0, 2525}});
        t.addVoucher(31, 4, QDate(2024, 8, 31), {{kCash, 100, 0}, {kSales, 0, 100}});
    }
    void init() {
        // Both lists persist across tests as members, so they are emptied here for the count
        // checks.
        messages.clear();
        opened.clear();
    }

    // Four rows with "Period From": the brought-forward line in row 5, the rows from 6 to 9, the totals
    // in D11 to G11.
    void periodWithBroughtForward() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        // Ticking `DateOpt` makes the ledger use `LedgerDt0` to `LedgerDt1`; without it the whole
        // year is used (see `wholeYear`).
        w.DateOpt->setChecked(true);
        w.LedgerDt0->setDate(QDate(2024, 8, 1));
        w.LedgerDt1->setDate(QDate(2024, 8, 31));
        // Excel computes the ledger itself; nothing was displayed before.
        QTest::mouseClick(w.ExcelBttn, Qt::LeftButton);
        // No message box means the export went through without a refusal.
        QCOMPARE(messages.count(), 0);
        QCOMPARE(opened.size(), 1);
        // The export also fills the grid: the four August lines, with the brought-forward line not
        // counted as a row.
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 4);
        const ReadSheet x = readXlsx(opened.first());
        QVERIFY2(x.ok, qPrintable(x.error));
        QCOMPARE(x.widths, (QMap<QString, double>{
                               {"A", 12}, {"B", 10}, {"C", 50}, {"D", 10}, {"E", 10}, {"F", 10}, {"G", 10}}));
        QCOMPARE(x.text("A1"), QString("Cash in hand"));
        QCOMPARE(x.text("A2"), QString("Ledger For The Period From August 01, 2024 To August 31, 2024"));
        QVERIFY(x.cells["A1"].bold && x.cells["A2"].bold);
        QCOMPARE(x.cells["A1"].colour, QString("FF0000FF"));
        const QStringList headings{"Date", "Tran No", "Description", "Debit", "Credit", "Balance", "Status"};
        for (int c = 0; c < headings.size(); ++c) {
            // `'A' + c` walks the column letters A to G for the seven headings.
            QCOMPARE(x.text(QChar('A' + c) + QString("4")), headings[c]);
            QVERIFY(x.cells[QChar('A' + c) + QString("4")].bold);
        }
        // Row 5 as the labels show it: the caption, the amount (a number) and the side; not bold.
        QCOMPARE(x.text("C5"), QString("Balance Brought Forward  "));
        // Written as a number, not text: the July line's 1,234.50.
        QCOMPARE(x.value("F5").toDouble(), 1234.5);
        QCOMPARE(x.text("G5"), QString("Debit"));
        QVERIFY(!x.cells["C5"].bold);
        // The rows: a date, the short reference, the description, the amounts; a Null credit stays empty.
        QVERIFY(x.cells["A6"].date);
        QCOMPARE(x.value("A6").toDate(), QDate(2024, 8, 2));
        QCOMPARE(x.text("B6"), QString("SV 2"));
        QCOMPARE(x.text("C6"), QString("Counter sale"));
        QCOMPARE(x.value("D6").toDouble(), 100.0);
        QVERIFY(!x.has("E6"));
        QCOMPARE(x.value("F6").toDouble(), 1334.5);
        QCOMPARE(x.text("G6"), QString("Debit"));
        // The rent voucher's Null debit leaves D7 absent, like E6.
        QVERIFY(!x.has("D7"));
        QCOMPARE(x.value("E7").toDouble(), 1500.75);
        // 1,334.50 − 1,500.75 = −166.25, written unsigned with the side in G7.
        QCOMPARE(x.value("F7").toDouble(), 166.25);
        QCOMPARE(x.text("G7"), QString("Credit"));
        QCOMPARE(x.value("A9").toDate(), QDate(2024, 8, 31));
        // −166.25 + 25.25 + 1.00 = −140.00, so 140 Credit on 31 August.
        QCOMPARE(x.value("F9").toDouble(), 140.0);
        // Row 10 stays empty between the last line and the totals.
        QVERIFY(!x.has("A10") && !x.has("D10"));
        // The totals as the window's boxes show them, bold.
        QCOMPARE(x.value("D11").toDouble(), 126.25);
        QCOMPARE(x.value("E11").toDouble(), 1500.75);
        QCOMPARE(x.value("F11").toDouble(), 140.0);
        QCOMPARE(x.text("G11"), QString("Credit"));
        // The window's boxes show the same figures, formatted with two decimals.
        QCOMPARE(w.TotalDr->text(), QString("126.25"));
        QCOMPARE(w.Balance->text(), QString("140.00"));
        for (const char* cell : {"D11", "E11", "F11", "G11"})
            QVERIFY(x.cells[cell].bold);
        QCOMPARE(x.maxRow, 11);
    }

    // A period without rows still writes the brought-forward row 5, and nothing below it.
    void periodWithoutRows() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        w.ACodeTxt->setText(QString::number(kCash));
        w.DateOpt->setChecked(true);
        w.LedgerDt0->setDate(QDate(2024, 9, 1));
        w.LedgerDt1->setDate(QDate(2024, 9, 30));
        // Calls the export slot directly; unlike the click, this bypasses the button.
        w.exportToExcel();
        // `value(0)` yields an empty path instead of asserting when nothing was opened.
        const ReadSheet x = readXlsx(opened.value(0));
        QVERIFY2(x.ok, qPrintable(x.error));
        QCOMPARE(x.text("C5"), QString("Balance Brought Forward  "));
        // August's closing balance carries forward: 140 Credit.
        QCOMPARE(x.value("F5").toDouble(), 140.0);
        QCOMPARE(x.text("G5"), QString("Credit"));
        // Nothing below row 5, not even a totals row.
        QCOMPARE(x.maxRow, 5);
    }

    // Without a period: the whole year, "Ended On" the day of the export, and empty brought-forward cells.
    void wholeYear() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        // The heading's "Ended On" date comes from this clock, not from `kToday`.
        w.setClock([] { return QDate(2025, 2, 3); });
        w.ACodeTxt->setText(QString::number(kSales));
        w.exportToExcel();
        const ReadSheet x = readXlsx(opened.value(0));
        QVERIFY2(x.ok, qPrintable(x.error));
        QCOMPARE(x.text("A1"), QString("Sales"));
        QCOMPARE(x.text("A2"), QString("Ledger For The Period Ended On February 03, 2025"));
        // Without a period, row 5 carries no caption, amount or side.
        QVERIFY(!x.has("C5") && !x.has("F5") && !x.has("G5"));
        QCOMPARE(x.text("B6"), QString("SV 1"));
        QCOMPARE(x.value("E6").toDouble(), 1234.5);
        QCOMPARE(x.value("F6").toDouble(), 1234.5);
        QCOMPARE(x.text("G6"), QString("Credit"));
        // Sales' only debit is the rent voucher: 1,500.75.
        QCOMPARE(x.value("D12").toDouble(), 1500.75);
        // 1,234.50 + 100.00 + 25.25 + 1.00 = 1,360.75 credits; the five lines fill rows 6 to 10
        // and the totals land two rows below the last, in row 12.
        QCOMPARE(x.value("E12").toDouble(), 1360.75);
        QCOMPARE(x.value("F12").toDouble(), 140.0);
        QCOMPARE(x.text("G12"), QString("Debit"));
        QCOMPARE(x.maxRow, 12);
    }

    void refusedWithoutAnAccount() {
        LoginState s = t.login();
        AccLedgers w(s, nullptr, nullptr, kToday);
        // Shown and activated so that keyboard focus can be checked afterwards.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A code that does not name an account in the test book.
        w.ACodeTxt->setText("20101999");
        // Focus is moved elsewhere first, so the check below proves the refusal returns it to the
        // code box.
        w.ViewBttn->setFocus();
        QTest::mouseClick(w.ExcelBttn, Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Select Account"));
        QCOMPARE(messages.lastText(), QString("Select a valid account to view ledger."));
        // Polls, since the focus change may arrive through the event loop.
        QTRY_VERIFY(w.ACodeTxt->hasFocus());
        QVERIFY(opened.isEmpty());
        // The wait picture is hidden again after the refusal.
        QVERIFY(!w.WaitPic->isVisible());
    }

    // A ledger longer than the old 32,767-row limit of the sheet is written whole, its totals after it.
    void longLedgerHasNoRowLimit() {
        ledgers::Ledger ledger;
        constexpr int kLines = 40000;
        data::MoneySum running;
        for (int i = 0; i < kLines; ++i) {
            ledgers::LedgerLine line;
            // Dates wrap every 365 days; only the count of lines matters here.
            line.tranDate = QDate(2024, 7, 1).addDays(i % 365);
            line.tranRefShort = QString("SV %1").arg(i + 1);
            // 101 cents per line: 40,000 × 1.01 = 40,400.00, the total text set below.
            line.debit = data::Money::fromCents(101);
            running += *line.debit;
            line.running = running;
            ledger.lines.push_back(line);
        }
        ledgers::LedgerSheetTexts texts;
        texts.accName = "Cash in hand";
        texts.totalDebit = "40400.00";
        exporting::SheetDescription sheet;
        ledgers::describeLedgerSheet(sheet, ledger, texts);
        int lastRow = 0;
        for (const exporting::SheetCell& cell : sheet.cells())
            lastRow = std::max(lastRow, cell.row);
        // `cell.row` counts from 0: lines start in sheet row 6, so the last line is row 40,005,
        // row 40,006 is empty and the totals sit in row 40,007.
        QCOMPARE(lastRow + 1, kLines + 7);
        // The last cell described is in the totals row, so the totals come after every line.
        QCOMPARE(sheet.cells().back().row + 1, kLines + 7);
        // `writeWorkbook` reports success with an empty error string.
        QCOMPARE(exporting::writeWorkbook(sheet, workbooks.filePath("long.xlsx")), QString());
    }

private:
    TestDb t;
    FakeMessages messages;
    WorkbookCatch workbooks;
    // Refers to `workbooks`' list of opened paths; it must be declared after `workbooks` so that
    // member is built first.
    QStringList& opened = workbooks.opened;
};

// Creates a `QApplication`, which the widget tests need.
QTEST_MAIN(TestLedgerSheets)
#include "tst_ledgersheets.moc"
