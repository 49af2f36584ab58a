// Times the lines grid and its account picker on a generated chart of 10,000 accounts: each key typed into
// an account cell (key press, the list's query and refresh on the key release, the repaint), the picker's
// query and list refresh alone, opening a voucher grid of 300 rows and an opening-balances grid of
// 10,500 rows, and scrolling the 300 rows page by page and row by row. Run: lines_bench [repetitions]
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "accounts/AccountPicker.h"
#include "accounts/AccountPickerModel.h"
#include "accounts/AccountSearch.h"
#include "accounts/LineGrid.h"
#include "data/AccountList.h"
#include "synthbook/SynthBook.h"
#include "synthbook/SynthVouchers.h"

using bench::Figures;
using bench::settle;
using bench::timed;

namespace {

// A voucher-like window: the grid, its totals and notice.
struct Host {
    QWidget window;
    accounts::LineGrid* grid;
    Host(const accounts::LineGridConfig& config, const data::Database& db, const data::AccountList& list) {
        window.resize(1000, 640);
        auto* layout = new QVBoxLayout(&window);
        grid = new accounts::LineGrid(config, &window);
        grid->setDatabase(&db);
        grid->setAccountList(&list);
        layout->addWidget(grid, 1);
        layout->addWidget(grid->DTot());
        layout->addWidget(grid->CTot());
        layout->addWidget(grid->DiffLbl());
    }
};

std::vector<accounts::GridLine> someLines(const data::AccountList& list, int count) {
    std::vector<accounts::GridLine> lines;
    for (int i = 0; i < count; ++i) {
        const data::AccountEntry& a = list.accounts()[static_cast<size_t>(i * 37) % list.accounts().size()];
        lines.push_back({0, a.code, a.name, QStringLiteral("Line %1").arg(i),
                         i % 2 ? std::nullopt : std::optional(data::Money::fromCents(1000 + i)),
                         i % 2 ? std::optional(data::Money::fromCents(1000 + i)) : std::nullopt});
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    bench::dropSizeHintWarnings();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int reps = bench::repetitions(argc, argv, 20);

    QTemporaryDir dir;
    data::Database db = synthbook::createEmptyBook(bench::databasePathIn(dir), QStringLiteral(CORVANE_DB_DIR));
    synthbook::generateChart(db, 10000, 20250115);
    const data::AccountList list = data::AccountList::load(db);
    std::printf("chart: %zu accounts; %d repetitions\n", list.accounts().size(), reps);

    // The picker's query and list refresh alone, without a window.
    Figures queryAll, queryNarrow, queryWide;
    {
        accounts::AccountPickerModel model;
        for (int r = 0; r < reps; ++r) {
            queryAll.add(timed([&] { model.setChoices(accounts::AccountSearch(db, QString())); }));
            queryWide.add(timed([&] { model.setChoices(accounts::AccountSearch(db, QStringLiteral("1"))); }));
            queryNarrow.add(timed([&] { model.setChoices(accounts::AccountSearch(db, QStringLiteral("cash"))); }));
        }
    }

    Figures keys, emptyingKey, open300, openOb, pageScroll, rowScroll, firstOpen;
    for (int r = -1; r < reps; ++r) {
        Host* host = nullptr;
        (r < 0 ? firstOpen : open300).add(timed([&] {
            host = new Host(accounts::LineGridConfig::voucher(), db, list);
            host->grid->setLines(someLines(list, 25));
            host->window.show();
            settle();
        }));
        if (r < 0 && !QTest::qWaitForWindowActive(&host->window))
            std::printf("note: the window did not become active\n");
        host->window.activateWindow();
        accounts::LineGrid* grid = host->grid;
        grid->setFocus();
        grid->setCurrentIndex(grid->lineModel()->index(30, 0));
        settle();
        // Each key as the user types it: press (the cell opens on the first), release (the query and the
        // list's refresh), then the repaint.
        const auto key = [&](Figures& f, Qt::Key k) {
            f.add(timed([&] {
                QTest::keyPress(QApplication::focusWidget(), k, Qt::NoModifier);
                QTest::keyRelease(QApplication::focusWidget(), k, Qt::NoModifier);
                settle();
            }));
        };
        key(keys, Qt::Key_1);
        key(keys, Qt::Key_0);
        key(keys, Qt::Key_1);
        if (r == 0)
            std::printf("check: \"101\" lists %d accounts, the list is %s\n", grid->picker()->accountModel()->rowCount(),
                        grid->picker()->isVisible() ? "shown" : "hidden");
        key(keys, Qt::Key_Backspace);
        key(keys, Qt::Key_Backspace);
        key(emptyingKey, Qt::Key_Backspace); // the cell is empty: all 10,000 accounts again
        key(keys, Qt::Key_S);
        key(keys, Qt::Key_A);
        key(keys, Qt::Key_L);
        key(keys, Qt::Key_Apostrophe);
        key(keys, Qt::Key_Percent);
        key(keys, Qt::Key_Backspace);
        key(keys, Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();

        // Scrolling the 300 rows to the end, a page and a row at a time, each step painted.
        QScrollBar* bar = grid->verticalScrollBar();
        bar->setValue(0);
        settle();
        while (bar->value() < bar->maximum()) {
            pageScroll.add(timed([&] {
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
                grid->viewport()->repaint();
            }));
        }
        bar->setValue(0);
        for (int i = 0; i < 60; ++i) {
            rowScroll.add(timed([&] {
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                grid->viewport()->repaint();
            }));
        }
        delete host;

        // The opening balances grid: every account plus 500 blank rows.
        Host* ob = nullptr;
        openOb.add(timed([&] {
            ob = new Host(accounts::LineGridConfig::openingBalances(int(list.accounts().size())), db, list);
            ob->grid->setLines(someLines(list, 200));
            ob->window.show();
            settle();
        }));
        delete ob;
    }

    queryAll.print("picker query + list refresh: empty text (10,000 rows)", 62);
    queryWide.print("picker query + list refresh: \"1\" (most rows)", 62);
    queryNarrow.print("picker query + list refresh: \"cash\"", 62);
    keys.print("account cell: one key (press, release: query, refresh; repaint)", 62);
    emptyingKey.print("account cell: key that empties the cell (lists all again)", 62);
    firstOpen.print("voucher grid, 300 rows: first open in the program (cold)", 62);
    open300.print("voucher grid, 300 rows: open and paint", 62);
    openOb.print("opening balances grid, 10,500 rows: open and paint", 62);
    pageScroll.print("voucher grid: scroll one page and repaint", 62);
    rowScroll.print("voucher grid: scroll one row and repaint", 62);
    return 0;
}
