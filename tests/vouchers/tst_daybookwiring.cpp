// The day book, the search windows and the voucher printing window as the main window opens them: from the
// Reports menu, from a voucher window's Find, and from a day-book row into the real voucher windows.
#include "../shell/ShellFixture.h"
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "vouchers/DailyJournal.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/VoucherSearchModel.h"
#include "vouchers/VoucherWindow.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace testbook;

// Drives the real main window from loggedInParent, with the real voucher windows in place of a
// fake host.
class TestDayBookWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three vouchers of two lines each, all in July 2024.
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        sv1 = t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 10000, std::nullopt}, {kSales, std::nullopt, 10000}});
        sv2 = t.addVoucher(31, 2, QDate(2024, 7, 11), {{kCash, 20000, std::nullopt}, {kSales, std::nullopt, 20000}},
                           false, false, 0, "Second sale");
        gj1 = t.addVoucher(41, 1, QDate(2024, 7, 11), {{kSales, 500, std::nullopt}, {kCash, std::nullopt, 500}});
    }

    void dayBookRowOpensTheVoucherWindow() {
        auto parent = loggedInParent(t, 1);
        // Report menu item 10 opens the day book window.
        parent->menuItem(shell::MenuId::Report, 10)->trigger();
        auto* book = qobject_cast<vouchers::DailyJournal*>(parent->findWindow("DailyJournal"));
        QVERIFY(book);
        book->LedgerDt0->setDate(QDate(2024, 7, 1));
        book->LedgerDt1->setDate(QDate(2024, 7, 31));
        book->display();
        // Six rows: two lines for each of the three vouchers.
        QCOMPARE(book->GJGrid->model()->rowCount(), 6);

        // Not open yet: the voucher window opens on the row's voucher.
        book->GJGrid->setCurrentIndex(book->GJGrid->model()->index(rowOf(book->GJGrid->model(), 0, "SV 2"), 0));
        book->openCurrentVoucher();
        auto* sale = dynamic_cast<vouchers::VoucherWindow*>(parent->findWindow("SaleVoucher"));
        QVERIFY(sale);
        QCOMPARE(sale->shownTranNo(), sv2);
        // The parent's LOpen flag is cleared once the voucher window is open.
        QVERIFY(!parent->LOpen);

        // Already open: the same window shows the next row's voucher.
        book->GJGrid->setCurrentIndex(book->GJGrid->model()->index(rowOf(book->GJGrid->model(), 0, "SV 1"), 0));
        book->openCurrentVoucher();
        // The same window object is reused rather than a second one opened.
        QCOMPARE(dynamic_cast<vouchers::VoucherWindow*>(parent->findWindow("SaleVoucher")), sale);
        QCOMPARE(sale->shownTranNo(), sv1);

        // Another kind opens its own window; the sale window keeps its voucher.
        book->GJGrid->setCurrentIndex(book->GJGrid->model()->index(rowOf(book->GJGrid->model(), 0, "GJV 1"), 0));
        book->openCurrentVoucher();
        auto* journal = dynamic_cast<vouchers::VoucherWindow*>(parent->findWindow("GeneralJournal"));
        QVERIFY(journal);
        QCOMPARE(journal->shownTranNo(), gj1);
        QCOMPARE(sale->shownTranNo(), sv1);
    }

    void findOpensTheSearchWindowAndItsChoice() {
        auto parent = loggedInParent(t, 1);
        auto* sale = dynamic_cast<vouchers::VoucherWindow*>(parent->showWindow("SaleVoucher"));
        QVERIFY(sale);
        QVERIFY(sale->addingVoucher());
        QString seen;
        // The callback runs when a modal window opens; any other modal is closed so the test
        // cannot hang.
        whenModal([&](QWidget* modal) {
            auto* find = qobject_cast<vouchers::FindVoucher*>(modal);
            seen = modal->objectName();
            if (!find) {
                modal->close();
                return;
            }
            find->TranGrid->setCurrentIndex(find->searchModel()->index(1, 0)); // voucher 2
            find->openCurrentVoucher();
        });
        // Blocks while the search window is modal, until the callback chooses a voucher.
        sale->openSearch();
        QCOMPARE(seen, QString("FindSV"));
        // Choosing a voucher takes the window out of adding mode and shows that voucher.
        QVERIFY(!sale->addingVoucher());
        QCOMPARE(sale->shownTranNo(), sv2);
        QVERIFY(!parent->LOpen);
    }

    void printVouchersOpensModallyFromTheMenu() {
        auto parent = loggedInParent(t, 1);
        PreviewRecorder previews;
        QString seen;
        whenModal([&](QWidget* modal) {
            seen = modal->objectName();
            if (auto* print = qobject_cast<vouchers::PrintVouchers*>(modal)) {
                // TypeOpt holds one option per voucher type; 31 picks the sale vouchers.
                print->TypeOpt.value(31)->click();
                print->print();
            }
            // The modal is always closed so its event loop returns and the menu action finishes.
            modal->close();
        });
        parent->menuItem(shell::MenuId::Report, 20)->trigger();
        QCOMPARE(seen, QString("PrintVouchers"));
        QCOMPARE(previews.count(), 1);
        // Two sale vouchers give two children under the report root.
        QCOMPARE(previews.lastRoot().children.size(), size_t(2));
        // The parent keeps the type that was printed.
        QCOMPARE(parent->DocType, 31);
    }

private:
    TestDb t;
    FakeMessages messages;
    qint64 sv1 = 0, sv2 = 0, gj1 = 0;
};

QTEST_MAIN(TestDayBookWiring)
#include "tst_daybookwiring.moc"
