// Times the chart of accounts on a generated chart of 10,000 accounts (9,001 spread over the natures and
// one sub type filled to its 999 accounts): opening the chart window, making an account of the full sub
// type current (the browser's double-click), opening the chart browser, and each key of a search typed
// into the browser, up to the repaint. Run: chart_bench [repetitions]
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "BenchSupport.h"
#include "accounts/ChartBrowserModel.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "data/LoginState.h"
#include "synthbook/SynthBook.h"
#include "synthbook/SynthVouchers.h"

using bench::Figures;
using bench::settle;
using bench::timed;

int main(int argc, char** argv) {
    bench::dropSizeHintWarnings();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int reps = bench::repetitions(argc, argv, 30);

    QTemporaryDir dir;
    data::Database db = synthbook::createEmptyBook(bench::databasePathIn(dir), QStringLiteral(CORVANE_DB_DIR));
    const synthbook::ChartSize size = synthbook::generateChart(db, 9001, 20250115);
    {
        // One sub type at its limit of 999 accounts, the longest list the chart window can show.
        data::Transaction tx(db);
        db.run(QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (199, 'Full Type', 10)"));
        db.run(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (19901, 'Full Sub Type', 199)"));
        data::Statement ins = db.prepare(
            QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?1, ?2, 199, 19901)"));
        for (int a = 1; a <= 999; ++a) {
            ins.reset();
            ins.bind(1, qint64(19901000) + a).bind(2, QStringLiteral("Customer %1").arg(a)).exec();
        }
        tx.commit();
    }
    const int accounts = db.scalar(QStringLiteral("SELECT count(*) FROM AccLevel3")).toInt();
    std::printf("chart: %d main types, %d sub types, %d accounts; %d repetitions\n", size.mainTypes + 1,
                size.subTypes + 1, accounts, reps);

    LoginState state;
    state.VRELconn = &db;
    state.VRELUser = 1;

    Figures open, jump, browserOpen, keys, clearKey, refresh;
    Figures coldOpen, coldBrowser;
    // The first round also loads fonts and styles once for the whole program; it is reported apart.
    for (int r = -1; r < reps; ++r) {
        {
            accounts::ModifyAccounts* w = nullptr;
            (r < 0 ? coldOpen : open).add(timed([&] {
                w = new accounts::ModifyAccounts(state, nullptr);
                w->show();
                settle();
            }));
            jump.add(timed([&] {
                w->showAccount(199, 19901, 19901000 + 1 + ((r + 1) * 37) % 999);
                settle();
            }));
            delete w;
        }
        accounts::ChartofAccounts* b = nullptr;
        (r < 0 ? coldBrowser : browserOpen).add(timed([&] {
            b = new accounts::ChartofAccounts(state);
            b->show();
            settle();
        }));
        QLineEdit* box = b->searchBox();
        // Narrowing from a text found in almost every row, then widening again; each key up to the repaint.
        const auto press = [&](Qt::Key key) {
            keys.add(timed([&] {
                QTest::keyClick(box, key, Qt::NoModifier);
                settle();
            }));
        };
        press(Qt::Key_1);
        press(Qt::Key_0);
        press(Qt::Key_1);
        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
        clearKey.add(timed([&] {
            QTest::keyClick(box, Qt::Key_Backspace);
            settle();
        }));
        press(Qt::Key_C);
        press(Qt::Key_R);
        press(Qt::Key_E);
        press(Qt::Key_Apostrophe);
        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
        refresh.add(timed([&] {
            b->refresh();
            settle();
        }));
        if (r == 0 && b->model()->totalRows() != accounts)
            std::printf("note: the browser lists %d of %d accounts\n", b->model()->totalRows(), accounts);
        delete b;
    }
    coldOpen.print("chart window, first open in the program (cold)", 58);
    coldBrowser.print("chart browser, first open in the program (cold)", 58);
    open.print("chart window ModifyAccounts: open and paint", 58);
    jump.print("chart window: make an account of a 999-account sub type current", 58);
    browserOpen.print("chart browser ChartofAccounts: open and paint", 58);
    keys.print("chart browser: one search key (press, release, repaint)", 58);
    refresh.print("chart browser: Refresh (reads the chart again)", 58);
    clearKey.print("chart browser: key that empties the search", 58);
    return 0;
}
