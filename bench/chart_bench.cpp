// Times the chart of accounts on a generated chart of 10,000 accounts (9,001 spread over the natures and
// one sub type filled to its 999 accounts): opening the chart window, making an account of the full sub
// type current (the browser's double-click), opening the chart browser, and each key of a search typed
// into the browser, up to the repaint. Run: chart_bench [repetitions]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "SynthBook.h"
#include "accounts/ChartBrowserModel.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "data/DatabaseFile.h"
#include "data/LoginState.h"

namespace {

QString readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* what) {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * double(ms.size())))]; };
        std::printf("%-58s n=%4zu  median %7.2f ms   p95 %7.2f ms   max %7.2f ms\n", what, ms.size(), at(0.5), at(0.95),
                    ms.back());
    }
};

double timed(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// Lets the window lay itself out and paint, as it does before the user sees it.
void settle() { QCoreApplication::processEvents(); }

} // namespace

int main(int argc, char** argv) {
    // The headless platform warns at every window it shows; that says nothing about the chart.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")) && previous)
            previous(type, context, text);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Uninstall"));
    const QString path = dir.filePath(QString::fromLatin1(data::kDatabaseRelativePath));
    const QString src = QStringLiteral(CHART_BENCH_DB_DIR);
    data::createProductDatabase(path, readFile(src + QStringLiteral("/schema.sql")),
                                readFile(src + QStringLiteral("/reference.sql")), QDate(2025, 1, 15));
    data::Database db = data::openProductDatabase(path);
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
    coldOpen.print("chart window, first open in the program (cold)");
    coldBrowser.print("chart browser, first open in the program (cold)");
    open.print("chart window ModifyAccounts: open and paint");
    jump.print("chart window: make an account of a 999-account sub type current");
    browserOpen.print("chart browser ChartofAccounts: open and paint");
    keys.print("chart browser: one search key (press, release, repaint)");
    refresh.print("chart browser: Refresh (reads the chart again)");
    clearKey.print("chart browser: key that empties the search");
    return 0;
}
