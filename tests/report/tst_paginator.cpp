/*
 * Runs paginate over fixture layouts and row trees and checks the placed items on the pages it
 * returns: the frame's header and footer, page breaks, keeping groups together, exact and
 * overflowing sums, fields that grow, label codes, amounts shrinking beside a close column, and
 * landscape paper. The helpers in the anonymous namespace build a flat one-level layout and
 * numbered rows, pick a page's body items, collect a section's texts and measure the narrowest
 * one-line width. Each test slot builds a layout and rows, calls paginate with
 * fixtures::context(), then looks items up with findText and findNamed.
 */
#include <QTest>

#include <limits>

#include <set>

#include "ReportFixtures.h"
#include "data/Money.h"
#include "report/Paginator.h"
#include "report/ReportFrame.h"
#include "report/TextMeasure.h"

using namespace report;

namespace {

// The body of a page: items that are neither page header nor page footer.
std::vector<const PlacedItem*> bodyItems(const Page& page, const ReportLayout& l) {
    std::vector<const PlacedItem*> out;
    for (const PlacedItem& it : page.items) {
        // The non-empty check matters: if the page footer had no name, every item with an empty
        // section would be dropped from the body. Section names are compared without case.
        if (it.section.compare(l.pageFooter.name, Qt::CaseInsensitive) == 0 && !l.pageFooter.name.isEmpty())
            continue;
        if (it.section.compare(l.pageHeader.name, Qt::CaseInsensitive) == 0 && !l.pageHeader.name.isEmpty())
            continue;
        out.push_back(&it);
    }
    return out;
}

// Collects every Text item of one section across all pages, in page order and then item order, so
// a detail section reads back its rows in printed order. The section name is matched with case.
QStringList textsOfSection(const Pages& pages, const QString& section) {
    QStringList out;
    for (const Page& p : pages.pages) {
        for (const PlacedItem& it : p.items) {
            if (it.kind == PlacedItem::Kind::Text && it.section == section)
                out << it.text;
        }
    }
    return out;
}

// The y, in mm from the paper's top, where the page footer starts: paper height less bottom margin
// less footer height. Body items must end at or above it.
double footerTop(const ReportLayout& l) {
    return l.paperSize().height() - l.margins.bottom() - l.pageFooter.height;
}

// A one-level list with no groups: the frame's report header, a 7 mm page header "Section2" with a
// caption 1 mm down, a detail "Section1" whose single field fills the detail's full height, and
// the frame's page footer. Every body row is one detail band of detailHeight.
ReportLayout flatLayout(double detailHeight = 5) {
    ReportLayout l;
    l.name = QStringLiteral("Flat");
    l.previewTitle = QStringLiteral("Flat");
    l.reportHeader = frame::reportHeader(l.contentWidth(), QStringLiteral("Acme"), QStringLiteral("List"));
    l.pageHeader.name = QStringLiteral("Section2");
    l.pageHeader.height = 7;
    l.pageHeader.addLabel(QStringLiteral("Code"), {0, 1, 30, 5}).named(QStringLiteral("CodeCaption"));
    l.detail.name = QStringLiteral("Section1");
    l.detail.height = detailHeight;
    l.detail.addField(QStringLiteral("n"), {0, 0, 30, detailHeight});
    l.pageFooter = frame::pageFooter(l.contentWidth(), fixtures::kUser);
    return l;
}

// A flat root whose n children carry "n" = 1..n. With n of zero the root has no children.
ReportRow numberedRows(int n) {
    ReportRow root;
    for (int i = 1; i <= n; ++i)
        root.addChild({{QStringLiteral("n"), i}});
    return root;
}

// The narrowest width, to a hundredth of a millimetre, that holds the text on one line.
double widthOf(TextMeasure& measure, const QString& text, const ReportFont& font) {
    double fits = 200;
    double tooNarrow = 0;
    // Bisection between 0 and 200 mm, halving the gap on each pass: 16 passes take it from 200 to
    // about 0.003, under 0.005. The result is the narrowest width found to fit, a little above the
    // true limit. Text that does not fit at 200 still returns 200.
    while (fits - tooNarrow > 0.005) {
        const double mid = (fits + tooNarrow) / 2;
        (measure.fitsOnOneLine(text, mid, font) ? fits : tooNarrow) = mid;
    }
    return fits;
}

// Where the next column's text stands beside an amount's box.
enum class Beside { Left, Right, LineAbove };

} // namespace

// Lets QTest data columns hold Beside values for the amount-shrinking test.
Q_DECLARE_METATYPE(Beside)

class TestPaginator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A chart of 3 types, 4 subs and 40 accounts runs to at least five pages. Every page's footer
    // must pair its own number with the final page count.
    void everyPageCarriesTheFrameFooter() {
        const ReportLayout l = fixtures::chartLayout();
        const Pages pages = paginate(l, fixtures::chartRows(3, 4, 40), fixtures::context());
        QVERIFY2(pages.count() >= 5, qPrintable(QString::number(pages.count())));
        const double top = footerTop(l);
        for (int k = 0; k < pages.count(); ++k) {
            const Page& page = pages.pages[static_cast<std::size_t>(k)];
            // Two spaces on each side of the numbers, as the frame footer prints them. k + 1 is
            // the one-based page number.
            const QString pageText = QStringLiteral("Page  %1  of  %2").arg(k + 1).arg(pages.count());
            const PlacedItem* number = page.findText(pageText);
            QVERIFY2(number, qPrintable(pageText));
            QVERIFY(page.findText(fixtures::kDateFooter));
            const PlacedItem* by = page.findText(QStringLiteral("Printed By: Alice"));
            QVERIFY(by);
            // At the same place at the bottom of every page.
            QCOMPARE(by->rect.top(), top + 2.5);
            // The item found by its caption must be the very item named PrintByLbl, so the name
            // and the text point at one item.
            QCOMPARE(page.findNamed(QStringLiteral("PrintByLbl")), by);
        }
        // The report header only once, on the first page, above everything else.
        QVERIFY(pages.pages[0].findNamed(QStringLiteral("CoName")));
        // The company name starts at the top margin, so nothing on page one is placed above the
        // report header.
        QCOMPARE(pages.pages[0].findNamed(QStringLiteral("CoName"))->rect.top(), l.margins.top());
        QVERIFY(!pages.pages[1].findNamed(QStringLiteral("CoName")));
    }

    // On page one the page header follows the report header, so the caption's top is the top
    // margin plus the report header's height plus 1. From page two on there is no report header,
    // and the caption sits 1 mm under the margin.
    void pageHeaderOnEveryPageUnderTheReportHeader() {
        const ReportLayout l = flatLayout();
        const Pages pages = paginate(l, numberedRows(300), fixtures::context());
        QVERIFY(pages.count() > 2);
        QCOMPARE(pages.pages[0].findNamed(QStringLiteral("CodeCaption"))->rect.top(),
                 l.margins.top() + l.reportHeader.height + 1);
        for (std::size_t k = 1; k < pages.pages.size(); ++k)
            QCOMPARE(pages.pages[k].findNamed(QStringLiteral("CodeCaption"))->rect.top(), l.margins.top() + 1);
    }

    void longListBreaksPagesWithoutLosingARow_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("detailHeight");
        // 10 rows fit on one page. 44 rows lie around one page's capacity, where an off-by-one in
        // the fit test would show. 2000 rows run through many pages. 4.3 mm rows leave a
        // fractional remainder at each page bottom.
        QTest::newRow("one page") << 10 << 5.0;
        QTest::newRow("exactly around a page") << 44 << 5.0;
        QTest::newRow("many pages") << 2000 << 5.0;
        QTest::newRow("odd height") << 777 << 4.3;
    }
    void longListBreaksPagesWithoutLosingARow() {
        QFETCH(int, rows);
        QFETCH(double, detailHeight);
        const ReportLayout l = flatLayout(detailHeight);
        const Pages pages = paginate(l, numberedRows(rows), fixtures::context());
        // Every number must appear exactly once and in order, so no row is dropped or repeated
        // across a break.
        const QStringList numbers = textsOfSection(pages, QStringLiteral("Section1"));
        QCOMPARE(numbers.size(), rows);
        for (int i = 0; i < rows; ++i)
            QCOMPARE(numbers[i], QString::number(i + 1));
        // The 0.01 mm of slack below absorbs floating-point error from adding fractional heights
        // such as 4.3.
        const double limit = footerTop(l);
        for (const Page& p : pages.pages) {
            for (const PlacedItem* it : bodyItems(p, l))
                QVERIFY2(it->rect.bottom() <= limit + 0.01, qPrintable(it->text));
        }
        // Pages are filled: a page is only started when the next row did not fit.
        for (std::size_t k = 0; k + 1 < pages.pages.size(); ++k) {
            // Starting at zero, bottom ends at the lowest body edge, because every page but the
            // last holds rows.
            double bottom = 0;
            for (const PlacedItem* it : bodyItems(pages.pages[k], l))
                bottom = std::max(bottom, it->rect.bottom());
            QVERIFY(bottom + detailHeight > limit);
        }
    }

    // A type with no subs, a sub with no accounts, and a single account with a null debit: each
    // group still prints its header and its sums.
    void emptyGroupsPrintTheirBand() {
        const ReportLayout l = fixtures::chartLayout();
        ReportRow root;
        root.addChild({{"typeid", 1}, {"type", "Assets"}}); // no sub types
        ReportRow& liabilities = root.addChild({{"typeid", 2}, {"type", "Liabilities"}});
        liabilities.addChild({{"level2id", 201}, {"l2accname", "Creditors"}}); // no accounts
        ReportRow& cash = liabilities.addChild({{"level2id", 202}, {"l2accname", "Loans"}});
        // A null debit prints no text. The credit of 500000 cents prints as 5,000.00.
        cash.addChild({{"acccode", "20200001"}, {"accname", "Bank loan"}, {"debit", QVariant()},
                       {"credit", ReportRow::moneyCents(500000)}});
        const Pages pages = paginate(l, root, fixtures::context());
        QCOMPARE(pages.count(), 1);
        const Page& page = pages.pages[0];
        QStringList body;
        int bands = 0;
        for (const PlacedItem* it : bodyItems(page, l)) {
            if (it->kind == PlacedItem::Kind::Band)
                ++bands;
            // Section4 texts are left out, so the comparison covers only group headers, rows and
            // group sums.
            if (it->kind == PlacedItem::Kind::Text && it->section != QStringLiteral("Section4"))
                body << it->text;
        }
        QCOMPARE(bands, 2); // both main types print their shaded band
        // Reading the list: type 1 header; type 2 header; sub 201 header, then its sub total of
        // 0.00 and 0.00 since it has no accounts; sub 202 header; the account with its blank debit
        // skipped and its credit of 5,000.00; sub total 0.00 and 5,000.00; then the report totals.
        const QStringList expected{"1",        "Assets",   "2",         "Liabilities", "201",
                                   "Creditors", "Sub total", "0.00",     "0.00",        "202",
                                   "Loans",    "20200001", "Bank loan", "5,000.00",    "Sub total",
                                   "0.00",     "5,000.00", "Totals  Rs.", "0.00",      "5,000.00"};
        QCOMPARE(body, expected);
    }

    // One to twelve accounts per sub shift where group starts land on a page.
    void groupHeaderNeverAloneAtThePageBottom_data() {
        QTest::addColumn<int>("accounts");
        for (int n = 1; n <= 12; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1 accounts").arg(n))) << n;
    }
    void groupHeaderNeverAloneAtThePageBottom() {
        QFETCH(int, accounts);
        const ReportLayout l = fixtures::chartLayout();
        // Many small groups, so that group starts fall on every position of the page.
        const Pages pages = paginate(l, fixtures::chartRows(6, 9, accounts), fixtures::context());
        QVERIFY(pages.count() > 1);
        int checked = 0;
        for (const Page& p : pages.pages) {
            const auto body = bodyItems(p, l);
            QVERIFY(!body.empty());
            // The last section on the page must not be a group header: its rows would start overleaf.
            const QString last = body.back()->section;
            // Section6 and Section8 are the two group header sections that must not close a page's
            // body.
            QVERIFY2(last != QStringLiteral("Section6") && last != QStringLiteral("Section8"),
                     qPrintable(body.back()->text));
            ++checked;
        }
        // checked equals the page count, so every page went through the check. The count below is
        // six types times nine subs times accounts, with four Section1 texts per account.
        QCOMPARE(checked, pages.count());
        // And nothing was lost on the way.
        QCOMPARE(textsOfSection(pages, QStringLiteral("Section1")).size(), 6 * 9 * accounts * 4);
    }

    void wholeGroupKeepsTogetherWhenItFits() {
        ReportLayout l = fixtures::chartLayout();
        // The whole sub group is kept together, so a sub that would straddle a break is moved to
        // the next page when it fits on one.
        l.groups[1].keepTogether = KeepTogether::WholeGroup;
        const Pages pages = paginate(l, fixtures::chartRows(4, 6, 7), fixtures::context());
        // Every sub type's rows are on the page of its header.
        for (const Page& p : pages.pages) {
            std::set<QString> subsOnPage;
            for (const PlacedItem& it : p.items) {
                // Sub headers are unnamed texts starting "Sub ". The rest of the text is the sub's
                // key, so "Sub 3.5" gives "3.5".
                if (it.section == QStringLiteral("Section8") && it.name.isEmpty() && it.text.startsWith(u"Sub "))
                    subsOnPage.insert(it.text.mid(4));
            }
            for (const PlacedItem& it : p.items) {
                if (it.section == QStringLiteral("Section1") && it.text.startsWith(u"Account ")) {
                    const QString code = it.text.mid(8);
                    // Builds the sub key from the account code. For a code "30512", left(1) is "3"
                    // and mid(1,2) is "05", read as 5, giving "3.5". Each account must share a
                    // page with that sub's header.
                    const QString sub = QStringLiteral("%1.%2").arg(code.left(1)).arg(code.mid(1, 2).toInt());
                    QVERIFY2(subsOnPage.count(sub), qPrintable(code));
                }
            }
        }
    }

    void sumsAreExactOverCents() {
        // A sum in the group header shows its group's total above the rows it adds up. The engine
        // must therefore know that total before it places the rows.
        ReportLayout l = fixtures::chartLayout();
        // The same sums in the group header, before the rows they add up.
        l.groups[1].header.addSum("debit", {120, 0.5, 30, 5}, "#,##0.00;(#,##0.00)").named("HeadDebit");
        ReportRow root;
        ReportRow& type = root.addChild({{"typeid", 1}, {"type", "T"}});
        ReportRow& sub = type.addChild({{"level2id", 101}, {"l2accname", "S"}});
        qint64 expectedDebit = 0;
        // 1000 debits of 10 cents make 10000 cents, printed 100.00. Credits are null for the 334
        // values of i that are multiples of three, and −1 cent for the other 666, giving −666
        // cents, printed (6.66).
        for (int i = 0; i < 1000; ++i) {
            // 0.10 a thousand times is not 100.00 in binary floating point.
            sub.addChild({{"acccode", QString::number(i)}, {"accname", "a"}, {"debit", ReportRow::moneyCents(10)},
                          {"credit", i % 3 == 0 ? QVariant() : ReportRow::moneyCents(-1)}});
            expectedDebit += 10;
        }
        ReportRow& sub2 = type.addChild({{"level2id", 102}, {"l2accname", "S2"}});
        // 99999999999 cents prints as 999,999,999.99. Added to the first sub's 10000 cents, the
        // report total is 100000009999 cents, printed 1,000,000,099.99.
        sub2.addChild({{"acccode", "x"}, {"accname", "b"}, {"debit", ReportRow::moneyCents(99999999999)}, {"credit", QVariant()}});
        const Pages pages = paginate(l, root, fixtures::context());
        QStringList subDebits, subCredits, heads;
        for (const Page& p : pages.pages) {
            for (const PlacedItem& it : p.items) {
                if (it.name == "SubDebit")
                    subDebits << it.text;
                if (it.name == "SubCredit")
                    subCredits << it.text;
                if (it.name == "HeadDebit")
                    heads << it.text;
            }
        }
        QCOMPARE(subDebits, QStringList({"100.00", "999,999,999.99"}));
        // Each sub's header sum must equal its footer sum, in the same order.
        QCOMPARE(heads, subDebits);
        QCOMPARE(subCredits, QStringList({"(6.66)", "0.00"})); // Null counts as zero
        const Page& last = pages.pages.back();
        QCOMPARE(last.findNamed("TotalDebit")->text, QStringLiteral("1,000,000,099.99"));
        QCOMPARE(last.findNamed("TotalCredit")->text, QStringLiteral("(6.66)"));
        QCOMPARE(expectedDebit, 10000);
    }

    void reportScopeSumInAGroupFooter() {
        ReportLayout l = fixtures::chartLayout();
        l.groups[0].footer.height = 6;
        // The same field is summed twice. TypeSum covers only its type; AllSum, with
        // SumScope::Report, covers the report.
        l.groups[0].footer.addSum("debit", {120, 0, 30, 5}, "0.00;(0.00)").named("TypeSum");
        l.groups[0].footer.addSum("debit", {150, 0, 30, 5}, "0.00;(0.00)", SumScope::Report).named("AllSum");
        const Pages pages = paginate(l, fixtures::chartRows(2, 2, 2), fixtures::context());
        // Per type: 2 subs x (108 + 209) cents; all: twice that.
        QStringList typeSums, allSums;
        for (const Page& p : pages.pages) {
            for (const PlacedItem& it : p.items) {
                if (it.name == "TypeSum")
                    typeSums << it.text;
                if (it.name == "AllSum")
                    allSums << it.text;
            }
        }
        QCOMPARE(typeSums, QStringList({"6.34", "6.34"}));
        // AllSum shows the whole report's 12.68 even in the first type's footer, so a report-scope
        // sum is the total of all rows, not a running total so far.
        QCOMPARE(allSums, QStringList({"12.68", "12.68"}));
    }

    // A sum of the engine is counted exactly: a type's and the report's total of debits near and past the largest
    // amount the books hold show as the true figure, or say that they pass it, never as a wrapped figure.
    void sumsNearTheLargestAmount_data() {
        QTest::addColumn<qint64>("debit"); // every account's debit, in cents
        QTest::addColumn<QString>("typeSum");
        QTest::addColumn<QString>("allSum");
        const qint64 max = std::numeric_limits<qint64>::max();
        // There are eight accounts in all (2 types, 2 subs, 2 accounts), so a type sums four
        // debits and the report eight. 1e18 cents times 8 is 8e18, under the qint64 limit of about
        // 9.22e18, so both print exactly.
        QTest::newRow("within") << 1'000'000'000'000'000'000LL << "40,000,000,000,000,000.00"
                                << "80,000,000,000,000,000.00";
        // 2e18 times 4 is 8e18 and fits. Times 8 it is 1.6e19, past the limit, so only the
        // report's sum says it is over.
        QTest::newRow("the report's total past the largest")
            << 2'000'000'000'000'000'000LL << "80,000,000,000,000,000.00" << "over 92,233,720,368,547,758.07";
        // 4.44e18 times 4 already passes the limit, so both sums say over it. The negative row
        // below says under it in the same way.
        QTest::newRow("a type's total past the largest")
            << 4'444'444'444'444'444'444LL << "over 92,233,720,368,547,758.07" << "over 92,233,720,368,547,758.07";
        QTest::newRow("negative past the largest")
            << -4'444'444'444'444'444'444LL << "under (92,233,720,368,547,758.07)" << "under (92,233,720,368,547,758.07)";
        // max / 4 times four stays within the limit, while times eight it passes it. "0" and an
        // empty string mark expected texts that are worked out with MoneySum below instead of
        // written out.
        QTest::newRow("the largest in four") << max / 4 << QString::number(0) << QString();
    }
    void sumsNearTheLargestAmount() {
        QFETCH(qint64, debit);
        QFETCH(QString, typeSum);
        QFETCH(QString, allSum);
        ReportLayout l = fixtures::chartLayout();
        l.groups[0].footer.height = 6;
        l.groups[0].footer.addSum("debit", {100, 0, 50, 5}, "#,##0.00;(#,##0.00)").named("TypeSum");
        l.groups[0].footer.addSum("debit", {150, 0, 50, 5}, "#,##0.00;(#,##0.00)", SumScope::Report).named("AllSum");
        ReportRow rows = fixtures::chartRows(2, 2, 2);
        for (ReportRow& type : rows.children)
            for (ReportRow& sub : type.children)
                for (ReportRow& account : sub.children)
                    account.set(QStringLiteral("debit"), ReportRow::moneyCents(debit));
        const Pages pages = paginate(l, rows, fixtures::context());
        QStringList typeSums, allSums;
        for (const Page& p : pages.pages)
            for (const PlacedItem& it : p.items) {
                if (it.name == "TypeSum")
                    typeSums << it.text;
                if (it.name == "AllSum")
                    allSums << it.text;
            }
        QCOMPARE(typeSums.size(), 2);
        QCOMPARE(allSums.size(), 2);
        // MoneySum adds four Money values to give a type's total, and four plus four to give the
        // report's. For the sentinel rows the engine must print exactly what MoneySum formats.
        const data::MoneySum four = data::MoneySum(data::Money::fromCents(debit)) + data::Money::fromCents(debit)
                                    + data::Money::fromCents(debit) + data::Money::fromCents(debit);
        // Only the "0" sentinel swaps in the computed text; any other typeSum is compared as
        // written.
        QCOMPARE(typeSums.front(), typeSum == u"0" ? four.format(u"#,##0.00;(#,##0.00)") : typeSum);
        QCOMPARE(allSums.front(), allSum.isEmpty() ? (four + four).format(u"#,##0.00;(#,##0.00)") : allSum);
    }

    void pageBreakAfterASection_data() {
        QTest::addColumn<bool>("breakAfter");
        QTest::newRow("one voucher per page") << true;
        QTest::newRow("vouchers follow one another") << false;
    }
    void pageBreakAfterASection() {
        QFETCH(bool, breakAfter);
        ReportLayout l;
        l.name = "Voucher2";
        l.previewTitle = "Voucher";
        const double w = l.contentWidth();
        ReportGroup& voucher = l.addGroup("VoucherHeader", 30, "VoucherFooter", 0);
        voucher.header.append(frame::businessBlock(w, "Acme", "1 Main Road", "Tel: 123"));
        voucher.header.addField("docno", {0, 22, 40, 5}, "0").named("DocNo");
        voucher.header.addFlagText("posted", "POSTED", {w - 40, 0, 40, 6}, kCentre).named("PostedLbl");
        voucher.header.addFlagText("cancel", "CANCELLED", {0, 25, w, 5}, kCentre).named("CancelLbl");
        voucher.footer.height = 7;
        voucher.footer.addLabel("Totals", {60, 1, 50, 5}, kRight);
        voucher.footer.addSum("Debit", {120, 1, 30, 5}, "#,##0.00;(#,##0.00)").named("DrTotal");
        voucher.footer.append(frame::voucherSignatures(w, fixtures::kUser));
        // A page break after the voucher footer starts each voucher on a new page.
        voucher.footer.pageBreakAfter = breakAfter;
        l.detail.height = 5;
        l.detail.addField("AccName", {20, 0, 80, 5});
        l.detail.addField("Debit", {120, 0, 30, 5}, "#,##0.00;(#,##0.00)", kRight);

        ReportRow root;
        for (int v = 1; v <= 3; ++v) {
            // Voucher v has docno 10 + v. It is posted unless v is 2 and cancelled only when v is
            // 3. Its two lines, v*100 and −v*100 cents, cancel out.
            ReportRow& row = root.addChild({{"docno", 10 + v}, {"posted", v != 2}, {"cancel", v == 3 ? 1 : 0}});
            row.addChild({{"AccName", "Cash"}, {"Debit", ReportRow::moneyCents(v * 100)}});
            row.addChild({{"AccName", "Sales"}, {"Debit", ReportRow::moneyCents(-v * 100)}});
        }
        const Pages pages = paginate(l, root, fixtures::context());
        if (!breakAfter) {
            QCOMPARE(pages.count(), 1);
            return;
        }
        QCOMPARE(pages.count(), 3); // no blank page after the last voucher
        for (int v = 1; v <= 3; ++v) {
            const Page& p = pages.pages[static_cast<std::size_t>(v - 1)];
            QCOMPARE(p.findNamed("DocNo")->text, QString::number(10 + v));
            // Each voucher's debits sum to zero, printed 0.00.
            QCOMPARE(p.findNamed("DrTotal")->text, QStringLiteral("0.00"));
            QCOMPARE(bool(p.findNamed("PostedLbl")), v != 2); // an unposted voucher has no mark
            QCOMPARE(bool(p.findText("CANCELLED")), v == 3);
            QCOMPARE(p.findNamed("PrintByLbl")->text, fixtures::kUser);
            QVERIFY(p.findText("Prepared By"));
            QVERIFY(p.findText("Checked By"));
            QVERIFY(p.findText("Approved By"));
            // The Sales line's −v*100 cents prints in brackets, e.g. (2.00) for v = 2.
            QVERIFY(p.findText(QStringLiteral("(%1.00)").arg(v)));
        }
    }

    void emptyReportHasOnePageWithItsFrame() {
        const ReportLayout l = fixtures::chartLayout();
        // An empty root still yields one page carrying the report header, the page footer and zero
        // report totals, never zero pages.
        const Pages pages = paginate(l, ReportRow(), fixtures::context());
        QCOMPARE(pages.count(), 1);
        const Page& p = pages.pages[0];
        QVERIFY(p.findText("Acme Traders"));
        QVERIFY(p.findText("Page  1  of  1"));
        QCOMPARE(p.findNamed("TotalDebit")->text, QStringLiteral("0.00"));
    }

    // JobDesc can grow. Customer, beside it at the same top, stays put, while items that start
    // lower in the section move down by the growth.
    void canGrowPushesTheRestDown() {
        ReportLayout l;
        l.name = "JobCardRpt";
        const double w = l.contentWidth();
        l.detail.height = 30;
        l.detail.addLabel("Job Description", {0, 0, 40, 6});
        l.detail.addField("JobDesc", {42, 0, 60, 6}).grow().named("JobDesc");
        l.detail.addField("Customer", {110, 0, 60, 6}).named("Customer"); // beside it: stays
        l.detail.addLabel("Remarks", {0, 10, 40, 6}).named("RemarksLbl");
        l.detail.addField("Remarks", {42, 10, 60, 6}).named("Remarks");
        l.detail.addRule(29, 0, w).named("Rule");
        l.detail.addField("Words", {0, 20, 60, 8}).wrap().named("Words");
        l.reportFooter = frame::jobCardFooter(w, fixtures::kUser);

        // Sixty words joined by single spaces, far too long for one line in the 60 mm field.
        const QString longText = QString("word ").repeated(60).trimmed();
        ReportRow root;
        root.addChild({{"JobDesc", longText}, {"Customer", "Zed"}, {"Remarks", "ok"}, {"Words", longText}});
        root.addChild({{"JobDesc", "short"}, {"Customer", "Ann"}, {"Remarks", "fine"}, {"Words", "few"}});
        const Pages pages = paginate(l, root, fixtures::context());
        QCOMPARE(pages.count(), 1);
        const Page& p = pages.pages[0];
        const PlacedItem* desc = p.findNamed("JobDesc");
        QVERIFY(desc->text.count(u'\n') >= 3);
        // Joining the lines with spaces gives back the text, so wrapping breaks only at spaces and
        // loses no word.
        QCOMPARE(desc->text.split(u'\n').join(u' '), longText);
        // growth is how far the 6 mm field grew. RemarksLbl, 10 mm down in the section, must move
        // by exactly that.
        const double growth = desc->rect.height() - 6;
        QVERIFY(growth > 5);
        QCOMPARE(p.findNamed("Customer")->rect.top(), desc->rect.top());
        QCOMPARE(p.findNamed("RemarksLbl")->rect.top(), desc->rect.top() + 10 + growth);
        // A wrapped item without can-grow keeps its height and shows what fits (room for two lines).
        const PlacedItem* words = p.findNamed("Words");
        QCOMPARE(words->rect.height(), 8.0);
        QCOMPARE(words->text.count(u'\n'), 1);
        // The second row starts under the grown first one.
        std::vector<const PlacedItem*> customers;
        for (const PlacedItem& it : p.items) {
            if (it.name == "Customer")
                customers.push_back(&it);
        }
        QCOMPARE(customers.size(), std::size_t(2));
        // The detail is 30 mm high, so the second row starts 30 mm plus the first row's growth
        // below the first. The short second row does not grow.
        QCOMPARE(customers[1]->rect.top(), customers[0]->rect.top() + 30 + growth);
        // The job card's footer.
        QVERIFY(p.findText(fixtures::kDateFooter));
        QVERIFY(p.findText("Prepared By: Alice"));
    }

    void sectionTallerThanAPageDoesNotHang() {
        // A 400 mm detail fits on no page. Each row must still be placed, one per page, instead of
        // the paginator looping while it looks for room.
        ReportLayout l = flatLayout(400);
        const Pages pages = paginate(l, numberedRows(3), fixtures::context());
        QCOMPARE(pages.count(), 3);
        QCOMPARE(textsOfSection(pages, "Section1"), QStringList({"1", "2", "3"}));
    }

    void labelCodes() {
        ReportLayout l = flatLayout();
        // %p is the page number, %P the page count, %D the context's date, and %% a literal
        // percent sign.
        l.detail.addLabel("row on %p/%P, %D, 100%%", {40, 0, 100, 5}).named("Codes");
        l.detail.addField("t", {150, 0, 30, 5}).named("Data");
        ReportRow root;
        root.addChild({{"n", 1}, {"t", "50%p off"}});
        const Pages pages = paginate(l, root, fixtures::context());
        QCOMPARE(pages.pages[0].findNamed("Codes")->text, QStringLiteral("row on 1/1, January 15, 2025, 100%"));
        QCOMPARE(pages.pages[0].findNamed("Data")->text, QStringLiteral("50%p off")); // data is never expanded
    }

    void fieldsOfParentRowsAndNamesWithoutCase() {
        ReportLayout l = fixtures::chartLayout();
        // TYPE is not a field of the detail row. It must be found, ignoring case, on the parent
        // type row.
        l.detail.addField("TYPE", {100, 0, 20, 5}).named("ParentType"); // a field of the main type row
        QVERIFY(l.setCaption("printbylbl", "Printed By: Bob"));
        // Once shape1 is hidden, the page below must hold no Band items at all.
        QVERIFY(l.setVisible("shape1", false));
        QVERIFY(!l.setCaption("NoSuchLabel", "x"));
        QVERIFY(l.section("section8"));
        const Pages pages = paginate(l, fixtures::chartRows(1, 1, 1), fixtures::context());
        const Page& p = pages.pages[0];
        QCOMPARE(p.findNamed("ParentType")->text, QStringLiteral("Type 1"));
        QVERIFY(p.findText("Printed By: Bob"));
        for (const PlacedItem& it : p.items)
            QVERIFY(it.kind != PlacedItem::Kind::Band);
    }

    void hiddenSectionsPrintNothing() {
        ReportLayout l = fixtures::chartLayout();
        // Hiding the sub footer removes its Section9 texts but keeps every row: one type, two subs
        // and one account each, with four texts per account, makes 8.
        l.groups[1].footer.visible = false;
        const Pages pages = paginate(l, fixtures::chartRows(1, 2, 1), fixtures::context());
        QVERIFY(textsOfSection(pages, "Section9").isEmpty());
        QCOMPARE(textsOfSection(pages, "Section1").size(), 8);
    }

    // An amount keeps a millimetre from the next column's text: closer, it prints smaller, leaving that
    // millimetre inside its box on the side it reaches towards; clear of it, it prints at its own size.
    void amountKeepsAMillimetreFromTheNextColumn_data() {
        // room is added to the measured width: 0 fills the box exactly, a positive value leaves
        // space and a negative one overflows.
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<double>("room");   // mm the box holds beyond the amount's width
        QTest::addColumn<Beside>("beside"); // where the next column's text stands
        QTest::addColumn<double>("apart");  // mm between the box and the next column's box
        QTest::addColumn<bool>("shrinks");

        // Right-aligned text grows toward the left, so only a column on the left less than 1 mm
        // away makes it shrink. 1.05 mm of room already leaves the millimetre, given widthOf's
        // 0.005 mm precision.
        QTest::newRow("filling its box, the next column touching the side it reaches")
            << kRight << 0.0 << Beside::Left << 0.0 << true;
        QTest::newRow("filling its box, the next column half a millimetre away")
            << kRight << 0.0 << Beside::Left << 0.5 << true;
        QTest::newRow("nearly filling its box, the next column touching") << kRight << 0.6 << Beside::Left << 0.0 << true;
        QTest::newRow("aligned left, filling its box, the next column touching on the right")
            << kLeft << 0.0 << Beside::Right << 0.0 << true;
        // Wider than its box, the amount shrinks however far away the next column is.
        QTest::newRow("wider than its box, the next column far away") << kRight << -3.0 << Beside::Left << 20.0 << true;
        QTest::newRow("filling its box, the next column a millimetre away")
            << kRight << 0.0 << Beside::Left << 1.0 << false;
        QTest::newRow("filling its box, the next column touching the side it stands on")
            << kRight << 0.0 << Beside::Right << 0.0 << false;
        QTest::newRow("aligned left, filling its box, the next column touching on the left")
            << kLeft << 0.0 << Beside::Left << 0.0 << false;
        // LineAbove stands one line higher, touching only vertically, and does not count as beside
        // the amount.
        QTest::newRow("filling its box, touching text on the line above")
            << kRight << 0.0 << Beside::LineAbove << 0.0 << false;
        QTest::newRow("leaving a millimetre in its box, the next column touching")
            << kRight << 1.05 << Beside::Left << 0.0 << false;
    }
    void amountKeepsAMillimetreFromTheNextColumn() {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(double, room);
        QFETCH(Beside, beside);
        QFETCH(double, apart);
        QFETCH(bool, shrinks);
        const data::Money amount = data::Money::fromCents(30005918381408);
        const QString text = QStringLiteral("300,059,183,814.08");
        const ReportFont font{8.0, true};
        TextMeasure measure(QStringLiteral("DejaVu Sans"));
        // The box is the tightest one-line width at this font plus room.
        const double width = widthOf(measure, text, font) + room;

        ReportLayout l = flatLayout(10);
        const QRectF box(60, 5, width, 5);
        l.detail.addSum(QStringLiteral("amount"), box, frame::kMoneyFormat, SumScope::Report, alignment)
            .named(QStringLiteral("Amount"))
            .bold()
            .size(font.pointSize);
        // Left: the 40 mm box ends apart mm before the amount's box. Right: it starts apart mm
        // after it. LineAbove: it ends at the box's left edge, on the line from 0 to 5 mm.
        const QRectF next = beside == Beside::Left    ? QRectF(box.left() - apart - 40, 5, 40, 5)
                            : beside == Beside::Right ? QRectF(box.right() + apart, 5, 40, 5)
                                                      : QRectF(box.left() - 40, 0, 40, 5);
        l.detail.addLabel(QStringLiteral("Next column"), next).named(QStringLiteral("Next"));
        ReportRow root;
        root.addChild({{QStringLiteral("n"), 1}, {QStringLiteral("amount"), ReportRow::money(amount)}});
        const Pages pages = paginate(l, root, fixtures::context());

        const PlacedItem* printed = pages.pages[0].findNamed(QStringLiteral("Amount"));
        QVERIFY(printed);
        // The printed digits never change; only the font may.
        QCOMPARE(printed->text, text);
        if (!shrinks) {
            QCOMPARE(printed->font, font);
            return;
        }
        QVERIFY2(printed->font.pointSize < font.pointSize, qPrintable(QString::number(printed->font.pointSize)));
        // Just small enough: the millimetre is left inside the box, and a quarter point more would not leave it.
        QVERIFY(measure.fitsOnOneLine(text, width - 1.0, printed->font));
        // The chosen size leaves 1 mm free inside the box, and 0.25 points more would not, so it
        // is within a quarter point of the largest size that keeps the gap.
        ReportFont larger = printed->font;
        larger.pointSize += 0.25;
        QVERIFY(!measure.fitsOnOneLine(text, width - 1.0, larger));
    }

    void landscapePages() {
        ReportLayout l = flatLayout();
        l.orientation = QPageLayout::Landscape;
        // The frame footer is built again after the orientation changes, so it takes the content
        // width read at that point.
        l.pageFooter = frame::pageFooter(l.contentWidth(), fixtures::kUser);
        const Pages pages = paginate(l, numberedRows(100), fixtures::context());
        // Landscape paper reports as 297 by 210 mm.
        QCOMPARE(pages.paperSize().toSize(), QSize(297, 210));
        QCOMPARE(pages.pages[0].findNamed("PageLbl")->rect.right(), 297 - l.margins.right());
        QCOMPARE(pages.pages[0].findNamed("PageLbl")->rect.top(), 210 - l.margins.bottom() - 9 + 2.5);
        QCOMPARE(textsOfSection(pages, "Section1").size(), 100);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, once for every row of its
// _data function.
QTEST_MAIN(TestPaginator)
#include "tst_paginator.moc"
