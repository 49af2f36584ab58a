// A small window that shows the lines grid with its account picker over a fresh database, for looking at
// the grid on a real screen (not part of Corvane's menus).
// Run: linegrid_host [--opening] [--shot file.png [--row N]]
// With --shot it types into the account cell of row N (3 unless given), waits for the list, saves a picture of the screen and quits.
#include "TestDb.h"

#include "accounts/AccountPicker.h"
#include "accounts/LineGrid.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

// Opens a window holding the lines grid, its difference label and its two total boxes over a fresh
// test database with a dozen named accounts and forty expense heads, so the grid and its account
// picker can be looked at by hand. The arguments pick the opening-balances layout in place of the
// voucher layout and, with --shot, a scripted run. That run waits briefly, focuses a grid row and
// types into it. Later it grabs the screen to a file, prints whether the picker list was shown and
// how many accounts it held, and quits. Each Ctrl+S that the grid hands on is counted in a label
// at the bottom.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool opening = args.contains(QStringLiteral("--opening"));
    // indexOf gives -1 when the flag is absent and 0 is the program name, so only a positive index
    // counts, and the file name must follow the flag. Otherwise shot stays empty and the window
    // simply stays open.
    const qsizetype shotAt = args.indexOf(QStringLiteral("--shot"));
    const QString shot = shotAt > 0 && shotAt + 1 < args.size() ? args.at(shotAt + 1) : QString();
    const qsizetype rowAt = args.indexOf(QStringLiteral("--row"));
    // Without --row, or without a value after it, row 3 is used. A value that is not a number
    // becomes 0 through toInt.
    const int typedRow = rowAt > 0 && rowAt + 1 < args.size() ? args.at(rowAt + 1).toInt() : 3;

    TestDb t;
    // The names include a quote, an ampersand, a percent sign and an underscore, characters that
    // carry meaning in SQL text and LIKE patterns.
    const char* names[] = {"Cash in hand", "Petty cash", "Bank Al Habib 0123", "Bank of Punjab 0456",
                           "Debtors: O'Neil & Co.", "Discount 5% allowed", "Tax_withheld"};
    for (int i = 0; i < 7; ++i)
        t.addAccountWithParents(20101001 + i, QString::fromLatin1(names[i]), 20);
    const char* more[] = {"Sales", "Sales returns", "Services income", "Rent received", "Commission earned"};
    for (int i = 0; i < 5; ++i)
        t.addAccountWithParents(50101001 + i, QString::fromLatin1(more[i]), 40);
    // Creates accounts 75101001 to 75101040; the i + 1 makes the names run from Expense head 1 to
    // Expense head 40 while the codes start at ...001.
    for (int i = 0; i < 40; ++i)
        t.addAccountWithParents(75101001 + i, QStringLiteral("Expense head %1").arg(i + 1), 55);
    // state is declared before the window and so outlives it, which matters because the grid is
    // handed the address of its AccListRst. In the same way, t outlives the database pointer given
    // to the grid.
    LoginState state = t.login();

    QWidget window;
    window.setWindowTitle(opening ? QStringLiteral("Accounts Opening Balances") : QStringLiteral("General Journal Voucher"));
    window.resize(1100, 700);
    auto* layout = new QVBoxLayout(&window);
    auto* heading = new QLabel(opening ? QStringLiteral("ACCOUNTS OPENING BALANCES") : QStringLiteral("GENERAL JOURNAL VOUCHER"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    heading->setFont(f);
    layout->addWidget(heading);
    // openingBalances is given the number of accounts in the loaded list.
    const auto config = opening ? accounts::LineGridConfig::openingBalances(int(state.AccListRst.accounts().size()))
                                : accounts::LineGridConfig::voucher();
    auto* grid = new accounts::LineGrid(config, &window);
    grid->setDatabase(&t.db());
    grid->setAccountList(&state.AccListRst);
    layout->addWidget(grid, 1);
    auto* totals = new QHBoxLayout;
    // The difference label and both total boxes come from the grid itself and are placed in one
    // row under it.
    totals->addWidget(grid->DiffLbl(), 1);
    totals->addWidget(new QLabel(QStringLiteral("Totals")));
    totals->addWidget(grid->DTot());
    totals->addWidget(grid->CTot());
    layout->addLayout(totals);
    auto* saved = new QLabel;
    layout->addWidget(saved);
    int saves = 0;
    // The lambda holds saves and saved by reference; both live until app.exec returns.
    QObject::connect(grid, &accounts::LineGrid::saveRequested, &window, [&] {
        saved->setText(QStringLiteral("Ctrl+S handed to the window %1 time(s); %2 line(s)")
                           .arg(++saves)
                           .arg(grid->lines().size()));
    });

    // Three lines are set: 150000 cents debited to cash, 120000 cents credited to sales, and a
    // negative debit of -500 cents, so the two sides do not balance.
    grid->setLines({{0, 20101001, QStringLiteral("Cash in hand"), QStringLiteral("Opening cash"),
                     data::Money::fromCents(150000), std::nullopt},
                    {0, 50101001, QStringLiteral("Sales"), QString(), std::nullopt, data::Money::fromCents(120000)},
                    {0, 75101003, QStringLiteral("Expense head 3"), QStringLiteral("Refund"),
                     data::Money::fromCents(-500), std::nullopt}});
    window.show();

    if (!shot.isEmpty()) {
        // The 300 ms wait lets the shown window reach the screen before it is activated. If
        // activation fails, a line is printed, but the typing goes on anyway.
        QTimer::singleShot(300, &window, [&] {
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                std::printf("the window did not become active\n");
            grid->setFocus();
            grid->setCurrentIndex(grid->lineModel()->index(typedRow, 0));
            // The target is looked up again for every key, so keys go to whichever widget holds
            // focus (for instance a cell editor opened by the first key), falling back to the
            // grid.
            const auto target = [grid] { return QApplication::focusWidget() ? QApplication::focusWidget() : grid; };
            // Iterating the QByteArray yields 'b' and then 'a'; its size does not count the
            // closing null.
            for (const char c : QByteArray("ba")) {
                QTest::keyPress(target(), c);
                QTest::keyRelease(target(), c);
            }
        });
        // At 1200 ms, well after the typing, the whole screen is grabbed (window id 0), so a
        // picker list drawn outside the window also lands in the picture.
        QTimer::singleShot(1200, &window, [&] {
            const QPixmap screen = window.screen()->grabWindow(0);
            const bool ok = screen.save(shot);
            std::printf("%s %s (list %s, %d accounts listed)\n", ok ? "saved" : "could not save", qPrintable(shot),
                        grid->picker()->isVisible() ? "shown" : "hidden", grid->picker()->accountModel()->rowCount());
            // quit makes app.exec return, which ends main.
            app.quit();
        });
    }
    return app.exec();
}
