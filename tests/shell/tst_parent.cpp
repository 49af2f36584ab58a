/*
 * Drives the main window class Parent through Qt Test. Each slot builds a fresh TestDb, logs an
 * operator in with loggedInParent, and checks what the window shows, which messages FakeMessages
 * records and which windows open. Rights are set per operator in the userrights table, so the same
 * menu item can be tried under a refused login and an allowed one. Each slot makes its
 * FakeMessages before the Parent, so messages raised during load are counted and questions get the
 * preset answer. Data-driven slots pair with a _data slot whose rows QFETCH reads back.
 */
#include "FakeMessages.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "shell/MenuTable.h"
#include "shell/Parent.h"
#include "ui/Delays.h"
#include "ui/WindowParts.h"
#include "ui/WindowTable.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

using shell::MenuId;

// Registering MenuId and ui::Answer as metatypes lets them serve as QTest::addColumn types and be
// read back with QFETCH.
Q_DECLARE_METATYPE(shell::MenuId)
Q_DECLARE_METATYPE(ui::Answer)

namespace {

// Every item with a right, as the product has them: menu, index, caption, window, modal, right.
struct ExpectedItem {
    MenuId menu;
    int index;
    const char* caption;
    // Registered window name the item opens, matched against ui::findWindowRow and against the
    // names recorded in standIns.opened.
    const char* window;
    // True when the window runs as a dialog, which is gone by the time trigger returns, so it is
    // never found by findWindow afterwards.
    bool modal;
    // RightID in userrights that guards the item; several items share one, such as 240 and 30.
    int right;
};

// Read into guardedItems_data, one row per item named by its caption; each index must match a row
// of shell::menuItems and each right the window's ui::WindowRow::right.
const ExpectedItem kGuardedItems[] = {
    {MenuId::Main, 10, "&Chart of Accounts", "ModifyAccounts", true, 12},
    {MenuId::Main, 20, "&Accounts Opening Balances", "OpeningBalancesAcc", false, 14},
    {MenuId::Main, 50, "Posting Pr&eferences", "PostingOption", true, 18},
    {MenuId::Main, 60, "Printing Pre&ferences", "VouchPrintOpt", true, 20},
    {MenuId::Main, 80, "Jobs", "Jobs", true, 30},
    {MenuId::VoucherMod, 10, "&Purchase Voucher", "PurchaseVoucher", false, 42},
    {MenuId::VoucherMod, 20, "Purchase &Return Voucher", "PurchaseReturnVoucher", false, 52},
    {MenuId::VoucherMod, 40, "&Sales Voucher", "SaleVoucher", false, 62},
    {MenuId::VoucherMod, 50, "Sale Return &Voucher", "SaleReturnVoucher", false, 72},
    {MenuId::VoucherMod, 70, "&Cash Payment Voucher", "CashPaymentVoucher", false, 82},
    {MenuId::VoucherMod, 80, "C&ash Receipt Voucher", "CashReceiptVoucher", false, 92},
    {MenuId::VoucherMod, 100, "&Bank Payment Voucher", "BankPaymentVoucher", false, 102},
    {MenuId::VoucherMod, 110, "Ban&k Receipt Voucher", "BankReceiptVoucher", false, 112},
    {MenuId::VoucherMod, 130, "&General Journal Voucher", "GeneralJournal", false, 122},
    {MenuId::Report, 10, "&Journal Report", "DailyJournal", false, 180},
    {MenuId::Report, 20, "Print &Vouchers", "PrintVouchers", true, 184},
    {MenuId::Report, 35, "Job Ledgers", "JobLedgers", false, 30},
    {MenuId::Report, 40, "&View Accounts Ledgers", "AccLedgers", false, 240},
    {MenuId::Report, 50, "&Print Accounts Ledger", "PrintLedgers", true, 240},
    {MenuId::Report, 60, "&Trial Balance", "AccBalances", false, 248},
    {MenuId::Report, 80, "&Income Statement", "IncomeStatement", true, 252},
    {MenuId::Report, 90, "&Balance Sheet", "BalanceSheet", true, 254},
};

// Every window the menus open, with its mode, as stand-ins.
shell::WindowCatalog standInCatalog(StandIns& standIns) {
    // Starts from the product catalog, then re-registers through standIns.add each window a menu
    // item names. Rows with no window, such as separators, and the welcome screen keep their
    // product entries.
    shell::WindowCatalog catalog = shell::productWindows();
    for (const shell::MenuItemRow& item : shell::menuItems())
        if (item.window && QLatin1String(item.window) != QLatin1String("Navigation"))
            standIns.add(catalog, QString::fromLatin1(item.window));
    return catalog;
}

// Refuses every right for one operator. The column is Operator followed by userId - 1, so operator
// 2 maps to Operator1; with no WHERE clause every row of userrights changes.
void refuseEverything(TestDb& t, int userId) {
    t.db().run(QStringLiteral("UPDATE userrights SET Operator%1 = 1").arg(userId - 1));
}

// Reads a right's stored RightType text. Refusal messages end with this text, so tests build the
// expected message from the database instead of writing it out.
QString rightName(TestDb& t, int right) {
    return t.db()
        .scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?1"), {right})
        .toString();
}

} // namespace

// Each private slot is one test function and builds its own database and main window, so no state
// carries over between slots.
class TestParent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---------------------------------------------------------------------------------------- load

    void loadShowsTheWelcomeScreenAndArmsTheAccountTimer() {
        FakeMessages messages;
        TestDb t;
        // Operator 1 is the administrator, who passes every right check; the welcome title below
        // names that login.
        auto parent = loggedInParent(t, 1);
        QVERIFY(parent->isLoaded());
        QVERIFY(parent->VRELconn != nullptr);
        QVERIFY(parent->VRELconn != &t.db()); // its own connection
        QVERIFY(parent->VRELWelcome);
        // ExitOpt stays false until the back-up item closes the program.
        QVERIFY(!parent->ExitOpt);
        QMdiSubWindow* welcome = parent->subWindow(QStringLiteral("Navigation"));
        QVERIFY(welcome);
        QVERIFY(!welcome->isHidden());
        QCOMPARE(welcome->widget()->windowTitle(), QStringLiteral("Welcome Administrator"));
        // findWindow returns the inner widget, not its QMdiSubWindow frame, hence the comparison
        // with widget().
        QCOMPARE(parent->findWindow(QStringLiteral("Navigation")), welcome->widget());
        QCOMPARE(messages.count(), 0);
        QCOMPARE(parent->statusPanel(2), QStringLiteral("Financial Year"));
        QCOMPARE(parent->windowTitle(), QStringLiteral("Quorin General Ledgers"));
        QCOMPARE(parent->statusBar()->objectName(), QStringLiteral("VRELStatusBar"));

        // The account list is not built at load. A one-second single-shot timer builds it later,
        // which the next test waits for.
        QVERIFY(parent->AccTimer->isActive());
        QVERIFY(parent->AccTimer->isSingleShot());
        QCOMPARE(parent->AccTimer->interval(), 1000);
        QVERIFY(!parent->AccListRst.isLoaded());
    }

    void accountListIsRebuiltAfterTheTimerAndAfterARearm() {
        // The delays taken from ui::delays are divided by 20 while fast is in scope, so the timer
        // runs well inside the 5000 ms QTRY limits.
        const ui::ScopedDelays fast(dividedDelays(ui::delays(), 20));
        FakeMessages messages;
        TestDb t;
        // Added before login, so the first timer run already finds it.
        t.addAccountWithParents(10101001, QStringLiteral("Cash in hand"), 1);
        auto parent = loggedInParent(t, 1);
        QTRY_VERIFY_WITH_TIMEOUT(parent->AccListRst.isLoaded(), 5000);
        QVERIFY(!parent->AccTimer->isActive()); // it ran once and switched itself off
        QVERIFY(parent->AccListRst.find(10101001));

        // An account added elsewhere is known one tick after the chart window re-arms the timer.
        t.addAccount(10101002, QStringLiteral("Petty cash"));
        // The list is a snapshot: an account added after the build stays absent until the timer
        // runs again.
        QVERIFY(!parent->AccListRst.find(10101002));
        ui::WindowHost& host = *parent;
        // Called through the ui::WindowHost base that Parent implements, not through Parent
        // itself.
        host.rearmAccountTimer();
        QVERIFY(parent->AccTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(parent->AccListRst.find(10101002) != nullptr, 5000);
        QCOMPARE(parent->AccListRst.find(10101002)->name, QStringLiteral("Petty cash"));
        QCOMPARE(messages.count(), 0);
    }

    // One row with right 2, the welcome-screen right, allowed at login and one with it refused.
    void welcomeScreenFollowsRight2AtLoad_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("allowed") << false;
        QTest::newRow("refused") << true;
    }
    void welcomeScreenFollowsRight2AtLoad() {
        QFETCH(bool, refused);
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        t.setRefused(op, 2, refused);
        auto parent = loggedInParent(t, op);
        // VRELWelcome keeps the right-2 answer taken at login.
        QCOMPARE(parent->VRELWelcome, !refused);
        // The welcome screen exists either way; a refused operator does not see it.
        QMdiSubWindow* welcome = parent->subWindow(QStringLiteral("Navigation"));
        QVERIFY(welcome);
        QCOMPARE(welcome->isHidden(), refused);
        QCOMPARE(messages.count(), 0); // right 2 is applied silently

        // Allowing the right later changes nothing until the next login.
        t.setRefused(op, 2, !refused);
        // General item 10 is Welcome Screen. If right 2 was refused at login, the item still
        // answers with a refusal although the database now allows it. If it was allowed, the item
        // stays silent although the database now refuses it.
        parent->menuItem(MenuId::General, 10)->trigger();
        if (refused) {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
            QCOMPARE(messages.lastText(), QStringLiteral("You do not have access to welcome screen."));
            QCOMPARE(messages.last().icon, ui::Icon::Information);
            QVERIFY(welcome->isHidden());
        } else {
            QCOMPARE(messages.count(), 0);
            QVERIFY(!welcome->isHidden());
        }
    }

    void welcomeScreenItemReloadsAClosedWelcomeScreen() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // QPointer turns null once the frame is deleted; QTRY_VERIFY spins the event loop until
        // that has happened.
        QPointer<QMdiSubWindow> first = parent->subWindow(QStringLiteral("Navigation"));
        QVERIFY(first->close());
        QTRY_VERIFY(first.isNull());
        QVERIFY(!parent->findWindow(QStringLiteral("Navigation")));
        // With the old frame gone, the Welcome Screen item builds a new welcome window instead of
        // looking for the old one.
        parent->menuItem(MenuId::General, 10)->trigger();
        QVERIFY(parent->findWindow(QStringLiteral("Navigation")));
        QCOMPARE(messages.count(), 0);
    }

    // Rows bracket the limit at 1000 pixels. At 15 twips per pixel, 1000 pixels is exactly 15000
    // twips and passes, while 999 pixels gives 14985 twips and warns.
    void narrowScreenWarns_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("warned");
        QTest::newRow("1024 pixels, 15360 twips") << 1024 << false;
        QTest::newRow("1000 pixels, exactly 15000 twips") << 1000 << false;
        QTest::newRow("999 pixels") << 999 << true;
        QTest::newRow("800 pixels, 12000 twips") << 800 << true;
    }
    void narrowScreenWarns() {
        QFETCH(int, pixels);
        QFETCH(bool, warned);
        FakeMessages messages;
        TestDb t;
        // The fourth argument sets the screen width the parent sees at load; the product catalog
        // is passed only to reach it.
        auto parent = loggedInParent(t, 1, shell::productWindows(), pixels);
        // isScreenTooNarrow is static, so its answer is checked apart from the load that used it.
        QCOMPARE(Parent::isScreenTooNarrow(pixels), warned);
        QCOMPARE(messages.count(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(messages.lastTitle(), QStringLiteral("Screen Display Resolution"));
            QCOMPARE(
                messages.lastText(),
                QStringLiteral(
                    "It has been detected that your screen resolution has been set lesser than the minimum "
                    "requirement for Quorin General Ledgers. The minimum screen display settings requirement "
                    "for this software is 1024 X 768 . Kindly reset your display settings for proper "
                    "visibility."));
            QCOMPARE(messages.last().icon, ui::Icon::Information);
        }
        // The program goes on either way.
        QVERIFY(parent->isLoaded());
        QVERIFY(parent->AccTimer->isActive());
    }

    // ---------------------------------------------------------------------------------------- rights

    void rightsCheck() {
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        const int other = t.addOperator(QStringLiteral("Other"), QString());
        t.setRefused(other, 12, true); // another operator's column does not count
        // Both parents read the same TestDb, so later setRefused calls reach the clerk's checks
        // without a new login.
        auto admin = loggedInParent(t, 1);
        auto clerk = loggedInParent(t, op);
        // Drops any messages raised while loading, so the counts below start from zero.
        messages.clear();

        // The administrator passes every check, even for a number without a row.
        QVERIFY(admin->CheckRight(12));
        // 9999 has no row in userrights, yet the administrator still passes.
        QVERIFY(admin->CheckRight(9999));
        // An allowed operator passes silently.
        QVERIFY(clerk->CheckRight(12));
        QCOMPARE(messages.count(), 0);

        // A refused operator is told, with the right's stored name.
        t.setRefused(op, 12, true);
        QVERIFY(!clerk->CheckRight(12));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
        QCOMPARE(messages.lastText(), QStringLiteral("You do not have access to chart of accounts."));
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // A silent check only answers.
        QVERIFY(!clerk->CheckRight(12, false));
        QCOMPARE(messages.count(), 1);

        // A change of rights takes effect at the next check, without a new login.
        t.setRefused(op, 12, false);
        QVERIFY(clerk->CheckRight(12));
        QCOMPARE(messages.count(), 1);
        QVERIFY(admin->CheckRight(12));
    }

    // ---------------------------------------------------------------------------------------- menus

    void menusAndSeparators() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // Five top-level menus in this order, their captions keeping the & mnemonic markers.
        const QList<QAction*> bar = parent->menuBar()->actions();
        const QStringList expectedMenus = {QStringLiteral("&Administration"), QStringLiteral("&Maintain"),
                                           QStringLiteral("&Vouchers"), QStringLiteral("&Reports"),
                                           QStringLiteral("A&bout")};
        QCOMPARE(bar.size(), expectedMenus.size());
        for (int i = 0; i < bar.size(); ++i)
            QCOMPARE(bar[i]->text(), expectedMenus[i]);
        // MenuId::General is the Administration menu and MenuId::Help the About menu; the caption
        // checks further down confirm the mapping.
        QCOMPARE(parent->menu(MenuId::General)->objectName(), QStringLiteral("General"));
        QCOMPARE(parent->menu(MenuId::Help)->objectName(), QStringLiteral("Help"));

        // Items appear in the order of their indexes, separators where the product has them.
        const QList<int> separators[] = {{40, 80, 110, 130}, {40, 70}, {30, 60, 90, 120}, {30, 70}, {}};
        const MenuId ids[] = {MenuId::General, MenuId::Main, MenuId::VoucherMod, MenuId::Report,
                              MenuId::Help};
        for (int m = 0; m < 5; ++m) {
            QList<int> indexes;
            // Indexes come from shell::menuItems in table order. Each must map through menuItem to
            // the action at the same place, so table order is the order shown.
            for (const shell::MenuItemRow& item : shell::menuItems())
                if (item.menu == ids[m])
                    indexes << item.index;
            const QList<QAction*> actions = parent->menu(ids[m])->actions();
            QCOMPARE(actions.size(), indexes.size());
            for (int i = 0; i < actions.size(); ++i) {
                QCOMPARE(actions[i], parent->menuItem(ids[m], indexes[i]));
                QCOMPARE(actions[i]->isSeparator(), separators[m].contains(indexes[i]));
                // Strictly rising indexes also rule out two rows sharing an index in one menu.
                if (i > 0)
                    QVERIFY(indexes[i] > indexes[i - 1]);
            }
        }
        // Empty entries mark separators, matching how shown is built below.
        const QStringList administration = {QStringLiteral("&Welcome Screen"),
                                            QStringLiteral("Company &Setup"),
                                            QString(),
                                            QStringLiteral("&User Logins"),
                                            QStringLiteral("User Ri&ghts"),
                                            QStringLiteral("&Passwords"),
                                            QString(),
                                            QStringLiteral("&Financial Years"),
                                            QStringLiteral("Clear Transactions"),
                                            QStringLiteral("&Currency"),
                                            QString(),
                                            QStringLiteral("&Sterrow"),
                                            QString(),
                                            QStringLiteral("E&xit")};
        QStringList shown;
        for (QAction* a : parent->menu(MenuId::General)->actions())
            shown << (a->isSeparator() ? QString() : a->text());
        QCOMPARE(shown, administration);
        QCOMPARE(parent->menuItem(MenuId::Help, 10)->text(), QStringLiteral("&About Ombrel Ledgers 10"));
    }

    void guardedItems_data() {
        QTest::addColumn<MenuId>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("right");
        // addRow names each row by its caption, so a failure names the menu item.
        for (const ExpectedItem& e : kGuardedItems)
            QTest::addRow("%s", e.caption) << e.menu << e.index << QString::fromUtf8(e.caption)
                                           << QString::fromLatin1(e.window) << e.modal << e.right;
    }
    void guardedItems() {
        QFETCH(MenuId, menu);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        QFETCH(int, right);

        // The first half checks the static tables alone: the menu row, then the window row it
        // names.
        const shell::MenuItemRow* row = shell::findMenuItem(menu, index);
        QVERIFY(row);
        QCOMPARE(QString::fromUtf8(row->caption), caption);
        QCOMPARE(QString::fromLatin1(row->window), window);
        const ui::WindowRow* windowRow = ui::findWindowRow(window);
        QVERIFY(windowRow);
        QCOMPARE(windowRow->mode == ui::WindowMode::Modal, modal);
        QCOMPARE(windowRow->right, right);
        // Not administrator-only, so the right alone decides access, unlike the Administration
        // items tested further down.
        QVERIFY(!windowRow->administratorOnly());

        FakeMessages messages;
        TestDb t;
        const int refusedOp = t.addOperator(QStringLiteral("Refused"), QString());
        const int allowedOp = t.addOperator(QStringLiteral("Allowed"), QString());
        // With every right refused, this item's right is refused whatever its number.
        refuseEverything(t, refusedOp);
        StandIns standIns;
        // Each parent gets its own catalog, but both record into the same standIns, so opened
        // lists what either of them opened.
        auto refused = loggedInParent(t, refusedOp, standInCatalog(standIns));
        auto allowed = loggedInParent(t, allowedOp, standInCatalog(standIns));
        messages.clear();

        QAction* item = refused->menuItem(menu, index);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        item->trigger();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
        // The expected text is built from the RightType stored in the same database.
        QCOMPARE(messages.lastText(), QStringLiteral("You do not have access to ") + rightName(t, right));
        // A non-empty name shows that the message carried the right's name and not just the
        // prefix.
        QVERIFY(!rightName(t, right).isEmpty());
        QVERIFY(standIns.opened.isEmpty());

        // Allowed, the item opens its window in its mode.
        allowed->menuItem(menu, index)->trigger();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(standIns.opened, QStringList{window});
        // A modal window has run and been deleted by the time trigger returns, so only a modeless
        // one is still found.
        QCOMPARE(allowed->findWindow(window) != nullptr, !modal);
    }

    void sharedRightsGuardBothTheirItems() {
        // Right 240 guards viewing and printing ledgers, right 30 jobs and job ledgers.
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        t.setRefused(op, 240, true);
        t.setRefused(op, 30, true);
        StandIns standIns;
        auto parent = loggedInParent(t, op, standInCatalog(standIns));
        messages.clear();
        // Each of the four triggers adds one refusal and opens nothing.
        for (auto [menu, index] :
             {std::pair{MenuId::Report, 40}, {MenuId::Report, 50}, {MenuId::Main, 80}, {MenuId::Report, 35}})
            parent->menuItem(menu, index)->trigger();
        QCOMPARE(messages.count(), 4);
        QVERIFY(standIns.opened.isEmpty());
        parent->menuItem(MenuId::Report, 60)->trigger(); // the trial balance is not guarded by 240
        QCOMPARE(standIns.opened, QStringList{QStringLiteral("AccBalances")});
    }

    void trialBalanceChecksItsRightAndOpens() {
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        t.setRefused(op, 248, true);
        auto parent = loggedInParent(t, op); // the product catalog
        messages.clear();
        parent->menuItem(MenuId::Report, 60)->trigger();
        QCOMPARE(messages.lastText(), QStringLiteral("You do not have access to ") + rightName(t, 248));
        QCOMPARE(parent->mdiArea()->subWindowList().size(), 1); // the welcome screen only
        t.setRefused(op, 248, false);
        messages.clear();
        parent->menuItem(MenuId::Report, 60)->trigger();
        QCOMPARE(messages.count(), 0);
        // Once allowed, the real Trial Balance window joins the welcome screen as a second
        // sub-window.
        QCOMPARE(parent->mdiArea()->subWindowList().size(), 2);
        QWidget* balances = parent->findWindow(QStringLiteral("AccBalances"));
        QVERIFY(balances);
        QCOMPARE(balances->windowTitle(), QStringLiteral("Trial Balance"));
        // Opened again, the same window comes forward.
        QCOMPARE(parent->showWindow(QStringLiteral("AccBalances")), balances);
        QCOMPARE(parent->mdiArea()->subWindowList().size(), 2);
    }

    // Windows that open in the top left corner of the main window's work area, whatever the area's own
    // placement of a new sub-window would be.
    void windowsOpenAtTheTopLeft_data() {
        // Each row is a window name whose frame must sit at (0, 0) in the work area.
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"GeneralJournal", "OpeningBalancesAcc", "AccLedgers", "JobLedgers", "DailyJournal"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void windowsOpenAtTheTopLeft() {
        QFETCH(QString, name);
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // The main window is sized, shown and exposed first, so the sub-window geometry is real
        // when the position is read.
        parent->resize(1280, 880);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
        QVERIFY(parent->showWindow(name));
        QMdiSubWindow* frame = parent->subWindow(name);
        QVERIFY(frame);
        // pos() is the frame's position within the area, so (0, 0) is its top left corner.
        QCOMPARE(frame->pos(), QPoint(0, 0));
    }

    void administrationItems_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("refusal");
        // Rows give the Administration index, the window it opens and the refusal a clerk sees. An
        // empty refusal marks an item open to everyone.
        QTest::newRow("Company Setup") << 20 << "CompanyInfo"
                                       << "You do not have access to edit business details.";
        QTest::newRow("User Logins") << 50 << "UserLogins"
                                     << "You do not have access to edit user logins.";
        QTest::newRow("User Rights") << 60 << "UserRights"
                                     << "You do not have access to edit user rights.";
        QTest::newRow("Passwords") << 70 << "Password" << QString();
        QTest::newRow("Financial Years") << 90 << "FinancialYears"
                                         << "You do not have access to edit financial years.";
        QTest::newRow("Clear Transactions") << 95 << "ClearTransactions"
                                            << "You do not have access to clear transactions.";
        QTest::newRow("Currency") << 100 << "CurrencySettings"
                                  << "You do not have access to edit currency settings.";
    }
    void administrationItems() {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(QString, refusal);
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QString()); // every right allowed
        StandIns standIns;
        // The administrator and a fully allowed clerk differ only in being the administrator, so
        // any refusal here comes from the item being administrator-only, not from a right.
        auto admin = loggedInParent(t, 1, standInCatalog(standIns));
        auto clerk = loggedInParent(t, op, standInCatalog(standIns));
        messages.clear();

        clerk->menuItem(MenuId::General, index)->trigger();
        if (refusal.isEmpty()) {
            QCOMPARE(messages.count(), 0); // Passwords is open to everyone
            QCOMPARE(standIns.opened, QStringList{window});
        } else {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
            QCOMPARE(messages.lastText(), refusal);
            QCOMPARE(messages.last().icon, ui::Icon::Information);
            QVERIFY(standIns.opened.isEmpty());
        }
        standIns.opened.clear();
        admin->menuItem(MenuId::General, index)->trigger();
        // The administrator adds no message, so the count stays where the clerk's trigger left it.
        QCOMPARE(messages.count(), refusal.isEmpty() ? 0 : 1);
        QCOMPARE(standIns.opened, QStringList{window});
    }

    void modelessWindowsExistOnce() {
        FakeMessages messages;
        TestDb t;
        StandIns standIns;
        auto parent = loggedInParent(t, 1, standInCatalog(standIns));
        // The same action is triggered three times: once to open, once to reuse, and once after
        // the close to reopen.
        QAction* journal = parent->menuItem(MenuId::Report, 10);
        journal->trigger();
        QWidget* first = parent->findWindow(QStringLiteral("DailyJournal"));
        QVERIFY(first);
        parent->menuItem(MenuId::Report, 40)->trigger();
        // Opening the ledgers takes the front, so the later check proves the journal is brought
        // back to it.
        QCOMPARE(parent->mdiArea()->activeSubWindow(), parent->subWindow(QStringLiteral("AccLedgers")));
        journal->trigger();
        // No second copy: the open one comes to the front.
        QCOMPARE(standIns.opened.count(QStringLiteral("DailyJournal")), 1);
        QCOMPARE(parent->findWindow(QStringLiteral("DailyJournal")), first);
        QCOMPARE(parent->mdiArea()->activeSubWindow(), parent->subWindow(QStringLiteral("DailyJournal")));
        // Three sub-windows: the welcome screen, the journal and the ledgers.
        QCOMPARE(parent->mdiArea()->subWindowList().size(), 3);
        ui::WindowHost& host = *parent;
        // showWindow through the host interface returns the existing widget and builds nothing
        // new.
        QCOMPARE(host.showWindow(QStringLiteral("DailyJournal")), first);
        QCOMPARE(standIns.opened.count(QStringLiteral("DailyJournal")), 1);

        // Once closed, it opens afresh.
        QPointer<QMdiSubWindow> frame = parent->subWindow(QStringLiteral("DailyJournal"));
        QVERIFY(frame->close());
        QTRY_VERIFY(frame.isNull());
        journal->trigger();
        // A closed window is rebuilt, so the build count rises to 2.
        QCOMPARE(standIns.opened.count(QStringLiteral("DailyJournal")), 2);
    }

    void aWindowThatDeletesItselfTakesItsFrame() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // Adding under a name already registered replaces its factory, here with one that makes a
        // plain widget.
        parent->catalog().add(QStringLiteral("DailyJournal"),
                              [](Parent&) -> QWidget* { return new QWidget; });
        QPointer<QWidget> window = parent->showWindow(QStringLiteral("DailyJournal"));
        QPointer<QMdiSubWindow> frame = parent->subWindow(QStringLiteral("DailyJournal"));
        QVERIFY(window && frame);
        // Deleting the inner widget directly, rather than closing it, must still remove the frame
        // and the findWindow entry.
        delete window.data();
        QTRY_VERIFY(frame.isNull());
        QVERIFY(!parent->findWindow(QStringLiteral("DailyJournal")));
    }

    void aDatabaseErrorOpeningAWindowIsShownAndOpensNothing() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // The factory queries a column that does not exist, so the database error comes before any
        // widget is made.
        parent->catalog().add(QStringLiteral("DailyJournal"), [](Parent& p) -> QWidget* {
            p.db().scalar(QStringLiteral("SELECT no_such_column FROM Transactions"));
            return new QWidget;
        });
        parent->menuItem(MenuId::Report, 10)->trigger();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        // The message carries the database's own text, which names the bad column.
        QVERIFY(messages.lastText().contains(QStringLiteral("no_such_column")));
        QVERIFY2(messages.lastText().contains(
                     QStringLiteral("The window did not open, and nothing in the books was changed.")),
                 qPrintable(messages.lastText()));
        QVERIFY(!parent->findWindow(QStringLiteral("DailyJournal")));
        // The program goes on: the next window opens.
        parent->catalog().add(QStringLiteral("DailyJournal"),
                              [](Parent&) -> QWidget* { return new QWidget; });
        parent->menuItem(MenuId::Report, 10)->trigger();
        QVERIFY(parent->findWindow(QStringLiteral("DailyJournal")));
    }

    void aModalWindowIsRunAndDeleted() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        QPointer<QWidget> made;
        int runs = 0;
        // The factory counts its runs and keeps a QPointer to its widget, which goes null once the
        // dialog deletes it.
        parent->catalog().add(QStringLiteral("About"), [&](Parent& p) -> QWidget* {
            ++runs;
            auto* plain = new QWidget; // a plain widget is framed in a dialog
            plain->setWindowTitle(QStringLiteral("About"));
            made = plain;
            // A zero-delay timer fires inside the dialog's own event loop after it is shown, so
            // these checks run while the modal window is open.
            QTimer::singleShot(0, &p, [&] {
                QVERIFY(made && made->isVisible());
                // Asking again while it is open does not make a second one.
                p.showWindow(QStringLiteral("About"));
                // Closing the top-level window around the widget ends the modal run.
                made->window()->close();
            });
            return plain;
        });
        // For a modal window, showWindow returns null once the run is over. runs stays 1 because
        // the request made while it was open built nothing.
        QVERIFY(!parent->showWindow(QStringLiteral("About")));
        QCOMPARE(runs, 1);
        QVERIFY(made.isNull());
        // The About item reaches the same entry and builds it afresh, since the first run deleted
        // its widget.
        parent->menuItem(MenuId::Help, 10)->trigger();
        QCOMPARE(runs, 2);
    }

    // ---------------------------------------------------------------------------------------- closing

    void closingAsksAboutTheBackUp_data() {
        // Each row gives the answer to the back-up question, whether close succeeds, and whether
        // the back-up program starts.
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("starts");
        QTest::newRow("Cancel stays open") << ui::Answer::Cancel << false << false;
        QTest::newRow("No closes") << ui::Answer::No << true << false;
        QTest::newRow("Yes backs up and closes") << ui::Answer::Yes << true << true;
    }
    void closingAsksAboutTheBackUp() {
        QFETCH(ui::Answer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, starts);
        FakeMessages messages;
        TestDb t;
        FakeSterrow sterrow;
        auto parent = loggedInParent(t, 1);
        // The fake gives a location holding a runnable back-up program, and its started() reports
        // a launch.
        parent->setSterrowLocation(sterrow.location());
        parent->show();
        messages.clear();
        // The preset answer is what the next question receives.
        messages.answer(answer);
        QCOMPARE(parent->close(), closes);
        QCOMPARE(messages.count(), 1);
        const FakeMessages::Shown question = messages.last();
        // A three-way Yes, No, Cancel question with no icon.
        QVERIFY(question.question);
        QVERIFY(question.withCancel);
        QCOMPARE(question.title, QStringLiteral("Back-Up Confirmation"));
        QCOMPARE(question.text, QStringLiteral("Do you want to save back-up of your data?"));
        QCOMPARE(question.icon, ui::Icon::None);
        QCOMPARE(parent->isVisible(), !closes);
        if (starts)
            QTRY_VERIFY(sterrow.started());
        else {
            // Only gives a program started by mistake the time to leave its mark: a short wait can let the
            // mistake through, never fail a right close.
            QTest::qWait(200);
            QVERIFY(!sterrow.started());
        }
        // The welcome screen unloads with the main window.
        QCOMPARE(parent->findWindow(QStringLiteral("Navigation")) == nullptr, closes);
    }

    void exitItemAsksTheClosingQuestion() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        parent->show();
        messages.answer(ui::Answer::No);
        // General item 140 is Exit.
        parent->menuItem(MenuId::General, 140)->trigger();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Back-Up Confirmation"));
        QVERIFY(!parent->isVisible());
    }

    void closingYesWhenTheBackUpProgramIsMissingStillCloses() {
        FakeMessages messages;
        TestDb t;
        FakeSterrow sterrow;
        auto parent = loggedInParent(t, 1);
        // nowhere() gives a location with no program in it. Yes therefore fails to start the
        // back-up, which makes two messages, the question and Cannot Start, and the close still
        // goes through.
        parent->setSterrowLocation(sterrow.nowhere());
        parent->show();
        messages.answer(ui::Answer::Yes);
        QVERIFY(parent->close());
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Cannot Start"));
        QCOMPARE(messages.lastText(),
                 QStringLiteral("The back-up program Sterrow could not be found or started."));
        QVERIFY(!parent->isVisible());
    }

    void sterrowItemStartsTheBackUpAndClosesWithoutAsking() {
        FakeMessages messages;
        TestDb t;
        FakeSterrow sterrow;
        auto parent = loggedInParent(t, 1);
        parent->setSterrowLocation(sterrow.location());
        parent->show();
        // General item 120 is the back-up item. It starts the program, sets ExitOpt and closes the
        // window without asking the back-up question.
        parent->menuItem(MenuId::General, 120)->trigger();
        QTRY_VERIFY(sterrow.started());
        QCOMPARE(messages.count(), 0);
        QVERIFY(parent->ExitOpt);
        QVERIFY(!parent->isVisible());
    }

    void sterrowItemWhenTheProgramIsMissingStaysOpen() {
        FakeMessages messages;
        TestDb t;
        FakeSterrow sterrow;
        auto parent = loggedInParent(t, 1);
        parent->setSterrowLocation(sterrow.nowhere());
        parent->show();
        parent->menuItem(MenuId::General, 120)->trigger();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Cannot Start"));
        QVERIFY(parent->isVisible());
        // Still running, so closing later asks about the back-up again.
        QVERIFY(!parent->ExitOpt);
        messages.answer(ui::Answer::Cancel);
        QVERIFY(!parent->close());
        QCOMPARE(messages.lastTitle(), QStringLiteral("Back-Up Confirmation"));
    }

    void aChildThatRefusesToCloseKeepsTheProgramOpen() {
        // Ignores its close event while refuse is true.
        class Stubborn : public QWidget {
        public:
            bool refuse = true;

        protected:
            void closeEvent(QCloseEvent* e) override { refuse ? e->ignore() : e->accept(); }
        };
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        QPointer<Stubborn> stubborn;
        parent->catalog().add(QStringLiteral("DailyJournal"), [&](Parent&) -> QWidget* {
            stubborn = new Stubborn;
            return stubborn;
        });
        parent->showWindow(QStringLiteral("DailyJournal"));
        parent->show();
        messages.answer(ui::Answer::No);
        // The back-up question is answered No, yet the close fails because a sub-window ignored
        // its own close event.
        QVERIFY(!parent->close());
        QVERIFY(parent->isVisible());
        stubborn->refuse = false;
        messages.answer(ui::Answer::No);
        QVERIFY(parent->close());
    }

    void sterrowIsLookedForBesideCorvaneFirst() {
        FakeSterrow beside;
        FakeSterrow onPath;
        // A SterrowLocation holds the program's own directory followed by a list of search-path
        // directories; here both hold a runnable program.
        const shell::SterrowLocation both{beside.location().ownDirectory, {onPath.location().ownDirectory}};
        // When both hold one, the copy beside the program's own directory wins.
        QCOMPARE(QFileInfo(shell::findSterrow(both)).absolutePath(),
                 QFileInfo(beside.location().ownDirectory).absoluteFilePath());
        const shell::SterrowLocation pathOnly{beside.nowhere().ownDirectory,
                                              {onPath.location().ownDirectory}};
        QCOMPARE(QFileInfo(shell::findSterrow(pathOnly)).absolutePath(),
                 QFileInfo(onPath.location().ownDirectory).absoluteFilePath());
        // When neither holds one, the result is an empty path.
        QVERIFY(shell::findSterrow(beside.nowhere()).isEmpty());
        // A file of that name that cannot run is not taken for the program.
        QTemporaryDir dir;
        QFile plain(QDir(dir.path()).filePath(shell::sterrowFileName()));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Owner read and write only, with no execute bit, so the file exists but cannot run; both
        // lookup and start must refuse it.
        plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(shell::findSterrow({dir.path(), {beside.nowhere().ownDirectory}}).isEmpty());
        QVERIFY(!shell::startSterrow({dir.path(), {beside.nowhere().ownDirectory}}));
    }

    // Every date box of every window shows its date in the one format, so that a date reads and is typed
    // alike wherever it is asked for. Each registered window is made (not shown) over a fresh book.
    void everyDateBoxShowsTheOneFormat() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        // A fresh product catalog rather than the parent's, so every registered window is built by
        // its product factory.
        const shell::WindowCatalog catalog = shell::productWindows();
        QStringList withDates;
        for (const QString& name : catalog.names()) {
            // Each window is built against the logged-in parent and deleted by the unique_ptr
            // without ever being shown.
            std::unique_ptr<QWidget> window(catalog.find(name)->create(*parent));
            QVERIFY2(window, qPrintable(name));
            const QList<QDateEdit*> boxes = window->findChildren<QDateEdit*>();
            for (const QDateEdit* box : boxes)
                QVERIFY2(box->displayFormat() == ui::kDateBoxFormat,
                         qPrintable(name + u'.' + box->objectName() + QStringLiteral(" shows ") + box->displayFormat()));
            if (!boxes.isEmpty())
                withDates << name;
        }
        // The windows known to ask for dates are among them (the check is not an empty one).
        for (const char* name : {"GeneralJournal", "Jobs", "AccLedgers", "DailyJournal", "PrintVouchers", "FindGJV"})
            QVERIFY2(withDates.contains(QString::fromLatin1(name)) || !catalog.contains(QString::fromLatin1(name)), name);
        // At least five windows must have date boxes, so the format check covers real boxes.
        QVERIFY(withDates.size() >= 5);
        // Pins the shared format itself: two-digit day and month, four-digit year, joined by
        // dashes.
        QCOMPARE(ui::kDateBoxFormat, QStringLiteral("dd-MM-yyyy"));
    }
};

// QTEST_MAIN creates the application object that widgets need and runs every private slot of
// TestParent.
QTEST_MAIN(TestParent)
#include "tst_parent.moc"
