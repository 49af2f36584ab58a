/*
 * Tests the single-account ledger report. initTestCase fills one shared database once: a cash
 * account with 1,234.50 brought forward from July, then 151 August lines. Each test computes a
 * Ledger for a period or the whole year from that database, pairs it with a heading, and
 * paginates. It then checks the placed texts by item name, page by page. Two tests check that long
 * texts wrap and push later items down; the description test builds its own small database so its
 * two lines sit together on the first page.
 */
#include "TestBook.h"
#include "TestDb.h"

#include "ledgers/AccLedgerReport.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QTest>

using data::Money;
using namespace ledgers;
using namespace testbook;

namespace {

// The August window matches the period the tests compute, so the "Period From … To" caption agrees
// with the lines. The today date feeds both the "Ended On" caption for the whole year and the
// printed DateLbl.
AccLedgerHeading heading(bool periodOn) {
    AccLedgerHeading h;
    h.businessName = "Crescent Office Supplies";
    h.accCode = "20101001";
    h.accName = "Cash in hand";
    h.periodOn = periodOn;
    h.from = QDate(2024, 8, 1);
    h.to = QDate(2024, 8, 31);
    h.today = QDate(2025, 1, 15);
    h.currencySymbol = "Rs.";
    h.userName = "Alice";
    return h;
}

// The layout is built from the ledger and the heading together, while the rows come from the
// ledger alone. The context passes today's date to the paginator.
report::Pages paginate(const Ledger& l, const AccLedgerHeading& h) {
    return report::paginate(accLedgerLayout(l, h), accLedgerRows(l), report::ReportContext{h.today});
}

QString textOf(const report::Page& page, const QString& itemName) {
    const report::PlacedItem* item = page.findNamed(itemName);
    return item ? item->text : QStringLiteral("<none>");
}

} // namespace

class TestAccLedgerReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test, so all tests see the same vouchers; a test that adds vouchers
    // to t would change the sums the others expect.
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        // 1234.50 brought forward into August; then enough lines to fill several pages.
        t.addVoucher(31, 1, QDate(2024, 7, 3), {{kCash, 123450, 0}, {kSales, 0, 123450}});
        // doc starts at 1 because the July voucher took number 1, and the pre-increment numbers
        // the August ones from 2. That is why the first August line shows "SV 2".
        qint64 doc = 1;
        // 150 lines cycle through days 1 to 31, so days 1 to 26 get five lines each and days 27 to
        // 31 get four.
        for (int i = 0; i < 150; ++i)
            t.addVoucher(31, ++doc, QDate(2024, 8, 1 + i % 31), {{kCash, 100000, std::nullopt}, {kSales, std::nullopt, 100000}});
        // The only credit line on cash, so the credit sum for August is exactly 200,000.00.
        t.addVoucher(27, 1, QDate(2024, 8, 31), {{kCash, std::nullopt, 20000000}, {kSales, 20000000, std::nullopt}});
    }

    void periodLedgerOnSeveralPages() {
        // 150 debit lines plus the closing payment make 151; the July voucher lies before the
        // window and only enters the brought-forward balance.
        const Ledger l = computeLedger(t.db(), {kCash, t.fyid(), data::Period{QDate(2024, 8, 1), QDate(2024, 8, 31)}});
        QCOMPARE(l.lines.size(), size_t(151));
        const report::Pages pages = paginate(l, heading(true));
        QVERIFY(pages.count() >= 3);
        QCOMPARE(pages.title, QString("Accounts Ledgers"));

        const report::Page& first = pages.pages.front();
        QCOMPARE(textOf(first, "CoName"), QString("Crescent Office Supplies"));
        QCOMPARE(textOf(first, "LedgerCode"), QString("20101001"));
        QCOMPARE(textOf(first, "LedgerAcc"), QString("Cash in hand"));
        QCOMPARE(textOf(first, "LedgerDate"), QString("Ledger For The Period From  August 01, 2024  To  August 31, 2024"));
        QCOMPARE(textOf(first, "Lbl1"), QString("Debit Rs."));
        QCOMPARE(textOf(first, "Lbl2"), QString("Credit Rs."));
        QCOMPARE(textOf(first, "Lbl3"), QString("Balance Rs."));

        for (int p = 0; p < pages.count(); ++p) {
            const report::Page& page = pages.pages[size_t(p)];
            // The brought-forward line heads every page, with thousands separators.
            QCOMPARE(textOf(page, "Bal1"), QString("Balance Brought Forward  "));
            QCOMPARE(textOf(page, "Bal2"), QString("1,234.50"));
            QCOMPARE(textOf(page, "Bal3"), QString("Debit"));
            QCOMPARE(textOf(page, "PageLbl"), QString("Page  %1  of  %2").arg(p + 1).arg(pages.count()));
            QCOMPARE(textOf(page, "DateLbl"), QString("Date 15/01/2025"));
            QCOMPARE(textOf(page, "PrintByLbl"), QString("Printed By: Alice"));
        }
        // The first detail row: 1,234.50 + 1,000.00, printed with separators; the credit left Null prints blank.
        QVERIFY(first.findText("2,234.50"));
        QVERIFY(first.findText("01-08-24"));
        QVERIFY(first.findText("SV 2"));
        // The footer, once, on the last page: the report's own sums of the lines, then the closing balance
        // (1,234.50 + 150,000.00 - 200,000.00 = 48,765.50 Credit) without a sign.
        const report::Page& last = pages.pages.back();
        QCOMPARE(textOf(last, "TtlLbl"), QString("Totals  Rs."));
        QCOMPARE(textOf(last, "Function1"), QString("150,000.00"));
        QCOMPARE(textOf(last, "Function2"), QString("200,000.00"));
        QCOMPARE(textOf(last, "Total1"), QString("48,765.50"));
        QCOMPARE(textOf(last, "Total2"), QString("Credit"));
        for (int p = 0; p + 1 < pages.count(); ++p)
            QVERIFY(!pages.pages[size_t(p)].findNamed("Total1"));
    }

    void wholeYearPrintsNoBroughtForwardAndTheDayOfPrinting() {
        // No period means the whole year. Since every voucher falls inside it, the closing balance
        // matches the August run.
        const Ledger l = computeLedger(t.db(), {kCash, t.fyid(), std::nullopt});
        const report::Pages pages = paginate(l, heading(false));
        const report::Page& first = pages.pages.front();
        QCOMPARE(textOf(first, "LedgerDate"), QString("Ledger For The Period Ended On  January 15, 2025"));
        // The brought-forward line prints blank.
        for (const QString name : {"Bal1", "Bal2", "Bal3"}) {
            const report::PlacedItem* item = first.findNamed(name);
            QVERIFY(!item || item->text.isEmpty());
        }
        QCOMPARE(textOf(pages.pages.back(), "Total1"), QString("48,765.50"));
    }

    void emptyLedgerPrintsHeadersAndFooter() {
        // A period without lines: headers, the brought-forward line, zero sums and the window's closing balance.
        const Ledger l = computeLedger(t.db(), {kCash, t.fyid(), data::Period{QDate(2024, 12, 1), QDate(2024, 12, 31)}});
        QVERIFY(l.lines.empty());
        const report::Pages pages = paginate(l, heading(true));
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        QCOMPARE(textOf(page, "Bal2"), QString("48,765.50"));
        QCOMPARE(textOf(page, "Bal3"), QString("Credit"));
        QCOMPARE(textOf(page, "Function1"), QString("0.00"));
        QCOMPARE(textOf(page, "Function2"), QString("0.00"));
        QCOMPARE(textOf(page, "Total1"), QString("48,765.50"));
        QCOMPARE(textOf(page, "Total2"), QString("Credit"));
        QCOMPARE(textOf(page, "PageLbl"), QString("Page  1  of  1"));
    }

    // The account's name in the heading breaks into lines inside the page; nothing under it is covered.
    void aLongAccountNameBreaksInsideThePage() {
        AccLedgerHeading h = heading(true);
        h.accName = "Metropolitan Commercial Bank Limited Current Account for Import Letters of Credit and Guarantee";
        const Ledger l = computeLedger(t.db(), {kCash, t.fyid(), data::Period{QDate(2024, 8, 1), QDate(2024, 8, 31)}});
        const report::ReportLayout layout = accLedgerLayout(l, h);
        const report::Pages pages = paginate(l, h);
        const report::Page& page = pages.pages.front();
        const report::PlacedItem* name = page.findNamed("LedgerAcc");
        QVERIFY(name);
        QVERIFY(name->text.contains(u'\n'));
        QCOMPARE(QString(name->text).replace(u'\n', u' '), h.accName);
        QVERIFY(name->rect.right() <= layout.margins.left() + layout.contentWidth() + 0.01);
        // Any item outside Section4 whose vertical span overlaps the name's rectangle, with 0.01
        // tolerance, counts as covered.
        for (const report::PlacedItem& it : page.items) {
            if (it.section != QStringLiteral("Section4") && it.rect.top() < name->rect.bottom() - 0.01 &&
                it.rect.bottom() > name->rect.top())
                QFAIL(qPrintable(QStringLiteral("covered by the name: ") + it.name + u' ' + it.text));
        }
        QVERIFY(page.findNamed("LedgerDate")->rect.top() >= name->rect.bottom() - 0.01);
    }

    void aLongDescriptionBreaksIntoLines() {
        // A separate database keeps these two lines apart from the 151 shared ones, so both land
        // on the first page.
        TestDb own;
        own.addAccountWithParents(kCash, "Cash in hand", 20);
        own.addAccountWithParents(kSales, "Sales", 40);
        const QString longText = "Payment to the supplier for printing paper and toner cartridges delivered to the head office";
        // The description is attached only to the cash side, so it is the text the cash ledger
        // prints for this line.
        own.addVoucher(27, 1, QDate(2024, 7, 3), {{kCash, 0, 100, longText}, {kSales, 100, 0}});
        own.addVoucher(27, 2, QDate(2024, 7, 4), {{kCash, 0, 200, "Short"}, {kSales, 200, 0}});
        const Ledger l = computeLedger(own.db(), {kCash, own.fyid(), std::nullopt});
        const report::Pages pages = paginate(l, heading(false));
        const report::PlacedItem* desc = pages.pages.front().findTextContaining("Payment to the supplier");
        QVERIFY(desc);
        QVERIFY(desc->text.contains(u'\n'));
        QCOMPARE(QString(desc->text).replace(u'\n', u' '), longText);
        // The next line starts below the grown one.
        const report::PlacedItem* next = pages.pages.front().findText("Short");
        QVERIFY(next);
        // With a 0.01 tolerance, the next line's top must lie at or below the wrapped
        // description's bottom, proving the row grew.
        QVERIFY(next->rect.top() >= desc->rect.bottom() - 0.01);
    }

private:
    // Filled once in initTestCase and shared by every test except aLongDescriptionBreaksIntoLines.
    TestDb t;
};

QTEST_MAIN(TestAccLedgerReport)
#include "tst_accledgerreport.moc"
