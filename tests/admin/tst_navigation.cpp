/*
 * Tests the welcome window: its captions, its links, the user's notes, the shared notice board,
 * the help form and the administration menu items, each against a fresh test database. Most tests
 * log a user in through the Welcome fixture. Its RecordingHost collects the names of the windows
 * that links ask to open, and FakeMessages records each message the code shows. Links are labels
 * found by object names such as RecordNew(i), ViewRep(i) and Trouble(i), and the tests click them
 * directly. Rights are changed with setRefused between two clicks on the same window, so the tests
 * show a right is looked up at each click rather than at login. Tests that need real modal windows
 * build the main window with loggedInParent and inspect the modal through onNextModal.
 */
#include "FakeMessages.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "admin/About.h"
#include "admin/HelpForm.h"
#include "admin/HelpStore.h"
#include "admin/Navigation.h"
#include "admin/WelcomeStore.h"
#include "data/Dates.h"
#include "shell/Parent.h"
#include "ui/WindowTable.h"
#include "vouchers/VoucherKinds.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

using namespace admin;

namespace {

// The welcome screen of a user on a test database, on a host that records what it is asked to open.
struct Welcome {
    // Members are built in declaration order, so messages, host and state all exist before window
    // takes them. Because messages comes first, anything shown while the window loads is recorded,
    // which lets loadShowsTheUserTheBusinessAndToday expect a count of 0.
    Welcome(TestDb& t, int userId) : state(t.login(userId)), window(state, &host) { window.show(); }
    QPlainTextEdit* notes() { return child<QPlainTextEdit>(&window, "NotesTxt"); }
    QPlainTextEdit* memo() { return child<QPlainTextEdit>(&window, "MemoTxt"); }
    QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The label is looked up by its object name, for example "RecordNew(2)" or "Trouble(0)", so a
    // renamed label fails the lookup rather than the click.
    void clickLink(const QString& name) {
        QTest::mouseClick(child<QLabel>(&window, qPrintable(name)), Qt::LeftButton);
    }

    FakeMessages messages;
    RecordingHost host;
    LoginState state;
    Navigation window;
};

// Reads the RightType text of a right straight from userrights, which is the text a refusal
// message must end with.
QString rightName(const TestDb& t, int right) {
    return t.db()
        .scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?1"), {right})
        .toString();
}

// Reads the Notes column directly, so tests check what was written to the database and not what
// the window shows.
QString storedNotes(const TestDb& t, int userId) {
    return t.db().scalar(QStringLiteral("SELECT Notes FROM Users WHERE UserID = ?1"), {userId}).toString();
}

// Runs `check` on the modal window that opens next, then closes it.
void onNextModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        check(modal);
        if (modal)
            modal->close();
    });
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The date label is compared with a C-locale rendering, so the month name in the expected text
    // does not depend on the machine's locale.
    void loadShowsTheUserTheBusinessAndToday() {
        TestDb t;
        Welcome w(t, 1);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Welcome Administrator"));
        auto* coTxt = child<QLineEdit>(&w.window, "CoTxt");
        QCOMPARE(coTxt->text(), QStringLiteral("Crescent Office Supplies"));
        QVERIFY(coTxt->isReadOnly());
        QCOMPARE(child<QLabel>(&w.window, "DtLbl")->text(),
                 QLocale::c().toString(QDate::currentDate(), QStringLiteral("MMMM dd, yyyy")));
        QCOMPARE(w.memo()->toPlainText(), readNoticeBoard(t.db()));
        QCOMPARE(w.messages.count(), 0);
    }

    // Voucher and help links are numbered from 0, while report links start at 1 (ViewRep(1) to
    // ViewRep(4)), which is why the report loop uses i + 1.
    void linksCarryTheirCaptions() {
        TestDb t;
        Welcome w(t, 1);
        const QStringList vouchers = {
            "Purchase Voucher",     "Purchase Return Voucher", "Sale Voucher",
            "Sale Return Voucher",  "Cash Payment Voucher",    "Cash Receipt Voucher",
            "Bank Payment Voucher", "Bank Receipt Voucher",    "General Journal Voucher"};
        for (int i = 0; i < vouchers.size(); ++i)
            QCOMPARE(child<QLabel>(&w.window, qPrintable(QStringLiteral("RecordNew(%1)").arg(i)))->text(),
                     vouchers[i]);
        const QStringList reports = {"Accounts' Ledgers", "Trial Balance", "Income Statement",
                                     "Balance Sheet"};
        for (int i = 0; i < reports.size(); ++i)
            QCOMPARE(child<QLabel>(&w.window, qPrintable(QStringLiteral("ViewRep(%1)").arg(i + 1)))->text(),
                     reports[i]);
        const QStringList help = {
            "How can I change the date format being displayed in the software?",
            "What are the steps to be followed to start working in this software?",
            "What is a Chart of Accounts and how can I develop it?",
            "How to move focus within controls of a form?",
            "When I try to print some report, it displays the message \"Report width is larger than the "
            "paper "
            "width.\" What should I do to correct this issue?",
            "When I try to save a transaction, it displays the message \"Transaction date cannot be before "
            "starting date of financial year.\" or \"Transaction date cannot be after ending date of "
            "financial "
            "year.\"",
            "How and when should I take back-up of my data?"};
        for (int i = 0; i < help.size(); ++i)
            QCOMPARE(child<QLabel>(&w.window, qPrintable(QStringLiteral("Trouble(%1)").arg(i)))->text(),
                     help[i]);
        // A voucher link guards with the right its window's menu item uses.
        for (const WindowLink& link : voucherLinks()) {
            // A failing QVERIFY returns from the test, so row->right and kind->openRight are
            // dereferenced only when both lookups succeeded.
            const vouchers::VoucherKind* kind = vouchers::findKindByWindow(QString::fromLatin1(link.window));
            QVERIFY(kind);
            const ui::WindowRow* row = ui::findWindowRow(QString::fromLatin1(link.window));
            QVERIFY(row);
            QCOMPARE(row->right, kind->openRight);
        }
    }

    // Each row gives a link, the window it opens and the right it checks. Voucher rights step by
    // 10 from 42 in link order, so RecordNew(2) opens SaleVoucher and is guarded by 62.
    void windowLinks_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("right");
        const char* voucherWindows[] = {"PurchaseVoucher",    "PurchaseReturnVoucher", "SaleVoucher",
                                        "SaleReturnVoucher",  "CashPaymentVoucher",    "CashReceiptVoucher",
                                        "BankPaymentVoucher", "BankReceiptVoucher",    "GeneralJournal"};
        const int voucherRights[] = {42, 52, 62, 72, 82, 92, 102, 112, 122};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(voucherWindows[i])
                << QStringLiteral("RecordNew(%1)").arg(i) << voucherWindows[i] << voucherRights[i];
        QTest::newRow("ledgers") << "ViewRep(1)"
                                 << "AccLedgers" << 240;
        QTest::newRow("trial balance") << "ViewRep(2)"
                                       << "AccBalances" << 248;
        QTest::newRow("income statement") << "ViewRep(3)"
                                          << "IncomeStatement" << 252;
        QTest::newRow("balance sheet") << "ViewRep(4)"
                                       << "BalanceSheet" << 254;
    }
    void windowLinks() {
        QFETCH(QString, link);
        QFETCH(QString, window);
        QFETCH(int, right);
        TestDb t;
        // Each block builds its own Welcome, so messages and host.shown start empty for both the
        // clerk's run and the administrator's.
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        {
            // Refused: "Not Allowed" with the right's name, and nothing opens.
            t.setRefused(clerk, right, true);
            Welcome w(t, clerk);
            w.clickLink(link);
            QCOMPARE(w.messages.count(), 1);
            QCOMPARE(w.messages.lastTitle(), QStringLiteral("Not Allowed"));
            QCOMPARE(w.messages.lastText(),
                     QStringLiteral("You do not have access to ") + rightName(t, right));
            QCOMPARE(w.messages.last().icon, ui::Icon::Information);
            QVERIFY(w.host.shown.isEmpty());
            // Allowed again: the window opens at the next click, without a new login.
            t.setRefused(clerk, right, false);
            w.clickLink(link);
            // The count stays at 1 because the only message is the earlier refusal. The second
            // click adds none.
            QCOMPARE(w.messages.count(), 1);
            QCOMPARE(w.host.shown, QStringList{window});
        }
        {
            // The administrator is never refused, whatever the operators' columns say.
            t.db().run(QStringLiteral("UPDATE userrights SET Operator1 = 1"));
            Welcome w(t, 1);
            w.clickLink(link);
            QCOMPARE(w.messages.count(), 0);
            QCOMPARE(w.host.shown, QStringList{window});
        }
    }

    // Right 64 is refused, but RecordNew(2) checks only 62, so no message appears and SaleVoucher
    // still opens.
    void onlyTheOpenRightGuardsAVoucherLink() {
        TestDb t;
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        t.setRefused(clerk, 64, true); // viewing saved sale vouchers
        Welcome w(t, clerk);
        w.clickLink(QStringLiteral("RecordNew(2)"));
        QCOMPARE(w.messages.count(), 0);
        QCOMPARE(w.host.shown, QStringList{QStringLiteral("SaleVoucher")});
    }

    // Link order differs from topic order: Trouble(2) opens topic 7, and Trouble(3) through
    // Trouble(6) open topics 3 through 6.
    void helpLinks_data() {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("helpId");
        const int ids[] = {1, 2, 7, 3, 4, 5, 6};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Trouble(%1)").arg(i))) << i << ids[i];
    }
    void helpLinks() {
        QFETCH(int, link);
        QFETCH(int, helpId);
        TestDb t;
        Welcome w(t, 1);
        // HelpID is reset to 0 before each click, so the second click must set it again.
        // host.shown then grows to 2, which shows the help form opens each time.
        for (int times = 1; times <= 2; ++times) {
            w.state.HelpID = 0;
            w.clickLink(QStringLiteral("Trouble(%1)").arg(link));
            QCOMPARE(w.state.HelpID, helpId);
            QCOMPARE(w.host.shown.size(), times);
            QCOMPARE(w.host.shown.last(), QStringLiteral("HelpForm"));
        }
        QCOMPARE(w.messages.count(), 0);
    }

    // ------------------------------------------------------------------------------------ notes

    void notesCancelBringsBackTheStoredText() {
        // The administrator's notes are saved first, so the clerk's empty notes prove the window
        // loads notes by the logged-in user's id.
        TestDb t;
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        saveNotes(t.db(), 1, QStringLiteral("Administrator's own"));
        Welcome w(t, clerk);
        QCOMPARE(w.notes()->toPlainText(), QString()); // not the administrator's
        w.notes()->setPlainText(QStringLiteral("Call the bank"));
        w.click("CancelBttn");
        QCOMPARE(w.notes()->toPlainText(), QString());
        QCOMPARE(storedNotes(t, clerk), QString());

        // The apostrophes check that quoted text is stored intact.
        w.notes()->setPlainText(QStringLiteral("Call the bank on 'Monday'"));
        w.click("SaveBttn");
        QCOMPARE(storedNotes(t, clerk), QStringLiteral("Call the bank on 'Monday'"));
        QCOMPARE(storedNotes(t, 1), QStringLiteral("Administrator's own"));
        // Cancel reloads the last saved value, so the appended line is dropped while the text
        // saved just before survives.
        w.notes()->appendPlainText(QStringLiteral("and the auditor"));
        w.click("CancelBttn");
        QCOMPARE(w.notes()->toPlainText(), QStringLiteral("Call the bank on 'Monday'"));
        QCOMPARE(w.messages.count(), 0);
    }

    void eachUserSeesOnlyOwnNotes() {
        TestDb t;
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        {
            // The administrator's window lives in its own scope and is destroyed before the clerk
            // logs in, so the later windows only see what reached the database.
            Welcome admin(t, 1);
            admin.notes()->setPlainText(QStringLiteral("Only for the administrator"));
            admin.click("SaveBttn");
        }
        Welcome w(t, clerk);
        QCOMPARE(w.notes()->toPlainText(), QString());
        Welcome again(t, 1);
        QCOMPARE(again.notes()->toPlainText(), QStringLiteral("Only for the administrator"));
    }

    // ------------------------------------------------------------------------------ notice board

    void noticeBoardRight_data() {
        // The administrator row sets refused to true yet expects an unlocked board, because the
        // administrator's rights are never refused.
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("locked");
        QTest::newRow("administrator") << true << true << false;
        QTest::newRow("operator allowed") << false << false << false;
        QTest::newRow("operator refused") << false << true << true;
    }
    void noticeBoardRight() {
        QFETCH(bool, administrator);
        QFETCH(bool, refused);
        QFETCH(bool, locked);
        TestDb t;
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        t.setRefused(clerk, Navigation::kNoticeBoardRight, refused);
        Welcome w(t, administrator ? 1 : clerk);
        QCOMPARE(w.window.noticeBoardLocked(), locked);
        QCOMPARE(w.memo()->isReadOnly(), locked);
        QCOMPARE(w.button("SaveBttn2")->isEnabled(), !locked);
        QCOMPARE(w.button("CancelBttn2")->isEnabled(), !locked);
        QCOMPARE(w.messages.count(), 0); // the right is applied silently
        QCOMPARE(w.memo()->toPlainText(), readNoticeBoard(t.db()));
        // A locked board accepts no edits, so the save and cancel steps only run for users who may
        // edit it.
        if (locked)
            return;
        w.memo()->setPlainText(QStringLiteral("Draft notice"));
        w.click("CancelBttn2");
        QCOMPARE(w.memo()->toPlainText(), readNoticeBoard(t.db()));
        w.memo()->setPlainText(QStringLiteral("Office closed on Friday"));
        w.click("SaveBttn2");
        QCOMPARE(readNoticeBoard(t.db()), QStringLiteral("Office closed on Friday"));
        // Every user reads the same board.
        Welcome other(t, administrator ? clerk : 1);
        QCOMPARE(other.memo()->toPlainText(), QStringLiteral("Office closed on Friday"));
    }

    // ------------------------------------------------------------------------- help and About

    void helpFormShowsTheChosenTopic_data() {
        // Topics 1 to 7 are each rendered once.
        QTest::addColumn<int>("helpId");
        for (int id = 1; id <= 7; ++id)
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    void helpFormShowsTheChosenTopic() {
        QFETCH(int, helpId);
        TestDb t;
        LoginState state = t.login();
        state.HelpID = helpId;
        // The form reads state.HelpID when it is built, so HelpID is set before construction.
        HelpForm form(state);
        const HelpTopic topic = *readHelpTopic(t.db(), helpId);
        QCOMPARE(form.windowTitle(), QStringLiteral("Troubleshooting"));
        QCOMPARE(child<QLabel>(&form, "Label1")->text(), topic.heading);
        QCOMPARE(child<QLineEdit>(&form, "EmpID")->text(), QString::number(helpId));
        // The hidden EmpID field carries the topic id as text.
        QVERIFY(child<QLineEdit>(&form, "EmpID")->isHidden());
        auto* body = child<QTextBrowser>(&form, "RichTextBox1");
        // Both sides are converted to plain text through QTextDocument, so differences between the
        // stored HTML and QTextBrowser's own markup do not matter.
        QTextDocument expected;
        expected.setHtml(topic.matter);
        QCOMPARE(body->toPlainText(), expected.toPlainText());
        QVERIFY(body->isReadOnly());
        // The formatting is kept: bold words, and the table of natures in the chart of accounts topic.
        const QString html = body->toHtml();
        // QTextBrowser's toHtml writes bold as a font-weight style rather than as a b tag, so the
        // check looks for the style.
        if (topic.matter.contains(QStringLiteral("<b>")))
            QVERIFY(html.contains(QStringLiteral("font-weight:700")));
        // Only topic 7 contains a table. Every other topic must render without one.
        QCOMPARE(html.contains(QStringLiteral("<table")), helpId == 7);
    }

    // Id 99 has no topic, so the heading and body stay empty instead of the form failing.
    void helpFormWithoutATopicIsEmpty() {
        TestDb t;
        LoginState state = t.login();
        state.HelpID = 99;
        HelpForm form(state);
        QCOMPARE(child<QLabel>(&form, "Label1")->text(), QString());
        QCOMPARE(child<QTextBrowser>(&form, "RichTextBox1")->toPlainText(), QString());
    }

    // Unlike helpLinks, this runs the real main window. The click blocks in the help form's modal
    // loop until onNextModal records the title and heading and closes it.
    void aHelpLinkOpensItsTopicInTheMainWindow() {
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        parent->show();
        auto* welcome = parent->findWindow(QStringLiteral("Navigation"));
        QVERIFY(welcome);
        QString heading;
        QString title;
        onNextModal([&](QWidget* modal) {
            QVERIFY(modal);
            title = modal->windowTitle();
            heading = child<QLabel>(modal, "Label1")->text();
        });
        QTest::mouseClick(child<QLabel>(welcome, "Trouble(2)"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Troubleshooting"));
        QCOMPARE(heading, QStringLiteral("The chart of accounts")); // topic 7, not 3
        QCOMPARE(parent->HelpID, 7);
        QCOMPARE(messages.count(), 0);
    }

    void aReportLinkWhoseWindowIsMissingOpensNothing() {
        FakeMessages messages;
        TestDb t;
        shell::WindowCatalog catalog = shell::productWindows();
        // The check must happen before the catalog is moved into loggedInParent below.
        const bool built = catalog.contains(QStringLiteral("AccBalances"));
        auto parent = loggedInParent(t, 1, std::move(catalog));
        parent->show();
        if (built)
            QSKIP("the trial balance window exists");
        QTest::mouseClick(child<QLabel>(parent->findWindow(QStringLiteral("Navigation")), "ViewRep(2)"),
                          Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        QVERIFY(!parent->findWindow(QStringLiteral("AccBalances")));
    }

    // Each row gives a menu, the index of an item in that menu, and the object name and title of
    // the modal it opens. For example, General item 20 opens CompanyInfo titled "Company Setup".
    void administrationItemsOpenTheirWindows_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("company setup") << int(shell::MenuId::General) << 20 << "CompanyInfo"
                                       << "Company Setup";
        QTest::newRow("currency") << int(shell::MenuId::General) << 100 << "CurrencySettings"
                                  << "Currency Settings";
        QTest::newRow("posting") << int(shell::MenuId::Main) << 50 << "PostingOption"
                                 << "Voucher Posting Preferences";
        QTest::newRow("printing") << int(shell::MenuId::Main) << 60 << "VouchPrintOpt"
                                  << "Voucher Printing Preferences";
        QTest::newRow("user logins") << int(shell::MenuId::General) << 50 << "UserLogins"
                                     << "User Logins";
        QTest::newRow("user rights") << int(shell::MenuId::General) << 60 << "UserRights"
                                     << "User Rights Settings";
        QTest::newRow("passwords") << int(shell::MenuId::General) << 70 << "Password"
                                   << "Password Settings";
        QTest::newRow("financial years") << int(shell::MenuId::General) << 90 << "FinancialYears"
                                         << "Financial Years";
        QTest::newRow("clear transactions") << int(shell::MenuId::General) << 95 << "ClearTransactions"
                                            << "Clear Transactions";
        QTest::newRow("about") << int(shell::MenuId::Help) << 10 << "About"
                               << "Quorin General Ledgers";
    }
    void administrationItemsOpenTheirWindows() {
        QFETCH(int, menu);
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(QString, title);
        FakeMessages messages;
        TestDb t;
        auto parent = loggedInParent(t, 1);
        parent->show();
        QString name;
        QString shownTitle;
        onNextModal([&](QWidget* modal) {
            QVERIFY(modal);
            name = modal->objectName();
            shownTitle = modal->windowTitle();
        });
        // trigger blocks until the modal closes, which the onNextModal callback does after
        // recording its name and title.
        parent->menuItem(static_cast<shell::MenuId>(menu), index)->trigger();
        QCOMPARE(name, window);
        QCOMPARE(shownTitle, title);
        QCOMPARE(messages.count(), 0);
    }
};

// QTEST_MAIN creates the application object that the widget tests need. The class is declared in
// this .cpp, so its meta-object comes from the included moc file.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
