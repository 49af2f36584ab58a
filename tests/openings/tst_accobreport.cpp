// The opening balances report AccOB as it is paginated: the header, the groups with their balances and
// sides, lines without amounts, the totals and the footer.
#include "TestBook.h"
#include "TestDb.h"
#include "openings/AccOBReport.h"
#include "openings/OpeningBalanceStore.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QTest>

using namespace openings;
using namespace testbook;

namespace {

constexpr qint64 kCapital = 30101001;

AccOBHeading heading(const QDate& yearStart) {
    return {QStringLiteral("Crescent Office Supplies"), yearStart, "Rs.", "Alice"};
}

report::Pages paginate(const TestDb& t, const QDate& yearStart) {
    const qint64 voucher = openingVoucherOf(t.db(), t.fyid());
    return report::paginate(accOBLayout(heading(yearStart)),
                            accOBRows(openingBalancesReport(t.db(), t.fyid(), voucher)),
                            report::ReportContext{QDate(2025, 8, 20)});
}

QString textOf(const report::Page& page, const QString& name) {
    const report::PlacedItem* item = page.findNamed(name);
    return item ? item->text : QStringLiteral("<none>");
}

// The texts placed by one section, in order.
QStringList sectionTexts(const report::Page& page, const QString& section) {
    QStringList out;
    for (const report::PlacedItem& i : page.items) {
        if (i.kind == report::PlacedItem::Kind::Text && i.section.compare(section, Qt::CaseInsensitive) == 0)
            out << i.text;
    }
    return out;
}

} // namespace

class TestAccOBReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "As On " and the year's first day as mmm dd, yyyy.
    void headerDate_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("caption");
        QTest::newRow("year from July 2025") << QDate(2025, 8, 1) << "As On Jul 01, 2025";
        QTest::newRow("year from July 2024") << QDate(2025, 1, 15) << "As On Jul 01, 2024";
    }
    void headerDate() {
        QFETCH(QDate, today);
        TestDb t(today);
        const report::Pages pages = paginate(t, t.yearStart());
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        QTEST(textOf(page, "reportdate"), "caption");
        QCOMPARE(textOf(page, "CoName"), QStringLiteral("Crescent Office Supplies"));
        QCOMPARE(textOf(page, "ReportLabel"), QStringLiteral("Accounts Opening Balances"));
        QCOMPARE(textOf(page, "printbylbl"), QStringLiteral("Printed By: Alice"));
        QCOMPARE(textOf(page, "PageLbl"), QStringLiteral("Page  1  of  1"));
        QCOMPARE(textOf(page, "DateLbl"), QStringLiteral("Date 20/08/2025"));
        // A year without lines: no groups, totals of nothing.
        QVERIFY(sectionTexts(page, "Section6").isEmpty());
        QVERIFY(sectionTexts(page, "Section8").isEmpty());
        QCOMPARE(textOf(page, "ttllbl"), QStringLiteral("Totals  Rs."));
        QCOMPARE(textOf(page, "Function1"), QStringLiteral("0.00"));
    }

    // Groups in code order with balance and side; the lines under their sub type with the headings; a line
    // without amounts prints empty amounts and counts as 0; totals of all lines.
    void groupsLinesAndTotals() {
        TestDb t;
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kCapital, QStringLiteral("Capital"), 30);
        saveOpeningBalances(t.db(), openingVoucherOf(t.db(), t.fyid()),
                            {{0, kCapital, "Capital", {}, std::nullopt, cents(80000)},
                             {0, kBank, "Bank", {}, std::nullopt, std::nullopt},
                             {0, kCash, "Cash in hand", {}, cents(123456789), std::nullopt}});
        const report::Pages pages = paginate(t, t.yearStart());
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        QCOMPARE(sectionTexts(page, "Section6"), (QStringList{"201", "Type 201", "1,234,567.89", "Debit",
                                                              "301", "Type 301", "800.00", "Credit"}));
        QCOMPARE(sectionTexts(page, "Section8"),
                 (QStringList{"20101", "Sub type 20101", "1,234,567.89", "Debit", "Acc Code", "Account Name",
                              "Debit Rs.", "Credit Rs.", "30101", "Sub type 30101", "800.00", "Credit",
                              "Acc Code", "Account Name", "Debit Rs.", "Credit Rs."}));
        // Lines by account code; the bank's line has no amounts (empty amounts place no text).
        QCOMPARE(sectionTexts(page, "Section1"),
                 (QStringList{"20101001", "Cash in hand", "1,234,567.89", "20101002", "Bank", "30101001",
                              "Capital", "800.00"}));
        QCOMPARE(textOf(page, "Function1"), QStringLiteral("1,234,567.89"));
        QCOMPARE(textOf(page, "Function2"), QStringLiteral("800.00"));
    }
};

QTEST_MAIN(TestAccOBReport)
#include "tst_accobreport.moc"
