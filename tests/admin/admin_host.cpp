// Drives the administration windows of financial years, clearing a year, users, passwords and rights inside
// the real login and main window over a fresh database, for looking at them on a screen; not a test and not
// part of Corvane's menus. Run: admin_host <folder>, on a screen (e.g. under Xvfb) or headless with a screen
// of 1280 x 900: QT_QPA_PLATFORM=offscreen:configfile=tests/admin/offscreen_screen.json admin_host <folder>
// It adds a year and logs into it, changes a year's start, clears a year, adds an operator with a password
// and logs in as them, and refuses them a right; a picture of the screen is saved at each step, message
// boxes included, and what the database holds is printed.
#include "ScreenShots.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "admin/FinancialYears.h"
#include "admin/RightsModel.h"
#include "admin/YearStore.h"
#include "data/DatabaseFile.h"
#include "shell/LoginForm.h"
#include "shell/Parent.h"
#include "ui/MessageService.h"
#include "vouchers/DailyJournal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>

using namespace testbook;

namespace {

// Message boxes shown for real (without waiting for a click), pictured, then closed; questions are answered
// from a script (Yes when it is empty).
class ShownMessages final : public ui::MessageService {
public:
    ShownMessages() { ui::setMessageService(this); }
    ~ShownMessages() override { ui::setMessageService(nullptr); }
    std::deque<ui::Answer> answers;

    void inform(QWidget* parent, const QString& title, const QString& text, ui::Icon) override {
        show(parent, title, text, QMessageBox::Information, QMessageBox::Ok);
    }
    ui::Answer ask(QWidget* parent, const QString& title, const QString& text, bool withCancel,
                   ui::Icon) override {
        show(parent, title, text, QMessageBox::NoIcon,
             withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                        : QMessageBox::Yes | QMessageBox::No);
        if (answers.empty())
            return ui::Answer::Yes;
        const ui::Answer a = answers.front();
        answers.pop_front();
        std::printf("  answered %s\n", a == ui::Answer::Yes ? "Yes" : a == ui::Answer::No ? "No" : "Cancel");
        return a;
    }

private:
    static void show(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
                     QMessageBox::StandardButtons buttons) {
        std::printf("message \"%s\": %s\n", qPrintable(title), qPrintable(text));
        QMessageBox box(icon, title, text, buttons, parent);
        box.show();
        if (parent)
            box.move(parent->window()->geometry().center() - box.rect().center());
        QTest::qWait(100);
        shot(QStringLiteral("message"));
        box.close();
    }
};

void activate(QWidget* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        std::printf("%s did not become active\n", qPrintable(w->windowTitle()));
}

template <typename T> T* find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}
void press(QWidget* window, const char* name) {
    QTest::mouseClick(find<QPushButton>(window, name), Qt::LeftButton);
    QTest::qWait(100);
}

// Logs in through the real login window; the main window is returned, nullptr when the login was refused.
Parent* logIn(const QString& path, const QString& user, const QString& year, const QString& password) {
    auto* form = new LoginForm(data::openProductDatabase(path));
    form->show();
    activate(form);
    auto* users = find<QComboBox>(form, "UserCombo");
    auto* years = find<QComboBox>(form, "FYear");
    users->setCurrentIndex(users->findText(user));
    years->setCurrentIndex(years->findText(year));
    find<QLineEdit>(form, "PWD")->setText(password);
    shot(QStringLiteral("login-%1-%2").arg(user, year));
    QPointer<LoginForm> alive(form);
    press(form, "OkBttn");
    Parent* main = alive ? alive->mainWindow() : nullptr;
    form->close();
    form->deleteLater();
    if (!main) {
        std::printf("login of %s into %s refused\n", qPrintable(user), qPrintable(year));
        return nullptr;
    }
    main->setScreenWidthPixels(1280);
    main->showNormal();
    main->resize(1200, 860);
    main->move(0, 0);
    activate(main);
    QTest::qWait(1200); // the account list
    std::printf("logged in as %s (user %d) into %s: %s\n", qPrintable(main->UName), main->VRELUser,
                qPrintable(year), qPrintable(main->statusPanel(2)));
    return main;
}

void logOut(Parent* main) {
    main->ExitOpt = true; // no back-up question
    main->close();
    QTest::qWait(200);
}

void showDayBook(Parent* main, const QDate& from, const QDate& to, const QString& name) {
    main->menuItem(shell::MenuId::Report, 10)->trigger();
    auto* book = qobject_cast<vouchers::DailyJournal*>(main->findWindow(QStringLiteral("DailyJournal")));
    if (!book) {
        std::printf("the day book did not open\n");
        return;
    }
    book->LedgerDt0->setDate(from);
    book->LedgerDt1->setDate(to);
    QTest::mouseClick(book->ViewBttn, Qt::LeftButton);
    QTest::qWait(200);
    auto* grid = book->findChild<QTableView*>(QStringLiteral("GJGrid"));
    std::printf("day book %s .. %s: %d rows\n", qPrintable(from.toString(Qt::ISODate)),
                qPrintable(to.toString(Qt::ISODate)), grid ? grid->model()->rowCount() : -1);
    shot(name);
}

void showNextSaleVoucherNumber(Parent* main, const QString& name) {
    main->menuItem(shell::MenuId::VoucherMod, 40)->trigger();
    QTest::qWait(300);
    if (QWidget* w = main->findWindow(QStringLiteral("SaleVoucher")))
        if (auto* docNo = w->findChild<QLineEdit*>(QStringLiteral("DocNo")))
            std::printf("new sale voucher proposed number %s\n", qPrintable(docNo->text()));
    shot(name);
}

void printYears(const TestDb& t) {
    data::Statement st = t.db().prepare(QStringLiteral(
        "SELECT y.FYID, y.Abbreviation, y.FinancialYearStart, y.FinancialYearEnd, "
        "(SELECT COUNT(*) FROM Transactions v WHERE v.FYID = y.FYID), "
        "(SELECT TranDate || ' ' || \"Desc\" || ' no. ' || DocNo || ' posted ' || Posted || ' lines ' || "
        "(SELECT COUNT(*) FROM SubTransactions s WHERE s.TranNo = o.TranNo) FROM Transactions o "
        "WHERE o.FYID = y.FYID AND o.TranType = 11) FROM FinancialYear y ORDER BY y.FYID"));
    while (st.next())
        std::printf("  year %d %s %s..%s: %d vouchers; opening balance voucher %s\n", st.intAt(0),
                    qPrintable(st.textAt(1)), qPrintable(st.textAt(2)), qPrintable(st.textAt(3)), st.intAt(4),
                    qPrintable(st.textAt(5)));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Logging out closes every window for a moment; the program goes on to the next login.
    app.setQuitOnLastWindowClosed(false);
    screenShotFolder(argc, argv);
    numberScreenShots();
    ShownMessages messages;

    TestDb t(QDate(2025, 1, 15)); // year 1: 2024-25
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
    const qint64 ob = t.openingVoucher();
    t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES "
                              "(?1, ?2, 'Cash in hand', 500000, NULL), (?1, ?3, 'Sales', NULL, 500000)"),
               {ob, kCash, kSales});
    t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 12500, {}}, {kSales, {}, 12500}});
    t.addVoucher(kSale, 2, QDate(2024, 8, 2), {{kCash, 7500, {}}, {kSales, {}, 7500}});
    t.addVoucher(kGJ, 1, QDate(2024, 9, 1), {{kCash, 3000, {}}, {kSales, {}, 3000}});
    const QString path = t.path();
    std::printf("database at the start:\n");
    printYears(t);

    QTimer::singleShot(300, [&] {
        // 1. The administrator adds 2025-26 and then moves its start to 1 August.
        Parent* main = logIn(path, QStringLiteral("Administrator"), QStringLiteral("2024-25"), QString());
        if (!main)
            return app.exit(1);
        whenModal([&](QWidget* years) {
            shot(QStringLiteral("years-open"));
            press(years, "AddBttn");
            find<QDateEdit>(years, "FYDate0")->setDate(QDate(2025, 7, 1));
            find<QDateEdit>(years, "FYDate1")->setDate(QDate(2025, 7, 1));
            shot(QStringLiteral("years-adding"));
            press(years, "SaveBttn"); // refused: the end is not after the start
            find<QDateEdit>(years, "FYDate1")->setDate(QDate(2026, 6, 30));
            press(years, "SaveBttn");
            shot(QStringLiteral("years-added"));
            std::printf("after adding 2025-26:\n");
            printYears(t);
            find<QDateEdit>(years, "FYDate0")->setDate(QDate(2025, 8, 1));
            shot(QStringLiteral("years-start-changed"));
            press(years, "SaveBttn");
            shot(QStringLiteral("years-start-saved"));
            std::printf("after moving the start of 2025-26 to 1 August 2025:\n");
            printYears(t);
            press(years, "CancelBttn");
            years->close(); // when it stays open, so that its menu item returns
        });
        main->menuItem(shell::MenuId::General, 90)->trigger();
        logOut(main);

        // 2. Log out and into the new year: its opening balances are empty.
        main = logIn(path, QStringLiteral("Administrator"), QStringLiteral("2025-26"), QString());
        showDayBook(main, QDate(2025, 7, 1), QDate(2026, 6, 30), QStringLiteral("new-year-daybook"));
        std::printf("opening balance lines of 2025-26: %d\n",
                    t.db()
                        .scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM SubTransactions s JOIN Transactions v ON v.TranNo = "
                            "s.TranNo WHERE v.FYID = 2 AND v.TranType = 11"))
                        .toInt());
        logOut(main);
        // A voucher in the new year, to show later that clearing 2024-25 leaves it alone.
        t.addVoucher(kSale, 1, QDate(2025, 8, 5), {{kCash, 99900, {}}, {kSales, {}, 99900}}, true, false, 2,
                     QStringLiteral("First sale of 2025-26"));

        // 3. Clear 2024-25.
        main = logIn(path, QStringLiteral("Administrator"), QStringLiteral("2024-25"), QString());
        showDayBook(main, QDate(2024, 6, 30), QDate(2025, 6, 30), QStringLiteral("before-clear-daybook"));
        whenModal([&](QWidget* clear) {
            shot(QStringLiteral("clear-open"));
            messages.answers = {ui::Answer::No};
            press(clear, "ClearBttn");
            std::printf("after answering No:\n");
            printYears(t);
            messages.answers = {ui::Answer::Yes};
            press(clear, "ClearBttn");
            clear->close();
        });
        main->menuItem(shell::MenuId::General, 95)->trigger();
        std::printf("after clearing 2024-25:\n");
        printYears(t);
        QTest::mouseClick(
            qobject_cast<vouchers::DailyJournal*>(main->findWindow(QStringLiteral("DailyJournal")))->ViewBttn,
            Qt::LeftButton);
        showDayBook(main, QDate(2024, 6, 30), QDate(2025, 6, 30), QStringLiteral("after-clear-daybook"));
        showNextSaleVoucherNumber(main, QStringLiteral("after-clear-sale-voucher"));
        logOut(main);
        main = logIn(path, QStringLiteral("Administrator"), QStringLiteral("2025-26"), QString());
        showDayBook(main, QDate(2025, 7, 31), QDate(2026, 6, 30), QStringLiteral("other-year-untouched"));
        showNextSaleVoucherNumber(main, QStringLiteral("other-year-sale-voucher"));

        // 4. An operator with a password.
        whenModal([&](QWidget* logins) {
            press(logins, "AddBttn");
            QTest::keyClicks(find<QLineEdit>(logins, "LoginTxt"), QStringLiteral("Clerk"));
            shot(QStringLiteral("logins-adding"));
            press(logins, "SaveBttn");
            shot(QStringLiteral("logins-saved"));
            logins->close();
        });
        main->menuItem(shell::MenuId::General, 50)->trigger();
        whenModal([&](QWidget* pwd) {
            auto* users = find<QComboBox>(pwd, "UserCombo");
            users->setCurrentIndex(users->findText(QStringLiteral("Clerk")));
            find<QLineEdit>(pwd, "OldPwd")->setText(QStringLiteral("wrong"));
            find<QLineEdit>(pwd, "NewPwd")->setText(QStringLiteral("Clerk-2025"));
            find<QLineEdit>(pwd, "NewPwd2")->setText(QStringLiteral("Clerk-2025"));
            press(pwd, "ChangePwd"); // wrong old password: the three boxes empty
            find<QLineEdit>(pwd, "NewPwd")->setText(QStringLiteral("Clerk-2025"));
            find<QLineEdit>(pwd, "NewPwd2")->setText(QStringLiteral("Clerk-2025"));
            shot(QStringLiteral("password-typed"));
            press(pwd, "ChangePwd");
            pwd->close();
        });
        main->menuItem(shell::MenuId::General, 70)->trigger();
        std::printf("Clerk's stored password: %s...\n",
                    qPrintable(t.db()
                                   .scalar(QStringLiteral(
                                       "SELECT substr(Password, 1, 30) FROM Users WHERE UserName = 'Clerk'"))
                                   .toString()));

        // 5. The operator logs in (a wrong password first), while the administrator's program stays open.
        logIn(path, QStringLiteral("Clerk"), QStringLiteral("2025-26"), QStringLiteral("clerk-2025"));
        Parent* clerk =
            logIn(path, QStringLiteral("Clerk"), QStringLiteral("2025-26"), QStringLiteral("Clerk-2025"));
        if (!clerk)
            return app.exit(1);
        clerk->menuItem(shell::MenuId::General, 50)->trigger(); // refused: administration
        showDayBook(clerk, QDate(2025, 7, 31), QDate(2026, 6, 30), QStringLiteral("clerk-daybook-allowed"));
        clerk->findWindow(QStringLiteral("DailyJournal"))->parentWidget()->close();

        // 6. The administrator refuses the clerk the day book; the clerk's next try is refused.
        activate(main);
        whenModal([&](QWidget* rights) {
            auto* grid = find<QTableView>(rights, "RightsGrid");
            auto* model = qobject_cast<admin::RightsModel*>(grid->model());
            const int clerkId = find<QComboBox>(rights, "LoginList")->currentData().toInt();
            std::printf("rights of %s (user %d)\n",
                        qPrintable(find<QComboBox>(rights, "LoginList")->currentText()), clerkId);
            const QModelIndex cell =
                model->index(model->rowOf(180), admin::RightsModel::statusColumn(clerkId));
            grid->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            shot(QStringLiteral("rights-flipped"));
            press(rights, "SaveBttn");
            rights->close();
        });
        main->menuItem(shell::MenuId::General, 60)->trigger();
        activate(clerk);
        clerk->menuItem(shell::MenuId::Report, 10)->trigger(); // refused, without a new login
        shot(QStringLiteral("clerk-after-refusal"));
        logOut(clerk);
        logOut(main);
        app.exit(0);
    });
    return app.exec();
}
