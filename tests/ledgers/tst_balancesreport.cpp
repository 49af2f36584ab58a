/*
 * Checks the balances report from filter to printed page. Each case builds a request and computes
 * the account sums. It turns them into grouped or range rows, builds the layout and paginates,
 * then reads the placed texts back by section or by item name. The shared database is filled once
 * before any case runs. Cases that need a different chart build their own TestDb. The data-driven
 * variants cover every choice in six and two columns; the other cases cover sub type footers,
 * independence from From, range edges, wrapping of long names and reports of several pages.
 */
#include "BalancesBook.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/BalancesRows.h"
#include "ledgers/BalancesReport.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QTest>

using data::Money;
using namespace ledgers;
using namespace balancesbook;

namespace {

// The period of every case: the movements of August to October, balances as on 31 October.
const QDate kFrom(2024, 8, 6);
// kTo is both the last day of movements and the as-on date of every closing balance; kFrom only
// bounds the movements.
const QDate kTo(2024, 10, 31);
// Given to the paginator as the report date; every page is expected to print it as "Date
// 15/01/2025".
const QDate kPrinted(2025, 1, 15);

// The opening and closing totals come from the computed balances, so this can only be built after
// computeBalances. allAccounts is true only for the AllAccounts choice; the variants expect the
// title to read "Trial Balance" then and "Accounts Balances" otherwise.
BalancesReportHeading heading(bool allAccounts, const AccountBalances& b) {
    BalancesReportHeading h;
    h.businessName = "Crescent Office Supplies";
    h.allAccounts = allAccounts;
    h.from = kFrom;
    h.to = kTo;
    h.openBalance = balanceTotalText(b.openingTotal);
    h.closeBalance = balanceTotalText(b.closingTotal);
    h.currencySymbol = "Rs.";
    h.userName = "Alice";
    return h;
}

// Keeps the layout next to the pages so a case can check which layout was chosen as well as what
// it placed.
struct Printed {
    report::ReportLayout layout;
    report::Pages pages;
};

// What Print does: the window's computation, the report's rows from its sums, the layout, the pages.
Printed printBalances(const TestDb& t, const BalanceFilter& filter, BalanceColumns columns,
                      QDate from = kFrom, QDate to = kTo) {
    // One request feeds both the totals and the row builders, so rows and heading totals cover the
    // same year, dates and filter.
    const BalancesRequest request{t.fyid(), from, to, filter};
    // b.lineSums is handed on to whichever row builder runs below, so the rows are built from the
    // same sums as the totals.
    const AccountBalances b = computeBalances(t.db(), request);
    // Only the Range choice gets the flat range rows and layout; every other choice gets grouped
    // rows.
    const bool range = filter.choice == BalanceChoice::Range;
    const report::ReportRow rows =
        range ? rangeBalanceRows(rangeBalances(t.db(), request, columns, b.lineSums), columns)
              : groupedBalanceRows(groupedBalances(t.db(), request, b.lineSums), columns);
    // heading() fills in the default period, so the dates given to this call are written over it
    // afterwards and reach the date line.
    BalancesReportHeading h = heading(filter.choice == BalanceChoice::AllAccounts, b);
    h.from = from;
    h.to = to;
    // Pages start empty: paginate needs the finished layout, which is only known once p is built.
    Printed p{balancesLayout(range, columns, h), {}};
    p.pages = report::paginate(p.layout, rows, report::ReportContext{kPrinted});
    return p;
}

// The texts placed from one section, page after page, in order.
QStringList sectionTexts(const report::Pages& pages, const QString& section) {
    // Walks the pages in order and keeps only text items of the given section, so named labels in
    // that section count too, such as "Totals  Rs." in Section5.
    QStringList texts;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedItem& item : page.items)
            if (item.section == section && item.kind == report::PlacedItem::Kind::Text)
                texts << item.text;
    return texts;
}

QString named(const report::Page& page, const QString& name) {
    const report::PlacedItem* item = page.findNamed(name);
    return item ? item->text : QStringLiteral("<none>");
}

// Headings of the grouped six-column report. The range version below differs only in printing
// "AccCode" without a blank.
const QStringList kSixHeadings = {"Acc Code", "Account Name", "Opening Balance",
                                  "Debit",    "Credit",       "Closing Balance"};
const QStringList kTwoHeadings = {"Acc Code", "Account Name", "Debit", "Credit"};
const QStringList kRangeSixHeadings = {"AccCode", "Account Name", "Opening Balance",
                                       "Debit",   "Credit",       "Closing Balance"};

} // namespace

// Each slot prints the report and compares placed texts against expected ones, mostly on the
// database filled by initTestCase.
class TestBalancesReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every case that reads t relies on this fill and on nothing writing to t afterwards.
    void initTestCase() { fill(t); }

    // The eight variants: layout, titles, date line, groups, rows and totals.
    void variants_data() {
        // The choice is kept as an int and cast back to BalanceChoice in variants().
        QTest::addColumn<int>("choice");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("six");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("types");    // texts of the main type headers
        QTest::addColumn<QStringList>("subTypes"); // texts of the sub type headers, headings included
        QTest::addColumn<QStringList>("detail");
        QTest::addColumn<QStringList>("footer");
        const auto all = int(BalanceChoice::AllAccounts);
        const auto main = int(BalanceChoice::MainType);
        const auto sub = int(BalanceChoice::SubType);
        const auto range = int(BalanceChoice::Range);
        // Six-column detail: code, name, opening amount and side, debit, credit, closing amount
        // and side. Cash in hand opens at 174.50 Credit and takes 300.00 credit, so it closes at
        // 474.50 Credit.
        const QStringList cashSix = {"20101001", "Cash in hand", "174.50", "Credit",
                                     "0.00",     "300.00",       "474.50", "Credit"};
        const QStringList bankSix = {"20101002", "Bank", "0.00",   "Debit",
                                     "300.00",   "0.00", "300.00", "Debit"};
        const QStringList debtorSix = {"20102001", "Debtor A", "0.00",  "Debit",
                                       "50.00",    "0.00",     "50.00", "Debit"};
        const QStringList salesSix = {"50101001", "Sales", "625.50", "Credit",
                                      "0.00",     "50.00", "675.50", "Credit"};
        const QStringList rentSix = {"75101001", "Rent", "800.00", "Debit",
                                     "0.00",     "0.00", "800.00", "Debit"};
        // Two columns: the empty side prints nothing.
        const QStringList cashTwo = {"20101001", "Cash in hand", "474.50"};
        const QStringList bankTwo = {"20101002", "Bank", "300.00"};
        const QStringList debtorTwo = {"20102001", "Debtor A", "50.00"};
        const QStringList salesTwo = {"50101001", "Sales", "675.50"};
        const QStringList rentTwo = {"75101001", "Rent", "800.00"};
        // Main type rows as code, name, balance, side. For 201: cash 474.50 Credit against bank
        // 300.00 and debtor 50.00 Debit nets to 124.50 Credit.
        const QStringList typeRows = {"201",  "Current Assets", "124.50", "Credit",   "202",    "Idle Assets",
                                      "0.00", "Debit",          "501",    "Type 501", "675.50", "Credit",
                                      "751",  "Type 751",       "800.00", "Debit"};
        // A sub type header's texts are followed by the column headings, because Section8 repeats
        // the headings under every sub type.
        auto subRow = [](const char* code, const char* name, const char* balance, const char* side,
                         const QStringList& h) {
            return QStringList{code, name, balance, side} + h;
        };
        // Each six-column block is 4 + 6 = 10 texts. Cash and Bank is 474.50 Credit less 300.00
        // Debit, giving 174.50 Credit.
        const QStringList sixSubs = subRow("20101", "Cash and Bank", "174.50", "Credit", kSixHeadings) +
                                    subRow("20102", "Debtors", "50.00", "Debit", kSixHeadings) +
                                    subRow("20201", "Sub type 20201", "0.00", "Debit", kSixHeadings) +
                                    subRow("50101", "Sub type 50101", "675.50", "Credit", kSixHeadings) +
                                    subRow("75101", "Sub type 75101", "800.00", "Debit", kSixHeadings);
        const QStringList twoSubs = subRow("20101", "Cash and Bank", "174.50", "Credit", kTwoHeadings) +
                                    subRow("20102", "Debtors", "50.00", "Debit", kTwoHeadings) +
                                    subRow("20201", "Sub type 20201", "0.00", "Debit", kTwoHeadings) +
                                    subRow("50101", "Sub type 50101", "675.50", "Credit", kTwoHeadings) +
                                    subRow("75101", "Sub type 75101", "800.00", "Debit", kTwoHeadings);
        // Opening 174.50 + 625.50 Credit against 800.00 Debit nets to zero, and so does the close
        // (1,150.00 each side). A zero balance prints with the side Debit.
        const QStringList sixFooter = {"Totals  Rs.", "0.00", "Debit", "350.00", "350.00", "0.00", "Debit"};
        // Amounts of a thousand or more carry a thousands separator.
        const QStringList twoFooter = {"Totals  Rs.", "1,150.00", "1,150.00"};

        QTest::newRow("all, six") << all << qint64(0) << true << "AccBalRpt"
                                  << "Trial Balance"
                                  << "Trial Balance" << typeRows << sixSubs
                                  << cashSix + bankSix + debtorSix + salesSix + rentSix << sixFooter;
        QTest::newRow("all, two") << all << qint64(0) << false << "AccBalRpt2"
                                  << "Trial Balance"
                                  << "Trial Balance" << typeRows << twoSubs
                                  << cashTwo + bankTwo + debtorTwo + salesTwo + rentTwo << twoFooter;
        // typeRows.mid(0, 4) is the 201 row and sixSubs.mid(0, 20) its two sub type blocks.
        // Totals: opening 174.50 Credit from cash only, debits 300 + 50, credits 300.00.
        QTest::newRow("main type, six")
            << main << kAssets << true << "AccBalRpt"
            << "Trial Balance"
            << "Accounts Balances" << typeRows.mid(0, 4) << sixSubs.mid(0, 20)
            << cashSix + bankSix + debtorSix
            << QStringList{"Totals  Rs.", "174.50", "Credit", "350.00", "300.00", "124.50", "Credit"};
        // Each two-column block is 4 + 4 = 8 texts, so 16 covers Cash and Bank and Debtors.
        QTest::newRow("main type, two")
            << main << kAssets << false << "AccBalRpt2"
            << "Trial Balance"
            << "Accounts Balances" << typeRows.mid(0, 4) << twoSubs.mid(0, 16)
            << cashTwo + bankTwo + debtorTwo << QStringList{"Totals  Rs.", "350.00", "474.50"};
        // A main type whose only account has no balance: its rows print, no account under them.
        QTest::newRow("main type without balances, two")
            << main << kIdleType << false << "AccBalRpt2"
            << "Trial Balance"
            << "Accounts Balances" << typeRows.mid(4, 4) << twoSubs.mid(16, 8) << QStringList{}
            << QStringList{"Totals  Rs.", "0.00", "0.00"};
        // A main type without accounts does not appear: an empty report.
        QTest::newRow("main type without accounts, six")
            << main << kEmptyType << true << "AccBalRpt"
            << "Trial Balance"
            << "Accounts Balances" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{"Totals  Rs.", "0.00", "Debit", "0.00", "0.00", "0.00", "Debit"};
        // A sub type: its main type summed over that sub type's accounts only.
        QTest::newRow("sub type, six")
            << sub << kCashAndBank << true << "AccBalRpt"
            << "Trial Balance"
            << "Accounts Balances" << QStringList{"201", "Current Assets", "174.50", "Credit"}
            << sixSubs.mid(0, 10) << cashSix + bankSix
            << QStringList{"Totals  Rs.", "174.50", "Credit", "300.00", "300.00", "174.50", "Credit"};
        // twoSubs.mid(8, 8) is the Debtors block. Its main type row shows 50.00 Debit, summed over
        // that sub type only, not the 124.50 Credit of the whole type.
        QTest::newRow("sub type, two")
            << sub << kDebtors << false << "AccBalRpt2"
            << "Trial Balance"
            << "Accounts Balances" << QStringList{"201", "Current Assets", "50.00", "Debit"}
            << twoSubs.mid(8, 8) << debtorTwo << QStringList{"Totals  Rs.", "50.00", "0.00"};
        // The range starts at kBank (the id) and ends at kSales, so cash, whose code is lower, is
        // left out. The opening is Sales' 625.50 Credit, and the close is 675.50 less 300.00 and
        // 50.00, giving 325.50 Credit.
        QTest::newRow("range, six") << range << kBank << true << "AccBalRptRange"
                                    << "Account Balances"
                                    << "Accounts Balances" << QStringList{} << QStringList{}
                                    << bankSix + debtorSix + salesSix
                                    << QStringList{"Totals  Rs.", "625.50", "Credit", "350.00",
                                                   "50.00",       "325.50", "Credit"};
        QTest::newRow("range, two") << range << kBank << false << "AccBalRptRange2"
                                    << "Account Balances"
                                    << "Accounts Balances" << QStringList{} << QStringList{}
                                    << bankTwo + debtorTwo + salesTwo
                                    << QStringList{"Totals  Rs.", "350.00", "675.50"};
    }
    void variants() {
        QFETCH(int, choice);
        QFETCH(qint64, id);
        QFETCH(bool, six);
        // The same id goes into both group fields and the range start, so one data column serves
        // every choice; kSales is always the range end.
        BalanceFilter f{BalanceChoice(choice), id, id, id, kSales};
        const Printed p = printBalances(t, f, six ? BalanceColumns::Six : BalanceColumns::Two);
        QTEST(p.layout.name, "layout");
        QTEST(p.pages.title, "preview");
        // Every variant fits on one page, so all page-level labels are read from the front page.
        QCOMPARE(p.pages.count(), 1);
        const report::Page& page = p.pages.pages.front();
        QCOMPARE(named(page, "CoName"), QString("Crescent Office Supplies"));
        QTEST(named(page, "ReportLabel"), "title");
        // Six-column reports print the period from From to To; two-column ones only the as-on
        // date.
        QCOMPARE(named(page, "ReportDate"), six ? QString("From  August 06, 2024  To  October 31, 2024")
                                                : QString("As On  October 31, 2024"));
        // Section6 holds the main type headers, Section8 the sub type headers, Section1 the detail
        // rows and Section5 the totals.
        QTEST(sectionTexts(p.pages, "Section6"), "types");
        QTEST(sectionTexts(p.pages, "Section8"), "subTypes");
        QTEST(sectionTexts(p.pages, "Section1"), "detail");
        QTEST(sectionTexts(p.pages, "Section5"), "footer");
        // Range reports carry their headings in the page header.
        if (BalanceChoice(choice) == BalanceChoice::Range)
            QCOMPARE(sectionTexts(p.pages, "Section2"), six ? kRangeSixHeadings : kTwoHeadings);
        QCOMPARE(named(page, "PageLbl"), QString("Page  1  of  1"));
        QCOMPARE(named(page, "DateLbl"), QString("Date 15/01/2025"));
        QCOMPARE(named(page, "PrintByLbl"), QString("Printed By: Alice"));
    }

    // The two-column grouped report sums each sub type's debit and credit columns under it, a sub type
    // without rows with 0.00.
    void subTypeFootersOfTheTwoColumnReport() {
        // The default filter prints every account. Cash and Bank sums 300.00 debit (bank) and
        // 474.50 credit (cash); the empty sub type 20201 gets 0.00 on both sides.
        const Printed p = printBalances(t, {}, BalanceColumns::Two);
        QCOMPARE(sectionTexts(p.pages, "Section9"),
                 QStringList({"300.00", "474.50", "50.00", "0.00", "0.00", "0.00", "0.00", "675.50", "800.00",
                              "0.00"}));
        // Six-column reports print no sub type footers.
        QVERIFY(sectionTexts(printBalances(t, {}, BalanceColumns::Six).pages, "Section9").isEmpty());
    }

    // The main type and sub type rows of the six-column report are balances as on To, opening lines
    // included, not the period's movements; two-column figures are the same for any From.
    void groupRowsAreBalancesAsOnTo() {
        // Moving From from August to 1 October must leave the main type rows unchanged.
        const QStringList laterFrom =
            sectionTexts(printBalances(t, {}, BalanceColumns::Six, QDate(2024, 10, 1)).pages, "Section6");
        QCOMPARE(laterFrom, sectionTexts(printBalances(t, {}, BalanceColumns::Six).pages, "Section6"));
        // One From before kFrom and one equal to To: neither may change the two-column detail or
        // totals.
        for (const QDate& from : {QDate(2024, 6, 30), QDate(2024, 10, 31)}) {
            const Printed p = printBalances(t, {}, BalanceColumns::Two, from);
            QCOMPARE(sectionTexts(p.pages, "Section1"),
                     sectionTexts(printBalances(t, {}, BalanceColumns::Two).pages, "Section1"));
            QCOMPARE(sectionTexts(p.pages, "Section5"), (QStringList{"Totals  Rs.", "1,150.00", "1,150.00"}));
        }
    }

    // The six-column range report takes only accounts whose main type exists; the two-column one any.
    void rangeOfAnAccountWithoutItsMainType() {
        // A private database, so deleting a main type leaves the shared one intact.
        TestDb own;
        fill(own);
        // Removes the main type of Rent (751 in typeRows) while Rent's account stays.
        own.db().run("DELETE FROM AccLevel1 WHERE TypeID = 751");
        const BalanceFilter f{BalanceChoice::Range, 0, 0, kSales, kRent};
        // Only Sales is left in the six-column range: eight texts are exactly one six-column row.
        QCOMPARE(sectionTexts(printBalances(own, f, BalanceColumns::Six).pages, "Section1").mid(0, 2),
                 (QStringList{"50101001", "Sales"}));
        QCOMPARE(sectionTexts(printBalances(own, f, BalanceColumns::Six).pages, "Section1").size(), 8);
        // The two-column range keeps Rent even without its main type.
        QCOMPARE(sectionTexts(printBalances(own, f, BalanceColumns::Two).pages, "Section1"),
                 (QStringList{"50101001", "Sales", "675.50", "75101001", "Rent", "800.00"}));
        // And a range whose first code is higher than its last has no rows.
        const BalanceFilter upsideDown{BalanceChoice::Range, 0, 0, kRent, kSales};
        QVERIFY(
            sectionTexts(printBalances(own, upsideDown, BalanceColumns::Two).pages, "Section1").isEmpty());
    }

    // Names run up to 255 characters: a long one breaks into lines inside its own column and its row grows,
    // rather than running over the amounts beside it.
    void longNamesStayInTheirColumn_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("six");
        for (bool six : {true, false}) {
            QTest::addRow("grouped, %s", six ? "six" : "two") << int(BalanceChoice::AllAccounts) << six;
            QTest::addRow("range, %s", six ? "six" : "two") << int(BalanceChoice::Range) << six;
        }
    }
    void longNamesStayInTheirColumn() {
        QFETCH(int, choice);
        QFETCH(bool, six);
        // Both texts are far wider than their columns, so they must wrap.
        const QString longName =
            QStringLiteral("Consolidated Wholesale Stationery and Office Furniture Traders "
                           "of the Northern Districts (Private) Limited, Head Office Account");
        const QString longType =
            QStringLiteral("Current Assets held for trading, deposits, advances, prepayments "
                           "and other receivables of the business");
        TestDb own;
        own.addAccountWithParents(kSales, "Sales", 40);
        own.addAccountWithParents(kCash, longName, 20);
        own.addAccount(kBank, "Bank");
        // The Assets main type and the Cash and Bank sub type take the long text too, so group
        // headers must wrap as well.
        own.db().run("UPDATE AccLevel1 SET Type = ?1 WHERE TypeID = ?2", {longType, kAssets});
        own.db().run("UPDATE AccLevel2 SET L2AccName = ?1 WHERE Level2ID = ?2", {longType, kCashAndBank});
        // Debits of 123456 and 100 equal the 123556 credit, so the voucher balances.
        own.addVoucher(31, 1, QDate(2024, 9, 1), {{kCash, 123456, 0}, {kBank, 100, 0}, {kSales, 0, 123556}});
        // The range kCash to kBank covers both accounts of interest; the grouped choice prints
        // them anyway.
        const BalanceFilter f{BalanceChoice(choice), 0, 0, kCash, kBank};
        const Printed p = printBalances(own, f, six ? BalanceColumns::Six : BalanceColumns::Two);
        QCOMPARE(p.pages.count(), 1);
        const report::Page& page = p.pages.pages.front();
        // Line breaks are turned back into blanks before comparing, so a wrapped text still
        // matches its one-line source.
        auto placed = [&](const QString& section, const QString& part) -> const report::PlacedItem* {
            for (const report::PlacedItem& item : page.items)
                if (item.section == section && item.kind == report::PlacedItem::Kind::Text &&
                    QString(item.text).replace(u'\n', u' ') == part)
                    return &item;
            return nullptr;
        };
        const report::PlacedItem* name = placed("Section1", longName);
        QVERIFY2(name, "the long name is placed whole");
        QVERIFY2(name->text.contains(u'\n'), qPrintable(name->text));
        // The next row (Bank) starts below the long name's last line.
        const report::PlacedItem* bank = placed("Section1", "Bank");
        QVERIFY(bank);
        // The tolerance of 0.01 allows for rounding in floating-point rectangles.
        QVERIFY2(bank->rect.top() >= name->rect.bottom() - 0.01,
                 qPrintable(QString("%1 < %2").arg(bank->rect.top()).arg(name->rect.bottom())));
        // Only grouped reports print main and sub type headers.
        if (BalanceChoice(choice) == BalanceChoice::AllAccounts) {
            for (const QString section : {"Section6", "Section8"}) {
                const report::PlacedItem* type = placed(section, longType);
                QVERIFY2(type, qPrintable(section));
                QVERIFY2(type->text.contains(u'\n'), qPrintable(section + ": " + type->text));
            }
        }
    }

    // A long chart runs over several pages: every page carries its number of the page count, the date and
    // the printed-by line; the range reports repeat their headings on every page, the grouped ones under
    // every sub type; groups and totals come once.
    void longReportsPaginate_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("six");
        for (bool six : {true, false}) {
            QTest::addRow("grouped, %s", six ? "six" : "two") << int(BalanceChoice::AllAccounts) << six;
            QTest::addRow("range, %s", six ? "six" : "two") << int(BalanceChoice::Range) << six;
        }
    }
    void longReportsPaginate() {
        QFETCH(int, choice);
        QFETCH(bool, six);
        TestDb own;
        own.addAccountWithParents(kSales, "Sales", 40);
        constexpr int kAccounts = 150;
        for (int i = 1; i <= kAccounts; ++i) {
            // i % 3 picks the sub type digit and (i + 2) / 3 numbers the accounts 1 to 50 within
            // it: i = 1 gives 20102001, i = 2 gives 20103001, i = 3 gives 20101001.
            const qint64 code = 20101000 + i % 3 * 1000 + (i + 2) / 3;
            own.addAccountWithParents(code, QString("Customer %1").arg(i), 20);
            // The day 1 + i % 28 stays within 1 to 28, always a valid September date. Each voucher
            // debits the customer 100 * i and credits Sales.
            own.addVoucher(31, i, QDate(2024, 9, 1 + i % 28), {{code, 100 * i, 0}, {kSales, 0, 100 * i}});
        }
        // The range covers every customer code but not Sales.
        const BalanceFilter f{BalanceChoice(choice), 0, 0, 20101001, 20103999};
        const Printed p = printBalances(own, f, six ? BalanceColumns::Six : BalanceColumns::Two);
        const int n = p.pages.count();
        // At least three pages, so there is a middle page with neither the company name nor the
        // totals.
        QVERIFY2(n >= 3, qPrintable(QString::number(n)));
        for (int k = 0; k < n; ++k) {
            const report::Page& page = p.pages.pages[size_t(k)];
            QCOMPARE(named(page, "PageLbl"), QString("Page  %1  of  %2").arg(k + 1).arg(n));
            QCOMPARE(named(page, "PrintByLbl"), QString("Printed By: Alice"));
            QCOMPARE(named(page, "DateLbl"), QString("Date 15/01/2025"));
            // The company name is placed on the first page only.
            QCOMPARE(page.findNamed("CoName") != nullptr, k == 0);
            if (BalanceChoice(choice) == BalanceChoice::Range)
                QVERIFY(page.findText(QStringLiteral("Account Name")));
        }
        // Every account once, by code, and the totals once at the end.
        const QStringList detail = sectionTexts(p.pages, "Section1");
        // Each account must print once across page breaks. QStringList::count matches whole
        // entries, so "Customer 10" does not count.
        QCOMPARE(detail.count(QStringLiteral("Customer 1")), 1);
        // The first row is the lowest code, 20101001, made for i = 3, which shows the rows run by
        // code, not by insertion order.
        QCOMPARE(detail.first(), QString("20101001"));
        // Seven footer texts in six columns and three in two; a footer repeated on another page
        // would add more.
        QCOMPARE(sectionTexts(p.pages, "Section5").size(), six ? 7 : 3);
        QVERIFY(p.pages.pages.back().findNamed("TtlLbl"));
        // The debits sum to 100 × (1 + … + 150) = 100 × 11325 = 1,132,500 cents, that is
        // 11,325.00.
        const Money total = Money::fromCents(100 * kAccounts * (kAccounts + 1) / 2);
        // Six-column totals use the grid format and two-column ones the report format.
        const QString debitTotal = six ? total.format(data::fmt::Grid) : total.format(data::fmt::Report);
        QCOMPARE(named(p.pages.pages.back(), "Function1"), debitTotal);
        // The totals stand exactly under their columns: the debit and credit sums under their headings;
        // the balance totals' amounts and sides where the rows print theirs, together as wide as their
        // headings.
        const report::Page& last = p.pages.pages.back();
        // Two rectangles count as one column when their left edges and widths agree to within
        // 0.01.
        const auto sameColumn = [](const QRectF& a, const QRectF& b) {
            return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.width() - b.width()) < 0.01;
        };
        // The first unnamed item with this text on any page, in Section2 (range page header) or
        // Section8 (grouped sub type header).
        const auto heading = [&](const QString& text) -> const report::PlacedItem* {
            for (const report::Page& page : p.pages.pages)
                for (const report::PlacedItem& item : page.items)
                    if (item.text == text && item.name.isEmpty() &&
                        (item.section == "Section2" || item.section == "Section8"))
                        return &item;
            return nullptr;
        };
        QVERIFY(heading("Debit") && heading("Credit"));
        QVERIFY(sameColumn(last.findNamed("Function1")->rect, heading("Debit")->rect));
        QVERIFY(sameColumn(last.findNamed("Function2")->rect, heading("Credit")->rect));
        if (six) {
            // Every balance total and its side must line up with a column used by some detail row.
            for (const QString name : {"OBLbl", "OBLblSide", "CBLbl", "CBLblSide"}) {
                const report::PlacedItem* total = last.findNamed(name);
                QVERIFY2(total, qPrintable(name));
                bool underARowColumn = false;
                for (const report::Page& page : p.pages.pages)
                    for (const report::PlacedItem& item : page.items)
                        underARowColumn = underARowColumn ||
                                          (item.section == "Section1" && sameColumn(item.rect, total->rect));
                QVERIFY2(underARowColumn, qPrintable(QString("%1 from %2 mm, %3 mm wide")
                                                         .arg(name)
                                                         .arg(total->rect.left())
                                                         .arg(total->rect.width())));
            }
            // Together, an amount and its side must span exactly their heading.
            for (const auto& [amount, caption] :
                 {std::pair{"OBLbl", "Opening Balance"}, std::pair{"CBLbl", "Closing Balance"}}) {
                const QRectF spans =
                    last.findNamed(amount)->rect.united(last.findNamed(QString(amount) + "Side")->rect);
                QVERIFY(heading(caption));
                QCOMPARE(spans.left(), heading(caption)->rect.left());
                QCOMPARE(spans.right(), heading(caption)->rect.right());
            }
        }
        // The grouped choice ignores the range, so Sales' sub type prints as well: three customer
        // sub types plus one for Sales, each with its own headings.
        if (BalanceChoice(choice) != BalanceChoice::Range)
            QCOMPARE(sectionTexts(p.pages, "Section8").count(QStringLiteral("Account Name")), 4);
    }

private:
    // Filled once by initTestCase and read by most cases.
    TestDb t;
};

QTEST_MAIN(TestBalancesReport)
#include "tst_balancesreport.moc"
