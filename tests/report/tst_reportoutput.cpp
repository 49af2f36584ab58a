#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <QToolBar>

#include <utility>

#include "PdfText.h"
#include "PreviewRecorder.h"
#include "ReportFixtures.h"
#include "TestHelpers.h"
#include "report/Paginator.h"
#include "report/ReportFrame.h"
#include "report/PreviewDialog.h"
#include "report/ReportPages.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

using namespace report;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The action of the preview's toolbar with that text (the first, or nullptr), and pressing it.
QAction* toolbarAction(const QWidget& dialog, const QString& text) {
    for (QAction* a : dialog.findChild<QToolBar*>()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

void press(const QWidget& dialog, const QString& text) {
    if (QAction* a = toolbarAction(dialog, text))
        a->trigger();
}

constexpr double kTolerance = 0.01; // mm

} // namespace

class TestReportOutput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAValidPdfWithEveryPage_data() {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("one page") << 2 << false;
        QTest::newRow("several pages") << 60 << false;
        QTest::newRow("landscape") << 30 << true;
    }
    void writesAValidPdfWithEveryPage() {
        QFETCH(int, accounts);
        QFETCH(bool, landscape);
        ReportLayout l = fixtures::chartLayout();
        if (landscape)
            l.orientation = QPageLayout::Landscape;
        const Pages pages = paginate(l, fixtures::chartRows(2, 2, accounts), fixtures::context());
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        QVERIFY(writePdf(pages, path));
        const QByteArray pdf = readAll(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdfPageCount(pdf), pages.count());
        // The paper in points: A4 is 595 x 842.
        static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
        const auto m = box.match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        const int w = qRound(m.captured(1).toDouble()), h = qRound(m.captured(2).toDouble());
        QCOMPARE(QSize(w, h), landscape ? QSize(842, 595) : QSize(595, 842));
    }

    // The longest business name the business details take is printed whole at the head of the report: broken
    // into lines within the page (one without a blank too), the title and everything else under it.
    void longBusinessNamePrintsWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("words") << QStringLiteral(
            "% _Trading\\ Co. Çé Metropolitan Commercial Importers, Exporters & General Order Suppliers of Karachi");
        QTest::newRow("no blank") << QStringLiteral(
            "%_Trading\\Co.ÇéMetropolitanCommercialImportersExportersGeneralOrderSuppliersKarachiLahoreQuettaPesha");
    }
    void longBusinessNamePrintsWhole() {
        QFETCH(QString, name);
        QCOMPARE(name.size(), 100);
        ReportLayout l = fixtures::chartLayout();
        const double w = l.contentWidth();
        l.reportHeader = frame::reportHeader(w, name, QStringLiteral("Chart of Accounts"), QStringLiteral("As On  July 01, 2025"));
        const Pages pages = paginate(l, fixtures::chartRows(1, 1, 3), fixtures::context());
        QCOMPARE(pages.count(), 1);
        const Page& page = pages.pages[0];
        const PlacedItem* coName = page.findNamed(QStringLiteral("CoName"));
        QVERIFY(coName);
        QVERIFY(coName->text.contains(u'\n'));
        QCOMPARE(unbroken(coName->text), unbroken(name));
        QVERIFY(coName->rect.left() >= l.margins.left() - kTolerance);
        QVERIFY(coName->rect.right() <= l.margins.left() + w + kTolerance);
        for (const PlacedItem& it : page.items)
            if (&it != coName)
                QVERIFY2(it.rect.top() >= coName->rect.bottom() - kTolerance, qPrintable(it.name + u' ' + it.text));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(writePdf(pages, path));
        const PdfText pdf = readPdfText(path);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        // The name's words come first, then the title's.
        const QStringList words = pdf.wordsOf(1);
        const qsizetype title = words.indexOf(QStringLiteral("Chart"));
        QVERIFY2(title > 0, qPrintable(words.join(u' ')));
        QCOMPARE(words.mid(0, title).join(QString()), unbroken(name));
        const double pageLeft = l.margins.left() * kPointsPerMm;
        const double pageRight = (l.margins.left() + w) * kPointsPerMm;
        const QRectF titleBox = pdf.words[std::size_t(title)].box;
        for (qsizetype i = 0; i < title; ++i) {
            const QRectF box = pdf.words[std::size_t(i)].box;
            QVERIFY2(box.left() >= pageLeft - 1 && box.right() <= pageRight + 1, qPrintable(words[i]));
            QVERIFY2(box.bottom() <= titleBox.top() + 1, qPrintable(words[i]));
        }
    }

    // Korean, Chinese and Japanese letters in the business name print in a font that holds them (a fallback of
    // the reports' font family, which has none of them), embedded in the PDF, and read back as written: not as
    // the empty boxes of a font that lacks them.
    void cjkBusinessNamePrintsInAFontThatHoldsItsLetters() {
        const QString name = QStringLiteral("한국어 회사 中文公司 日本語かな");
        ReportLayout l = fixtures::chartLayout();
        l.reportHeader = frame::reportHeader(l.contentWidth(), name, QStringLiteral("Chart of Accounts"));
        const Pages pages = paginate(l, fixtures::chartRows(1, 1, 1), fixtures::context());
        const PlacedItem* coName = pages.pages[0].findNamed(QStringLiteral("CoName"));
        QVERIFY(coName);
        QCOMPARE(coName->text, name);

        // The glyphs the name is drawn with: glyph 0 is the box a font draws for a letter it lacks.
        QTextLayout shaped(name, reportFont(pages.fontFamily, coName->font));
        shaped.beginLayout();
        shaped.createLine();
        shaped.endLayout();
        QStringList families;
        for (const QGlyphRun& run : shaped.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(family + QStringLiteral(" lacks letters of the name")));
            families << family;
        }
        QVERIFY2(families.size() > 1, qPrintable(families.join(u',')));

        // The PDF embeds each of those fonts and reads back the name's words.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(writePdf(pages, path));
        const PdfFonts fonts = readPdfFonts(path);
        QVERIFY2(fonts.problem.isEmpty(), qPrintable(fonts.problem));
        for (const QString& family : families) {
            const bool embedded = std::any_of(fonts.fonts.begin(), fonts.fonts.end(), [&](const PdfFont& f) {
                return f.embedded && f.name.startsWith(unbroken(family));
            });
            QVERIFY2(embedded, qPrintable(family));
        }
        const PdfText pdf = readPdfText(path);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        const QString text = pdf.wordsOf(1).join(QString());
        QVERIFY2(text.startsWith(unbroken(name) + QStringLiteral("Chart")), qPrintable(text));
    }

    // A text prints with its own letters in every type style the layouts use, in every script that prints
    // upright: where the face of a style lacks a script (DejaVu Sans Oblique has no Arabic), its letters are not
    // the empty boxes of that face, and the text stays in its style. The PDF reads the text back.
    void everyScriptPrintsInEveryStyle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        const std::pair<const char*, QString> scripts[] = {
            {"Arabic", QStringLiteral("وصف عربي")},
            {"Hebrew", QStringLiteral("תיאור בעברית")},
            {"Chinese", QStringLiteral("中文说明")},
            {"Japanese", QStringLiteral("日本語の説明")},
            {"Korean", QStringLiteral("한국어 설명")},
            {"Cyrillic", QStringLiteral("Описание строки")},
            {"Greek", QStringLiteral("Περιγραφή γραμμής")},
            {"Latin", QStringLiteral("Shop rent")},
        };
        const struct {
            const char* name;
            bool bold;
            bool italic;
        } styles[] = {{"upright", false, false}, {"italic", false, true}, {"bold", true, false}, {"bold italic", true, true}};
        for (const auto& [script, text] : scripts)
            for (const auto& style : styles)
                QTest::addRow("%s, %s", script, style.name) << text << style.bold << style.italic;
    }
    void everyScriptPrintsInEveryStyle() {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        ReportLayout l;
        l.name = QStringLiteral("Scripts");
        l.reportHeader.height = 10;
        l.reportHeader.addLabel(text, {0, 1, l.contentWidth(), 8}).bold(bold).italic(italic).size(11);
        const Pages pages = paginate(l, ReportRow(), fixtures::context());
        QCOMPARE(pages.count(), 1);
        const PlacedItem* printed = pages.pages[0].findText(text);
        QVERIFY(printed);

        // Drawn through the painter's font: glyph 0 is the box a face draws for a letter it lacks.
        QTextLayout shaped(text, reportFont(pages.fontFamily, printed->font));
        shaped.beginLayout();
        shaped.createLine();
        shaped.endLayout();
        const QList<QGlyphRun> runs = shaped.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QRawFont face = run.rawFont();
            const QString name = face.familyName() + u' ' + face.styleName();
            QVERIFY2(!run.glyphIndexes().isEmpty() && !run.glyphIndexes().contains(0),
                     qPrintable(name + QStringLiteral(" lacks letters of the text")));
            QVERIFY2((face.style() != QFont::StyleNormal) == italic, qPrintable(name));
            QVERIFY2((face.weight() >= QFont::Bold) == bold, qPrintable(name));
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scripts.pdf"));
        QVERIFY(writePdf(pages, path));
        const PdfText pdf = readPdfText(path);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        // Arabic reads back in the forms its letters take in a word, and right-to-left letters in marks of their
        // direction and one word each: the letters, not their forms or words, are compared.
        const auto letters = [](const QString& words) {
            QString out;
            for (const QChar c : unbroken(words).normalized(QString::NormalizationForm_KC))
                if (c.category() != QChar::Other_Format)
                    out += c;
            return out;
        };
        QCOMPARE(letters(pdf.wordsOf(1).join(QString())), letters(text));
    }

    // The longest login name, in wide letters, breaks inside its third of the page footer: clear of the date,
    // inside the margins, and the footer grows upwards, clear of the rows above it.
    void longUserNameStaysInItsThirdOfTheFooter() {
        ReportLayout l = fixtures::chartLayout();
        const double w = l.contentWidth();
        l.pageFooter = frame::pageFooter(w, QString(20, u'W'));
        const Pages pages = paginate(l, fixtures::chartRows(2, 2, 60), fixtures::context());
        QVERIFY(pages.count() > 1);
        for (const Page& page : pages.pages) {
            const PlacedItem* user = page.findNamed(QStringLiteral("PrintByLbl"));
            QVERIFY(user);
            QVERIFY(user->text.contains(u'\n'));
            QCOMPARE(unbroken(user->text), QStringLiteral("PrintedBy:") + QString(20, u'W'));
            QVERIFY(user->rect.left() >= l.margins.left() - kTolerance);
            QVERIFY(user->rect.right() <= l.margins.left() + w / 3 + kTolerance);
            QVERIFY(user->rect.bottom() <= l.paperSize().height() - l.margins.bottom() + kTolerance);
            for (const PlacedItem& it : page.items)
                if (&it != user && it.kind == PlacedItem::Kind::Text)
                    QVERIFY2(!it.rect.intersects(user->rect), qPrintable(it.text));
        }
    }

    // A text broken into many lines is painted within the height it was measured at, whatever the resolution
    // of the page: the preview's, where the screen's rounded line spacing is taller than the measured one, a
    // printer's and the PDF's. So the row under it starts below its last line, on the screen as on paper.
    void brokenTextStaysInItsMeasuredHeight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dpi");
        const QString words = QStringLiteral("Long Account Name With Many Words For Testing The Wrapping Of Columns ")
                                  .repeated(4)
                                  .left(255);
        const QString unbrokenWord = QStringLiteral("Unbrokenaccountnamewithoutanyspaces").repeated(8).left(255);
        for (int dpi : {60, 72, 96, 102, 116, 151, 172, 300, 600, 1200}) {
            QTest::addRow("words at %d dpi", dpi) << words << dpi;
            QTest::addRow("one word at %d dpi", dpi) << unbrokenWord << dpi;
        }
    }
    void brokenTextStaysInItsMeasuredHeight() {
        QFETCH(QString, text);
        QFETCH(int, dpi);
        ReportLayout l;
        l.detail.height = 5;
        l.detail.addField(QStringLiteral("accname"), {20, 0, 60, 5}).grow().named(QStringLiteral("AccName"));
        ReportRow root;
        root.addChild({{QStringLiteral("accname"), text}});
        Pages pages = paginate(l, root, fixtures::context());
        const PlacedItem* name = pages.pages[0].findNamed(QStringLiteral("AccName"));
        QVERIFY(name);
        QVERIFY2(name->text.count(u'\n') >= 5, qPrintable(name->text));
        const PlacedItem item = *name;
        pages.pages = {Page{{item}}};

        const double pxPerMm = dpi / 25.4;
        QImage image(qCeil(l.paperSize().width() * pxPerMm), qCeil(l.paperSize().height() * pxPerMm),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(pxPerMm * 1000));
        image.setDotsPerMeterY(qRound(pxPerMm * 1000));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintPage(painter, pages, 0);
        }
        int lowestInk = -1;
        for (int y = image.height() - 1; y >= 0 && lowestInk < 0; --y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qGray(line[x]) < 128) {
                    lowestInk = y;
                    break;
                }
        }
        QVERIFY(lowestInk >= 0);
        const double bottom = item.rect.bottom() * pxPerMm;
        QVERIFY2(lowestInk <= bottom + 1,
                 qPrintable(QStringLiteral("ink down to %1 px, the measured text ends at %2 px").arg(lowestInk).arg(bottom)));
    }

    void pdfToAFolderThatDoesNotExistFails() {
        const Pages pages = paginate(fixtures::chartLayout(), fixtures::chartRows(1, 1, 1), fixtures::context());
        QTemporaryDir dir;
        QVERIFY(!writePdf(pages, dir.filePath("missing/folder/report.pdf")));
    }

    void previewHandlerStandsInForTheDialog() {
        QVERIFY(!setPreviewHandler({})); // no handler by default: the dialog
        const ReportLayout l = fixtures::chartLayout();
        const ReportRow rows = fixtures::chartRows(1, 1, 3);
        {
            PreviewRecorder previews;
            bool sawOpen = false;
            previews.whileOpen = [&] { sawOpen = true; };
            showPreview(nullptr, l, rows, fixtures::context());
            QCOMPARE(previews.count(), 1);
            QVERIFY(sawOpen);
            QCOMPARE(previews.lastLayout().previewTitle, QStringLiteral("Chart of Accounts"));
            QCOMPARE(previews.lastRoot().children.size(), std::size_t(1));
            QCOMPARE(previews.lastContext().date, fixtures::kReportDate);
            const Pages pages = previews.lastPages();
            QVERIFY(pages.pages[0].findText("Printed By: Alice"));
            {
                int inner = 0;
                ScopedPreviewHandler scoped([&](const ReportLayout&, const ReportRow&, const ReportContext&) { ++inner; });
                showPreview(nullptr, l, rows, fixtures::context());
                QCOMPARE(inner, 1);
            }
            showPreview(nullptr, l, rows, fixtures::context()); // the recorder is back
            QCOMPARE(previews.count(), 2);
        }
        QVERIFY(!setPreviewHandler({}));
    }

    // The preview is titled, prints and exports, and paints only the pages in view: a long report opens as
    // fast as a short one. What it prints is every page asked for.
    void previewDialogIsTitledAndExports() {
        const ReportLayout l = fixtures::chartLayout();
        const Pages pages = paginate(l, fixtures::chartRows(4, 5, 60), fixtures::context());
        QVERIFY(pages.count() > 10);
        QString title;
        QStringList actions;
        int paintedAtOpen = -1;
        int paintedAtEnd = -1;
        int printedPages = -1;
        int shownPage = -1;
        int boxPage = -1;
        bool zoomedIn = false;
        bool fittedAgain = false;
        // The preview is modal; look at it from inside its event loop, then close it.
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<PreviewDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            for (QAction* a : dialog->findChild<QToolBar*>()->actions())
                actions << a->text();
            if (!QTest::qWaitForWindowExposed(dialog))
                return;
            dialog->view()->viewport()->repaint();
            paintedAtOpen = dialog->view()->pagesPainted();
            // The last page, through the toolbar.
            press(*dialog, QStringLiteral("Last Page"));
            dialog->view()->viewport()->repaint();
            shownPage = dialog->view()->currentPage();
            paintedAtEnd = dialog->view()->pagesPainted();
            if (auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("PageBox")))
                boxPage = box->value();
            // Zooming in keeps the page in view; "Fit Width" goes back to the width of the view.
            const double fitted = dialog->view()->zoom();
            press(*dialog, QStringLiteral("Zoom In"));
            zoomedIn = dialog->view()->zoom() > fitted && dialog->view()->currentPage() == shownPage;
            press(*dialog, QStringLiteral("Fit Width"));
            fittedAgain = qFuzzyCompare(dialog->view()->zoom(), fitted);
            QPrinter printer(QPrinter::HighResolution);
            dialog->setUpPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            QTemporaryDir dir;
            printer.setOutputFileName(dir.filePath("printed.pdf"));
            if (dialog->printTo(printer))
                printedPages = pdfPageCount(readAll(dir.filePath("printed.pdf")));
            dialog->reject();
        });
        // Should the dialog not be found, close whatever is modal so that the test cannot hang.
        QTimer::singleShot(20000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        previewPages(nullptr, pages);
        QCOMPARE(title, QStringLiteral("Chart of Accounts"));
        QVERIFY(actions.contains(QStringLiteral("Export to PDF")));
        QVERIFY(actions.contains(QStringLiteral("Print")));
        QVERIFY(paintedAtOpen >= 1);
        QVERIFY(paintedAtOpen <= 3);
        QCOMPARE(shownPage, pages.count() - 1);
        QCOMPARE(boxPage, pages.count());
        QVERIFY(zoomedIn);
        QVERIFY(fittedAgain);
        QVERIFY(paintedAtEnd <= paintedAtOpen + 3);
        QCOMPARE(printedPages, pages.count());
    }

    // The keys of a page viewer: Page Down and Page Up scroll a screenful, Home and End go to the first and
    // the last page, Escape closes the preview. They work from the pages as soon as the preview opens.
    void previewAnswersTheKeyboard() {
        const ReportLayout l = fixtures::chartLayout();
        const Pages pages = paginate(l, fixtures::chartRows(4, 5, 60), fixtures::context());
        QVERIFY(pages.count() > 10);
        const PagesSource source(pages);
        PreviewDialog dialog(source);
        dialog.resize(800, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        PageView* view = dialog.view();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("PageBox"));
        QVERIFY(box);

        const int top = view->verticalScrollBar()->value();
        QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(view->verticalScrollBar()->value() > top);
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->verticalScrollBar()->value(), top);

        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->currentPage(), pages.count() - 1);
        QCOMPARE(box->value(), pages.count());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->currentPage(), 0);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(box->value(), 1);

        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // "Fit Page" shows a whole page in the view, and keeps doing so when the preview is resized; zooming
    // leaves it.
    void previewFitsAWholePage() {
        const Pages pages = paginate(fixtures::chartLayout(), fixtures::chartRows(2, 3, 30), fixtures::context());
        const PagesSource source(pages);
        PreviewDialog dialog(source);
        dialog.resize(900, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PageView* view = dialog.view();
        const auto wholePageShows = [&] {
            const QSizeF paper = pages.paperSize();
            return paper.height() * view->zoom() <= view->viewport()->height() &&
                   paper.width() * view->zoom() <= view->viewport()->width();
        };
        QVERIFY(!wholePageShows()); // the preview opens at the width of the view
        press(dialog, QStringLiteral("Fit Page"));
        QVERIFY(wholePageShows());
        const double fitted = view->zoom();
        dialog.resize(900, 500);
        QTRY_VERIFY(view->zoom() < fitted);
        QVERIFY(wholePageShows());
        press(dialog, QStringLiteral("Zoom In"));
        QVERIFY(!wholePageShows());
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
