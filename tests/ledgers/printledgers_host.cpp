// Drives "Print Accounts Ledgers" over the synthetic book (100,000 vouchers, 300,000 lines), for looking at
// it on a screen (e.g. under Xvfb); not a test and not part of Corvane. Run: printledgers_host <folder> It
// opens the window (a picture while the wait labels show and one when the choices appear), prints a range of
// accounts for a period, each on a new page, and then every account for the year, in the real preview
// (pictures of its first and last pages), and writes the first report as a PDF into the folder.
#include "PreviewFiles.h"
#include "ScreenShots.h"
#include "TestHelpers.h"
#include "data/DatabaseFile.h"
#include "ledgers/PrintLedgers.h"
#include "report/PreviewDialog.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"
#include "synthbook/SynthVouchers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

namespace {

QString folder;

// Looks at the preview that the next print opens: its first page, its last page, then closes it.
void inPreview(const QString& name, const QString& pdf = {}) {
    whenModal([name, pdf](QWidget* modal) {
        auto* dialog = qobject_cast<report::PreviewDialog*>(modal);
        if (!dialog) {
            std::printf("not the preview: %s\n", qPrintable(modal->objectName()));
            modal->close();
            return;
        }
        QTest::qWait(300);
        shot(name + "-first");
        for (QAction* a : dialog->findChild<QToolBar*>()->actions())
            if (a->text() == QStringLiteral("Last Page"))
                a->trigger();
        QTest::qWait(300);
        shot(name + "-last");
        std::printf("%s: %d pages painted on the screen\n", qPrintable(name), dialog->view()->pagesPainted());
        if (!pdf.isEmpty()) {
            QPrinter printer(QPrinter::HighResolution);
            dialog->setUpPrinter(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(folder).filePath(pdf));
            dialog->printTo(printer);
        }
        dialog->reject();
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    folder = screenShotFolder(argc, argv);
    const QString path = QDir(folder).filePath(QStringLiteral("book.mdb"));
    if (!QFile::exists(path))
        synthbook::createSynthBook(path, QStringLiteral(CORVANE_DB_DIR));
    data::Database db = data::openProductDatabase(path);
    LoginState state = synthbook::bookLogin(db);
    state.AccListRst = data::AccountList::load(db);
    db.run(QStringLiteral("UPDATE SubTransactions SET Balance = 0, Status = ''"));

    ledgers::PrintLedgers w(state, nullptr, QDate(2025, 1, 15));
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::printf("the window was not shown\n");
    QTest::qWait(400);
    shot(QStringLiteral("1-wait"));
    QElapsedTimer t;
    t.start();
    while (!w.isReady() && t.elapsed() < 60000)
        QTest::qWait(20);
    std::printf("choices shown %lld ms after the wait picture\n", static_cast<long long>(t.elapsed()));
    shot(QStringLiteral("2-choices"));

    const std::vector<data::AccountEntry>& accounts = state.AccListRst.accounts();
    w.LedgerOpt[2]->click();
    w.CodeFrom->setText(QString::number(accounts[0].code));
    w.CodeTo->setText(QString::number(accounts[4].code));
    w.PeriodOpt->click();
    w.LedgerDt0->setDate(QDate(2024, 10, 1));
    w.LedgerDt1->setDate(QDate(2024, 12, 31));
    w.NewPageOpt->click();
    QTest::qWait(200);
    shot(QStringLiteral("3-range"));
    inPreview(QStringLiteral("4-range-preview"), QStringLiteral("range.pdf"));
    w.PrintBttn->click();

    w.LedgerOpt[0]->click();
    w.PeriodOpt->click();
    w.NewPageOpt->click();
    inPreview(QStringLiteral("5-all-preview"));
    t.restart();
    w.PrintBttn->click();
    std::printf("all accounts: print to preview closed in %lld ms\n", static_cast<long long>(t.elapsed()));

    // The other choices, each written as a PDF (with a picture of its first pages) instead of shown.
    QString nextPdf;
    report::ScopedPreviewHandler toFiles([&](const report::ReportLayout& layout,
                                             const report::ReportRow& root,
                                             const report::ReportContext& context) {
        savePreviewFiles(folder, nextPdf, layout, root, context, false);
    });
    // Every account for January.
    w.PeriodOpt->click();
    w.LedgerDt0->setDate(QDate(2025, 1, 1));
    w.LedgerDt1->setDate(QDate(2025, 1, 31));
    nextPdf = QStringLiteral("all-january.pdf");
    w.PrintBttn->click();
    // The first main type, then its first sub type, for the year.
    w.PeriodOpt->click();
    w.LedgerOpt[1]->click();
    w.MainList->setEditText(w.MainList->itemText(0));
    shot(QStringLiteral("6-main-type"));
    nextPdf = QStringLiteral("main-type.pdf");
    w.PrintBttn->click();
    w.SubTypeOpt->click();
    w.SubList->setEditText(w.SubList->itemText(0));
    shot(QStringLiteral("7-sub-type"));
    nextPdf = QStringLiteral("sub-type.pdf");
    w.PrintBttn->click();
    return 0;
}
