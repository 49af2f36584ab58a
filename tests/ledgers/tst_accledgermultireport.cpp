#include "PdfText.h"
#include "TestDb.h"
#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/RunningBalances.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using data::Money;
using namespace ledgers;

namespace {

AccLedgerMultiHeading heading(bool periodOn, bool newPage = false) {
    AccLedgerMultiHeading h;
    h.businessName = "Crescent Office Supplies";
    h.periodOn = periodOn;
    h.from = QDate(2024, 9, 1);
    h.to = QDate(2024, 12, 31);
    h.today = QDate(2025, 1, 15);
    h.newPage = newPage;
    h.currencySymbol = "Rs.";
    h.userName = "Alice";
    return h;
}

MultiLedgerLine line(int day, const char* ref, std::optional<qint64> debit, std::optional<qint64> credit,
                     qint64 balance, const char* status) {
    MultiLedgerLine l;
    l.tranDate = QDate(2024, 10, day);
    l.tranRefShort = QString::fromLatin1(ref);
    l.desc = QStringLiteral("Line of the %1th").arg(day);
    if (debit)
        l.debit = Money::fromCents(*debit);
    if (credit)
        l.credit = Money::fromCents(*credit);
    l.balance = Money::fromCents(balance);
    l.status = QString::fromLatin1(status);
    return l;
}

MultiLedgerAccount account(qint64 code, const char* name, qint64 op, const char* opSide, qint64 cl,
                           const char* clSide, std::vector<MultiLedgerLine> lines = {}) {
    MultiLedgerAccount a;
    a.accCode = code;
    a.accountName = QString::fromLatin1(name);
    a.opBalance = Money::fromCents(op);
    a.opStatus = QString::fromLatin1(opSide);
    a.clBalance = Money::fromCents(cl);
    a.clStatus = QString::fromLatin1(clSide);
    a.lines = std::move(lines);
    return a;
}

// Cash brings forward 1,234.50 and runs to 0 and beyond; sales have a large credit; rent has no line.
std::vector<MultiLedgerAccount> threeAccounts() {
    return {account(20101001, "Cash in hand", 123450, "Debit", 100, "Credit",
                    {line(1, "SV 1", 1000000, std::nullopt, 1123450, "Debit"),
                     line(2, "CPV 1", std::nullopt, 1123450, 0, "Debit"),
                     line(3, "GJV 1", 0, 100, 100, "Credit")}),
            account(50101001, "Sales", 0, "Debit", 12345678, "Credit",
                    {line(1, "SV 1", std::nullopt, 12345678, 12345678, "Credit")}),
            account(75101001, "Rent", 0, "Debit", 0, "Debit")};
}

report::Pages paginate(const std::vector<MultiLedgerAccount>& accounts, const AccLedgerMultiHeading& h) {
    return report::paginate(accLedgerMultiLayout(h), accLedgerMultiRows(accounts),
                            report::ReportContext{h.today});
}

// The texts placed from the items of that name (in that section, when given), in page order.
QStringList named(const report::Pages& pages, const QString& itemName, const QString& section = {}) {
    QStringList out;
    for (const report::Page& p : pages.pages)
        for (const report::PlacedItem& it : p.items)
            if (it.name.compare(itemName, Qt::CaseInsensitive) == 0 &&
                (section.isEmpty() || it.section == section))
                out << it.text;
    return out;
}

// The page on which each text of the item first appears.
QList<int> pagesOf(const report::Pages& pages, const QString& itemName) {
    QList<int> out;
    for (int i = 0; i < pages.count(); ++i)
        for (const report::PlacedItem& it : pages.pages[size_t(i)].items)
            if (it.name.compare(itemName, Qt::CaseInsensitive) == 0)
                out << i;
    return out;
}

} // namespace

class TestAccLedgerMultiReport : public QObject {
    Q_OBJECT
private slots:
    void frameAndCaptions() {
        const report::Pages pages = paginate(threeAccounts(), heading(true));
        QCOMPARE(pages.title, QString("Account Ledgers"));
        QCOMPARE(pages.documentName, QString("AccLedgerMulti"));
        QCOMPARE(pages.count(), 1);
        const report::Page& p = pages.pages[0];
        QCOMPARE(p.findNamed("CoName")->text, QString("Crescent Office Supplies"));
        QCOMPARE(named(pages, "TtlLbl"), QStringList(3, "Totals  Rs."));
        QCOMPARE(named(pages, "Lbl1"), QStringList(3, "Debit Rs."));
        QCOMPARE(named(pages, "Lbl2"), QStringList(3, "Credit Rs."));
        QCOMPARE(named(pages, "Lbl3"), QStringList(3, "Balance Rs."));
        QCOMPARE(named(pages, "Label7"), QStringList(3, "Date"));
        QCOMPARE(named(pages, "Label1"), QStringList(3, "Tran. No."));
        QCOMPARE(named(pages, "Label2"), QStringList(3, "Description"));
        QCOMPARE(p.findNamed("PrintByLbl")->text, QString("Printed By: Alice"));
        QCOMPARE(p.findNamed("PageLbl")->text, QString("Page  1  of  1"));
        QCOMPARE(named(pages, "DateLbl", "Section7"), QStringList{"Date 15/01/2025"});
    }

    // One group per account in the order of the rows, also an account without lines; the brought-forward
    // line and the lines with thousands separators, the footer's sums and closing balance without.
    void groupsWithPeriod() {
        const report::Pages pages = paginate(threeAccounts(), heading(true));
        QCOMPARE(named(pages, "Text9"), QStringList({"20101001", "50101001", "75101001"}));
        QCOMPARE(named(pages, "Text8"), QStringList({"Cash in hand", "Sales", "Rent"}));
        QCOMPARE(named(pages, "DateLbl", "Section2").first(),
                 QString("Ledger For The Period From  September 01, 2024  To  December 31, 2024"));
        QCOMPARE(named(pages, "BBF1"), QStringList(3, "Balance Brought Forward ..."));
        QCOMPARE(named(pages, "BBF2"), QStringList({"1,234.50", "0.00", "0.00"}));
        QCOMPARE(named(pages, "BBF3"), QStringList({"Debit", "Debit", "Debit"}));
        // The sums cover the printed lines only; the closing balance includes what was brought forward.
        QCOMPARE(named(pages, "Function1"), QStringList({"10000.00", "0.00", "0.00"}));
        QCOMPARE(named(pages, "Function2"), QStringList({"11235.50", "123456.78", "0.00"}));
        QCOMPARE(named(pages, "Text11"), QStringList({"1.00", "123456.78", "0.00"}));
        QCOMPARE(named(pages, "Text12"), QStringList({"Credit", "Credit", "Debit"}));

        const report::Page& p = pages.pages[0];
        QVERIFY(p.findText("10,000.00"));
        QVERIFY(p.findText("11,234.50"));
        QVERIFY(p.findText("123,456.78"));
        QVERIFY(p.findText("01-10-24"));
        QVERIFY(p.findText("CPV 1"));
        QVERIFY(p.findText("Line of the 3th"));
    }

    void withoutPeriod() {
        const report::Pages pages = paginate(threeAccounts(), heading(false));
        QCOMPARE(named(pages, "DateLbl", "Section2"),
                 QStringList(3, "Ledger For The Period Ended On  January 15, 2025"));
        QVERIFY(named(pages, "BBF1").isEmpty());
        QVERIFY(named(pages, "BBF2").isEmpty());
        QVERIFY(named(pages, "BBF3").isEmpty());
        QCOMPARE(named(pages, "Text11"), QStringList({"1.00", "123456.78", "0.00"}));
    }

    // With "Start Printing of Every Ledger on New Page" no two accounts share a page; without it they follow
    // one another. A group header is never left alone at the bottom of a page.
    void newPagePerAccount_data() {
        QTest::addColumn<bool>("newPage");
        QTest::addColumn<QList<int>>("groupPages");
        QTest::newRow("together") << false << QList<int>{0, 0, 0};
        QTest::newRow("each on a new page") << true << QList<int>{0, 1, 2};
    }
    void newPagePerAccount() {
        QFETCH(bool, newPage);
        QFETCH(QList<int>, groupPages);
        const report::Pages pages = paginate(threeAccounts(), heading(true, newPage));
        QCOMPARE(pagesOf(pages, "Text9"), groupPages);
        QCOMPARE(pages.count(), groupPages.last() + 1);
        QCOMPARE(named(pages, "PageLbl").last(), QString("Page  %1  of  %1").arg(pages.count()));
    }

    void longLedgerRunsOverPages() {
        std::vector<MultiLedgerLine> lines;
        for (int i = 0; i < 400; ++i)
            lines.push_back(line(1 + i % 28, "SV 1", 100, std::nullopt, 100 * (i + 1), "Debit"));
        const report::Pages pages = paginate({account(20101001, "Cash", 0, "Debit", 40000, "Debit", lines),
                                              account(20101002, "Bank", 5, "Credit", 5, "Credit")},
                                             heading(true));
        QVERIFY(pages.count() > 3);
        QCOMPARE(named(pages, "CoName").size(), pages.count());
        QCOMPARE(named(pages, "Function1"), QStringList({"400.00", "0.00"}));
        QCOMPARE(named(pages, "Text11"), QStringList({"400.00", "0.05"}));
        QVERIFY(pages.pages.back().findText("Bank"));
    }

    // A description longer than its column breaks into lines and the line grows to show them all, as in the
    // account ledger report; the next line starts below it, so nothing is cut off or overprinted.
    void longDescriptionIsPrintedWhole() {
        std::vector<MultiLedgerLine> lines = {line(1, "SV 1", 100, std::nullopt, 100, "Debit"),
                                              line(2, "SV 2", 100, std::nullopt, 200, "Debit")};
        lines[0].desc =
            QStringLiteral("Goods as per invoice - Indus Furniture and Fittings, the whole order of "
                           "the quarter with its freight");
        const report::Pages pages =
            paginate({account(20101001, "Cash", 0, "Debit", 200, "Debit", lines)}, heading(true));
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        const report::PlacedItem* desc = page.findTextContaining(QStringLiteral("Goods as per invoice"));
        QVERIFY(desc);
        const QStringList parts = desc->text.split(u'\n');
        QVERIFY(parts.size() > 1);
        QCOMPARE(parts.join(u' '), lines[0].desc);
        QVERIFY(desc->rect.height() >= parts.size() * 3.0);
        const report::PlacedItem* next = page.findText(QStringLiteral("SV 2"));
        QVERIFY(next);
        QVERIFY(next->rect.top() >= desc->rect.bottom() - 0.01);
    }

    // A long account name breaks into lines inside the page; the heading under it (period, column captions,
    // brought-forward line) and the account's lines move down, so nothing is cut at the paper's edge or
    // overprinted.
    void longAccountNameBreaksInsideThePage_data() {
        QTest::addColumn<bool>("periodOn");
        QTest::newRow("period") << true;
        QTest::newRow("year") << false;
    }
    void longAccountNameBreaksInsideThePage() {
        QFETCH(bool, periodOn);
        const char* name = "Metropolitan Commercial Bank Limited Current Account for Import Letters of Credit and Guarantee";
        const AccLedgerMultiHeading h = heading(periodOn);
        const report::ReportLayout layout = accLedgerMultiLayout(h);
        const report::Pages pages = paginate(
            {account(20101002, name, 0, "Debit", 100, "Debit", {line(1, "SV 1", 100, std::nullopt, 100, "Debit")}),
             account(20101003, "Petty cash", 0, "Debit", 0, "Debit")},
            h);
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages[0];
        const report::PlacedItem* text8 = page.findNamed(QStringLiteral("Text8"));
        QVERIFY(text8);
        QVERIFY(text8->text.contains(u'\n'));
        QCOMPARE(text8->text.split(u'\n').join(u' '), QString::fromLatin1(name));
        const double right = layout.margins.left() + layout.contentWidth();
        QVERIFY(text8->rect.right() <= right + 0.01);
        // Below the name: the rest of its heading, its line, its footer and the next account.
        for (const report::PlacedItem& it : page.items) {
            if (it.section == QStringLiteral("Section6") || it.section == QStringLiteral("Section7") ||
                it.name == QStringLiteral("Text8") || it.name == QStringLiteral("Text9"))
                continue;
            QVERIFY2(it.rect.top() >= text8->rect.bottom() - 0.01, qPrintable(it.name + u' ' + it.text));
        }
        if (periodOn) {
            const report::PlacedItem* bbf = page.findNamed(QStringLiteral("BBF1"));
            QVERIFY(bbf);
            QVERIFY(page.findText(QStringLiteral("SV 1"))->rect.top() >= bbf->rect.bottom() - 0.01);
        }

        // What the PDF shows: the whole name, every word of it inside the right margin.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ledgers.pdf"));
        QVERIFY(report::writePdf(pages, path));
        const PdfText pdf = readPdfText(path);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        const QStringList words = pdf.wordsOf(1);
        const qsizetype first = words.indexOf(QStringLiteral("Metropolitan"));
        QVERIFY2(first >= 0, qPrintable(words.join(u' ')));
        const QStringList nameWords = QString::fromLatin1(name).split(u' ');
        QCOMPARE(words.mid(first, nameWords.size()), nameWords);
        for (qsizetype i = first; i < first + nameWords.size(); ++i)
            QVERIFY2(pdf.words[std::size_t(i)].box.right() <= right * kPointsPerMm + 1, qPrintable(words[i]));
    }

    // An account's heading (code, name, period, column captions, brought-forward line) never stands alone at
    // the foot of a page: it goes over to the next page with its first line, or with its footer when the
    // account has no line.
    void headingStaysWithItsLines_data() {
        QTest::addColumn<bool>("periodOn");
        QTest::newRow("period") << true;
        QTest::newRow("year") << false;
    }
    void headingStaysWithItsLines() {
        QFETCH(bool, periodOn);
        // A first account of 0 to 59 lines brings the second account's heading to every height of the page.
        for (int first = 0; first < 60; ++first) {
            std::vector<MultiLedgerLine> lines;
            for (int i = 0; i < first; ++i)
                lines.push_back(line(1 + i % 28, "SV 1", 100, std::nullopt, 100 * (i + 1), "Debit"));
            for (int second : {0, 3}) {
                std::vector<MultiLedgerLine> secondLines(lines.begin(),
                                                         lines.begin() + std::min(first, second));
                const report::Pages pages =
                    paginate({account(20101001, "Cash", 0, "Debit", 100, "Debit", lines),
                              account(20101002, "Bank", 0, "Debit", 0, "Debit", secondLines)},
                             heading(periodOn));
                for (const report::Page& page : pages.pages) {
                    const report::PlacedItem* code = page.findText(QStringLiteral("20101002"));
                    if (!code)
                        continue;
                    const bool followed =
                        std::any_of(page.items.begin(), page.items.end(), [&](const auto& other) {
                            return (other.section == QStringLiteral("Section1") ||
                                    other.section == QStringLiteral("Section3")) &&
                                   other.rect.top() > code->rect.top();
                        });
                    QVERIFY2(followed, qPrintable(QStringLiteral("%1 lines before").arg(first)));
                }
            }
        }
    }

    // A book whose lines take balances and sums past the largest amount the books hold: three lines of
    // 44,444,444,444,444,444.44 on each side of a voucher, one of them undone by a later voucher. Every figure
    // printed is the true sum, or says that it passes the largest amount: the running balances, the brought-
    // forward balance, each account's sums and its closing balance.
    void figuresPastTheLargestAmount_data() {
        QTest::addColumn<bool>("periodOn");
        QTest::addColumn<QStringList>("broughtForward"); // BBF2 and BBF3 of each account
        QTest::addColumn<QStringList>("balances");       // every line's balance, in page order
        QTest::addColumn<QStringList>("sums");           // each account's debit and credit sums
        QTest::addColumn<QStringList>("closing");        // each account's closing balance and side
        const QString a = "44,444,444,444,444,444.44";
        const QString twice = "88,888,888,888,888,888.88";
        const QString over = "over 92,233,720,368,547,758.07";
        const QString aPlain = "44444444444444444.44";
        const QString twicePlain = "88888888888888888.88";
        const QString overPlain = "over 92233720368547758.07";
        QTest::newRow("the year") << false << QStringList{}
                                  << QStringList{a, twice, over, twice, a, twice, over, twice}
                                  << QStringList{overPlain, aPlain, aPlain, overPlain}
                                  << QStringList{twicePlain, "Debit", twicePlain, "Credit"};
        QTest::newRow("after the voucher past it")
            << true << QStringList{over, "Debit", over, "Credit"} << QStringList{twice, twice}
            << QStringList{"0.00", aPlain, aPlain, "0.00"} << QStringList{twicePlain, "Debit", twicePlain, "Credit"};
    }
    void figuresPastTheLargestAmount() {
        QFETCH(bool, periodOn);
        QFETCH(QStringList, broughtForward);
        QFETCH(QStringList, balances);
        QFETCH(QStringList, sums);
        QFETCH(QStringList, closing);
        TestDb t;
        t.addAccountWithParents(20101001, "Cash", 20);
        t.addAccountWithParents(50101001, "Sales", 40);
        const qint64 a = 4'444'444'444'444'444'444;
        t.addVoucher(31, 1, QDate(2024, 8, 1),
                     {{20101001, a, std::nullopt}, {20101001, a, std::nullopt}, {20101001, a, std::nullopt},
                      {50101001, std::nullopt, a}, {50101001, std::nullopt, a}, {50101001, std::nullopt, a}});
        t.addVoucher(41, 1, QDate(2024, 9, 1), {{20101001, std::nullopt, a}, {50101001, a, std::nullopt}});
        updateRunningBalances(t.db(), t.fyid());
        MultiLedgerRequest r;
        r.fyid = t.fyid();
        r.periodOn = periodOn;
        r.from = periodOn ? QDate(2024, 8, 2) : QDate(2025, 1, 15);
        r.to = periodOn ? QDate(2024, 12, 31) : QDate(2025, 1, 15);
        AccLedgerMultiHeading h = heading(periodOn);
        h.from = r.from;
        h.to = r.to;
        const report::Pages pages = paginate(multiLedgerRows(t.db(), r), h);

        QStringList bf = named(pages, "BBF2");
        const QStringList bfSides = named(pages, "BBF3");
        QStringList shownBalances;
        QStringList shownSums;
        QStringList shownClosing;
        for (qsizetype i = 0; i < bfSides.size(); ++i)
            bf.insert(2 * i + 1, bfSides[i]);
        const double balanceColumn = 15 + ledgerColumns::kBalance.x; // the left margin and the column
        for (const report::Page& page : pages.pages)
            for (const report::PlacedItem& it : page.items) {
                if (it.section == QStringLiteral("Section1") && qAbs(it.rect.x() - balanceColumn) < 0.01)
                    shownBalances << it.text;
                if (it.name == QStringLiteral("Function1") || it.name == QStringLiteral("Function2"))
                    shownSums << it.text;
                if (it.name == QStringLiteral("Text11") || it.name == QStringLiteral("Text12"))
                    shownClosing << it.text;
            }
        QCOMPARE(bf, broughtForward);
        QCOMPARE(shownBalances, balances);
        QCOMPARE(shownSums, sums);
        QCOMPARE(shownClosing, closing);
    }
};

QTEST_MAIN(TestAccLedgerMultiReport)
#include "tst_accledgermultireport.moc"
