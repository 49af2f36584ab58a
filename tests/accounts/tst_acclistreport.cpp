/*
 * Tests the chart-of-accounts print. printAccList is run for the whole chart, for one main type or
 * for one sub type, and each test reads what reached PreviewRecorder (the count, the last layout
 * and the last pages) and what reached FakeMessages. Two helpers read the placed pages back:
 * printedCodes lists codes by the field that holds them, tagged M, S or A, and nameBeside returns
 * the text placed right after a code in its section. The cases cover the three selections, the
 * chart window's buttons, the page frame, page breaks over a long chart, re-reading the chart on
 * each print, an empty chart, selections missing their row, long-name wrapping and a written PDF.
 */
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "accounts/AccListReport.h"
#include "accounts/ModifyAccounts.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace accounts;

namespace {

const QString kMain = QStringLiteral("Section6");
const QString kSub = QStringLiteral("Section8");
// The section that account rows are placed in; every page except the last must end on a row of
// this section.
const QString kDetail = QStringLiteral("Section1");

// A small chart with the empty groups the report must still show:
//   101 Land and Buildings: 10101 Freehold (two accounts), 10102 Leasehold (no accounts)
//   102 Vehicles (no sub types)
//   201 Cash: 20101 Cash in Hand (one account)
void smallChart(TestDb& t) {
    t.addMainType(101, QStringLiteral("Land and Buildings"), 10);
    t.addSubType(10101, QStringLiteral("Freehold"), 101);
    t.addAccount(10101001, QStringLiteral("Head Office"));
    t.addAccount(10101002, QStringLiteral("Depot"));
    t.addSubType(10102, QStringLiteral("Leasehold"), 101);
    t.addMainType(102, QStringLiteral("Vehicles"), 10);
    t.addMainType(201, QStringLiteral("Cash"), 20);
    t.addSubType(20101, QStringLiteral("Cash in Hand"), 201);
    t.addAccount(20101001, QStringLiteral("Petty Cash"));
}

// The codes the report prints, level by level, in print order: "M:101", "S:10101", "A:10101001".
QStringList printedCodes(const report::Pages& pages) {
    QStringList out;
    for (const report::Page& p : pages.pages) {
        for (const report::PlacedItem& it : p.items) {
            // Only text items count, and the field name decides the level, so the names and the
            // frame texts are left out.
            if (it.kind != report::PlacedItem::Kind::Text)
                continue;
            if (it.name == u"typeid")
                out << QStringLiteral("M:") + it.text;
            else if (it.name == u"level2id")
                out << QStringLiteral("S:") + it.text;
            else if (it.name == u"acccode")
                out << QStringLiteral("A:") + it.text;
        }
    }
    return out;
}

// The text printed beside a code (the name field of the same section, placed right after it).
QString nameBeside(const report::Pages& pages, const QString& code) {
    for (const report::Page& p : pages.pages) {
        // Stopping at i + 1 < size keeps items[i + 1] in range. An empty page skips the loop,
        // since 1 < 0 fails.
        for (std::size_t i = 0; i + 1 < p.items.size(); ++i) {
            // The next item must belong to the same section, so a code at the end of a section
            // does not pick up the first field of the following row.
            if (p.items[i].kind == report::PlacedItem::Kind::Text && p.items[i].text == code &&
                p.items[i + 1].section == p.items[i].section)
                return p.items[i + 1].text;
        }
    }
    // Returns an empty text when the code is not printed or nothing follows it in its section.
    return {};
}

// Today's date in the dd/MM/yyyy form that the page frame prints after "Date ".
QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

class TestAccListReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three "Chart" buttons: the whole chart, one main type, one sub type under its main type.
    void selections_data() {
        // The scope is stored as its int value and cast back in selections. A typeId or level2Id
        // of 0 means that part of the selection is left empty.
        QTest::addColumn<int>("scope");
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("level2Id");
        QTest::addColumn<QStringList>("codes");
        const int whole = static_cast<int>(ChartSelection::Scope::WholeChart);
        const int main = static_cast<int>(ChartSelection::Scope::MainType);
        const int sub = static_cast<int>(ChartSelection::Scope::SubType);
        QTest::newRow("whole chart") << whole << 0 << 0
                                     << QStringList{"M:101", "S:10101", "A:10101001", "A:10101002", "S:10102",
                                                    "M:102", "M:201", "S:20101", "A:20101001"};
        QTest::newRow("main type with sub types") << main << 101 << 0
                                                  << QStringList{"M:101", "S:10101", "A:10101001", "A:10101002", "S:10102"};
        // Main type 102 has no sub types, so only its own row prints.
        QTest::newRow("main type without sub types") << main << 102 << 0 << QStringList{"M:102"};
        QTest::newRow("sub type with accounts") << sub << 101 << 10101
                                                << QStringList{"M:101", "S:10101", "A:10101001", "A:10101002"};
        QTest::newRow("sub type without accounts") << sub << 101 << 10102 << QStringList{"M:101", "S:10102"};
        // A main type missing from the chart still yields one preview and no message, with no
        // codes in it; selections checks both counts.
        QTest::newRow("main type no longer there") << main << 999 << 0 << QStringList{};
    }
    void selections() {
        QFETCH(int, scope);
        QFETCH(int, typeId);
        QFETCH(int, level2Id);
        QFETCH(QStringList, codes);
        TestDb t;
        smallChart(t);
        const LoginState state = t.login();
        FakeMessages messages;
        PreviewRecorder previews;
        // Both ids start empty and are set only when nonzero, matching the 0 entries in the data
        // rows.
        ChartSelection selection{static_cast<ChartSelection::Scope>(scope), std::nullopt, std::nullopt};
        if (typeId)
            selection.typeId = typeId;
        if (level2Id)
            selection.level2Id = level2Id;
        printAccList(nullptr, state, selection);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(previews.count(), 1);
        QCOMPARE(previews.lastLayout().name, QStringLiteral("AccList"));
        QCOMPARE(previews.lastLayout().previewTitle, QStringLiteral("Chart of Accounts"));
        const report::Pages pages = previews.lastPages();
        QCOMPARE(printedCodes(pages), codes);
        // Every main type prints on its shaded band, with or without anything under it.
        int bands = 0;
        // Band items named Shape1 on the first page are counted. This small chart fits on one
        // page, so the count must equal the number of M: codes: 3 for the whole chart, 0 for main
        // type 999.
        for (const report::PlacedItem& it : pages.pages[0].items)
            bands += it.kind == report::PlacedItem::Kind::Band && it.name == u"Shape1";
        QCOMPARE(bands, static_cast<int>(codes.filter(QStringLiteral("M:")).size()));
    }

    // The three "Chart" buttons of the chart window print the whole chart, the main type shown and the
    // sub type shown.
    void chartWindowButtons() {
        TestDb t;
        smallChart(t);
        LoginState state = t.login();
        RecordingHost host;
        FakeMessages messages;
        PreviewRecorder previews;
        ModifyAccounts window(state, &host);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto click = [&](const char* name) {
            // Each click returns the codes of the newest preview. A click that made no preview
            // would return the previous click's codes, which the final count of 3 rules out.
            QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
            return printedCodes(previews.lastPages());
        };
        QCOMPARE(click("PrintBttn0"), (QStringList{"M:101", "S:10101", "A:10101001", "A:10101002", "S:10102", "M:102",
                                                  "M:201", "S:20101", "A:20101001"}));
        // Row 1 of L2List is Leasehold, 10102, as the next line checks; the main type shown is
        // 101.
        window.findChild<QListWidget*>(QStringLiteral("L2List"))->setCurrentRow(1);
        QCOMPARE(window.currentLevel2Id(), std::optional<int>(10102));
        QCOMPARE(click("PrintBttn1"), (QStringList{"M:101", "S:10101", "A:10101001", "A:10101002", "S:10102"}));
        // Leasehold has no accounts, so its print carries only its main type and itself.
        QCOMPARE(click("PrintBttn2"), (QStringList{"M:101", "S:10102"}));
        QCOMPARE(previews.count(), 3);
        QCOMPARE(previews.lastLayout().previewTitle, QStringLiteral("Chart of Accounts"));
        QCOMPARE(messages.count(), 0);
        // While the window waits for the preview, nothing else can happen in it; afterwards it is as before.
        QCOMPARE(window.currentTypeId(), std::optional<int>(101));
        QCOMPARE(window.currentLevel2Id(), std::optional<int>(10102));
    }

    void namesBesideCodesAndTheFrame() {
        TestDb t;
        smallChart(t);
        const LoginState state = t.login();
        PreviewRecorder previews;
        printAccList(nullptr, state, ChartSelection::wholeChart());
        const report::Pages pages = previews.lastPages();
        QCOMPARE(nameBeside(pages, QStringLiteral("101")), QStringLiteral("Land and Buildings"));
        QCOMPARE(nameBeside(pages, QStringLiteral("10102")), QStringLiteral("Leasehold"));
        QCOMPARE(nameBeside(pages, QStringLiteral("20101001")), QStringLiteral("Petty Cash"));
        const report::Page& page = pages.pages[0];
        // BizName must not be empty, or the CoName comparison could pass on two empty texts.
        QVERIFY(!state.BizName.isEmpty());
        QCOMPARE(page.findNamed(QStringLiteral("CoName"))->text, state.BizName);
        QCOMPARE(page.findNamed(QStringLiteral("RptLbl"))->text, QStringLiteral("Chart of Accounts"));
        QCOMPARE(pages.count(), 1);
        // The frame puts two blanks on each side of each page number.
        QVERIFY(page.findText(QStringLiteral("Page  1  of  1")));
        QVERIFY(page.findText(QStringLiteral("Date ") + today()));
        QVERIFY(page.findText(QStringLiteral("Printed By: ") + state.UName));
    }

    // A chart of many pages: every account prints once, in code order, and every page carries the
    // footer of the frame under its last row.
    void longChartBreaksPagesWithoutLosingARow() {
        TestDb t;
        QStringList expected;
        {
            data::Transaction tx(t.db());
            for (int m = 1; m <= 3; ++m) {
                const int typeId = 100 + m;
                t.addMainType(typeId, QStringLiteral("Main type %1").arg(typeId), 10);
                expected << QStringLiteral("M:%1").arg(typeId);
                for (int s = 1; s <= 5; ++s) {
                    const int level2Id = typeId * 100 + s;
                    t.addSubType(level2Id, QStringLiteral("Sub type %1").arg(level2Id), typeId);
                    expected << QStringLiteral("S:%1").arg(level2Id);
                    for (int a = 1; a <= 60; ++a) {
                        // An account code is its sub type code times 1000 plus a; for example,
                        // 10101 * 1000 + 1 gives 10101001.
                        const qint64 code = qint64(level2Id) * 1000 + a;
                        t.addAccount(code, QStringLiteral("Account %1").arg(code));
                        expected << QStringLiteral("A:%1").arg(code);
                    }
                }
            }
            tx.commit();
        }
        // A named operator lets the footer's "Printed By" text be checked as Clerk.
        const LoginState state = t.login(t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw")));
        PreviewRecorder previews;
        printAccList(nullptr, state, ChartSelection::wholeChart());
        const report::ReportLayout& layout = previews.lastLayout();
        const report::Pages pages = previews.lastPages();
        // 918 rows must spread over at least 15 pages; on failure, the message shows the count
        // actually found.
        QVERIFY2(pages.count() >= 15, qPrintable(QString::number(pages.count())));
        QCOMPARE(printedCodes(pages), expected);

        // The top of the footer band is the paper height minus the bottom margin minus the footer
        // height. Every item outside the footer must end above it, allowing 0.01 for
        // floating-point rounding.
        const double footerTop = layout.paperSize().height() - layout.margins.bottom() - layout.pageFooter.height;
        for (int k = 0; k < pages.count(); ++k) {
            const report::Page& page = pages.pages[static_cast<std::size_t>(k)];
            QVERIFY(page.findText(QStringLiteral("Page  %1  of  %2").arg(k + 1).arg(pages.count())));
            QVERIFY(page.findText(QStringLiteral("Date ") + today()));
            QVERIFY(page.findText(QStringLiteral("Printed By: Clerk")));
            for (const report::PlacedItem& it : page.items) {
                if (it.section != layout.pageFooter.name)
                    QVERIFY2(it.rect.bottom() <= footerTop + 0.01, qPrintable(it.text));
            }
            // A page never ends with a main or sub type whose first line went to the next page.
            const report::PlacedItem* last = nullptr;
            // Finds the last text item outside the footer. On every page but the final one, it
            // must be an account row; a main or sub type there would be a heading whose first line
            // went to the next page.
            for (const report::PlacedItem& it : page.items) {
                if (it.kind == report::PlacedItem::Kind::Text && it.section != layout.pageFooter.name)
                    last = &it;
            }
            if (k + 1 < pages.count())
                QCOMPARE(last->section, kDetail);
        }
    }

    // Each print reads the chart as it is then; a second print works like the first.
    void printingTwiceReadsTheChartAgain() {
        TestDb t;
        smallChart(t);
        const LoginState state = t.login();
        PreviewRecorder previews;
        printAccList(nullptr, state, ChartSelection::subType(101, 10102));
        QCOMPARE(printedCodes(previews.lastPages()), (QStringList{"M:101", "S:10102"}));
        // The account is added after the first print while the same login state is kept, so only a
        // fresh read of the database can bring it into the second print.
        t.addAccount(10102001, QStringLiteral("Shop Lease"));
        printAccList(nullptr, state, ChartSelection::subType(101, 10102));
        QCOMPARE(previews.count(), 2);
        QCOMPARE(printedCodes(previews.lastPages()), (QStringList{"M:101", "S:10102", "A:10102001"}));
    }

    void emptyChartPrintsTheFrame() {
        TestDb t;
        const LoginState state = t.login();
        PreviewRecorder previews;
        printAccList(nullptr, state, ChartSelection::wholeChart());
        const report::Pages pages = previews.lastPages();
        QCOMPARE(pages.count(), 1);
        // With no rows, only the frame prints: one page, with the title and "Page  1  of  1".
        QVERIFY(printedCodes(pages).isEmpty());
        QVERIFY(pages.pages[0].findText(QStringLiteral("Chart of Accounts")));
        QVERIFY(pages.pages[0].findText(QStringLiteral("Page  1  of  1")));
    }

    void aSelectionWithoutItsRowIsAnswered_data() {
        QTest::addColumn<bool>("subType");
        QTest::addColumn<bool>("hasMain");
        QTest::addColumn<QString>("message");
        QTest::newRow("main type print, no main type") << false << false << "There is no main account type to print.";
        QTest::newRow("sub type print, no main type") << true << false << "There is no main account type to print.";
        QTest::newRow("sub type print, no sub type") << true << true << "There is no sub account type to print.";
    }
    void aSelectionWithoutItsRowIsAnswered() {
        QFETCH(bool, subType);
        QFETCH(bool, hasMain);
        QFETCH(QString, message);
        TestDb t;
        smallChart(t);
        const LoginState state = t.login();
        FakeMessages messages;
        PreviewRecorder previews;
        // For the sub type print, the sub type is always left empty, so the message names
        // whichever is missing first: the main type before the sub type.
        const std::optional<int> main = hasMain ? std::optional(101) : std::nullopt;
        printAccList(nullptr, state, subType ? ChartSelection::subType(main, std::nullopt) : ChartSelection::mainType(main));
        // No preview is made; a single information box titled "Cannot Print" is shown in its
        // place.
        QCOMPARE(previews.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Cannot Print"));
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.last().icon, ui::Icon::Information);
    }

    // Names of up to 255 characters break into lines rather than run off the page.
    void longNamesWrapWithinThePage() {
        TestDb t;
        // The long names are a 255-character main name with no blanks, a 204-character sub name,
        // and 51 five-letter words joined by blanks, which is 254 characters once the trailing
        // blank is trimmed.
        t.addMainType(101, QString(255, u'M'), 10);
        t.addSubType(10101, QStringLiteral("Sub ") + QString(200, u's'), 101);
        t.addAccount(10101001, (QStringLiteral("word ").repeated(51)).trimmed());
        const LoginState state = t.login();
        PreviewRecorder previews;
        printAccList(nullptr, state, ChartSelection::wholeChart());
        const report::ReportLayout& layout = previews.lastLayout();
        const report::Pages pages = previews.lastPages();
        // The right edge of the printable area is the paper width minus the right margin; every
        // item must end within it.
        const double right = layout.paperSize().width() - layout.margins.right();
        int wrapped = 0;
        for (const report::PlacedItem& it : pages.pages[0].items) {
            QVERIFY(it.rect.right() <= right + 0.01);
            wrapped += it.text.contains(u'\n');
        }
        // Three items hold a line break; with one main type, one sub type and one account on this
        // chart, that is one per long name.
        QCOMPARE(wrapped, 3);
    }

    void writesAValidPdf() {
        TestDb t;
        {
            data::Transaction tx(t.db());
            for (int m = 1; m <= 2; ++m) {
                t.addMainType(100 + m, QStringLiteral("Main type %1").arg(m), 10);
                for (int s = 1; s <= 3; ++s) {
                    t.addSubType((100 + m) * 100 + s, QStringLiteral("Sub type %1").arg(s), 100 + m);
                    for (int a = 1; a <= 40; ++a)
                        t.addAccount(qint64((100 + m) * 100 + s) * 1000 + a, QStringLiteral("Account %1").arg(a));
                }
            }
            tx.commit();
        }
        const LoginState state = t.login();
        // Builds the pages without the print call: the whole chart is read through ChartStore into
        // a tree, turned into rows, and paginated against the layout made for the business and
        // user names.
        const report::Pages pages = report::paginate(accListLayout(state.BizName, state.UName),
                                                     accListRows(accListTree(ChartStore(t.db()), ChartSelection::wholeChart())));
        // Two main types, six sub types and 240 accounts make 248 rows, expected to fill at least
        // four pages.
        QVERIFY(pages.count() >= 4);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        QVERIFY(report::writePdf(pages, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        // A PDF starts with %PDF- and, once trailing whitespace is trimmed, ends with %%EOF; the
        // page count read back from the file must match the paginator's.
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdfPageCount(pdf), pages.count());
    }
};

QTEST_MAIN(TestAccListReport)
#include "tst_acclistreport.moc"
