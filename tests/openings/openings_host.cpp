// Drives the opening balances window inside the real main window over a fresh database, for looking at it
// on a screen (e.g. under Xvfb); not a test and not part of Corvane's menus.
// Run: openings_host <folder>
// It enters opening balances through the grid and the account picker, saves them with Ctrl+S, closes and
// reopens the window, searches and uses Find Next, prints (the real preview, and AccOB written to
// accob.pdf), exports (the workbook's cells printed as a reader sees them), and imports last year's
// closing balances twice through the real import window and its confirmation, saving a picture of the
// screen at each step into the folder.
#include "../shell/HostFixture.h"
#include "PreviewFiles.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "XlsxReadBack.h"
#include "accounts/LineGrid.h"
#include "export/ExcelExport.h"
#include "openings/AccOBReport.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesAcc.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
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

QString folder;

void shot(const QString& name) {
    saveScreenShot(folder, name);
}

// Runs `act` on the modal window that an action is about to open, after saving a picture of the screen.
void whenModal(int afterMs, const QString& name, const std::function<void(QWidget*)>& act) {
    QTimer::singleShot(afterMs, [name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            std::printf("no modal window for %s\n", qPrintable(name));
            return;
        }
        shot(name);
        std::printf("  (modal: %s)\n", qPrintable(modal->windowTitle()));
        act(modal);
    });
}

void pressYes(QWidget* m) {
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
        std::printf("  message: %s\n", qPrintable(box->text()));
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
    }
}

QString row(const accounts::LineGridModel* m, int r) {
    QStringList cells;
    for (int c = 0; c < accounts::LineGridModel::ColumnCount; ++c)
        cells << m->cellText(r, c);
    return cells.join(QStringLiteral(" | "));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    folder = screenShotFolder(argc, argv);

    TestDb t(QDate::currentDate());
    t.addAccountWithParents(20101001, QStringLiteral("Cash"), 20);
    t.addAccountWithParents(20101002, QStringLiteral("Petty_Cash Float"), 20);
    t.addAccountWithParents(20101003, QStringLiteral("Cash at Bank"), 20);
    t.addAccountWithParents(20102001, QStringLiteral("O'Brien & Sons"), 20);
    t.addAccountWithParents(30101001, QStringLiteral("Capital"), 30);
    t.addAccountWithParents(45101001, QStringLiteral("Trade Creditors"), 36);
    t.addAccountWithParents(50101001, QStringLiteral("Sales"), 40);
    t.addAccountWithParents(75101001, QStringLiteral("Rent"), 55);
    // Last year, with vouchers: its closing balances are imported below.
    const QDate start = t.yearStart().addYears(-1);
    const int lastYear = t.addYear(start, t.yearStart().addDays(-1));
    const QDate d = start.addMonths(3);
    t.addVoucher(31, 1, d, {{20101001, 250000, std::nullopt}, {50101001, std::nullopt, 250000}}, true, false,
                 lastYear);
    t.addVoucher(41, 1, d, {{20101003, 1000000, std::nullopt}, {30101001, std::nullopt, 1000000}}, true,
                 false, lastYear);
    t.addVoucher(41, 2, d, {{75101001, 60000, std::nullopt}, {45101001, std::nullopt, 60000}}, false, false,
                 lastYear);
    t.addVoucher(41, 3, d, {{20101001, 999900, std::nullopt}, {30101001, std::nullopt, 999900}}, true, true,
                 lastYear);

    std::unique_ptr<Parent> parent = shownParent(t);

    runWhenActive(*parent, [&] {
        auto* w = qobject_cast<openings::OpeningBalancesAcc*>(
            parent->showWindow(QStringLiteral("OpeningBalancesAcc")));
        if (!w) {
            std::printf("the opening balances window did not open\n");
            app.exit(1);
            return;
        }
        QTest::qWait(400);
        shot(QStringLiteral("01-opened.png"));
        accounts::LineGrid* grid = w->grid();
        std::printf("opened: %d rows, totals %s / %s\n", grid->lineModel()->rowCount(),
                    qPrintable(grid->DTot()->text()), qPrintable(grid->CTot()->text()));

        // A few balances through the grid and the picker; the descriptions typed are replaced at the save.
        focusOn(grid);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        type(QStringLiteral("2010"));
        shot(QStringLiteral("02-picker.png"));
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        typeLine(grid, 0, QStringLiteral("20101001"), QStringLiteral("counted on 30 June"),
                 QStringLiteral("1500"), {});
        typeLine(grid, 1, QStringLiteral("30101001"), {}, {}, QStringLiteral("10000"));
        typeLine(grid, 2, QStringLiteral("45101001"), {}, {}, QStringLiteral("600"));
        typeLine(grid, 3, QStringLiteral("20101002"), {}, QStringLiteral("100.50"), {});
        typeLine(grid, 4, QStringLiteral("20101003"), {}, QStringLiteral("9000"), {});
        shot(QStringLiteral("03-entered.png"));
        focusOn(grid);
        key(Qt::Key_S, Qt::ControlModifier);
        shot(QStringLiteral("04-saved.png"));
        std::printf("saved: %d lines stored\n", int(openings::loadOpeningLines(t.db(), w->tranNo()).size()));

        // Close and reopen: the stored lines come back.
        parent->findChild<QMdiSubWindow*>(QStringLiteral("OpeningBalancesAcc"))->close();
        QTest::qWait(300);
        w = qobject_cast<openings::OpeningBalancesAcc*>(
            parent->showWindow(QStringLiteral("OpeningBalancesAcc")));
        QTest::qWait(400);
        grid = w->grid();
        shot(QStringLiteral("05-reopened.png"));
        for (int r = 0; r < 5; ++r)
            std::printf("  line %d: %s\n", r + 1, qPrintable(row(grid->lineModel(), r)));

        // Search while typing, then Find Next.
        auto* search = w->findChild<QLineEdit*>(QStringLiteral("SearchBox"));
        auto* find = w->findChild<QPushButton*>(QStringLiteral("FindBttn"));
        focusOn(search);
        type(QStringLiteral("Cash"));
        std::printf("search \"Cash\": current row %d\n", grid->currentIndex().row());
        shot(QStringLiteral("06-search-cash.png"));
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseClick(find, Qt::LeftButton);
            QTest::qWait(100);
            std::printf("Find Next %d: current row %d\n", i,
                        grid->currentIndex().isValid() ? grid->currentIndex().row() : -1);
            shot(QStringLiteral("07-find-next-%1.png").arg(i));
        }
        search->clear();
        focusOn(search);
        type(QStringLiteral("Petty_"));
        std::printf("search \"Petty_\": current row %d\n", grid->currentIndex().row());
        search->selectAll();
        key(Qt::Key_Backspace);
        std::printf("emptied: %d rows (no blank rows)\n", grid->lineModel()->rowCount());
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CancelBttn")), Qt::LeftButton);
        std::printf("after Cancel: %d rows\n", grid->lineModel()->rowCount());

        // Print: saved, the real preview a second later; AccOB as a PDF.
        whenModal(1800, QStringLiteral("08-accob-preview.png"), [](QWidget* m) { m->close(); });
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("PrintBill")), Qt::LeftButton);
        QTest::qWait(2600);
        savePreviewFiles(
            folder, QStringLiteral("accob.pdf"),
            openings::accOBLayout({parent->BizName, parent->FYStart, parent->CurrencySymbol, parent->UName}),
            openings::accOBRows(openings::openingBalancesReport(t.db(), parent->FYID, w->tranNo())), {},
            false);

        // Excel: the desktop has no spreadsheet program here, so the user is told where the file is.
        exporting::setWorkbookFolder(folder);
        whenModal(2500, QStringLiteral("09-excel-message.png"), [](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m))
                std::printf("  message: %s\n", qPrintable(box->text()));
            m->close();
        });
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ExcelBttn")), Qt::LeftButton);
        QTest::qWait(500);
        shot(QStringLiteral("09a-excel-wait.png"));
        QTest::qWait(3000);
        const QStringList books =
            QDir(folder).entryList({QStringLiteral("Corvane-*.xlsx")}, QDir::Files, QDir::Time);
        if (!books.isEmpty()) {
            const ReadSheet sheet = readXlsx(QDir(folder).filePath(books.front()));
            std::printf("workbook %s: widths A %.0f B %.0f C %.0f D %.0f\n", qPrintable(books.front()),
                        sheet.widths.value("A"), sheet.widths.value("B"), sheet.widths.value("C"),
                        sheet.widths.value("D"));
            for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
                std::printf("  %s = %s%s%s%s\n", qPrintable(it.key()),
                            qPrintable(it.value().value.toString()), it.value().number ? " (number)" : "",
                            it.value().bold ? " bold" : "",
                            it.value().colour == QStringLiteral("FF0000FF") ? " blue" : "");
        }

        // Import last year's closing balances, twice, through the real window and confirmation.
        const QString lastAbbreviation =
            t.db()
                .scalar(QStringLiteral("SELECT Abbreviation FROM FinancialYear WHERE FYID = ?1"), {lastYear})
                .toString();
        for (int round = 1; round <= 2; ++round) {
            whenModal(700, QStringLiteral("10-import-window-%1.png").arg(round), [&, round](QWidget* m) {
                auto* years = m->findChild<QComboBox*>(QStringLiteral("FinYearList"));
                years->setCurrentIndex(years->findText(lastAbbreviation));
                whenModal(500, QStringLiteral("11-import-confirmation-%1.png").arg(round), pressYes);
                QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("ImportBttn")), Qt::LeftButton);
            });
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ImportBal")), Qt::LeftButton);
            QTest::qWait(600);
            shot(QStringLiteral("12-after-import-%1.png").arg(round));
            std::printf("after import %d: %d rows, totals %s / %s\n", round, grid->lineModel()->rowCount(),
                        qPrintable(grid->DTot()->text()), qPrintable(grid->CTot()->text()));
            for (int r = 0; r < grid->lineModel()->rowCount(); ++r)
                std::printf("  %s\n", qPrintable(row(grid->lineModel(), r)));
        }
        app.quit();
    });
    return app.exec();
}
