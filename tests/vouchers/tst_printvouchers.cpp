/*
 * Tests the voucher printing dialog and its range check. checkPrintVouchers and
 * printVouchersCheckMessage are tried on plain PrintVouchersForm values. The PrintVouchers window
 * is then driven through its kind buttons, selection radios, date and serial boxes and Print
 * button. A report::PreviewRecorder catches each preview so its layout name, pages and the docno
 * of each voucher row can be checked. The fixture is built once and holds twelve sale vouchers,
 * one purchase voucher and three sale vouchers in a second year; FakeMessages is cleared before
 * each test.
 */
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"

#include "report/ReportPreview.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/PrintVouchersRules.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vouchers;
using namespace testbook;

namespace {

// Inside the login's year, 1 July 2024 to 30 June 2025 as windowLoads shows, so the date boxes
// default to this day.
const QDate kToday(2024, 8, 20);

// Doc numbers of the last preview's voucher rows, in printed order.
QList<qint64> printedNumbers(const report::PreviewRecorder& previews) {
    QList<qint64> out;
    for (const report::ReportRow& v : previews.lastRoot().children)
        out << v.value("docno").toLongLong();
    return out;
}

} // namespace

// Lets QTest carry the form struct as a data column.
Q_DECLARE_METATYPE(PrintVouchersForm)

class TestPrintVouchers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        // Sale vouchers 1 to 12, entered out of number order; 4 unposted, 6 cancelled; one a day from 1 August.
        for (int n : {3, 1, 2, 10, 11, 12, 4, 5, 6, 7, 8, 9})
            t.addVoucher(31, n, QDate(2024, 8, n), {{kCash, 1000 * n, std::nullopt}, {kSales, std::nullopt, 1000 * n}},
                         n != 4, n == 6);
        // The only purchase voucher, so kind 21 prints just number 1.
        t.addVoucher(21, 1, QDate(2024, 8, 2), {{kSales, 500, std::nullopt}, {kCash, std::nullopt, 500}});
        // Another year's sale vouchers with numbers in every range: never printed.
        const int next = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        // Numbers 1 to 3 in the second year fall inside every range tested, so their absence shows
        // printing keeps to the login's year.
        for (int n = 1; n <= 3; ++n)
            t.addVoucher(31, n, QDate(2025, 8, n), {{kCash, 100, std::nullopt}, {kSales, std::nullopt, 100}}, true,
                         false, next);
    }

    void init() { messages.clear(); }

    void selectionChecks_data() {
        QTest::addColumn<PrintVouchersForm>("form");
        QTest::addColumn<int>("check");
        // Builds a Serial From form; all other fields keep their defaults.
        auto serial = [](const QString& from, const QString& to) {
            PrintVouchersForm f;
            f.selection = PrintSelection::SerialFrom;
            f.serialFrom = from;
            f.serialTo = to;
            return f;
        };
        QTest::newRow("range") << serial("1", "10") << int(PrintVouchersCheck::Passed);
        QTest::newRow("one number") << serial("7", "7") << int(PrintVouchersCheck::Passed);
        QTest::newRow("both empty") << serial("", "") << int(PrintVouchersCheck::NotNumeric);
        QTest::newRow("start empty") << serial("", "5") << int(PrintVouchersCheck::NotNumeric);
        QTest::newRow("end empty") << serial("5", "") << int(PrintVouchersCheck::NotNumeric);
        // The end is 1 followed by the letter O, not a zero.
        QTest::newRow("letters pasted") << serial("1", "1O") << int(PrintVouchersCheck::NotNumeric);
        QTest::newRow("fraction pasted") << serial("1.5", "3") << int(PrintVouchersCheck::NotNumeric);
        QTest::newRow("a quote pasted") << serial("1'", "3") << int(PrintVouchersCheck::NotNumeric);
        QTest::newRow("end before start") << serial("10", "9") << int(PrintVouchersCheck::EndBeforeStart);
        // As text, 9 would sort after 10; passing shows the bounds are compared as numbers.
        QTest::newRow("compared as numbers") << serial("9", "10") << int(PrintVouchersCheck::Passed);
        // With both faults present, not numeric is reported first.
        QTest::newRow("not numeric before reversed") << serial("x", "0") << int(PrintVouchersCheck::NotNumeric);
        PrintVouchersForm all = serial("x", "");
        all.selection = PrintSelection::AllRecords;
        QTest::newRow("all records ignore the boxes") << all << int(PrintVouchersCheck::Passed);
        PrintVouchersForm dates = serial("10", "9");
        dates.selection = PrintSelection::DateFrom;
        dates.dateFrom = QDate(2024, 9, 1);
        dates.dateTo = QDate(2024, 8, 1);
        // Date From passes even with the end before the start; reversed dates just print nothing,
        // as printsTheSelection shows.
        QTest::newRow("dates are not checked") << dates << int(PrintVouchersCheck::Passed);
    }
    void selectionChecks() {
        QFETCH(PrintVouchersForm, form);
        QFETCH(int, check);
        QCOMPARE(int(checkPrintVouchers(form)), check);
    }

    void checkMessages() {
        QCOMPARE(kInvalidDocNoTitle, QString("Invalid Document No."));
        QCOMPARE(printVouchersCheckMessage(PrintVouchersCheck::NotNumeric), QString("The document no. must be a numeric."));
        // Only that the reversed-range message is not empty is checked.
        QVERIFY(!printVouchersCheckMessage(PrintVouchersCheck::EndBeforeStart).isEmpty());
    }

    void windowLoads() {
        LoginState s = t.login();
        PrintVouchers w(s, nullptr, kToday);
        QCOMPARE(w.objectName(), QString("PrintVouchers"));
        QCOMPARE(w.windowTitle(), QString("Print Vouchers"));
        QCOMPARE(w.Label2->text(), QString("Print Vouchers"));
        QCOMPARE(w.PreviewBttn->text(), QString("Print "));
        // Purchase vouchers are the kind chosen at load.
        QCOMPARE(w.chosenKind(), 21);
        QVERIFY(w.TypeOpt.value(21)->isChecked());
        // TypeOpt is keyed by tranType, so texts are checked kind by kind, not by button order.
        const QList<std::pair<int, QString>> kinds = {
            {21, "Purchase Vouchers"},     {25, "Purchase Return Vouchers"}, {31, "Sale Vouchers"},
            {35, "Sale Return Vouchers"},  {27, "Cash Payment Vouchers"},    {37, "Cash Receipt Vouchers"},
            {28, "Bank Payment Vouchers"}, {38, "Bank Receipt Vouchers"},    {41, "General Journal Vouchers"}};
        QCOMPARE(w.TypeOpt.size(), 9);
        for (const auto& [type, text] : kinds)
            QCOMPARE(w.TypeOpt.value(type)->text(), text);
        QCOMPARE(w.Selection[0]->text(), QString("All Records"));
        QCOMPARE(w.Selection[1]->text(), QString("Date From"));
        QCOMPARE(w.Selection[2]->text(), QString("Serial From"));
        QVERIFY(w.Selection[0]->isChecked());
        QCOMPARE(w.DateFrom->date(), kToday);
        QCOMPARE(w.DateTo->date(), kToday);
        QCOMPARE(w.DateFrom->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(w.DateTo->maximumDate(), QDate(2030, 12, 31));
        QCOMPARE(w.SerialFrom->maxLength(), 8);
        QCOMPARE(w.SerialTo->maxLength(), 8);
        for (QWidget* box : std::initializer_list<QWidget*>{w.DateFrom, w.DateTo, w.SerialFrom, w.SerialTo})
            QVERIFY(!box->isEnabled());
        // Today outside the year: the whole year.
        PrintVouchers later(s, nullptr, QDate(2026, 3, 1));
        QCOMPARE(later.DateFrom->date(), QDate(2024, 7, 1));
        QCOMPARE(later.DateTo->date(), QDate(2025, 6, 30));
    }

    void selectionsEnableTheirBoxes() {
        LoginState s = t.login();
        PrintVouchers w(s, nullptr, kToday);
        w.show();
        // Date From enables only the date boxes, Serial From only the serial boxes, and All
        // Records none.
        QTest::mouseClick(w.Selection[1], Qt::LeftButton);
        QVERIFY(w.DateFrom->isEnabled() && w.DateTo->isEnabled());
        QVERIFY(!w.SerialFrom->isEnabled() && !w.SerialTo->isEnabled());
        QTest::mouseClick(w.Selection[2], Qt::LeftButton);
        QVERIFY(!w.DateFrom->isEnabled() && !w.DateTo->isEnabled());
        QVERIFY(w.SerialFrom->isEnabled() && w.SerialTo->isEnabled());
        QTest::mouseClick(w.Selection[0], Qt::LeftButton);
        for (QWidget* box : std::initializer_list<QWidget*>{w.DateFrom, w.DateTo, w.SerialFrom, w.SerialTo})
            QVERIFY(!box->isEnabled());
    }

    void numberBoxesTakeDigitsOnly() {
        LoginState s = t.login();
        PrintVouchers w(s, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Selection[2]->setChecked(true);
        w.SerialFrom->setFocus();
        // Only digits are kept and the box holds at most 8: of 1234567890 the text keeps 12345678.
        QTest::keyClicks(w.SerialFrom, "1a2'-3%4567890");
        QCOMPARE(w.SerialFrom->text(), QString("12345678"));
        // The focus selects the whole text, so typing replaces it.
        w.SerialTo->setFocus();
        w.SerialFrom->setFocus();
        QTRY_COMPARE(w.SerialFrom->selectedText(), QString("12345678"));
        QTest::keyClicks(w.SerialFrom, "5");
        QCOMPARE(w.SerialFrom->text(), QString("5"));
    }

    void refusesABadRange_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("end empty") << "3" << "" << false;
        QTest::newRow("end before start") << "10" << "9" << true;
    }
    void refusesABadRange() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, reversed);
        LoginState s = t.login();
        // DocType is zeroed so the check below shows a refused print leaves it unset.
        s.DocType = 0;
        PrintVouchers w(s, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Selection[2]->setChecked(true);
        w.SerialFrom->setText(from);
        w.SerialTo->setText(to);
        // Focus is on the end box; after the refusal it moves to the start box, whichever value
        // was wrong.
        w.SerialTo->setFocus();
        report::PreviewRecorder previews;
        QTest::mouseClick(w.PreviewBttn, Qt::LeftButton);
        // A refused range opens no preview.
        QCOMPARE(previews.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Invalid Document No."));
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // An empty end counts as not numeric, not as reversed.
        QCOMPARE(messages.lastText(), printVouchersCheckMessage(reversed ? PrintVouchersCheck::EndBeforeStart
                                                                         : PrintVouchersCheck::NotNumeric));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.SerialFrom));
        QCOMPARE(s.DocType, 0);
    }

    // Every selection prints the year's vouchers of the kind that match, cancelled and unposted ones
    // included, in number order, in the layout of the kind's print preference.
    void printsTheSelection_data() {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("serialFrom");
        QTest::addColumn<QString>("serialTo");
        QTest::addColumn<bool>("firstLayout");
        QTest::addColumn<QList<qint64>>("printed");
        const QList<qint64> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // All Records ignores reversed dates and a bad serial.
        QTest::newRow("all records, boxes ignored") << 0 << QDate(2024, 8, 5) << QDate(2024, 8, 1) << "x" << "" << true << all;
        QTest::newRow("all records, second layout") << 0 << QDate() << QDate() << "" << "" << false << all;
        // 4 to 6 August gives vouchers 4, 5 and 6, including the unposted 4 and the cancelled 6.
        QTest::newRow("dates") << 1 << QDate(2024, 8, 4) << QDate(2024, 8, 6) << "" << "" << true << QList<qint64>{4, 5, 6};
        // Reversed dates raise no message and print no vouchers.
        QTest::newRow("dates reversed") << 1 << QDate(2024, 8, 6) << QDate(2024, 8, 4) << "" << "" << true
                                        << QList<qint64>{};
        QTest::newRow("numbers 1 to 10") << 2 << QDate() << QDate() << "1" << "10" << false
                                         << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("one number") << 2 << QDate() << QDate() << "11" << "11" << true << QList<qint64>{11};
        // The range reaches the 8-digit limit yet lies beyond the year's last number 12, and the
        // second year's 1 to 3 stay out.
        QTest::newRow("numbers beyond") << 2 << QDate() << QDate() << "13" << "99999999" << true << QList<qint64>{};
    }
    void printsTheSelection() {
        QFETCH(int, selection);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, serialFrom);
        QFETCH(QString, serialTo);
        QFETCH(bool, firstLayout);
        QFETCH(QList<qint64>, printed);
        LoginState s = t.login();
        // The sale kind's preference picks the layout; PVType is set the opposite way, so reading
        // the wrong preference would pick the wrong layout.
        s.SVType = firstLayout;
        s.PVType = !firstLayout;
        PrintVouchers w(s, nullptr, kToday);
        w.show();
        QTest::mouseClick(w.TypeOpt.value(31), Qt::LeftButton);
        QCOMPARE(w.chosenKind(), 31);
        w.Selection[size_t(selection)]->setChecked(true);
        if (from.isValid()) {
            w.DateFrom->setDate(from);
            w.DateTo->setDate(to);
        }
        // Serial boxes are filled whatever the selection; only Serial From reads them.
        w.SerialFrom->setText(serialFrom);
        w.SerialTo->setText(serialTo);
        report::PreviewRecorder previews;
        QTest::mouseClick(w.PreviewBttn, Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(previews.count(), 1);
        // Printing sets DocType to the printed kind.
        QCOMPARE(s.DocType, 31);
        QCOMPARE(previews.lastLayout().name, QString(firstLayout ? "Voucher1" : "Voucher2"));
        QCOMPARE(previews.lastLayout().previewTitle, QString("Voucher"));
        QCOMPARE(printedNumbers(previews), printed);
        if (!printed.isEmpty()) {
            const report::Pages pages = previews.lastPages();
            QCOMPARE(pages.count(), printed.size()); // a page for each voucher
            // The first page carries the kind's heading.
            QVERIFY(pages.pages[0].findText("SALE VOUCHER"));
        }
        // The window stays, its choices unchanged.
        QVERIFY(w.isVisible());
        QVERIFY(w.Selection[size_t(selection)]->isChecked());
        QCOMPARE(w.SerialFrom->text(), serialFrom);
        QCOMPARE(w.chosenKind(), 31);
    }

    void switchingTheKindPrintsTheNewKind() {
        LoginState s = t.login();
        s.SVType = true;
        s.PVType = false;
        s.GJVType = true;
        PrintVouchers w(s, nullptr, kToday);
        w.show();
        report::PreviewRecorder previews;
        w.print(); // purchase vouchers, the kind at load
        QCOMPARE(s.DocType, 21);
        // PVType false gives purchase vouchers the second layout.
        QCOMPARE(previews.lastLayout().name, QString("Voucher2"));
        QCOMPARE(printedNumbers(previews), QList<qint64>{1});
        QVERIFY(previews.lastPages().pages[0].findText("PURCHASE VOUCHER"));
        QTest::mouseClick(w.TypeOpt.value(31), Qt::LeftButton);
        w.print();
        QCOMPARE(s.DocType, 31);
        // SVType true gives sale vouchers the first layout.
        QCOMPARE(previews.lastLayout().name, QString("Voucher1"));
        QCOMPARE(printedNumbers(previews).size(), 12);
        QVERIFY(previews.lastPages().pages[0].findText("SALE VOUCHER"));
        // A kind without vouchers in the year: nothing warns, the preview opens all the same.
        QTest::mouseClick(w.TypeOpt.value(41), Qt::LeftButton);
        // This fixture has no general journal vouchers, so the preview holds no voucher rows.
        w.print();
        QCOMPARE(previews.count(), 3);
        QCOMPARE(s.DocType, 41);
        QCOMPARE(printedNumbers(previews), QList<qint64>{});
        QCOMPARE(messages.count(), 0);
    }

private:
    // One database for all tests, filled once in initTestCase.
    TestDb t;
    FakeMessages messages;
};

QTEST_MAIN(TestPrintVouchers)
#include "tst_printvouchers.moc"
