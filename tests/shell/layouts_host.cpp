// Shows the windows whose layout must hold while the user works, inside the real main window over a fresh
// database, and saves a picture of each state into a folder, for looking at them; not a test and not part
// of Corvane's menus. Run (a screen, or QT_QPA_PLATFORM=offscreen): layouts_host <folder>
//  - the general journal voucher window at its opening size and maximised, with lines: the description
//    column takes the spare width and the totals stand under the Debit and Credit columns;
//  - the chart of accounts window before and while a main type is added (the range of codes shown);
//  - the jobs window's list.
// Each picture is followed by the measured geometry it shows.
#include "ScreenShots.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "accounts/JobStore.h"
#include "accounts/Jobs.h"
#include "accounts/LineGrid.h"
#include "accounts/ModifyAccounts.h"
#include "vouchers/VoucherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cstdio>

namespace {

QString folder;

void picture(QWidget* w, const QString& name) {
    QTest::qWait(200);
    const QString path = QDir(folder).filePath(name);
    std::printf("%s %s\n", w->grab().save(path) ? "saved" : "could not save", qPrintable(path));
}

int leftIn(const QWidget* w, const QWidget* in) { return w->mapTo(in, QPoint(0, 0)).x(); }

void voucherGeometry(vouchers::VoucherWindow* w) {
    accounts::LineGrid* grid = w->grid();
    using accounts::LineGridModel;
    const auto column = [&](int c) {
        return grid->viewport()->mapTo(w, QPoint(grid->columnViewportPosition(c), 0)).x();
    };
    std::printf("  window %d wide; columns %d %d %d %d %d; Debit at %d, DTot at %d (%d wide); Credit at %d, "
                "CTot at %d (%d wide)\n",
                w->width(), grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2), grid->columnWidth(3),
                grid->columnWidth(4), column(LineGridModel::DebitCol), leftIn(grid->DTot(), w), grid->DTot()->width(),
                column(LineGridModel::CreditCol), leftIn(grid->CTot(), w), grid->CTot()->width());
}

void chartGeometry(QWidget* chart) {
    for (const char* name : {"L1Frame", "L2Frame", "L3Frame"}) {
        const QGroupBox* f = chart->findChild<QGroupBox*>(QString::fromLatin1(name));
        std::printf("  %s at %d, %d wide\n", name, f->x(), f->width());
    }
    const QLabel* range = chart->findChild<QLabel*>(QStringLiteral("ValueLbl"));
    std::printf("  range \"%s\": %d wide, text needs %d\n", qPrintable(range->text()), range->width(),
                range->fontMetrics().horizontalAdvance(range->text()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    folder = screenShotFolder(argc, argv);

    TestDb t(QDate::currentDate());
    t.addAccountWithParents(20101001, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(50101001, QStringLiteral("Sales"), 40);
    t.addAccountWithParents(75101001, QStringLiteral("Rent"), 55);
    accounts::JobStore jobs(t.db());
    for (int i = 1; i <= 6; ++i) {
        accounts::Job j;
        j.jobNo = QString::number(100 + i);
        j.jobDate = QDate::currentDate();
        j.jobDesc = QStringLiteral("Shop fit-out, phase %1").arg(i);
        j.customerName = QStringLiteral("Harbour Stores");
        j.valueofWork = QStringLiteral("2500");
        jobs.save(j);
    }

    std::unique_ptr<Parent> parent = loggedInParent(t, 1);
    parent->resize(1400, 900);
    parent->show();
    if (!QTest::qWaitForWindowExposed(parent.get()))
        std::printf("the main window did not show\n");

    // The voucher window: opening size, then maximised in the main window.
    auto* w = qobject_cast<vouchers::VoucherWindow*>(parent->showWindow(QStringLiteral("GeneralJournal")));
    if (!w) {
        std::printf("the voucher window did not open\n");
        return 1;
    }
    w->grid()->setLines({{0, 20101001, QStringLiteral("Cash in hand"), QStringLiteral("Takings of the week"),
                          data::Money::fromCents(150000), std::nullopt},
                         {0, 50101001, QStringLiteral("Sales"), QString(), std::nullopt, data::Money::fromCents(125000)},
                         {0, 75101001, QStringLiteral("Rent"), QStringLiteral("Refund"), std::nullopt,
                          data::Money::fromCents(25000)}});
    picture(parent.get(), QStringLiteral("voucher-opening-size.png"));
    voucherGeometry(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    sub->showMaximized();
    picture(parent.get(), QStringLiteral("voucher-maximised.png"));
    voucherGeometry(w);
    sub->close();

    // The chart of accounts window, before and while a main type is added.
    auto* chart = new accounts::ModifyAccounts(*parent, parent.get(), parent.get());
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->show();
    picture(chart, QStringLiteral("chart-browsing.png"));
    chartGeometry(chart);
    chart->findChild<QPushButton*>(QStringLiteral("AddBttn"))->click();
    auto* natures = chart->findChild<QComboBox*>(QStringLiteral("FSList"));
    natures->setCurrentIndex(natures->count() - 1);
    picture(chart, QStringLiteral("chart-range-shown.png"));
    chartGeometry(chart);
    chart->close();

    // The jobs window's list.
    auto* jobsWindow = new accounts::Jobs(*parent, parent.get());
    jobsWindow->setAttribute(Qt::WA_DeleteOnClose);
    jobsWindow->show();
    picture(jobsWindow, QStringLiteral("jobs.png"));
    auto* grid = jobsWindow->findChild<QTableView*>(QStringLiteral("Grid"));
    std::printf("  row numbers %s; first column at %d\n", grid->verticalHeader()->isVisible() ? "shown" : "hidden",
                grid->columnViewportPosition(0));
    jobsWindow->close();
    return 0;
}
