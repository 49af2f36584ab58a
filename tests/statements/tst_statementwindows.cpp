/*
 * Drives the BalanceSheet and IncomeStatement windows against the book that statementbook::fill
 * writes once, passing each window its "today" so dates and headings stay fixed. PreviewRecorder
 * captures every report preview, its layout and rendered pages, and can run a check while the
 * preview is open; FakeMessages captures message boxes and is cleared before each test. A balance
 * sheet View writes TempBS and arms Timer2, whose timeout shows the report, so tests either wait
 * for it or call view() and then showReport() themselves. An income statement View previews
 * without waiting. Amounts print in whole currency units, with negatives in parentheses.
 */
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "StatementBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "statements/BalanceSheet.h"
#include "statements/IncStatementReport.h"
#include "statements/IncomeStatement.h"
#include "ui/Delays.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace statements;

namespace {

const QDate kToday(2025, 1, 15); // inside the test year 2024-07-01 .. 2025-06-30

// The position of a text on a page, or -1.
int indexOf(const report::Page& page, const QString& text) {
    // QStringList::indexOf gives -1 when the text is absent; callers compare these positions to
    // check the order of texts on a page.
    return static_cast<int>(page.texts().indexOf(text));
}

} // namespace

class TestStatementWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { statementbook::fill(t); }
    // messages is shared by every test, so each test counts only the boxes it raised itself.
    void init() { messages.clear(); }

    void balanceSheetLoads_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("dateOn");
        QTest::newRow("today inside the year") << kToday << kToday;
        // Outside the year, after it or before it, DateOn falls back to the year's last day,
        // 2025-06-30.
        QTest::newRow("today after the year") << QDate(2026, 2, 1) << QDate(2025, 6, 30);
        QTest::newRow("today before the year") << QDate(2024, 3, 1) << QDate(2025, 6, 30);
    }
    void balanceSheetLoads() {
        QFETCH(QDate, today);
        QFETCH(QDate, dateOn);
        LoginState s = t.login();
        // The third argument is the window's "today".
        BalanceSheet w(s, nullptr, today);
        QCOMPARE(w.windowTitle(), QString("Balance Sheet"));
        QCOMPARE(w.Period0->text(), QString("&To date"));
        QCOMPARE(w.Period1->text(), QString("On &Date"));
        QCOMPARE(w.PreviewBttn->text(), QString("View"));
        QCOMPARE(w.PreviewBttn->toolTip(), QString("Preview Balance Sheet"));
        QCOMPARE(w.DateOn->date(), dateOn);
        QCOMPARE(w.DateOn->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(w.DateOn->maximumDate(), QDate(2030, 12, 31));
        QVERIFY(w.Period0->isChecked());
        // DateOn follows "On Date" alone: disabled under "To date", enabled under "On Date".
        QVERIFY(!w.DateOn->isEnabled());
        w.Period1->setChecked(true);
        QVERIFY(w.DateOn->isEnabled());
        w.Period0->setChecked(true);
        QVERIFY(!w.DateOn->isEnabled());
        // The timer's interval at the default delays; nothing is armed until View.
        QCOMPARE(w.Timer2->interval(), 1500);
        QVERIFY(!w.Timer2->isActive());
    }

    // View writes TempBS and arms the timer; the report shows once, a moment later; "View" stays disabled
    // until the preview closes.
    void balanceSheetViewShowsTheReportOnce() {
        // Delays are divided by 20 so that Timer2 fires quickly in this test.
        const ui::ScopedDelays fast(dividedDelays(ui::delays(), 20));
        LoginState s = t.login();
        BalanceSheet w(s, nullptr, kToday);
        // Emptied first, so the 7 rows below can only have come from this View.
        t.db().run("DELETE FROM TempBS");
        PreviewRecorder previews;
        bool checkedWhileOpen = false;
        // Runs while the preview is open: the button is still disabled, the rows are held in
        // BSRptRst and the timer has already stopped.
        previews.whileOpen = [&] {
            QVERIFY(!w.PreviewBttn->isEnabled());
            QVERIFY(w.BSRptRst.has_value());
            QVERIFY(!w.Timer2->isActive());
            checkedWhileOpen = true;
        };
        w.PreviewBttn->click();
        // Right after the click only the timer is armed; the report has not shown yet.
        QVERIFY(!w.PreviewBttn->isEnabled());
        QVERIFY(w.Timer2->isActive());
        QCOMPARE(previews.count(), 0);
        QCOMPARE(t.rowCount("TempBS"), 7);
        // A second View before the report shows changes nothing.
        w.view();
        // Still 7 rows, and further down only one preview: the pending View is not repeated.
        QCOMPARE(t.rowCount("TempBS"), 7);
        // QTRY processes events while polling, so Timer2 can fire within the 5 s allowed.
        QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 5000);
        QVERIFY(checkedWhileOpen);
        QVERIFY(w.PreviewBttn->isEnabled());
        // BSRptRst is released once the preview has closed.
        QVERIFY(!w.BSRptRst.has_value());
        QVERIFY(!w.Timer2->isActive()); // no second report to come
        QCOMPARE(previews.count(), 1);
        QCOMPARE(previews.lastLayout().name, QString("BalSheet"));
        QCOMPARE(previews.lastLayout().previewTitle, QString("Balance Sheet"));
    }

    void balanceSheetReport_data() {
        QTest::addColumn<QDate>("on"); // invalid: "To date"
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("sideTotal");
        QTest::addColumn<QString>("prepayments");
        // Whole currency units: 400.49 prints 400, the sides' 2,015.49 prints 2,015.
        QTest::newRow("to date, headed with today") << QDate() << "As On  January 15, 2025"
                                                    << "615"
                                                    << "2,015"
                                                    << "(200)";
        // On 2024-07-31 the sides total 100000 - 20000 = 80000 cents, printed 800, and the -20000
        // loss prints (200).
        QTest::newRow("on a day with a loss") << QDate(2024, 7, 31) << "As On  July 31, 2024"
                                              << "(200)"
                                              << "800"
                                              << "(200)";
        // Before the opening balances every figure is 0 and prints as a plain 0, without
        // parentheses.
        QTest::newRow("before the year") << QDate(2024, 6, 29) << "As On  June 29, 2024"
                                         << "0"
                                         << "0"
                                         << "0";
    }
    void balanceSheetReport() {
        QFETCH(QDate, on);
        QFETCH(QString, heading);
        QFETCH(QString, profit);
        QFETCH(QString, sideTotal);
        QFETCH(QString, prepayments);
        LoginState s = t.login();
        BalanceSheet w(s, nullptr, kToday);
        if (on.isValid()) {
            w.Period1->setChecked(true);
            w.DateOn->setDate(on);
        }
        PreviewRecorder previews;
        // view() and then showReport() directly, without waiting for Timer2.
        w.view();
        w.showReport();
        QCOMPARE(previews.count(), 1);
        // "To date" heads the report with today; "As On" is followed by two spaces.
        QCOMPARE(w.BalOnDate, heading);
        const report::Pages pages = previews.lastPages();
        // Each side on a page of its own, both headed alike.
        QCOMPARE(pages.count(), 2);
        for (const report::Page& page : pages.pages) {
            QCOMPARE(page.findNamed("CoName")->text, s.BizName);
            QVERIFY(page.findText("Balance Sheet"));
            QCOMPARE(page.findNamed("BSDate")->text, heading);
            QCOMPARE(page.findNamed("Ttl")->text, QString("Amount Rs."));
            QCOMPARE(page.findNamed("PrintByLbl")->text, "Printed By: " + s.UName);
        }
        // The first page is the Assets side: type 202 prints there with its amount, type 301
        // belongs to the other side.
        const report::Page& assets = pages.pages[0];
        QCOMPARE(assets.findNamed("FSType")->text, QString("Assets"));
        QVERIFY(assets.findText("Non-Current Assets"));
        QVERIFY(assets.findText("Type 202"));
        QVERIFY(assets.findText(prepayments));
        QVERIFY(!assets.findText("Type 301"));
        QCOMPARE(assets.findNamed("Label3")->text, QString("Total"));
        QCOMPARE(assets.findNamed("FSType1")->text, QString("Assets"));
        // Function2 holds the side's total, the same on both pages.
        QCOMPARE(assets.findNamed("Function2")->text, sideTotal);
        const report::Page& equity = pages.pages[1];
        QCOMPARE(equity.findNamed("FSType")->text, QString("Equity and Liabilities"));
        QCOMPARE(equity.findNamed("Function2")->text, sideTotal);
        // The profit row is the last row of nature 30, before the next nature.
        const int capital = indexOf(equity, "Type 301");
        const int profitRow = indexOf(equity, "Profit / (Loss) For The Period");
        const int nextNature = indexOf(equity, "Non-Current Liabilities");
        QVERIFY(capital >= 0 && capital < profitRow && profitRow < nextNature);
        // An amount is the text right after its label on the page.
        QCOMPARE(equity.texts().at(profitRow + 1), profit);
        // A type without lines prints 0.
        QCOMPARE(equity.texts().at(indexOf(equity, "Type 401") + 1), QString("0"));
    }

    // A main type whose lines cancel out prints 0, as one without lines does.
    void balanceSheetTypeWhoseLinesCancel() {
        TestDb other;
        statementbook::fill(other);
        // A journal voucher on 2024-09-09 debits and credits kLoans by 50000 cents each, so type
        // 401 nets to 0 although it has lines.
        other.addVoucher(testbook::kGJ, 9, QDate(2024, 9, 9),
                         {{statementbook::kLoans, 50000, 0}, {statementbook::kLoans, 0, 50000}});
        LoginState s = other.login();
        BalanceSheet w(s, nullptr, kToday);
        PreviewRecorder previews;
        w.view();
        w.showReport();
        QCOMPARE(previews.count(), 1);
        const report::Pages pages = previews.lastPages();
        const report::Page& equity = pages.pages[1];
        QCOMPARE(equity.texts().at(indexOf(equity, "Type 401") + 1), QString("0"));
        QCOMPARE(other.db().scalar("SELECT Balance FROM TempBS WHERE TypeID = 401").toLongLong(), qint64(0));
    }

    // The report prints the rows View wrote, also when TempBS changes before the report shows.
    void balanceSheetPrintsWhatViewWrote() {
        LoginState s = t.login();
        BalanceSheet w(s, nullptr, kToday);
        PreviewRecorder previews;
        w.view();
        // After View, TempBS is replaced by a single foreign row; the report must still use the
        // rows View read.
        t.db().run("DELETE FROM TempBS");
        t.db().run("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (9999, 30, 'Someone else''s "
                   "row', 1)");
        w.showReport();
        QCOMPARE(previews.count(), 1);
        const report::Pages pages = previews.lastPages();
        QVERIFY(pages.pages[1].findText("Profit / (Loss) For The Period"));
        QVERIFY(!pages.pages[1].findText("Someone else's row"));
        // 2,015 is the to-date side total from View's rows, not from the 1-cent row now in TempBS.
        QCOMPARE(pages.pages[0].findNamed("Function2")->text, QString("2,015"));
    }

    // A View whose write fails shows the error and gives "View" back; nothing is previewed.
    void balanceSheetViewFailure() {
        TestDb other;
        statementbook::fill(other);
        // Every insert into TempBS aborts, so View's write fails at its first row.
        other.db().exec("CREATE TEMP TRIGGER fail_tempbs BEFORE INSERT ON TempBS BEGIN SELECT RAISE(ABORT, "
                        "'disk full'); END");
        LoginState s = other.login();
        BalanceSheet w(s, nullptr, kToday);
        PreviewRecorder previews;
        w.PreviewBttn->click();
        // One "Database Error" box; then the button is back, no timer runs and no rows are held.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Database Error"));
        QVERIFY(w.PreviewBttn->isEnabled());
        QVERIFY(!w.Timer2->isActive());
        QVERIFY(!w.BSRptRst.has_value());
        QCOMPARE(previews.count(), 0);
    }

    void incomeStatementLoads_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("upto");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("today inside the year") << kToday << kToday << kToday << kToday;
        // Outside the year, Upto and To fall back to the year's last day and From to its first.
        QTest::newRow("today outside the year")
            << QDate(2026, 2, 1) << QDate(2025, 6, 30) << QDate(2024, 7, 1) << QDate(2025, 6, 30);
    }
    void incomeStatementLoads() {
        QFETCH(QDate, today);
        QFETCH(QDate, upto);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        LoginState s = t.login();
        IncomeStatement w(s, nullptr, today);
        QCOMPARE(w.windowTitle(), QString("Income Statement"));
        QCOMPARE(w.Period0->text(), QString("To &date"));
        QCOMPARE(w.Period1->text(), QString("&Upto"));
        QCOMPARE(w.Period2->text(), QString("For Period &From"));
        QCOMPARE(w.Label1->text(), QString("To"));
        QCOMPARE(w.PreviewBttn->toolTip(), QString("Preview Income Statement"));
        QVERIFY(w.Period0->isChecked());
        QCOMPARE(w.DateUpto->date(), upto);
        QCOMPARE(w.DateFrom->date(), from);
        QCOMPARE(w.DateTo->date(), to);
        // All three date editors share the range 2000-01-01 to 2030-12-31.
        for (QDateEdit* d : {w.DateUpto, w.DateFrom, w.DateTo}) {
            QCOMPARE(d->minimumDate(), QDate(2000, 1, 1));
            QCOMPARE(d->maximumDate(), QDate(2030, 12, 31));
        }
    }

    void incomeStatementOptionsEnableTheirDates_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("upto");
        QTest::addColumn<bool>("fromTo");
        QTest::newRow("to date") << 0 << false << false;
        QTest::newRow("upto") << 1 << true << false;
        QTest::newRow("for period from") << 2 << false << true;
    }
    void incomeStatementOptionsEnableTheirDates() {
        QFETCH(int, option);
        QFETCH(bool, upto);
        QFETCH(bool, fromTo);
        LoginState s = t.login();
        IncomeStatement w(s, nullptr, kToday);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // From another option, so that the choice really changes; the user clicks the option's circle.
        (option == 2 ? w.Period1 : w.Period2)->setChecked(true);
        QRadioButton* options[] = {w.Period0, w.Period1, w.Period2};
        // x = 8, half way down, lands on the radio's indicator at its left edge.
        QTest::mouseClick(options[option], Qt::LeftButton, {}, QPoint(8, options[option]->height() / 2));
        QVERIFY(options[option]->isChecked());
        // Upto's date is enabled only under "Upto", From and To only under "For Period From".
        QCOMPARE(w.DateUpto->isEnabled(), upto);
        QCOMPARE(w.DateFrom->isEnabled(), fromTo);
        QCOMPARE(w.DateTo->isEnabled(), fromTo);
    }

    void incomeStatementRefusesAStartAfterTheEnd_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("refused");
        // From 2024-09-02 lies after To 2024-09-01 and is refused; equal days pass.
        QTest::newRow("start after end") << QDate(2024, 9, 2) << QDate(2024, 9, 1) << true;
        QTest::newRow("equal days") << QDate(2024, 8, 1) << QDate(2024, 8, 1) << false;
    }
    void incomeStatementRefusesAStartAfterTheEnd() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, refused);
        LoginState s = t.login();
        IncomeStatement w(s, nullptr, kToday);
        w.Period2->setChecked(true);
        w.DateFrom->setDate(from);
        w.DateTo->setDate(to);
        PreviewRecorder previews;
        w.PreviewBttn->click();
        QCOMPARE(messages.count(), refused ? 1 : 0);
        QCOMPARE(previews.count(), refused ? 0 : 1);
        // The button is enabled again whether the period was refused or previewed.
        QVERIFY(w.PreviewBttn->isEnabled());
        if (refused) {
            QCOMPARE(messages.lastTitle(), QString("Invalid Date"));
            QCOMPARE(messages.lastText(),
                     QString("The ending date should be greater than the beginning date."));
            QCOMPARE(messages.last().icon, ui::Icon::Information);
        } else {
            // That day only.
            const report::Pages pages = previews.lastPages();
            // 2024-08-01 alone: its 50000-cent sale gives a net of 500.
            QCOMPARE(pages.pages.front().findNamed("Function2")->text, QString("500"));
        }
    }

    void incomeStatementReport_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("net");
        // Up to 2025-01-15: income 80000 and expenses -18500 cents print 800 and (185), net 615.
        QTest::newRow("to date") << 0 << "For The Period Ended On  January 15, 2025"
                                 << "800"
                                 << "800"
                                 << "(185)"
                                 << "615";
        // Up to 2024-08-31: 50000 of income and July's -20000 expense print 500 and (200), net
        // 300.
        QTest::newRow("upto") << 1 << "For The Period Ended On  August 31, 2024"
                              << "500"
                              << "500"
                              << "(200)"
                              << "300";
        // September 2024 to June 2025: 30000 of income and type 752's +1500 print 300 and 15, net
        // 315.
        QTest::newRow("for a period") << 2 << "For The Period From  September 01, 2024  To  June 30, 2025"
                                      << "300"
                                      << "300"
                                      << "15"
                                      << "315";
    }
    void incomeStatementReport() {
        QFETCH(int, option);
        QFETCH(QString, period);
        QFETCH(QString, sales);
        QFETCH(QString, income);
        QFETCH(QString, expenses);
        QFETCH(QString, net);
        LoginState s = t.login();
        IncomeStatement w(s, nullptr, kToday);
        QRadioButton* options[] = {w.Period0, w.Period1, w.Period2};
        options[option]->setChecked(true);
        // All three dates are set every time; only those of the chosen option count.
        w.DateUpto->setDate(QDate(2024, 8, 31));
        w.DateFrom->setDate(QDate(2024, 9, 1));
        w.DateTo->setDate(QDate(2025, 6, 30));
        PreviewRecorder previews;
        bool checkedWhileOpen = false;
        // Checked while the preview is open: the button is disabled and the rows are held in
        // PLSRst.
        previews.whileOpen = [&] {
            QVERIFY(!w.PreviewBttn->isEnabled());
            QVERIFY(w.PLSRst.has_value());
            checkedWhileOpen = true;
        };
        w.PreviewBttn->click();
        QCOMPARE(previews.count(), 1);
        QVERIFY(checkedWhileOpen);
        QVERIFY(w.PreviewBttn->isEnabled());
        // PLSRst is released once the preview has closed.
        QVERIFY(!w.PLSRst.has_value());
        QCOMPARE(w.PLSPeriod, period);
        QCOMPARE(previews.lastLayout().name, QString("IncStatement"));
        QCOMPARE(previews.lastLayout().previewTitle, QString("Income Statement"));
        const report::Pages pages = previews.lastPages();
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        QCOMPARE(page.findNamed("CoName")->text, s.BizName);
        QVERIFY(page.findText("Income Statement"));
        QCOMPARE(page.findNamed("PLSDate")->text, period);
        QCOMPARE(page.findNamed("Ttl")->text, QString("Amount Rs."));
        QCOMPARE(page.findNamed("PrintByLbl")->text, "Printed By: " + s.UName);
        const QStringList texts = page.texts();
        QCOMPARE(texts.at(indexOf(page, "Type 501") + 1), sales);
        // The materials' lines sum to 0; an expense type with more credits than debits is positive.
        QCOMPARE(texts.at(indexOf(page, "Type 651") + 1), QString("0"));
        QCOMPARE(texts.at(indexOf(page, "Total Income") + 1), income);
        QCOMPARE(texts.at(indexOf(page, "Total Expenses") + 1), expenses);
        QCOMPARE(texts.at(indexOf(page, "Net Profit / (Loss) for the Period") + 1), net);
        // Natures head their types; sections follow in FSID order.
        QVERIFY(indexOf(page, "Revenue") < indexOf(page, "Type 501"));
        QVERIFY(indexOf(page, "Total Income") < indexOf(page, "Operating Expenses"));
    }

    // The statement's net result is the balance sheet's profit row for the same day.
    void netResultMatchesTheBalanceSheet() {
        LoginState s = t.login();
        // Both windows share the same login and the same "today".
        IncomeStatement is(s, nullptr, kToday);
        BalanceSheet bs(s, nullptr, kToday);
        is.Period1->setChecked(true);
        is.DateUpto->setDate(QDate(2024, 11, 30));
        bs.Period1->setChecked(true);
        bs.DateOn->setDate(QDate(2024, 11, 30));
        PreviewRecorder previews;
        is.view();
        // Read at once, since the balance sheet preview below replaces lastPages.
        const QString net = previews.lastPages().pages.front().findNamed("Function2")->text;
        bs.view();
        bs.showReport();
        const report::Pages pages = previews.lastPages();
        const report::Page& equity = pages.pages[1];
        QCOMPARE(equity.texts().at(indexOf(equity, "Profit / (Loss) For The Period") + 1), net);
        // Up to 2024-11-30 both reports print 315, that is 31500 cents.
        QCOMPARE(net, QString("315"));
    }

    // The report's heading line of each period.
    void incomeStatementPeriodCaption_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("upto");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("caption");
        // "To date" captions today, kToday, and ignores all three dates given.
        QTest::newRow("to date: today") << int(IncomePeriod::ToDate) << QDate(2024, 9, 1) << QDate(2025, 3, 1)
                                        << QDate(2025, 3, 2) << "For The Period Ended On  January 15, 2025";
        QTest::newRow("up to") << int(IncomePeriod::Upto) << QDate(2024, 9, 5) << QDate() << QDate()
                               << "For The Period Ended On  September 05, 2024";
        QTest::newRow("from to") << int(IncomePeriod::FromTo) << QDate() << QDate(2024, 7, 1)
                                 << QDate(2024, 12, 31)
                                 << "For The Period From  July 01, 2024  To  December 31, 2024";
        QTest::newRow("equal days") << int(IncomePeriod::FromTo) << QDate() << QDate(2024, 8, 1)
                                    << QDate(2024, 8, 1)
                                    << "For The Period From  August 01, 2024  To  August 01, 2024";
        // The caption does not check the order of the days; it prints them as given.
        QTest::newRow("start after end")
            << int(IncomePeriod::FromTo) << QDate() << QDate(2024, 8, 2) << QDate(2024, 8, 1)
            << "For The Period From  August 02, 2024  To  August 01, 2024";
    }
    void incomeStatementPeriodCaption() {
        QFETCH(int, period);
        QFETCH(QDate, upto);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, caption);
        // The int column is cast back to IncomePeriod.
        QCOMPARE(incomePeriodCaption({IncomePeriod(period), upto, from, to}, kToday), caption);
    }

    void incomeStatementFailure() {
        TestDb other;
        // With FSNature gone the statement query fails, so View must end in the error box.
        other.db().exec("DROP TABLE FSNature");
        LoginState s = other.login();
        IncomeStatement w(s, nullptr, kToday);
        PreviewRecorder previews;
        w.PreviewBttn->click();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Database Error"));
        QCOMPARE(previews.count(), 0);
        QVERIFY(w.PreviewBttn->isEnabled());
        // No rows are held after the failure, and the button is usable again.
        QVERIFY(!w.PLSRst.has_value());
    }

private:
    TestDb t;
    FakeMessages messages;
};

QTEST_MAIN(TestStatementWindows)
#include "tst_statementwindows.moc"
