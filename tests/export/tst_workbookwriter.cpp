/*
 * Tests the workbook export, from parsing cell names and turning texts into numbers, through
 * writing a sheet and reading it back with readXlsx, to exportToWorkbook's handling of the folder,
 * the opener, the wait picture, the hourglass and the messages. The export tests install folder
 * and opener hooks with setWorkbookFolder and setWorkbookOpener and clear them with empty values
 * before their checks, so that a failing check cannot leave them set for the next test.
 * FakeMessages or WatchingMessages catch every message, and the tests count them and read their
 * title and text.
 */
#include "FakeMessages.h"
#include "XlsxReadBack.h"
#include "data/Database.h"
#include "export/ExcelExport.h"
#include "export/SheetDescription.h"
#include "export/WorkbookWriter.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace exporting;

class TstWorkbookWriter : public QObject {
    Q_OBJECT

private slots:
    void cellNames_data();
    void cellNames();
    void badCellNamesAreRefused();
    void typedTexts_data();
    void typedTexts();
    void writtenWorkbookReadsBack();
    void rowsPastTheOldSixteenBitLimit();
    void tooManyRowsIsAFailure();
    void unwritableFolderIsReportedAndNothingOpens();
    void unopenedWorkbookSaysWhereItIs();
    void waitPictureShowsOnlyDuringTheExport();
    void desktopWithoutASpreadsheetProgram();
    void failuresAreToldAfterTheWait_data();
    void failuresAreToldAfterTheWait();
};

// Rows and columns are zero-based, and letters count from A as 0, so Z is 25 and AA is 26. "D11"
// gives row 10 and column 3, lower case is accepted, and the last row name "A1048576" gives row
// 1048575.
void TstWorkbookWriter::cellNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("A1") << "A1" << 0 << 0;
    QTest::newRow("D11") << "D11" << 10 << 3;
    QTest::newRow("Z2") << "Z2" << 1 << 25;
    QTest::newRow("AA1") << "AA1" << 0 << 26;
    QTest::newRow("lower case") << "h5" << 4 << 7;
    QTest::newRow("last row") << "A1048576" << 1048575 << 0;
}

void TstWorkbookWriter::cellNames() {
    QFETCH(QString, name);
    // cellPosition returns the pair as (row, column).
    const std::pair<int, int> position = cellPosition(name);
    QTEST(position.first, "row");
    QTEST(position.second, "column");
}

void TstWorkbookWriter::badCellNamesAreRefused() {
    // Each of these names throws std::invalid_argument: the empty name, letters or digits alone,
    // row zero, digits before letters, a minus sign and the dollar signs of an absolute reference.
    for (const char* bad : {"", "A", "1", "A0", "1A", "A-1", "$A$1"})
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cellPosition(QString::fromLatin1(bad)));
}

// typedValue gives a double for text that reads as an amount and keeps any other text. Parentheses
// mean negative, spaces around the number are allowed, and commas must group the digits in threes.
// A side word, one parenthesis alone or a sign inside the parentheses keeps the text.
void TstWorkbookWriter::typedTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("amount") << "1234.50" << QVariant(1234.5);
    QTest::newRow("zero") << "0.00" << QVariant(0.0);
    QTest::newRow("negative") << "-12.50" << QVariant(-12.5);
    QTest::newRow("parentheses") << "(12.50)" << QVariant(-12.5);
    QTest::newRow("parentheses with space") << " (1,234.50)" << QVariant(-1234.5);
    QTest::newRow("grouped") << "1,234,567.89" << QVariant(1234567.89);
    QTest::newRow("whole") << "42" << QVariant(42.0);
    QTest::newRow("side word") << "12.50 Debit" << QVariant(QStringLiteral("12.50 Debit"));
    QTest::newRow("side word only") << " Credit " << QVariant(QStringLiteral(" Credit "));
    QTest::newRow("bad grouping") << "12,34.00" << QVariant(QStringLiteral("12,34.00"));
    QTest::newRow("one parenthesis") << "(12.50" << QVariant(QStringLiteral("(12.50"));
    QTest::newRow("signed parentheses") << "(-12.50)" << QVariant(QStringLiteral("(-12.50)"));
    QTest::newRow("empty") << "" << QVariant(QString());
}

void TstWorkbookWriter::typedTexts() {
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    const QVariant typed = typedValue(text);
    // The types must agree before the values are compared, so "12.50 Debit" fails the test if it
    // comes back as a double.
    QCOMPARE(typed.typeId() == QMetaType::Double, value.typeId() == QMetaType::Double);
    if (value.typeId() == QMetaType::Double)
        QCOMPARE(typed.toDouble(), value.toDouble());
    else
        QCOMPARE(typed.toString(), value.toString());
}

void TstWorkbookWriter::writtenWorkbookReadsBack() {
    QTemporaryDir dir;
    SheetDescription sheet;
    sheet.setWidth(u"A:A", 10);
    sheet.setWidth(u"B:B", 40);
    sheet.setWidth(u"D:G", 12);
    sheet.setCell(u"A1", QStringLiteral("Accounts Opening Balance"), kTitle);
    sheet.setCell(u"A4", QStringLiteral("Acc Code"), kBold);
    sheet.setCell(u"A5", QStringLiteral("10101001"));
    // The quote, double quote, ampersand and angle brackets must read back unchanged through the
    // workbook's XML.
    sheet.setCell(u"B5", QStringLiteral("Cash's \"float\" & <petty>"));
    // setMoney and setDate take a zero-based row and column, so (4, 2) is C5, and 123456 cents
    // reads back as 1234.56.
    sheet.setMoney(4, 2, data::Money::fromCents(123456));
    // A missing amount at D5 writes no cell at all, which the check !read.has("D5") confirms.
    sheet.setMoney(4, 3, std::nullopt);
    sheet.setCell(u"E5", QString());
    sheet.setDate(5, 0, QDate(2024, 7, 10));
    sheet.setDate(5, 1, QDate());
    // setTyped runs the text through the same typing as typedValue: C7 becomes a number, and D7
    // stays text because of its side word.
    sheet.setTyped(u"C7", QStringLiteral("1,234.56"), kBold);
    sheet.setTyped(u"D7", QStringLiteral("99.10 Credit"), kBold);
    const QString path = dir.filePath("book.xlsx");
    QCOMPARE(writeWorkbook(sheet, path), QString());

    const ReadSheet read = readXlsx(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    // Widths as set (the reader reports a range as each of its columns).
    QCOMPARE(read.widths.value("A"), 10.0);
    QCOMPARE(read.widths.value("B"), 40.0);
    for (const char* c : {"D", "E", "F", "G"})
        QCOMPARE(read.widths.value(c), 12.0);
    QVERIFY(!read.widths.contains("C"));
    // Title: bold and blue; headings and totals bold in the default colour; data plain.
    QCOMPARE(read.text("A1"), QStringLiteral("Accounts Opening Balance"));
    QVERIFY(read.cells["A1"].bold);
    QCOMPARE(read.cells["A1"].colour, QStringLiteral("FF0000FF"));
    QVERIFY(read.cells["A4"].bold);
    QVERIFY(read.cells["A4"].colour != QStringLiteral("FF0000FF"));
    QVERIFY(!read.cells["A5"].bold);
    // A code stays the text it is; an amount is a number; Null and empty values leave the cell empty.
    QVERIFY(!read.cells["A5"].number);
    QCOMPARE(read.text("A5"), QStringLiteral("10101001"));
    QCOMPARE(read.text("B5"), QStringLiteral("Cash's \"float\" & <petty>"));
    QVERIFY(read.cells["C5"].number);
    QCOMPARE(read.value("C5").toDouble(), 1234.56);
    QVERIFY(!read.has("D5"));
    QVERIFY(!read.has("E5"));
    // A date stays a date; an invalid one leaves its cell empty.
    QVERIFY(read.cells["A6"].date);
    QCOMPARE(read.value("A6").toDate(), QDate(2024, 7, 10));
    QVERIFY(!read.has("B6"));
    QVERIFY(read.cells["C7"].number);
    QCOMPARE(read.value("C7").toDouble(), 1234.56);
    QCOMPARE(read.text("D7"), QStringLiteral("99.10 Credit"));
    // maxRow is one-based, and the last cells written are C7 and D7.
    QCOMPARE(read.maxRow, 7);
}

void TstWorkbookWriter::rowsPastTheOldSixteenBitLimit() {
    QTemporaryDir dir;
    SheetDescription sheet;
    const int rows = 40000;
    for (int r = 0; r < rows; ++r)
        sheet.setCell(r, 0, r + 1);
    const QString path = dir.filePath("long.xlsx");
    QCOMPARE(writeWorkbook(sheet, path), QString());
    const ReadSheet read = readXlsx(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.maxRow, rows);
    QCOMPARE(read.value("A32768").toDouble(), 32768.0);
    QCOMPARE(read.value("A40000").toDouble(), 40000.0);
}

void TstWorkbookWriter::tooManyRowsIsAFailure() {
    QTemporaryDir dir;
    SheetDescription sheet;
    // A row index equal to kMaxSheetRows is past the sheet's limit. writeWorkbook reports failure
    // as non-empty text and success as an empty string.
    sheet.setCell(kMaxSheetRows, 0, 1);
    QVERIFY(!writeWorkbook(sheet, dir.filePath("x.xlsx")).isEmpty());
}

void TstWorkbookWriter::unwritableFolderIsReportedAndNothingOpens() {
    FakeMessages messages;
    QStringList opened;
    setWorkbookOpener([&](const QString& p) {
        opened << p;
        return true;
    });
    QTemporaryDir dir;
    const QString blocked = dir.filePath("blocked");
    QFile file(blocked); // a file where the folder should be: nothing can be written under it
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder would have to be created under a plain file, so writing fails.
    setWorkbookFolder(blocked + "/inside");
    QWidget window;
    // A null wait picture is passed, so the export runs without one. The returned path is empty
    // when the export fails.
    const QString path = exportToWorkbook(&window, nullptr, [](SheetDescription& s) { s.setCell(u"A1", 1); });
    setWorkbookFolder({});
    setWorkbookOpener({});
    // On failure the opener is never called, and exactly one message with the export title
    // explains the failure.
    QVERIFY(path.isEmpty());
    QVERIFY(opened.isEmpty());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastTitle(), QString::fromLatin1(kExportTitle));
    QVERIFY(messages.lastText().contains("could not be written"));
}

void TstWorkbookWriter::unopenedWorkbookSaysWhereItIs() {
    FakeMessages messages;
    QTemporaryDir dir;
    setWorkbookFolder(dir.path());
    // An opener that returns false stands for a failed launch: the workbook stays written, and the
    // one message names its path.
    setWorkbookOpener([](const QString&) { return false; });
    QWidget window;
    const QString path =
        exportToWorkbook(&window, nullptr, [](SheetDescription& s) { s.setCell(u"A1", "x"); });
    setWorkbookFolder({});
    setWorkbookOpener({});
    QVERIFY(QFile::exists(path));
    QVERIFY(path.startsWith(dir.path()));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.lastText().contains(path));
    QCOMPARE(readXlsx(path).text("A1"), QStringLiteral("x"));
}

void TstWorkbookWriter::waitPictureShowsOnlyDuringTheExport() {
    FakeMessages messages;
    QTemporaryDir dir;
    setWorkbookFolder(dir.path());
    bool shownWhileWriting = false;
    bool cursorWhileWriting = false;
    setWorkbookOpener([](const QString&) { return true; });
    QWidget window;
    window.show();
    // The window is the picture's parent and deletes it. The picture starts hidden.
    auto* wait = new WaitPicture(&window);
    QVERIFY(!wait->isVisible());
    // The description runs while the export is under way, so it records whether the picture and
    // the hourglass were on at that moment.
    const QString path = exportToWorkbook(&window, wait, [&](SheetDescription& s) {
        shownWhileWriting = wait->isVisible();
        cursorWhileWriting = QGuiApplication::overrideCursor() != nullptr;
        s.setCell(u"A1", 1);
    });
    setWorkbookFolder({});
    setWorkbookOpener({});
    QVERIFY(!path.isEmpty());
    QVERIFY(shownWhileWriting);
    QVERIFY(cursorWhileWriting);
    QVERIFY(!wait->isVisible());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(messages.count(), 0);
    // A failing description ends the export the same way: picture hidden, pointer back, nothing opened.
    QVERIFY(exportToWorkbook(&window, wait, [](SheetDescription&) {
                throw std::runtime_error("no rows");
            }).isEmpty());
    QVERIFY(!wait->isVisible());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(messages.count(), 1);
}

// On a desktop that keeps a default program per file type and has none for workbooks, nothing is launched
// and the user learns where the workbook was saved.
void TstWorkbookWriter::desktopWithoutASpreadsheetProgram() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    FakeMessages messages;
    QTemporaryDir dir;
    setWorkbookFolder(dir.filePath("books"));
    setWorkbookOpener({}); // the desktop's own way
    // A desktop whose type registry knows no program for workbooks; it notes what it was asked.
    QDir(dir.path()).mkdir("bin");
    const QString asked = dir.filePath("asked");
    QFile script(dir.filePath("bin/xdg-mime"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its arguments to the file "asked", so the test can see what the export
    // queried.
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(asked).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Putting bin first makes this script the xdg-mime found. PATH is restored right after the
    // export.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + path);
    QWidget window;
    const QString written =
        exportToWorkbook(&window, nullptr, [](SheetDescription& s) { s.setCell(u"A1", 1); });
    qputenv("PATH", path);
    setWorkbookFolder({});
    QFile question(asked);
    QVERIFY(question.open(QIODevice::ReadOnly));
    // The export must ask for the default program of kWorkbookType. The script answers nothing,
    // and the workbook still exists and is named in the message.
    QCOMPARE(question.readAll().trimmed(), QByteArray("query default ") + kWorkbookType);
    QVERIFY(QFile::exists(written));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastTitle(), QString::fromLatin1(kExportTitle));
    QVERIFY(messages.lastText().contains(written));
#else
    QSKIP("no type registry to ask on this desktop");
#endif
}

namespace {

// Records, for every message, whether the hourglass or the wait picture were still on when it showed.
class WatchingMessages final : public ui::MessageService {
public:
    // The service registers itself for its lifetime and unregisters in its destructor. In
    // failuresAreToldAfterTheWait it is declared after the window, so it is destroyed before the
    // window deletes the picture it watches.
    explicit WatchingMessages(const QWidget* wait) : wait_(wait) { ui::setMessageService(this); }
    ~WatchingMessages() override { ui::setMessageService(nullptr); }
    void inform(QWidget*, const QString& title, const QString&, ui::Icon) override { note(title); }
    ui::Answer ask(QWidget*, const QString& title, const QString&, bool, ui::Icon) override {
        note(title);
        // Every question is answered No.
        return ui::Answer::No;
    }
    QStringList titles;
    bool busyAtAMessage = false;

private:
    void note(const QString& title) {
        titles << title;
        // Once any message comes while the hourglass or the picture is on, the flag stays set.
        busyAtAMessage = busyAtAMessage || QGuiApplication::overrideCursor() || wait_->isVisible();
    }
    const QWidget* wait_;
};

} // namespace

// Failure 0 makes the description throw a DbError, failure 1 blocks the folder, and failure 2
// leaves only the failing opener. Each case expects exactly one message with its title.
void TstWorkbookWriter::failuresAreToldAfterTheWait_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("title");
    QTest::newRow("database error") << 0 << QString::fromLatin1(ui::kDbErrorTitle);
    QTest::newRow("not written") << 1 << QString::fromLatin1(kExportTitle);
    QTest::newRow("not opened") << 2 << QString::fromLatin1(kExportTitle);
}

void TstWorkbookWriter::failuresAreToldAfterTheWait() {
    QFETCH(int, failure);
    QFETCH(QString, title);
    QTemporaryDir dir;
    QFile blocker(dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Failure 1 writes under a path whose parent is a plain file. The other cases use the
    // temporary folder, which can be written.
    setWorkbookFolder(failure == 1 ? dir.filePath("blocked/inside") : dir.path());
    // The opener always fails, so a run that gets through writing ends in the not-opened message.
    setWorkbookOpener([](const QString&) { return false; });
    QWidget window;
    window.show();
    auto* wait = new WaitPicture(&window);
    WatchingMessages messages(wait);
    exportToWorkbook(&window, wait, [&](SheetDescription& s) {
        if (failure == 0)
            throw data::DbError(10, QStringLiteral("disk I/O error"));
        s.setCell(u"A1", 1);
    });
    setWorkbookFolder({});
    setWorkbookOpener({});
    // Exactly one message is shown, and none of them came while the hourglass or the picture was
    // on, so failures are told only after the wait ends.
    QCOMPARE(messages.titles, (QStringList{title}));
    QVERIFY(!messages.busyAtAMessage);
}

QTEST_MAIN(TstWorkbookWriter)
#include "tst_workbookwriter.moc"
