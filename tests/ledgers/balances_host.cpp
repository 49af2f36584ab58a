// Drives the trial balance window inside the real main window over a small book, for looking at it on a
// screen (e.g. under Xvfb); not a test and not part of Corvane.
// Run: balances_host <folder>
// It opens Reports > Trial Balance, shows both views, a main type and a refusal, double-clicks a row (the
// account's ledger opens), prints the eight variants and exports both views and a ledger (pictured while
// the wait picture is up). Every preview is written as a PDF into the folder instead of being shown, every
// workbook is kept there, and a picture of the screen is saved at each step.
#include "../shell/HostFixture.h"
#include "BalancesBook.h"
#include "PreviewFiles.h"
#include "ScreenShots.h"
#include "TestHelpers.h"
#include "export/ExcelExport.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdio>

namespace {

// A click on an option's circle (a click beyond its text does not choose it).
void choose(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = screenShotFolder(argc, argv);

    TestDb t(QDate(2024, 10, 31));
    balancesbook::fill(t);
    // A few more accounts with balances, so that the report runs over its groups.
    for (int i = 1; i <= 40; ++i) {
        const qint64 code = 20102002 + i;
        t.addAccount(code, QStringLiteral("Customer %1 (Pvt) Ltd").arg(i));
        t.addVoucher(31, 100 + i, QDate(2024, 9, 1 + i % 28),
                     {{code, 1234567 * i, std::nullopt}, {balancesbook::kSales, std::nullopt, 1234567 * i}});
    }
    // Long names (up to 255 characters) break into lines inside their columns.
    t.db().run(
        "UPDATE AccLevel3 SET AccName = ?1 WHERE AccCode = ?2",
        {QStringLiteral("Consolidated Wholesale Stationery and Office Furniture Traders of the Northern "
                        "Districts (Private) Limited, Head Office Account"),
         balancesbook::kDebtorB + 1});
    t.db().run("UPDATE AccLevel2 SET L2AccName = ?1 WHERE Level2ID = ?2",
               {QStringLiteral("Debtors: customers' balances, deposits, advances, prepayments and other "
                               "receivables of the business"),
                balancesbook::kDebtors});
    std::unique_ptr<Parent> parent = shownParent(t);

    QString nextPdf;
    report::ScopedPreviewHandler previews([&](const report::ReportLayout& layout,
                                              const report::ReportRow& root,
                                              const report::ReportContext& context) {
        savePreviewFiles(folder, nextPdf, layout, root, context, false);
        std::printf("  titled \"%s\"\n", qPrintable(layout.previewTitle));
    });
    QString nextWorkbook;
    exporting::setWorkbookFolder(folder);
    exporting::setWorkbookOpener([&](const QString& path) {
        const QString kept = QDir(folder).filePath(nextWorkbook);
        QFile::remove(kept);
        QFile::rename(path, kept);
        std::printf("workbook %s\n", qPrintable(kept));
        return true;
    });

    runWhenActive(*parent, [&] {
        parent->menuItem(shell::MenuId::Report, 60)->trigger();
        auto* w = qobject_cast<ledgers::AccBalances*>(parent->findWindow(QStringLiteral("AccBalances")));
        if (!w) {
            std::printf("the trial balance did not open\n");
            app.exit(1);
            return;
        }
        QTest::qWait(300);
        shot(QStringLiteral("01-load-two-columns.png"));
        std::printf("loaded: %d rows, TDr %s, TCr %s\n", w->DetailGrid2->model()->rowCount(),
                    qPrintable(w->TDr->text()), qPrintable(w->TCr->text()));
        choose(w->TrialOpt0);
        w->BalDt0->setDate(QDate(2024, 8, 6));
        QTest::mouseClick(w->ViewBttn, Qt::LeftButton);
        QTest::qWait(200);
        shot(QStringLiteral("02-six-columns.png"));

        // Print the eight variants.
        auto printAs = [&](const QString& pdf) {
            nextPdf = pdf;
            QTest::mouseClick(w->PrintBttn, Qt::LeftButton);
        };
        for (bool six : {true, false}) {
            choose(six ? w->TrialOpt0 : w->TrialOpt1);
            const QString cols = six ? QStringLiteral("6") : QStringLiteral("2");
            choose(w->AllOpt);
            printAs(QStringLiteral("all-%1.pdf").arg(cols));
            choose(w->SelectOpt);
            w->Acc->setCurrentIndex(0);
            printAs(QStringLiteral("maintype-%1.pdf").arg(cols));
            choose(w->SubTypeOpt);
            w->SubList->setCurrentIndex(1);
            printAs(QStringLiteral("subtype-%1.pdf").arg(cols));
            choose(w->RangeOpt);
            w->CodeFrom->setText(QString::number(balancesbook::kBank));
            w->CodeTo->setText(QString::number(balancesbook::kSales));
            printAs(QStringLiteral("range-%1.pdf").arg(cols));
        }
        QTest::qWait(200);
        shot(QStringLiteral("03-range-two-columns.png"));

        // The picker's list under the "To" box, narrowed by what is typed.
        w->CodeTo->setFocus();
        w->CodeTo->clear();
        QTest::keyClicks(w->CodeTo, QStringLiteral("Customer 1"));
        QTest::qWait(200);
        shot(QStringLiteral("03b-picker.png"));
        QTest::keyClick(w->CodeTo, Qt::Key_Escape);

        // A refusal: "Range" without a last account.
        w->CodeTo->clear();
        whenModal(600, [](QWidget* box) {
            shot(QStringLiteral("04-refusal.png"));
            box->close();
        });
        QTest::mouseClick(w->ExcelBttn, Qt::LeftButton);
        QTest::qWait(900);

        // Both exports of all accounts.
        choose(w->AllOpt);
        nextWorkbook = QStringLiteral("balances-2.xlsx");
        shotWhenShown(w->WaitPic, QStringLiteral("04b-balances-exporting.png"));
        QTest::mouseClick(w->ExcelBttn, Qt::LeftButton);
        choose(w->TrialOpt0);
        nextWorkbook = QStringLiteral("balances-6.xlsx");
        QTest::mouseClick(w->ExcelBttn, Qt::LeftButton);

        // A double-click on Sales opens its ledger; its Excel exports it.
        const int row = rowOf(w->DetailGrid->model(), 0, QString::number(balancesbook::kSales));
        w->DetailGrid->scrollTo(w->DetailGrid->model()->index(row, 1));
        const QRect r = w->DetailGrid->visualRect(w->DetailGrid->model()->index(row, 1));
        QTest::mouseClick(w->DetailGrid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w->DetailGrid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(400);
        std::printf("row %d, current code %s, modal %s\n", row, qPrintable(w->BalCode->text()),
                    QApplication::activeModalWidget() ? "yes" : "no");
        auto* ledger = qobject_cast<ledgers::AccLedgers*>(parent->findWindow(QStringLiteral("AccLedgers")));
        std::printf("ledger window: %s, %s, %d rows\n", ledger ? "open" : "not open",
                    ledger ? qPrintable(ledger->Acc->text()) : "",
                    ledger ? ledger->LedgerGrid->model()->rowCount() : 0);
        shot(QStringLiteral("05-ledger-from-balances.png"));
        if (ledger) {
            ledger->DateOpt->setChecked(true);
            ledger->LedgerDt0->setDate(QDate(2024, 9, 1));
            ledger->LedgerDt1->setDate(QDate(2024, 9, 30));
            nextWorkbook = QStringLiteral("ledger-sales-september.xlsx");
            shotWhenShown(ledger->WaitPic, QStringLiteral("06a-ledger-exporting.png"));
            QTest::mouseClick(ledger->ExcelBttn, Qt::LeftButton);
            QTest::qWait(200);
            shot(QStringLiteral("06-ledger-exported.png"));
            // With that ledger open, a double-click on Bank replaces it by Bank's whole year.
            parent->showWindow(QStringLiteral("AccBalances"));
            QTest::qWait(200);
            const int bank = rowOf(w->DetailGrid->model(), 0, QString::number(balancesbook::kBank));
            const QRect b = w->DetailGrid->visualRect(w->DetailGrid->model()->index(bank, 1));
            QTest::mouseClick(w->DetailGrid->viewport(), Qt::LeftButton, {}, b.center());
            QTest::mouseDClick(w->DetailGrid->viewport(), Qt::LeftButton, {}, b.center());
            QTest::qWait(400);
            auto* again =
                qobject_cast<ledgers::AccLedgers*>(parent->findWindow(QStringLiteral("AccLedgers")));
            std::printf("ledger window again: %s, %s, period %s, %d rows\n", again ? "open" : "not open",
                        again ? qPrintable(again->Acc->text()) : "",
                        again && again->DateOpt->isChecked() ? "ticked" : "clear",
                        again ? again->LedgerGrid->model()->rowCount() : 0);
            shot(QStringLiteral("07-second-ledger-from-balances.png"));
        }
        app.quit();
    });
    const int code = app.exec();
    exporting::setWorkbookOpener({});
    exporting::setWorkbookFolder({});
    return code;
}
