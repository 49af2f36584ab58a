// Drives the general journal voucher window inside the real main window over a fresh database, for
// looking at it on a screen (e.g. under Xvfb); not a test and not part of Corvane's menus.
// Run: voucherwindow_host <folder>
// It enters a voucher through the grid and the account picker, saves it with Ctrl+S, browses back to it,
// un-posts and cancels it, prints it (the real preview), enters a second voucher, writes both voucher
// layouts to PDF (voucher1.pdf, voucher2.pdf) and deletes a voucher after the real confirmation, saving a
// picture of the screen at each step into the folder.
#include "../shell/HostFixture.h"
#include "PreviewFiles.h"
#include "ScreenShots.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/LineGrid.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"
#include "vouchers/VoucherWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using screenkeys::focusOn;
using screenkeys::key;
using screenkeys::type;
using screenkeys::typeLine;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = screenShotFolder(argc, argv);

    TestDb t(QDate::currentDate());
    t.addAccountWithParents(20101001, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(20101002, QStringLiteral("Bank Al Habib 0123"), 20);
    t.addAccountWithParents(50101001, QStringLiteral("Sales"), 40);
    t.addAccountWithParents(75101001, QStringLiteral("Rent"), 55);
    t.addAccountWithParents(75101002, QStringLiteral("Salaries"), 55);
    t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, Status) VALUES "
                              "('101', '2025-01-01', 'Shop fit-out', 0), ('102', '2025-01-01', 'Warehouse racking', 0)"));

    std::unique_ptr<Parent> parent = shownParent(t);

    runWhenActive(*parent, [&] {
        parent->GJVType = false; // Voucher2 for the first print
        auto* w = qobject_cast<vouchers::VoucherWindow*>(parent->showWindow(QStringLiteral("GeneralJournal")));
        if (!w) {
            std::printf("the voucher window did not open\n");
            app.exit(1);
            return;
        }
        QTest::qWait(400);
        auto* grid = w->grid();
        auto* desc = w->findChild<QLineEdit*>(QStringLiteral("Desc"));
        auto* jobs = w->findChild<QComboBox*>(QStringLiteral("JobList"));
        auto button = [&](const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); };

        // Enter: the picker's list after two digits, then three lines with one difference left.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        type(QStringLiteral("201"));
        shot(QStringLiteral("01-picker.png"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return); // the second listed account; back on the account cell
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Takings of the week"));
        key(Qt::Key_Return);
        type(QStringLiteral("1500"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        typeLine(grid, 1, QStringLiteral("50101001"), QString(), QString(), QStringLiteral("1250"));
        typeLine(grid, 2, QStringLiteral("75101001"), QStringLiteral("Rent refund"), QString(), QStringLiteral("200"));
        desc->setText(QStringLiteral("Week 3 takings"));
        jobs->setCurrentIndex(0);
        shot(QStringLiteral("02-entered-difference.png"));
        // Save with unequal totals: refused with its message.
        whenModal(600, [](QWidget* m) {
            shot(QStringLiteral("03-cannot-save.png"));
            m->close();
        });
        focusOn(grid);
        key(Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(900);
        typeLine(grid, 3, QStringLiteral("75101002"), QString(), QString(), QStringLiteral("50"));
        shot(QStringLiteral("04-entered-balanced.png"));
        focusOn(grid);
        key(Qt::Key_S, Qt::ControlModifier);
        shot(QStringLiteral("05-saved-new-voucher.png"));

        // Browse back to it (posted on save), then un-post and cancel it and save again.
        QTest::mouseClick(button("PrevBttn"), Qt::LeftButton);
        shot(QStringLiteral("06-browse-posted.png"));
        QTest::mouseClick(button("PostBttn"), Qt::LeftButton);
        auto* cancel = w->findChild<QCheckBox*>(QStringLiteral("CancelOption"));
        cancel->click();
        shot(QStringLiteral("07-unposted-cancelled.png"));
        QTest::mouseClick(button("SaveBttn"), Qt::LeftButton);
        QTest::mouseClick(button("PrevBttn"), Qt::LeftButton);
        shot(QStringLiteral("08-browse-cancelled.png"));

        // Print: stored again, the real preview a second later; then a new voucher.
        whenModal(1700, [](QWidget* m) {
            shot(QStringLiteral("09-print-preview.png"));
            m->close();
        });
        QTest::mouseClick(button("PrintBill"), Qt::LeftButton);
        QTest::qWait(600);
        shot(QStringLiteral("10-while-print-pending.png"));
        QTest::qWait(2200);
        shot(QStringLiteral("11-after-print.png"));

        // A second voucher, posted, with line descriptions, for the two layouts.
        typeLine(grid, 0, QStringLiteral("20101002"), QStringLiteral("Cheque 004512"), QStringLiteral("-75.25"), QString());
        typeLine(grid, 1, QStringLiteral("75101002"), QStringLiteral("Salaries, January"), QStringLiteral("48000"), QString());
        typeLine(grid, 2, QStringLiteral("50101001"), QStringLiteral("no amount: not printed"), QString(), QString());
        typeLine(grid, 3, QStringLiteral("20101001"), QString(), QString(), QStringLiteral("47924.75"));
        desc->setText(QStringLiteral("Salaries paid for January by cheque and cash, with the bank's charges reversed"));
        focusOn(grid);
        key(Qt::Key_S, Qt::ControlModifier);
        const auto rows = vouchers::voucherPrintRows(
            t.db(), *parent, vouchers::VoucherPrintCriteria::allOfKind(41, parent->FYID));
        for (bool first : {true, false})
            savePreviewFiles(folder, first ? QStringLiteral("voucher1.pdf") : QStringLiteral("voucher2.pdf"),
                             vouchers::voucherLayout(first, vouchers::VoucherPrintHeading::from(*parent, 41)),
                             rows, {}, false);

        // Delete the second voucher after the real confirmation.
        QTest::mouseClick(button("PrevBttn"), Qt::LeftButton);
        whenModal(700, [](QWidget* m) {
            shot(QStringLiteral("12-delete-confirmation.png"));
            if (auto* box = qobject_cast<QMessageBox*>(m))
                box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(button("DelBttn"), Qt::LeftButton);
        shot(QStringLiteral("13-after-delete.png"));
        std::printf("vouchers left: %d\n",
                    t.db().scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE TranType = 41")).toInt());
        app.quit();
    });
    return app.exec();
}
