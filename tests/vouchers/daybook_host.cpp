// Drives the day book, the voucher search and the voucher printing window inside the real main window over a
// fresh database, for looking at them on a screen (e.g. under Xvfb); not a test and not part of Corvane.
// Run: daybook_host <folder>
// It opens the day book from the Reports menu, displays a period and double-clicks a row (the sale voucher
// window opens on it), uses that window's Find to search by description and opens the voucher found, prints
// the day book, and prints sale vouchers from Reports > Print Vouchers by all three selections. Every
// preview is written as a PDF into the folder instead of being shown, and a picture of the screen is saved
// at each step.
#include "../shell/HostFixture.h"
#include "PreviewFiles.h"
#include "ScreenShots.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "report/ReportPreview.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/VoucherWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

void doubleClickRow(QTableView* grid, int row, int column) {
    const QRect r = grid->visualRect(grid->model()->index(row, column));
    grid->scrollTo(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::qWait(300);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = screenShotFolder(argc, argv);

    // The test year runs from 1 July 2024 to 30 June 2025.
    TestDb t(QDate(2024, 9, 15));
    constexpr qint64 cash = 20101001, bank = 20101002, sales = 50101001, rent = 75101001, salaries = 75101002;
    t.addAccountWithParents(cash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(bank, QStringLiteral("Bank Al Habib 0123"), 20);
    t.addAccountWithParents(sales, QStringLiteral("Sales"), 40);
    t.addAccountWithParents(rent, QStringLiteral("Rent"), 55);
    t.addAccountWithParents(salaries, QStringLiteral("Salaries"), 55);
    const qint64 ob = t.openingVoucher();
    t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
                              "(?1, ?2, 'Cash in hand', 'Opening Balance', 500000, NULL), "
                              "(?1, ?3, 'Sales', 'Opening Balance', NULL, 500000)"),
               {ob, cash, sales});
    for (int n = 1; n <= 12; ++n) {
        const QString desc = n == 7 ? QStringLiteral("Counter sale, 10% off for O'Brien") : QStringLiteral("Counter sale %1").arg(n);
        t.addVoucher(31, n, QDate(2024, 9, 1 + n), {{cash, 12550 * n, std::nullopt, QStringLiteral("Takings")},
                                                     {sales, std::nullopt, 12550 * n, QStringLiteral("Sales of the day")}},
                     n != 4, n == 6, 0, desc);
    }
    t.addVoucher(27, 1, QDate(2024, 9, 10), {{rent, 80000, std::nullopt, QStringLiteral("September rent")},
                                             {cash, std::nullopt, 80000}}, true, false, 0, QStringLiteral("Rent"));
    t.addVoucher(41, 1, QDate(2024, 9, 10), {{salaries, 48000000, std::nullopt}, {bank, std::nullopt, 47924750},
                                             {cash, std::nullopt, 75250}}, true, false, 0, QStringLiteral("Salaries"));

    std::unique_ptr<Parent> parent = shownParent(t);
    parent->SVType = true; // sale vouchers print with line descriptions (Voucher1)

    // Every preview goes to a PDF named after the step.
    QString nextPdf;
    report::ScopedPreviewHandler previews([&](const report::ReportLayout& layout,
                                              const report::ReportRow& root,
                                              const report::ReportContext& context) {
        savePreviewFiles(folder, nextPdf, layout, root, context, false);
        std::printf("  %zu rows\n", root.children.size());
    });

    runWhenActive(*parent, [&] {
        // Reports > Journal Report, a period, Display.
        parent->menuItem(shell::MenuId::Report, 10)->trigger();
        auto* book = qobject_cast<vouchers::DailyJournal*>(parent->findWindow(QStringLiteral("DailyJournal")));
        if (!book) {
            std::printf("the day book did not open\n");
            app.exit(1);
            return;
        }
        book->LedgerDt0->setDate(QDate(2024, 6, 30));
        book->LedgerDt1->setDate(QDate(2024, 9, 10));
        QTest::mouseClick(book->ViewBttn, Qt::LeftButton);
        shot(QStringLiteral("01-daybook.png"));
        nextPdf = QStringLiteral("daybook-gj.pdf");
        QTest::mouseClick(book->PrintBttn, Qt::LeftButton);

        // A double-click on the row of sale voucher 3 opens the sale voucher window on it.
        doubleClickRow(book->GJGrid, rowOf(book->GJGrid->model(), 0, QStringLiteral("SV 3")), 3);
        auto* sale = qobject_cast<vouchers::VoucherWindow*>(parent->findWindow(QStringLiteral("SaleVoucher")));
        std::printf("sale voucher window: %s, showing TranNo %lld\n", sale ? "open" : "not open",
                    sale ? static_cast<long long>(sale->shownTranNo()) : 0LL);
        shot(QStringLiteral("02-daybook-opened-voucher.png"));
        if (!sale) {
            app.exit(1);
            return;
        }

        // Find: the search window of sale vouchers; search "10%" in the description, open the voucher found.
        whenModal(800, [&](QWidget* modal) {
            auto* find = qobject_cast<vouchers::FindVoucher*>(modal);
            std::printf("search window: %s (%s)\n", qPrintable(modal->objectName()), qPrintable(modal->windowTitle()));
            shot(QStringLiteral("03-search-opened.png"));
            if (!find) {
                modal->close();
                return;
            }
            QTest::mouseClick(find->SelectOpt[vouchers::FindVoucher::ByDescription], Qt::LeftButton);
            find->Desc->setFocus();
            QTest::keyClicks(find->Desc, QStringLiteral("10%"));
            QTest::mouseClick(find->FindBttn, Qt::LeftButton);
            shot(QStringLiteral("04-search-found.png"));
            std::printf("found %d voucher(s)\n", find->TranGrid->model()->rowCount());
            doubleClickRow(find->TranGrid, 0, 2);
        });
        sale->openSearch();
        std::printf("sale voucher window now shows TranNo %lld\n", static_cast<long long>(sale->shownTranNo()));
        shot(QStringLiteral("05-search-chose-voucher.png"));

        // Reports > Print Vouchers: sale vouchers by each selection.
        whenModal(800, [&](QWidget* modal) {
            auto* print = qobject_cast<vouchers::PrintVouchers*>(modal);
            if (!print) {
                std::printf("not the printing window: %s\n", qPrintable(modal->objectName()));
                modal->close();
                return;
            }
            QTest::mouseClick(print->TypeOpt.value(31), Qt::LeftButton);
            shot(QStringLiteral("06-print-all.png"));
            nextPdf = QStringLiteral("print-all.pdf");
            QTest::mouseClick(print->PreviewBttn, Qt::LeftButton);

            QTest::mouseClick(print->Selection[1], Qt::LeftButton);
            print->DateFrom->setDate(QDate(2024, 9, 5));
            print->DateTo->setDate(QDate(2024, 9, 7));
            shot(QStringLiteral("07-print-dates.png"));
            nextPdf = QStringLiteral("print-dates.pdf");
            QTest::mouseClick(print->PreviewBttn, Qt::LeftButton);

            QTest::mouseClick(print->Selection[2], Qt::LeftButton);
            print->SerialFrom->setFocus();
            QTest::keyClicks(print->SerialFrom, QStringLiteral("10"));
            print->SerialTo->setFocus();
            QTest::keyClicks(print->SerialTo, QStringLiteral("9"));
            whenModal(600, [](QWidget* box) {
                shot(QStringLiteral("08-print-range-refused.png"));
                box->close();
            });
            QTest::mouseClick(print->PreviewBttn, Qt::LeftButton);
            QTest::qWait(900);
            print->SerialTo->setFocus();
            print->SerialTo->selectAll();
            QTest::keyClicks(print->SerialTo, QStringLiteral("12"));
            shot(QStringLiteral("09-print-numbers.png"));
            nextPdf = QStringLiteral("print-numbers.pdf");
            QTest::mouseClick(print->PreviewBttn, Qt::LeftButton);
            print->close();
        });
        parent->menuItem(shell::MenuId::Report, 20)->trigger();
        shot(QStringLiteral("10-end.png"));
        app.quit();
    });
    return app.exec();
}
