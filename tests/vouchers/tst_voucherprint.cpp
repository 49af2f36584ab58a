/*
 * Tests voucher printing end to end: loading vouchers from the test database by criteria, building
 * report rows, laying them out in two layouts, paginating, previewing and writing a PDF. Fixture
 * sets up four accounts and two general journal vouchers in the login year. It adds decoys with
 * the same numbers: a journal voucher of another year and a sale voucher. Most tests build a fresh
 * Fixture and read voucher ids back from it. pages() chains voucherLayout, voucherPrintRows and
 * report::paginate, the same path printVouchers takes before it shows a preview.
 */
#include "PdfText.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"

#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"
#include "vouchers/VoucherStore.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using data::Money;
using namespace vouchers;
using namespace testbook;

namespace {

// An extra account, so that voucher two can carry lines with no amount or a zero amount against
// it; such lines must never print.
constexpr qint64 kPostage = 75101002;

// Debit and credit are optional, so a line can have no amount at all, a zero amount or a negative
// one; the description defaults to empty.
VoucherLine line(qint64 code, const QString& name, std::optional<Money> dr, std::optional<Money> cr,
                 const QString& desc = {}) {
    return {0, code, name, desc, dr, cr};
}

// General journal vouchers 2 (posted) and 1 (cancelled, not posted), written in that order; a general
// journal voucher of another year and a sale voucher with the same numbers.
struct Fixture {
    // Each Fixture owns its own test database, so tests don't share vouchers.
    TestDb t;
    LoginState state;
    // Ids returned by writeVoucher for doc numbers 2 and 1, used with
    // VoucherPrintCriteria::oneVoucher.
    qint64 two = 0;
    qint64 one = 0;

    // Accounts must exist before login and before any voucher line refers to them.
    Fixture() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
        t.addAccountWithParents(kPostage, QStringLiteral("Postage"), 55);
        state = t.login();
        // Voucher two balances: debits 25.50 + 0 + 150.00 = 175.50 against a credit of 175.50. One
        // postage line has no amount and one has a zero debit, so three of its five lines are
        // printable.
        two = write(2, QDate(2025, 1, 15), QStringLiteral("Counter sales of the week"), true, false,
                    {line(kRent, QStringLiteral("Rent"), cents(2550), std::nullopt, QStringLiteral("Shop rent, January")),
                     line(kSales, QStringLiteral("Sales"), std::nullopt, cents(17550), QStringLiteral("Invoice 77")),
                     line(kPostage, QStringLiteral("Postage"), std::nullopt, std::nullopt, QStringLiteral("no amount")),
                     line(kPostage, QStringLiteral("Postage"), cents(0), std::nullopt, QStringLiteral("zero amount")),
                     line(kCash, QStringLiteral("Cash in hand"), cents(15000), std::nullopt, QStringLiteral("Till"))});
        // Written after voucher two, so any number ordering seen in the tests comes from sorting,
        // not from insert order; its amounts of minus 5.00 test how negative figures print.
        one = write(1, QDate(2024, 12, 2), QStringLiteral("Reversal"), false, true,
                    {line(kCash, QStringLiteral("Cash in hand"), cents(-500), std::nullopt),
                     line(kSales, QStringLiteral("Sales"), std::nullopt, cents(-500))});
        // A second financial year; a general journal voucher numbered 1 in it must not print with
        // this year's vouchers.
        const int other = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        VoucherHeader h;
        h.docNo = 1;
        h.tranDate = QDate(2025, 8, 1);
        h.tranType = kGJ;
        h.fyid = other;
        writeVoucher(t.db(), h, {line(kCash, QStringLiteral("Cash in hand"), cents(100), std::nullopt)}, 1);
        // The same header is reused: the doc number stays 1 while the year goes back to the login
        // year and the kind becomes sale, giving a second decoy numbered 1.
        h.fyid = t.fyid();
        h.tranType = kSale;
        h.tranDate = QDate(2025, 1, 1);
        writeVoucher(t.db(), h, {line(kCash, QStringLiteral("Cash in hand"), cents(100), std::nullopt)}, 1);
    }

    qint64 write(qint64 docNo, const QDate& date, const QString& desc, bool posted, bool cancelled,
                 const std::vector<VoucherLine>& lines) {
        VoucherHeader h;
        h.docNo = docNo;
        h.tranDate = date;
        h.desc = desc;
        h.tranType = kGJ;
        h.fyid = t.fyid();
        h.posted = posted;
        h.cancel = cancelled;
        return writeVoucher(t.db(), h, lines, 1);
    }

    // The heading is always built for the general journal, and the report context gets a fixed
    // date, so the pages don't depend on today's date.
    report::Pages pages(bool firstLayout, const VoucherPrintCriteria& c) {
        return report::paginate(voucherLayout(firstLayout, VoucherPrintHeading::from(state, kGJ)),
                                voucherPrintRows(t.db(), state, c), report::ReportContext{QDate(2025, 2, 1)});
    }
};

QStringList texts(const report::Page& p) { return p.texts(); }

} // namespace

class TestVoucherPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Loads straight from the database without layout, to check the data a voucher page is built
    // from.
    void oneVoucherHasItsPrintableLinesDebitsFirst() {
        Fixture f;
        const auto vouchers = loadPrintedVouchers(f.t.db(), VoucherPrintCriteria::oneVoucher(f.two));
        QCOMPARE(vouchers.size(), std::size_t(1));
        const PrintedVoucher& v = vouchers.front();
        QCOMPARE(v.docNo, qint64(2));
        QCOMPARE(v.tranDate, QDate(2025, 1, 15));
        QCOMPARE(v.desc, QStringLiteral("Counter sales of the week"));
        // The words form has no currency name; the currency is added later in the report rows (see
        // rowsCarryTheCurrencyNameBeforeTheWords). 175.50 reads as "one hundred seventy-five and
        // 50/100 only.".
        QCOMPARE(v.wordsAmt, QStringLiteral("one hundred seventy-five and 50/100 only."));
        QVERIFY(v.posted);
        QVERIFY(!v.cancel);
        // Lines without an amount (Null or zero) are left out; debits first, largest first, then credits.
        QCOMPARE(v.lines.size(), std::size_t(3));
        // Cash (150.00) comes before rent (25.50) because larger debits come first; sales, the
        // only credit, comes last.
        QCOMPARE(v.lines[0].accCode, kCash);
        QCOMPARE(v.lines[1].accCode, kRent);
        QCOMPARE(v.lines[2].accCode, kSales);
        QCOMPARE(v.lines[2].credit, cents(17550));
        QVERIFY(!v.lines[2].debit.has_value());
        QCOMPARE(v.lines[1].desc, QStringLiteral("Shop rent, January"));
    }

    void kindSelectionsInNumberOrder() {
        Fixture f;
        const int fy = f.t.fyid();
        // Journal doc numbers are kept positive and any other kind's are negated, so a sale
        // voucher leaking into the result would show up as a negative number.
        auto numbers = [&](const VoucherPrintCriteria& c) {
            QList<qint64> out;
            for (const PrintedVoucher& v : loadPrintedVouchers(f.t.db(), c))
                out << (v.tranType == kGJ ? v.docNo : -v.docNo);
            return out;
        };
        // Written 2 then 1; other years and kinds are not printed.
        QCOMPARE(numbers(VoucherPrintCriteria::allOfKind(kGJ, fy)), (QList<qint64>{1, 2}));
        // A range of one number gives just that voucher; a range with no vouchers in it (3 to 10)
        // gives an empty list.
        QCOMPARE(numbers(VoucherPrintCriteria::byNumber(kGJ, fy, 2, 2)), (QList<qint64>{2}));
        QCOMPARE(numbers(VoucherPrintCriteria::byNumber(kGJ, fy, 3, 10)), QList<qint64>());
        // The date range includes both ends: ending on 14 January leaves out voucher two, dated
        // the 15th, and ending on the 15th takes it in.
        QCOMPARE(numbers(VoucherPrintCriteria::byDate(kGJ, fy, QDate(2024, 12, 2), QDate(2025, 1, 14))),
                 (QList<qint64>{1}));
        QCOMPARE(numbers(VoucherPrintCriteria::byDate(kGJ, fy, QDate(2024, 12, 2), QDate(2025, 1, 15))),
                 (QList<qint64>{1, 2}));
        // An id that matches no voucher gives an empty list rather than an error.
        QCOMPARE(numbers(VoucherPrintCriteria::oneVoucher(999)), QList<qint64>());
    }

    void rowsCarryTheCurrencyNameBeforeTheWords() {
        Fixture f;
        // The root row has one child per voucher, and that child's children are its printable
        // lines (three here, as in the loader test).
        const report::ReportRow root = voucherPrintRows(f.t.db(), f.state, VoucherPrintCriteria::oneVoucher(f.two));
        QCOMPARE(root.children.size(), std::size_t(1));
        QCOMPARE(root.children[0].value(QStringLiteral("WordsAmt")).toString(),
                 QStringLiteral("Pakistani Rupees one hundred seventy-five and 50/100 only."));
        QCOMPARE(root.children[0].children.size(), std::size_t(3));
    }

    void titlesByKind() {
        // Titles come from each kind's heading in the kinds table; a code with no heading (opening
        // balances, 11) or no kind at all (99) gives an empty title.
        QCOMPARE(voucherTitle(21), QStringLiteral("PURCHASE VOUCHER"));
        QCOMPARE(voucherTitle(25), QStringLiteral("PURCHASE RETURN VOUCHER"));
        QCOMPARE(voucherTitle(27), QStringLiteral("CASH PAYMENT VOUCHER"));
        QCOMPARE(voucherTitle(28), QStringLiteral("BANK PAYMENT VOUCHER"));
        QCOMPARE(voucherTitle(31), QStringLiteral("SALE VOUCHER"));
        QCOMPARE(voucherTitle(35), QStringLiteral("SALE RETURN VOUCHER"));
        QCOMPARE(voucherTitle(37), QStringLiteral("CASH RECEIPT VOUCHER"));
        QCOMPARE(voucherTitle(38), QStringLiteral("BANK RECEIPT VOUCHER"));
        QCOMPARE(voucherTitle(41), QStringLiteral("GENERAL JOURNAL VOUCHER"));
        QVERIFY(voucherTitle(11).isEmpty());
        QVERIFY(voucherTitle(99).isEmpty());
    }

    void bothLayoutsOneVoucherPerPage_data() {
        QTest::addColumn<bool>("firstLayout");
        QTest::newRow("Voucher1") << true;
        QTest::newRow("Voucher2") << false;
    }
    // Runs once per layout; both layouts must put each voucher on its own page, in number order.
    void bothLayoutsOneVoucherPerPage() {
        QFETCH(bool, firstLayout);
        Fixture f;
        const report::ReportLayout layout = voucherLayout(firstLayout, VoucherPrintHeading::from(f.state, kGJ));
        QCOMPARE(layout.name, firstLayout ? QStringLiteral("Voucher1") : QStringLiteral("Voucher2"));
        QCOMPARE(layout.previewTitle, QStringLiteral("Voucher"));
        const report::Pages pages = f.pages(firstLayout, VoucherPrintCriteria::allOfKind(kGJ, f.t.fyid()));
        // Two journal vouchers in the login year give two pages; the other-year and sale decoys
        // add none.
        QCOMPARE(pages.count(), 2);

        // Page 1: voucher 1, cancelled and not posted; negative amounts in parentheses.
        const report::Page& p1 = pages.pages[0];
        QVERIFY(p1.findText(QStringLiteral("CANCELLED")));
        QVERIFY(!p1.findText(QStringLiteral("POSTED")));
        QCOMPARE(p1.findNamed(QStringLiteral("DocNo"))->text, QStringLiteral("1"));
        QCOMPARE(p1.findNamed(QStringLiteral("TranDate"))->text, QStringLiteral("02-12-2024"));
        // Totals of minus 5.00 print in parentheses, while the amount in words spells out "minus".
        QCOMPARE(p1.findNamed(QStringLiteral("DebitTot"))->text, QStringLiteral("(5.00)"));
        QCOMPARE(p1.findNamed(QStringLiteral("CreditTot"))->text, QStringLiteral("(5.00)"));
        QVERIFY(p1.findText(QStringLiteral("Pakistani Rupees minus five and 00/100 only.")));

        // Page 2: voucher 2, posted and not cancelled.
        const report::Page& p2 = pages.pages[1];
        const QStringList t2 = texts(p2);
        QVERIFY(p2.findText(QStringLiteral("POSTED")));
        QVERIFY(!p2.findText(QStringLiteral("CANCELLED")));
        // Heading, column captions, footer captions and the user's name on the posted voucher's
        // page, all checked as whole texts.
        for (const char* s : {"Crescent Office Supplies", "Serial No :", "Date :", "GENERAL JOURNAL VOUCHER", "Description :",
                              "Counter sales of the week", "Acc Code", "Account Name", "Debit (Rs.)", "Credit (Rs.)",
                              "Totals", "Amount in Words :", "Prepared By", "Checked By", "Approved By",
                              "Administrator"}) {
            QVERIFY2(t2.contains(QString::fromUtf8(s)), s);
        }
        // The business address and phone come from the login state, whatever their values are.
        QVERIFY(p2.findText(f.state.BizAdd));
        QVERIFY(p2.findText(f.state.BizTel));
        QCOMPARE(p2.findNamed(QStringLiteral("DocNo"))->text, QStringLiteral("2"));
        QCOMPARE(p2.findNamed(QStringLiteral("TranDate"))->text, QStringLiteral("15-01-2025"));
        // The lines with an amount, debits first; the line without an amount is left out.
        QStringList codes;
        // Account codes are picked out by item name, so the order of codes on the page can be
        // checked.
        for (const report::PlacedItem& it : p2.items) {
            if (it.name == QLatin1String("AccCode"))
                codes << it.text;
        }
        // The three printed codes follow the debit-first, largest-first order checked in
        // oneVoucherHasItsPrintableLinesDebitsFirst.
        QCOMPARE(codes, (QStringList{QStringLiteral("20101001"), QStringLiteral("75101001"), QStringLiteral("50101001")}));
        QVERIFY(!t2.contains(QStringLiteral("Postage")));
        // Debit amounts print with two decimals; the postage lines, with no amount or a zero
        // amount, leave no trace.
        QVERIFY(t2.contains(QStringLiteral("150.00")));
        QVERIFY(t2.contains(QStringLiteral("25.50")));
        QCOMPARE(p2.findNamed(QStringLiteral("DebitTot"))->text, QStringLiteral("175.50"));
        QCOMPARE(p2.findNamed(QStringLiteral("CreditTot"))->text, QStringLiteral("175.50"));
        QCOMPARE(p2.findNamed(QStringLiteral("WordsAmt"))->text,
                 QStringLiteral("Pakistani Rupees one hundred seventy-five and 50/100 only."));
        // The user's name stands under "Prepared By".
        const report::PlacedItem* prepared = p2.findText(QStringLiteral("Prepared By"));
        const report::PlacedItem* user = p2.findNamed(QStringLiteral("PrintByLbl"));
        QVERIFY(prepared && user);
        QCOMPARE(user->text, QStringLiteral("Administrator"));
        // The user's name must start at or below the bottom of "Prepared By" (0.01 slack) and be
        // centred under it within 0.5 units.
        QVERIFY(user->rect.top() >= prepared->rect.bottom() - 0.01);
        QVERIFY(qAbs(user->rect.center().x() - prepared->rect.center().x()) < 0.5);
        // No page footer.
        QVERIFY(!p2.findTextContaining(QStringLiteral("Page ")));

        // The line descriptions print only in Voucher1, each under its account's name.
        const report::PlacedItem* rentDesc = p2.findText(QStringLiteral("Shop rent, January"));
        // Descriptions appear exactly when the first layout is chosen; each nullptr check is
        // compared against the layout flag.
        QCOMPARE(rentDesc != nullptr, firstLayout);
        QCOMPARE(p2.findText(QStringLiteral("Invoice 77")) != nullptr, firstLayout);
        QCOMPARE(p2.findText(QStringLiteral("Till")) != nullptr, firstLayout);
        if (firstLayout) {
            const report::PlacedItem* rent = p2.findText(QStringLiteral("Rent"));
            QVERIFY(rent);
            // The description starts at least 3 units below the account name, no further left than
            // it, and in a smaller point size.
            QVERIFY(rentDesc->rect.top() >= rent->rect.top() + 3);
            QVERIFY(rentDesc->rect.left() >= rent->rect.left());
            QVERIFY(rentDesc->font.pointSize < rent->font.pointSize);
        }
    }

    void longVoucherRunsOnAndTheNextStartsOnANewPage() {
        Fixture f;
        std::vector<VoucherLine> lines;
        // Eighty rent debits of 100.00, 101.00, up to 179.00, enough to run past one page in
        // either layout.
        for (int i = 0; i < 80; ++i)
            lines.push_back(line(kRent, QStringLiteral("Rent"), cents(10000 + i * 100), std::nullopt,
                                 QStringLiteral("month %1").arg(i)));
        // The credit balances the debits: 80 × 10000 + 100 × (0 + … + 79) = 800000 + 316000 =
        // 1,116,000 cents, that is 11,160.00, the total checked below.
        lines.push_back(line(kCash, QStringLiteral("Cash in hand"), std::nullopt, cents(80 * 10000 + 100 * (79 * 80 / 2))));
        f.write(3, QDate(2025, 1, 20), QStringLiteral("Many lines"), true, false, lines);
        f.write(4, QDate(2025, 1, 21), QStringLiteral("After the long one"), true, false,
                {line(kCash, QStringLiteral("Cash in hand"), cents(100), std::nullopt),
                 line(kSales, QStringLiteral("Sales"), std::nullopt, cents(100))});
        for (bool first : {true, false}) {
            // Voucher 3 needs at least two pages, and voucher 4 must start a new one, so at least
            // three pages.
            const report::Pages pages = f.pages(first, VoucherPrintCriteria::byNumber(kGJ, f.t.fyid(), 3, 4));
            QVERIFY(pages.count() >= 3);
            const report::Page& last = pages.pages.back();
            QCOMPARE(last.findNamed(QStringLiteral("DocNo"))->text, QStringLiteral("4"));
            QVERIFY(last.findText(QStringLiteral("After the long one")));
            // Voucher 3's totals stand on the page before.
            const report::Page& before = pages.pages[pages.pages.size() - 2];
            // The long voucher's totals land on its own last page, just before voucher 4's page.
            QCOMPARE(before.findNamed(QStringLiteral("DebitTot"))->text, QStringLiteral("11,160.00"));
            // A continuation page may leave out the heading; if it has one, it must be voucher
            // 3's.
            QVERIFY(!before.findNamed(QStringLiteral("DocNo")) ||
                    before.findNamed(QStringLiteral("DocNo"))->text == QStringLiteral("3"));
        }
    }

    void printChoosesTheLayoutByTheKindsPreference_data() {
        QTest::addColumn<bool>("preference");
        QTest::newRow("GJVType true") << true;
        QTest::newRow("GJVType false") << false;
    }
    void printChoosesTheLayoutByTheKindsPreference() {
        QFETCH(bool, preference);
        Fixture f;
        f.state.GJVType = preference;
        // The sale voucher flag is set opposite to the general journal flag; the layout must still
        // follow the general journal flag alone.
        f.state.SVType = !preference; // another kind's preference does not count
        f.state.DocType = 0;
        PreviewRecorder previews;
        int docTypeWhileOpen = 0;
        // The callback runs while the preview is open, catching DocType at that moment rather than
        // after printVouchers returns.
        previews.whileOpen = [&] { docTypeWhileOpen = f.state.DocType; };
        // A null parent widget is passed; the recorder stands in for the preview, so no window is
        // needed.
        printVouchers(nullptr, f.state, *findKind(kGJ), VoucherPrintCriteria::oneVoucher(f.two));
        QCOMPARE(previews.count(), 1);
        // DocType started at 0 and must hold the printed kind's code while the preview is open.
        QCOMPARE(docTypeWhileOpen, kGJ);
        QCOMPARE(previews.lastLayout().name, preference ? QStringLiteral("Voucher1") : QStringLiteral("Voucher2"));
        QCOMPARE(previews.lastLayout().previewTitle, QStringLiteral("Voucher"));
        QCOMPARE(previews.lastPages().count(), 1);
    }

    // The longest business name the business details take is printed whole in the voucher's heading: broken
    // into lines within its block (one without a blank too), clear of "POSTED", the address under it.
    void longBusinessNamePrintsWhole_data() {
        // Names of exactly 100 characters, one with spaces and one without, mixing symbols, a
        // backslash and accented letters; only the first layout gets the name without spaces.
        QTest::addColumn<bool>("firstLayout");
        QTest::addColumn<QString>("name");
        const QString words = QStringLiteral(
            "% _Trading\\ Co. Çé Metropolitan Commercial Importers, Exporters & General Order Suppliers of Karachi");
        const QString noBlank = QStringLiteral(
            "%_Trading\\Co.ÇéMetropolitanCommercialImportersExportersGeneralOrderSuppliersKarachiLahoreQuettaPesha");
        QTest::newRow("first layout, words") << true << words;
        QTest::newRow("second layout, words") << false << words;
        QTest::newRow("first layout, no blank") << true << noBlank;
    }
    void longBusinessNamePrintsWhole() {
        QFETCH(bool, firstLayout);
        QFETCH(QString, name);
        // A guard on the data itself: each name must be 100 characters long.
        QCOMPARE(name.size(), 100);
        Fixture f;
        f.state.BizName = name;
        f.state.BizAdd = QStringLiteral("Address");
        // The phone is cleared, so the next line under the name is the address.
        f.state.BizTel = QString();
        const report::Pages pages = f.pages(firstLayout, VoucherPrintCriteria::oneVoucher(f.two));
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages[0];
        const report::PlacedItem* coName = page.findNamed(QStringLiteral("CoName"));
        QVERIFY(coName);
        // A 100-character name must be broken into more than one line; once both sides pass
        // through unbroken(), the printed text must still equal the name.
        QVERIFY(coName->text.contains(u'\n'));
        QCOMPARE(unbroken(coName->text), unbroken(name));
        const QRectF paper(QPointF(0, 0), pages.paperSize());
        QVERIFY(paper.contains(coName->rect));
        // Whatever stands under the name's block starts below it; "POSTED" stays beside it.
        for (const report::PlacedItem& it : page.items) {
            // Items starting at or right of the name block's right edge sit beside it and are
            // skipped; every other item must start below the block's bottom.
            if (&it == coName || it.rect.left() >= coName->rect.right() - 0.01)
                continue;
            QVERIFY2(it.rect.top() >= coName->rect.bottom() - 0.01, qPrintable(it.name + u' ' + it.text));
        }
        const report::PlacedItem* posted = page.findNamed(QStringLiteral("PostedLbl"));
        QVERIFY(posted);
        QVERIFY(!posted->rect.intersects(coName->rect));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voucher.pdf"));
        QVERIFY(report::writePdf(pages, path));
        const PdfText pdf = readPdfText(path);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        // The layout check is repeated on the written PDF: the words of page 1 before "Address"
        // must join to the whole name.
        const QStringList words = pdf.wordsOf(1);
        const qsizetype address = words.indexOf(QStringLiteral("Address"));
        const qsizetype postedWord = words.indexOf(QStringLiteral("POSTED"));
        QVERIFY2(address > 0 && postedWord > 0, qPrintable(words.join(u' ')));
        QCOMPARE(words.mid(0, address).join(QString()), unbroken(name));
        // Item rects are in millimetres and PDF word boxes are in points, so the name block is
        // scaled by kPointsPerMm before the two are compared.
        const QRectF nameRoom(coName->rect.topLeft() * kPointsPerMm,
                              coName->rect.bottomRight() * kPointsPerMm);
        const QRectF postedBox = pdf.words[std::size_t(postedWord)].box;
        for (qsizetype i = 0; i < address; ++i) {
            const QRectF box = pdf.words[std::size_t(i)].box;
            // Each name word must fit inside the block with 1 point of slack, sit above the
            // address, and not overlap "POSTED".
            QVERIFY2(nameRoom.adjusted(-1, -1, 1, 1).contains(box), qPrintable(words[i]));
            QVERIFY2(box.bottom() <= pdf.words[std::size_t(address)].box.top() + 1, qPrintable(words[i]));
            QVERIFY2(!box.intersects(postedBox), qPrintable(words[i]));
        }
    }

    void writesAPdfOfBothLayouts() {
        Fixture f;
        QTemporaryDir dir;
        for (bool first : {true, false}) {
            const QString path = dir.filePath(first ? QStringLiteral("v1.pdf") : QStringLiteral("v2.pdf"));
            QVERIFY(report::writePdf(f.pages(first, VoucherPrintCriteria::allOfKind(kGJ, f.t.fyid())), path));
            // Over 1000 bytes is only a rough check that real page content was written, not just
            // an empty file.
            QVERIFY(QFileInfo(path).size() > 1000);
        }
    }
};

// QTEST_MAIN is used here, unlike the kinds test, since this test paints, previews and writes
// PDFs.
QTEST_MAIN(TestVoucherPrint)
#include "tst_voucherprint.moc"
