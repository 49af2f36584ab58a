// Drives the job ledger, the balance sheet and the income statement inside the real main window over a
// fresh database, for looking at them on a screen (e.g. under Xvfb); not a test and not part of Corvane.
// Run: statements_host <folder>
// It opens Reports > Job Ledgers, picks a job, displays and prints its ledger and double-clicks a row (the
// voucher window of its kind opens on it), then views the balance sheet as on a day and the income
// statement up to that day from the Reports menu. Every preview is written as a PDF into the folder instead
// of being shown, and a picture of the screen is saved at each step.
#include "../shell/HostFixture.h"
#include "PreviewFiles.h"
#include "ScreenShots.h"
#include "StatementBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "ledgers/JobLedgers.h"
#include "report/ReportPreview.h"
#include "statements/BalanceSheet.h"
#include "statements/IncomeStatement.h"
#include "vouchers/VoucherWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = screenShotFolder(argc, argv);

    // The test year runs from 1 July 2024 to 30 June 2025.
    TestDb t(QDate(2025, 1, 15));
    statementbook::fill(t);
    t.db().run(QStringLiteral(
        "INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
        "ValueofWork, Status) VALUES ('12', '2024-07-15', 'Shop fit-out', 'Mrs. Harlow', 'Dan', "
        "'2500.00', '9000.00', 0)"));
    const qint64 job = t.db().lastInsertId();
    for (int n = 1; n <= 30; ++n) {
        t.addVoucher(testbook::kSale, 10 + n, QDate(2024, 8, n % 28 + 1),
                     {{testbook::kCash, 250000 + n * 1000, 0, QStringLiteral("Stage payment %1").arg(n)},
                      {testbook::kSales, 0, 250000 + n * 1000, QStringLiteral("Stage payment %1").arg(n)}},
                     true, false, 0, QStringLiteral("Stage %1").arg(n), static_cast<int>(job));
        t.addVoucher(testbook::kGJ, 10 + n, QDate(2024, 8, n % 28 + 1),
                     {{testbook::kRent, 320000 + n * 700, 0, QStringLiteral("Site costs %1").arg(n)},
                      {testbook::kCash, 0, 320000 + n * 700}},
                     true, false, 0, QStringLiteral("Costs %1").arg(n), static_cast<int>(job));
    }

    std::unique_ptr<Parent> parent = shownParent(t);

    QString nextPdf;
    report::ScopedPreviewHandler previews([&](const report::ReportLayout& layout,
                                              const report::ReportRow& root,
                                              const report::ReportContext& context) {
        savePreviewFiles(folder, nextPdf, layout, root, context);
    });

    runWhenActive(*parent, [&] {
        // Reports > Job Ledgers: pick the job, Display, Print.
        parent->menuItem(shell::MenuId::Report, 35)->trigger();
        auto* ledger = qobject_cast<ledgers::JobLedgers*>(parent->findWindow(QStringLiteral("JobLedgers")));
        if (!ledger) {
            std::printf("the job ledger did not open\n");
            app.exit(1);
            return;
        }
        ledger->JobList->setCurrentIndex(ledger->JobList->findData(job));
        QTest::mouseClick(ledger->ViewBttn, Qt::LeftButton);
        std::printf("job ledger: %d rows, profit %s\n", ledger->LedgerGrid->model()->rowCount(),
                    qPrintable(ledger->Balance->text()));
        shot(QStringLiteral("01-jobledger.png"));
        nextPdf = QStringLiteral("jobledger.pdf");
        QTest::mouseClick(ledger->PrintBttn, Qt::LeftButton);
        // A double-click on the second row (a general journal voucher) opens it.
        QTableView* grid = ledger->LedgerGrid;
        const QRect r = grid->visualRect(grid->model()->index(1, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(300);
        auto* gj =
            qobject_cast<vouchers::VoucherWindow*>(parent->findWindow(QStringLiteral("GeneralJournal")));
        std::printf("general journal window: %s, showing TranNo %lld\n", gj ? "open" : "not open",
                    gj ? static_cast<long long>(gj->shownTranNo()) : 0LL);
        shot(QStringLiteral("02-jobledger-opened-voucher.png"));

        // Reports > Balance Sheet: as on a day; the report follows View after the delay.
        whenModal(800, [&](QWidget* modal) {
            auto* bs = qobject_cast<statements::BalanceSheet*>(modal);
            if (!bs) {
                std::printf("not the balance sheet: %s\n", qPrintable(modal->objectName()));
                modal->close();
                return;
            }
            QTest::mouseClick(bs->Period1, Qt::LeftButton, {}, QPoint(8, bs->Period1->height() / 2));
            bs->DateOn->setDate(QDate(2024, 12, 31));
            shot(QStringLiteral("03-balancesheet.png"));
            nextPdf = QStringLiteral("balsheet.pdf");
            QTest::mouseClick(bs->PreviewBttn, Qt::LeftButton);
            shot(QStringLiteral("04-balancesheet-waiting.png"));
            QTest::qWait(2000);
            bs->close();
        });
        parent->menuItem(shell::MenuId::Report, 90)->trigger();

        // Reports > Income Statement: up to the same day.
        whenModal(800, [&](QWidget* modal) {
            auto* is = qobject_cast<statements::IncomeStatement*>(modal);
            if (!is) {
                std::printf("not the income statement: %s\n", qPrintable(modal->objectName()));
                modal->close();
                return;
            }
            QTest::mouseClick(is->Period1, Qt::LeftButton, {}, QPoint(8, is->Period1->height() / 2));
            is->DateUpto->setDate(QDate(2024, 12, 31));
            std::printf("income statement: Upto %s, its date %s (%s)\n",
                        is->Period1->isChecked() ? "chosen" : "not chosen",
                        qPrintable(is->DateUpto->date().toString(Qt::ISODate)),
                        is->DateUpto->isEnabled() ? "enabled" : "disabled");
            shot(QStringLiteral("05-incomestatement.png"));
            nextPdf = QStringLiteral("incstatement.pdf");
            QTest::mouseClick(is->PreviewBttn, Qt::LeftButton);
            is->close();
        });
        parent->menuItem(shell::MenuId::Report, 80)->trigger();
        shot(QStringLiteral("06-end.png"));
        app.exit(0);
    });
    return app.exec();
}
