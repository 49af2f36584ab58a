/*
 * Checks the day book from the database through to the window: loadDayBook picks, orders and
 * totals the lines of a period, gjLayout, gjRows and paginate turn a DayBook into report pages,
 * and DailyJournal shows the same rows in its grid, prints them and opens the voucher of a row.
 * One TestDb, filled once in initTestCase, is shared by every test, so the expected row lists
 * kOpening, kTenth, kEleventh and kTwelfth follow directly from the vouchers added there.
 * FakeMessages counts the message boxes each test raises, and init clears it before every test.
 */
#include "FakeMessages.h"
#include "FakeVoucherHost.h"
#include "LongWorkWatch.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"

#include "report/Paginator.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/DayBookModel.h"
#include "vouchers/DayBookQuery.h"
#include "vouchers/GJReport.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using vouchers::DailyJournal;
using vouchers::DayBook;
using vouchers::DayBookRow;
using namespace testbook;

namespace {

// Used as the window's "today", which picks the default dates, and as the report's print date,
// shown as "Date 10/07/2024".
const QDate kToday(2024, 7, 10); // inside the test year 2024-07-01 .. 2025-06-30

// A row as "ref|code|debit|credit" with amounts in cents and "-" for an empty amount.
QString rowText(const DayBookRow& r) {
    // A present amount prints as its integer cents and an absent one as "-", so a zero amount
    // stays distinct from no amount.
    auto amount = [](const std::optional<data::Money>& m) { return m ? QString::number(m->cents()) : QString("-"); };
    // Each arg call fills the lowest remaining marker, and the two-argument call fills %3 and %4
    // together.
    return QStringLiteral("%1|%2|%3|%4").arg(r.tranRefShort).arg(r.accCode).arg(amount(r.debit), amount(r.credit));
}

QStringList rowTexts(const DayBook& book) {
    QStringList out;
    for (const DayBookRow& r : book.rows)
        out << rowText(r);
    return out;
}

// Reads the model's display text, so the checks see the grid's formatting such as "200.00" and
// "(700.00)".
QString cell(const DailyJournal& w, int row, int col) { return w.GJGrid->model()->index(row, col).data().toString(); }

// The opening voucher's Rent line has 0 for both amounts, so it is left out like any line without
// an amount.
const QStringList kOpening = {"OB 1|20101001|50000|-", "OB 1|50101001|-|50000"};
// Number 10 sorts before number 9 (the references compare as text); lines without an amount are left out;
// the unposted voucher is listed; the cancelled cash payment is not.
const QStringList kTenth = {"SV 10|20101001|20000|-", "SV 10|50101001|-|15000", "SV 10|50101001|-|5000",
                            "SV 9|20101001|10010|-", "SV 9|50101001|-|10010"};
// Debit lines first, larger first, then the credit lines, whatever order they were entered in.
const QStringList kEleventh = {"GJV 1|75101001|2500|-", "GJV 1|75101001|1000|-", "GJV 1|20101001|-|3500"};
// Negative amounts stay on the side they were entered on; they are not moved to the other column.
const QStringList kTwelfth = {"GJV 2|75101001|-70000|-", "GJV 2|20101001|-|-70000"};

} // namespace

class TestDayBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once; every later test reads this data, so changing a voucher here changes the expected
    // lists above.
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        t.addAccountWithParents(kRent, "Rent", 55);
        // The opening lines are inserted with SQL into the returned transaction so that one line
        // can have zero in both amount columns.
        const qint64 ob = t.openingVoucher();
        t.db().run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
                   "(?1, ?2, 'Cash in hand', 'Opening Balance', 50000, NULL), "
                   "(?1, ?3, 'Sales', 'Opening Balance', NULL, 50000), "
                   "(?1, ?4, 'Rent', 'Opening Balance', 0, 0)",
                   {ob, kCash, kSales, kRent});
        // Each line is account, debit, credit and an optional description; type 31 lists as "SV"
        // with its number.
        sv9 = t.addVoucher(31, 9, QDate(2024, 7, 10), {{kSales, std::nullopt, 10010}, {kCash, 10010, std::nullopt}});
        // Entered credit, empty, debit, zero, credit, yet listed as the debit first and then the
        // credits larger first, with both empty and zero lines dropped; being unposted does not
        // hide it.
        sv10 = t.addVoucher(31, 10, QDate(2024, 7, 10),
                            {{kSales, std::nullopt, 5000, "Part two"},
                             {kRent, std::nullopt, std::nullopt, "No amount"},
                             {kCash, 20000, std::nullopt, "Counter sale"},
                             {kRent, 0, 0, "Zero amounts"},
                             {kSales, std::nullopt, 15000, "Part one"}},
                            /*posted*/ false, false, 0, "Unposted sale");
        // Posted but cancelled: never listed.
        t.addVoucher(27, 1, QDate(2024, 7, 10), {{kRent, 3000, std::nullopt}, {kCash, std::nullopt, 3000}},
                     /*posted*/ true, /*cancelled*/ true);
        // Neither posted nor cancelled filtering lets this one through; kTenth has no "27" rows.
        t.addVoucher(27, 2, QDate(2024, 7, 10), {{kRent, 4000, std::nullopt}, {kCash, std::nullopt, 4000}},
                     /*posted*/ false, /*cancelled*/ true);
        // The credit is entered first and the debits smallest first, to show the ordering rule in
        // kEleventh.
        gj1 = t.addVoucher(41, 1, QDate(2024, 7, 11),
                           {{kCash, std::nullopt, 3500}, {kRent, 1000, std::nullopt}, {kRent, 2500, std::nullopt}});
        // A day holding only negative amounts, for the sign handling in totals and formats.
        t.addVoucher(41, 2, QDate(2024, 7, 12), {{kCash, std::nullopt, -70000}, {kRent, -70000, std::nullopt}});
        // Another year's vouchers, one dated inside this year's dates: never listed.
        const int next = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 99900, std::nullopt}, {kSales, std::nullopt, 99900}}, true,
                     false, next);
        t.addVoucher(31, 2, QDate(2025, 8, 1), {{kCash, 88800, std::nullopt}, {kSales, std::nullopt, 88800}}, true,
                     false, next);
    }

    // Runs before each test, so each message count covers that test alone.
    void init() { messages.clear(); }

    void listsTheLinesOfThePeriod_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<qint64>("debit");
        QTest::addColumn<qint64>("credit");
        // Debit 20000 + 10010 = 30010; credit 15000 + 5000 + 10010 = 30010.
        QTest::newRow("one day") << QDate(2024, 7, 10) << QDate(2024, 7, 10) << kTenth << qint64(30010) << qint64(30010);
        // Starting on the year's first day does not include the opening voucher; 30010 + 3500 =
        // 33510.
        QTest::newRow("from the year's start: no opening balances")
            << QDate(2024, 7, 1) << QDate(2024, 7, 11) << kTenth + kEleventh << qint64(33510) << qint64(33510);
        // Starting the day before the year brings in the opening balances: 50000 + 30010 = 80010.
        QTest::newRow("from the day before the year: opening balances")
            << QDate(2024, 6, 30) << QDate(2024, 7, 10) << kOpening + kTenth << qint64(80010) << qint64(80010);
        QTest::newRow("negative amounts") << QDate(2024, 7, 12) << QDate(2024, 7, 12) << kTwelfth << qint64(-70000)
                                          << qint64(-70000);
        // 50000 + 30010 + 3500 - 70000 = 13510 on each side.
        QTest::newRow("whole year and more") << QDate(2000, 1, 1) << QDate(2030, 12, 31)
                                             << kOpening + kTenth + kEleventh + kTwelfth << qint64(13510)
                                             << qint64(13510);
        // These dates match the next year's vouchers, but they carry the other year id, so nothing
        // is listed.
        QTest::newRow("the next year's dates") << QDate(2025, 7, 1) << QDate(2026, 6, 30) << QStringList{} << qint64(0)
                                               << qint64(0);
        // A start after the end yields an empty book with zero totals, and no error.
        QTest::newRow("start after the end") << QDate(2024, 7, 12) << QDate(2024, 7, 10) << QStringList{} << qint64(0)
                                             << qint64(0);
    }
    void listsTheLinesOfThePeriod() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        QFETCH(qint64, debit);
        QFETCH(qint64, credit);
        const DayBook book = vouchers::loadDayBook(t.db(), t.fyid(), from, to);
        QCOMPARE(rowTexts(book), rows);
        // The totals are compared as Money built from summed cents, so a floating-point sum would
        // not pass.
        QCOMPARE(book.debitTotal, testbook::sumOfCents(debit));
        QCOMPARE(book.creditTotal, testbook::sumOfCents(credit));
        // Every listed row must belong to the asked year and none may be cancelled.
        for (const DayBookRow& r : book.rows) {
            QCOMPARE(r.fyid, t.fyid());
            QVERIFY(!r.cancel);
        }
    }

    void rowsCarryTheirVouchersFields() {
        const DayBook book = vouchers::loadDayBook(t.db(), t.fyid(), QDate(2024, 7, 10), QDate(2024, 7, 10));
        QCOMPARE(book.rows.size(), size_t(5));
        // Row 1 is SV 10's 15000 credit, the second line of kTenth, which carries the description
        // "Part one" and no debit.
        const DayBookRow& r = book.rows[1];
        QCOMPARE(r.tranNo, sv10);
        QCOMPARE(r.tranDate, QDate(2024, 7, 10));
        QCOMPARE(r.tranType, 31);
        QCOMPARE(r.tranRefLong, QString("Sale Voucher No. 10"));
        QCOMPARE(r.tranRefShort, QString("SV 10"));
        QCOMPARE(r.accName, QString("Sales"));
        QCOMPARE(r.desc, QString("Part one"));
        QVERIFY(!r.debit.has_value());
        // Row 3 is SV 9's debit: the whole of SV 10 comes first because "SV 10" sorts before "SV
        // 9" as text.
        QCOMPARE(book.rows[3].tranNo, sv9);
    }

    // Amounts that floating point does not add exactly are summed in cents.
    void totalsAreExact() {
        // A separate database, so these 300 vouchers do not disturb the shared fixture.
        TestDb db;
        db.addAccountWithParents(kCash, "Cash in hand", 20);
        db.addAccountWithParents(kSales, "Sales", 40);
        qint64 total = 0;
        for (int i = 1; i <= 300; ++i) {
            // 300 amounts between 0.10 and 0.16; added as doubles they would drift from the exact
            // cent total.
            const qint64 cents = 10 + (i % 7); // 0.10 .. 0.16
            total += cents;
            db.addVoucher(31, i, QDate(2024, 9, 1), {{kCash, cents, std::nullopt}, {kSales, std::nullopt, cents}});
        }
        const DayBook book = vouchers::loadDayBook(db.db(), db.fyid(), QDate(2024, 9, 1), QDate(2024, 9, 1));
        QCOMPARE(book.rows.size(), size_t(600));
        QCOMPARE(book.debitTotal, testbook::sumOfCents(total));
        QCOMPARE(book.creditTotal, testbook::sumOfCents(total));
    }

    void reportShowsTheRowsOnText() {
        // The period starts the day before the year, so it covers the opening balances and all
        // three July days.
        const DayBook book = vouchers::loadDayBook(t.db(), t.fyid(), QDate(2024, 6, 30), QDate(2024, 7, 12));
        const vouchers::GJHeading h{"Acme Traders", QDate(2024, 6, 30), QDate(2024, 7, 12), "Rs.", "Administrator"};
        const report::ReportLayout layout = vouchers::gjLayout(h);
        QCOMPARE(layout.name, QString("GJ"));
        QCOMPARE(layout.previewTitle, QString("General Journal"));
        QCOMPARE(layout.orientation, QPageLayout::Landscape);
        // The context's date gives the page's "Date 10/07/2024"; the other paginate calls pass
        // none.
        const report::Pages pages = report::paginate(layout, vouchers::gjRows(book), report::ReportContext{kToday});
        QCOMPARE(pages.count(), 1);
        const report::Page& p = pages.pages[0];
        // The texts are matched in full, including their doubled spaces and leading spaces.
        for (const char* text : {"Acme Traders", "Journal Report", "For The Period From  June 30, 2024  To  July 12, 2024",
                                 "Tran. No.", "Date", " Acc Code", " Account Name", " Description", "Debit Rs.",
                                 "Credit Rs.", "Totals  Rs.", "Printed By: Administrator", "Date 10/07/2024",
                                 "Page  1  of  1"})
            QVERIFY2(p.findText(text), text);
        // Rows in the day book's order with the report's formats.
        const QStringList texts = p.texts();
        // Each row's cells appear in column order, so the six texts from the first "SV 10" are one
        // row.
        const int first = static_cast<int>(texts.indexOf("SV 10"));
        QVERIFY(first > 0);
        // Dates in the report read dd-MM-yy and amounts read 200.00 for 20000 cents.
        QCOMPARE(texts.mid(first, 6), (QStringList{"SV 10", "10-07-24", "20101001", "Cash in hand", "Counter sale", "200.00"}));
        QVERIFY(texts.indexOf("SV 10") < texts.indexOf("SV 9"));
        // A negative row amount shows in parentheses, unlike the totals checked next.
        QVERIFY(p.findText("(700.00)"));
        // Totals with "#,##0.00": a leading minus sign, not parentheses. 500 + 300.10 + 35 - 700 = 135.10.
        QCOMPARE(p.findNamed("Function1")->text, QString("135.10"));
        QCOMPARE(p.findNamed("Function2")->text, QString("135.10"));
        const DayBook negative = vouchers::loadDayBook(t.db(), t.fyid(), QDate(2024, 7, 12), QDate(2024, 7, 12));
        // Paginated without a context; only the totals' text is checked.
        const report::Pages neg = report::paginate(layout, vouchers::gjRows(negative));
        QCOMPARE(neg.pages[0].findNamed("Function1")->text, QString("-700.00"));
        // An empty day book: no rows, totals of nothing.
        const report::Pages empty = report::paginate(layout, vouchers::gjRows(DayBook{}));
        QCOMPARE(empty.count(), 1);
        QCOMPARE(empty.pages[0].findNamed("Function1")->text, QString("0.00"));
    }

    void reportRunsOverPagesWithExactTotals() {
        // Built in memory without a database, to force several pages.
        DayBook book;
        qint64 total = 0;
        for (int i = 0; i < 150; ++i) {
            DayBookRow r;
            r.tranRefShort = QStringLiteral("GJV %1").arg(i + 1);
            r.tranDate = QDate(2024, 8, 1);
            r.accCode = kCash;
            r.accName = "Cash in hand";
            r.desc = QStringLiteral("Line %1").arg(i + 1);
            // The cents start at 123456, so the first row reads "1,234.56" with the thousands
            // separator.
            const qint64 cents = 123456 + i;
            r.debit = data::Money::fromCents(cents);
            total += cents;
            book.rows.push_back(r);
        }
        const vouchers::GJHeading h{"Acme Traders", QDate(2024, 8, 1), QDate(2024, 8, 1), "Rs.", "Alice"};
        const report::Pages pages = report::paginate(vouchers::gjLayout(h), vouchers::gjRows(book));
        QVERIFY(pages.count() >= 3);
        for (int i = 0; i < pages.count(); ++i) {
            const report::Page& p = pages.pages[size_t(i)];
            QVERIFY(p.findText("Debit Rs."));  // the page header on every page
            QVERIFY(p.findText(QStringLiteral("Page  %1  of  %2").arg(i + 1).arg(pages.count())));
            QVERIFY(p.findText("Printed By: Alice"));
            // The report title prints on the first page only, and the totals on the last page
            // only.
            QCOMPARE(p.findText("Journal Report") != nullptr, i == 0);
            QCOMPARE(p.findText("Totals  Rs.") != nullptr, i == pages.count() - 1);
        }
        // The printed total must equal the exact sum formatted the same way.
        QCOMPARE(pages.pages.back().findNamed("Function1")->text, data::Money::fromCents(total).format(u"#,##0.00"));
        QVERIFY(pages.pages.front().findText("1,234.56"));
        QVERIFY(pages.pages.back().findText("GJV 150"));
    }

    void windowLoads_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // With today inside the year, both dates default to today.
        QTest::newRow("today inside the year") << kToday << kToday << kToday;
        // With today before the year, the dates default to the year's first and last day.
        QTest::newRow("today before the year") << QDate(2024, 1, 5) << QDate(2024, 7, 1) << QDate(2025, 6, 30);
    }
    void windowLoads() {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // LOpen is set before construction so the test can see that the window clears it.
        LoginState s = t.login();
        s.LOpen = true;
        DailyJournal w(s, nullptr, nullptr, today);
        QCOMPARE(w.windowTitle(), QString("Journal Report"));
        QCOMPARE(w.Label2->text(), QString("Journal Report"));
        QCOMPARE(w.LedgerDt0->date(), from);
        QCOMPARE(w.LedgerDt1->date(), to);
        QCOMPARE(w.TtlLbl->text(), QString("Totals Rs."));
        QCOMPARE(w.ViewBttn->text(), QString("Display"));
        QCOMPARE(w.PrintBttn->text(), QString("Print"));
        // The grid stays empty until Display is pressed.
        QCOMPARE(w.GJGrid->model()->rowCount(), 0);
        QVERIFY(!s.LOpen);
        // The captions are compared with their leading spaces.
        const QStringList captions = {"   Tran. No.", "      Date", "Account Code", "Account Name", "Description",
                                      "          Debit", "          Credit"};
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(w.GJGrid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
    }

    void displayFillsTheGridAndTotals() {
        LoginState s = t.login();
        DailyJournal w(s, nullptr, nullptr, kToday);
        w.show();
        // The default dates are both kToday, so Display loads the five kTenth rows.
        QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
        QCOMPARE(w.GJGrid->model()->rowCount(), 5);
        QCOMPARE(cell(w, 0, 0), QString("SV 10"));
        QCOMPARE(cell(w, 0, 1), QString("10-07-24"));
        QCOMPARE(cell(w, 0, 2), QString("20101001"));
        QCOMPARE(cell(w, 0, 3), QString("Cash in hand"));
        QCOMPARE(cell(w, 0, 4), QString("Counter sale"));
        QCOMPARE(cell(w, 0, 5), QString("200.00"));
        // An absent amount shows as an empty cell, not as "0.00".
        QCOMPARE(cell(w, 0, 6), QString());
        // Row 4 is SV 9's credit of 10010 cents.
        QCOMPARE(cell(w, 4, 6), QString("100.10"));
        QCOMPARE(w.TotalDr->text(), QString("300.10"));
        QCOMPARE(w.TotalCr->text(), QString("300.10"));
        // After loading, row 0 is current, and the label shows its long reference.
        QCOMPARE(w.TranType->text(), QString("Sale Voucher No. 10"));
        // Moving the current row updates the label and the voucher number and type the window
        // reports.
        w.GJGrid->setCurrentIndex(w.GJGrid->model()->index(3, 0));
        QCOMPARE(w.TranType->text(), QString("Sale Voucher No. 9"));
        QCOMPARE(w.currentTranNo(), sv9);
        QCOMPARE(w.currentTranType(), 31);

        // Negative totals in parentheses; an empty period gives an empty grid and zero totals.
        w.LedgerDt0->setDate(QDate(2024, 7, 12));
        w.LedgerDt1->setDate(QDate(2024, 7, 12));
        w.display();
        QCOMPARE(w.TotalDr->text(), QString("(700.00)"));
        QCOMPARE(cell(w, 0, 5), QString("(700.00)"));
        // The start now falls after the end, giving the empty case.
        w.LedgerDt0->setDate(QDate(2024, 7, 13));
        w.display();
        QCOMPARE(w.GJGrid->model()->rowCount(), 0);
        QCOMPARE(w.TotalDr->text(), QString("0.00"));
        QCOMPARE(w.TotalCr->text(), QString("0.00"));
        QCOMPARE(w.TranType->text(), QString());
        // With no row, the current voucher number is 0.
        QCOMPARE(w.currentTranNo(), qint64(0));
        QCOMPARE(messages.count(), 0);
    }

    // The rows are read as long work: the window says what it does, with the busy cursor, and fills the grid
    // once they are read; a read that fails is told in the window's words and leaves the grid empty.
    void displaySaysWhatItDoes() {
        LoginState s = t.login();
        DailyJournal w(s, nullptr, nullptr, kToday);
        w.show();
        {
            // The watch records what is announced while it lives; it goes out of scope before the
            // cursor check below.
            LongWorkWatch watch;
            QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
            QCOMPARE(watch.seen(), LongWorkWatch::said(QStringLiteral("Journal Report"),
                                                       QStringLiteral("Reading Journal, Please Wait ......")));
        }
        QCOMPARE(w.GJGrid->model()->rowCount(), 5);
        // The busy cursor must be restored once the rows are read.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(messages.count(), 0);

        // A database of its own, so breaking it leaves the shared fixture intact.
        TestDb broken;
        // The kinds' table without its columns: the read fails half-way.
        broken.db().exec(QStringLiteral("ALTER TABLE TranType RENAME TO TranTypeGone; CREATE TABLE TranType (x)"));
        LoginState b = broken.login();
        DailyJournal failing(b, nullptr, nullptr, kToday);
        // Called directly, without showing the window.
        failing.display();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY2(messages.lastText().startsWith(
                     QStringLiteral("The books could not be read or changed. Nothing in the books was changed.")),
                 qPrintable(messages.lastText()));
        // A failed read leaves the grid empty rather than half filled.
        QCOMPARE(failing.GJGrid->model()->rowCount(), 0);
    }

    void printRefreshesTheGridAndPrintsTheSameRows() {
        LoginState s = t.login();
        DailyJournal w(s, nullptr, nullptr, kToday);
        w.show();
        // Loads the five kTenth rows first, so the check below shows that Print reloads with the
        // new dates.
        w.display();
        QCOMPARE(w.GJGrid->model()->rowCount(), 5);
        // The new dates are not displayed before Print is clicked.
        w.LedgerDt0->setDate(QDate(2024, 6, 30));
        w.LedgerDt1->setDate(QDate(2024, 7, 11));
        PreviewRecorder previews;
        int rowsWhileOpen = -1;
        // Runs while the preview is open, so it sees the grid as it is during printing.
        previews.whileOpen = [&] { rowsWhileOpen = w.GJGrid->model()->rowCount(); };
        QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
        QCOMPARE(previews.count(), 1);
        // Ten rows: the 2 opening lines, the 5 of July 10 and the 3 of July 11.
        QCOMPARE(rowsWhileOpen, 10);
        // 500 + 300.10 + 35 = 835.10.
        QCOMPARE(w.TotalDr->text(), QString("835.10"));
        QCOMPARE(previews.lastLayout().name, QString("GJ"));
        // The report root has one child per row printed.
        QCOMPARE(previews.lastRoot().children.size(), size_t(10));
        const report::Pages pages = previews.lastPages();
        QVERIFY(pages.pages[0].findText("For The Period From  June 30, 2024  To  July 11, 2024"));
        QVERIFY(pages.pages[0].findText("Printed By: Administrator"));
        QCOMPARE(pages.pages[0].findNamed("Function1")->text, QString("835.10"));
        // After the preview the grid still works.
        QCOMPARE(w.GJGrid->model()->rowCount(), 10);
        // After the reload, row 0 is the opening voucher, so the label reads its long reference.
        QCOMPARE(w.TranType->text(), QString("Opening Balances No. 1"));
    }

    void doubleClickOpensTheRowsVoucher() {
        LoginState s = t.login();
        // The host records each window name it is asked to show; known lists the names it can
        // open.
        FakeVoucherHost host(s);
        host.known = {"SaleVoucher", "GeneralJournal", "OpeningBalancesAcc"};
        DailyJournal w(s, &host, nullptr, kToday);
        // The size and an active window make the rows visible and let the mouse events reach the
        // viewport.
        w.resize(980, 560);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // An empty grid: nothing happens.
        QTest::mouseDClick(w.GJGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(host.showCalls.isEmpty());

        w.LedgerDt0->setDate(QDate(2024, 6, 30));
        w.LedgerDt1->setDate(QDate(2024, 7, 11));
        PreviewRecorder previews;
        // Reloads the grid to the same ten rows as the print test: rows 0 and 1 are the opening
        // lines, rows 2 to 4 SV 10, rows 5 and 6 SV 9, rows 7 to 9 GJV 1.
        w.print(); // the grid still opens vouchers after a print
        // A click first makes the row current, then the double-click on its Account Name cell
        // opens its voucher.
        auto dclickRow = [&](int row) {
            const QRect r = w.GJGrid->visualRect(w.GJGrid->model()->index(row, 3));
            QTest::mouseClick(w.GJGrid->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(w.GJGrid->viewport(), Qt::LeftButton, {}, r.center());
        };
        dclickRow(5); // SV 9
        QCOMPARE(host.voucherWindow("SaleVoucher")->shown, QList<qint64>{sv9});
        dclickRow(2); // SV 10
        QCOMPARE(host.voucherWindow("SaleVoucher")->shown, (QList<qint64>{sv9, sv10}));
        dclickRow(9); // GJV 1's credit line
        QCOMPARE(host.voucherWindow("GeneralJournal")->shown, QList<qint64>{gj1});
        dclickRow(0); // the opening balances
        // The opening balances open their own window by name, without a voucher number being
        // passed.
        QVERIFY(host.findWindow("OpeningBalancesAcc"));
        // One show call per double-click, in order, and none for the empty grid.
        QCOMPARE(host.showCalls, (QStringList{"SaleVoucher", "SaleVoucher", "GeneralJournal", "OpeningBalancesAcc"}));
        QCOMPARE(messages.count(), 0);
    }

private:
    // Shared by all tests; filled once in initTestCase.
    TestDb t;
    FakeMessages messages;
    // Voucher numbers saved in initTestCase so later tests can check which voucher a window shows.
    qint64 sv9 = 0;
    qint64 sv10 = 0;
    qint64 gj1 = 0;
};

QTEST_MAIN(TestDayBook)
#include "tst_daybook.moc"
