/*
 * Drives the login window against a test database: it picks a user and a year, types a password,
 * presses the buttons and checks the main window that results. It also checks the defaults stored
 * in BusinessInfo, the chart rows removed at start and the boxes shown when the database cannot be
 * opened, written or read. Login wraps one form on its own connection and deletes the Parent it
 * hands over; FakeMessages captures every box. The start-up checks call shell::openStartupDatabase
 * directly. Under the super-user, the permission cases run in a forked child that gives up the
 * override and reports back over a pipe.
 */
#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "FullDisk.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "data/DatabaseFile.h"
#include "data/PasswordHash.h"
#include "shell/LoginForm.h"
#include "shell/LoginStore.h"
#include "shell/Parent.h"
#include "shell/Startup.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs `check` without the super-user's right to pass over file permissions and gives what it returned,
// or nothing when that right cannot be given up here. Under the super-user the check runs in a child
// process that drops the capabilities to override permissions (from its permitted set too, which
// access() consults for the super-user): it stays the owner of the test's files, so their owner bits
// decide, and it still reaches every folder the super-user owns.
std::optional<QString> withoutOverridingPermissions(const std::function<QString()>& check) {
    // An ordinary user has no override to give up, so the check runs in this process.
    if (::geteuid() != 0)
        return check();
    int fds[2];
    // The child's answer travels through this pipe, since the check's result cannot otherwise
    // leave the forked process.
    if (::pipe(fds) != 0)
        qFatal("no pipe");
    const pid_t pid = ::fork();
    // Child: it keeps only the pipe's write end.
    if (pid == 0) {
        ::close(fds[0]);
        // Version 3 uses two 32-bit data words per set; a pid of 0 names the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
        // Exit code 4 stays when the capabilities cannot be read or set, which the parent turns
        // into nothing; 3 means the answer could not be written whole; 0 means it was.
        int status = 4;
        if (::syscall(SYS_capget, &header, caps) == 0) {
            // All three capability numbers are below 32, so the first data word holds their bits.
            for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                caps[0].effective &= ~(1u << cap);
                caps[0].permitted &= ~(1u << cap);
                // Clearing the permitted and inheritable bits as well keeps the rights from being
                // raised again or passed on.
                caps[0].inheritable &= ~(1u << cap);
            }
            if (::syscall(SYS_capset, &header, caps) == 0) {
                // The check runs only here, with the override gone; its text goes to the parent as
                // UTF-8.
                const QByteArray out = check().toUtf8();
                status = ::write(fds[1], out.constData(), static_cast<size_t>(out.size())) == out.size() ? 0 : 3;
            }
        }
        ::_exit(status);
    }
    ::close(fds[1]);
    // The parent closed its write end above, so the read loop ends at end-of-file once the child
    // exits, however long the answer is.
    QByteArray out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<int>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child could not drop the rights: the caller is told so and skips.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 4)
        return std::nullopt;
    // Any other outcome, including a crash inside the check, stops the whole test run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("the check without the right to override permissions did not run");
    return QString::fromUtf8(out);
}

// A login window on a connection of its own, whose main window is kept by the test.
struct Login {
    // The form gets a connection of its own on the test file, apart from the one TestDb keeps, so
    // both see the same database.
    explicit Login(TestDb& t) : form(data::openProductDatabase(t.path())) {
        // Each accepted login builds its Parent here, with the screen width fixed at 1024 pixels.
        form.setMainWindowFactory([] {
            auto* parent = new Parent;
            parent->setScreenWidthPixels(1024);
            return parent;
        });
    }
    // The test keeps the main window the form hands over and deletes it here; delete on null does
    // nothing when nobody logged in.
    ~Login() { delete form.mainWindow(); }

    QComboBox* users() { return form.findChild<QComboBox*>(QStringLiteral("UserCombo")); }
    QComboBox* years() { return form.findChild<QComboBox*>(QStringLiteral("FYear")); }
    QLineEdit* password() { return form.findChild<QLineEdit*>(QStringLiteral("PWD")); }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Selects by the id stored as item data, not by position. An id that is not listed gives -1
    // and leaves the box with no selection. A year id of 0 leaves the year as it is shown.
    void pick(int userId, int fyid = 0) {
        users()->setCurrentIndex(users()->findData(userId));
        if (fyid)
            years()->setCurrentIndex(years()->findData(fyid));
    }
    // Returns the main window when the password was accepted and null otherwise, so callers can
    // test the result as a bool.
    Parent* logIn(const QString& typed) {
        password()->setText(typed);
        button("OkBttn")->click();
        return form.mainWindow();
    }

    LoginForm form;
};


} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowAndControls() {
        FakeMessages messages;
        TestDb t;
        Login login(t);
        QCOMPARE(login.form.windowTitle(), QStringLiteral("Qurin General Ledgers"));
        QLineEdit* pwd = login.password();
        // The box takes at most 20 characters and keeps nothing typed beyond them.
        QCOMPARE(characterLimit(pwd), 20);
        QCOMPARE(typedPastTheLimit(pwd, 20), QString());
        // Emptied again because the limit check typed into the box.
        pwd->clear();
        QCOMPARE(pwd->echoMode(), QLineEdit::Password);
        // The style is asked for the mask character, which must be a lower-case x.
        QCOMPARE(pwd->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pwd), int(u'x'));
        QVERIFY(pwd->text().isEmpty());
        QCOMPARE(login.button("OkBttn")->text(), QStringLiteral("Continue"));
        QCOMPARE(login.button("OkBttn")->toolTip(), QStringLiteral("Continue"));
        QVERIFY(login.button("OkBttn")->isDefault());
        QCOMPARE(login.button("SetDefault")->text(), QStringLiteral("Set as Default"));
        QCOMPARE(login.button("SetDefault")->toolTip(), QStringLiteral("Set as Defualt Financial Year"));
        QCOMPARE(login.button("ExitBttn")->text(), QStringLiteral("Exit"));
        QVERIFY(login.form.findChild<QLabel*>(QStringLiteral("Picture1")));
        QCOMPARE(login.users()->currentText(), QStringLiteral("Administrator"));
        QCOMPARE(login.years()->currentText(), QStringLiteral("2024-25"));
        // Nothing shows the stored password.
        for (QLineEdit* edit : login.form.findChildren<QLineEdit*>())
            QVERIFY(!edit->text().startsWith(QStringLiteral("pbkdf2")));
        QCOMPARE(messages.count(), 0);
    }

    // The three buttons show their captions whole, clear of their edges by the style's button margin at
    // least, the long "Set as Default" included.
    void buttonsFitTheirCaptions_data() {
        QTest::addColumn<QString>("button");
        for (const char* b : {"OkBttn", "SetDefault", "ExitBttn"})
            QTest::newRow(b) << b;
    }
    void buttonsFitTheirCaptions() {
        QFETCH(QString, button);
        TestDb t;
        Login login(t);
        // The room beside each caption is measured only after the window is exposed, once the
        // buttons have their laid-out sizes.
        login.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login.form));
        const QPushButton* b = login.button(qPrintable(button));
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        QVERIFY2(captionSideRoom(b) >= margin, qPrintable(QString("%1 px beside \"%2\", %3 px wanted")
                                                              .arg(captionSideRoom(b))
                                                              .arg(b->text())
                                                              .arg(margin)));
    }

    void tabOrderStartsInThePasswordBox() {
        FakeMessages messages;
        TestDb t;
        Login login(t);
        login.form.show();
        login.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login.form));
        QCOMPARE(QApplication::focusWidget(), login.password());
        // Each Tab moves focus one step through this order, and the last step wraps back to the
        // password box.
        const QStringList order = {QStringLiteral("OkBttn"),   QStringLiteral("UserCombo"),
                                   QStringLiteral("FYear"),    QStringLiteral("SetDefault"),
                                   QStringLiteral("ExitBttn"), QStringLiteral("PWD")};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void passwordComparison_data() {
        // The comparison is exact: letter case, leading and trailing blanks and emptiness all
        // count, while accents and a full 20 characters match.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "Secret1"
                              << "Secret1" << true;
        QTest::newRow("letter case differs") << "Secret1"
                                             << "secret1" << false;
        QTest::newRow("typed has a trailing blank") << "Secret1"
                                                    << "Secret1 " << false;
        QTest::newRow("stored has a trailing blank") << "Secret1 "
                                                     << "Secret1" << false;
        QTest::newRow("leading blank kept") << " lead"
                                            << " lead" << true;
        QTest::newRow("empty matches empty") << ""
                                             << "" << true;
        QTest::newRow("empty stored, blank typed") << ""
                                                   << " " << false;
        QTest::newRow("something stored, nothing typed") << "Secret1"
                                                         << "" << false;
        QTest::newRow("accents") << "pässwörd"
                                 << "pässwörd" << true;
        QTest::newRow("twenty characters") << "abcdefghijklmnopqrst"
                                           << "abcdefghijklmnopqrst" << true;
    }
    void passwordComparison() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        FakeMessages messages;
        TestDb t;
        // Each row gets a fresh operator whose stored password is the row's.
        const int op = t.addOperator(QStringLiteral("Clerk"), stored);
        Login login(t);
        login.pick(op);
        Parent* parent = login.logIn(typed);
        // A match hands over a main window for that operator and hides the form. A miss shows one
        // information box, empties the password box and keeps the form open.
        QCOMPARE(parent != nullptr, matches);
        if (matches) {
            QCOMPARE(parent->VRELUser, op);
            QCOMPARE(messages.count(), 0);
            QVERIFY(!login.form.isVisible());
        } else {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QStringLiteral("Wrong Password"));
            QCOMPARE(messages.lastText(),
                     QStringLiteral("The password provided is incorrect! Please try again!"));
            QCOMPARE(messages.last().icon, ui::Icon::Information);
            QVERIFY(login.password()->text().isEmpty());
            // Any number of attempts: the right one still gets in.
            QVERIFY(login.logIn(stored));
        }
    }

    void anotherUserPickedAfterAFailedAttempt() {
        FakeMessages messages;
        TestDb t;
        const int alpha = t.addOperator(QStringLiteral("Alpha"), QStringLiteral("alpha-pw"));
        const int beta = t.addOperator(QStringLiteral("Beta"), QStringLiteral("beta-pw"));
        Login login(t);
        // A failed try for one user must not tie the form to that user: after another user is
        // picked, that user's own password gets in.
        login.pick(alpha);
        // Beta's password is wrong for Alpha.
        QVERIFY(!login.logIn(QStringLiteral("beta-pw")));
        QCOMPARE(messages.count(), 1);
        login.pick(beta);
        Parent* parent = login.logIn(QStringLiteral("beta-pw"));
        QVERIFY(parent);
        QCOMPARE(parent->VRELUser, beta);
        QCOMPARE(parent->UName, QStringLiteral("Beta"));
    }

    void wrongPasswordEmptiesTheBoxAndKeepsTheFocus() {
        FakeMessages messages;
        TestDb t;
        t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        Login login(t);
        login.form.show();
        login.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login.form));
        // Typed key by key into the shown window, so that focus and the default button behave as
        // they do for a user.
        QTest::keyClicks(login.password(), QStringLiteral("wrong"));
        QTest::keyClick(login.password(), Qt::Key_Return); // Enter presses "Continue"
        QCOMPARE(messages.count(), 1);
        QVERIFY(login.password()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), login.password());
        QVERIFY(login.form.isVisible());
        // The administrator's stored password is empty: Enter in the empty box logs in.
        QTest::keyClick(login.password(), Qt::Key_Return);
        QVERIFY(login.form.mainWindow());
        QCOMPARE(login.form.mainWindow()->VRELUser, 1);
    }

    void defaultsAreShownAndSetAsDefaultStoresThem() {
        FakeMessages messages;
        TestDb t;
        // An operator with an empty password, so logging in needs nothing typed.
        const int op = t.addOperator(QStringLiteral("Clerk"), QString());
        // A second year, so the stored default can differ from the year TestDb sets up.
        const int nextYear = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        {
            Login login(t);
            // Before anything is stored, the defaults are user id 1 and the test database's own
            // year.
            QCOMPARE(login.users()->currentData().toInt(), 1);
            QCOMPARE(login.years()->currentData().toInt(), t.fyid());
            login.pick(op, nextYear);
            // Set as Default writes the picked user and year into BusinessInfo at once, without a
            // box and without logging in.
            login.button("SetDefault")->click();
            QCOMPARE(messages.count(), 0);
            QVERIFY(!login.form.mainWindow()); // nothing is shown and the window stays
            QCOMPARE(t.db().scalar(QStringLiteral("SELECT userid FROM BusinessInfo")).toInt(), op);
            QCOMPARE(t.db().scalar(QStringLiteral("SELECT fyid FROM BusinessInfo")).toInt(), nextYear);
            // Exit leaves without a main window; the block then ends, so this form is deleted
            // before the next one opens.
            login.button("ExitBttn")->click();
            QVERIFY(!login.form.mainWindow());
        }
        // The next start shows them, and accepting them logs in as that user for that year.
        Login again(t);
        QCOMPARE(again.users()->currentText(), QStringLiteral("Clerk"));
        QCOMPARE(again.years()->currentText(), QStringLiteral("2025-26"));
        Parent* parent = again.logIn(QString());
        QVERIFY(parent);
        QCOMPARE(parent->VRELUser, op);
        QCOMPARE(parent->FYID, nextYear);
        QCOMPARE(parent->FYStart, QDate(2025, 7, 1));
        QCOMPARE(parent->FYEnd, QDate(2026, 6, 30));
    }

    void missingDefaultsFallBackToTheFirstRows() {
        FakeMessages messages;
        TestDb t;
        t.addOperator(QStringLiteral("Clerk"), QString());
        t.addYear(QDate(2023, 7, 1), QDate(2024, 6, 30)); // sorts first by its label
        // Points the stored defaults at ids that no row has, so neither can be found and each box
        // falls back to its first row.
        t.db().run(QStringLiteral("UPDATE BusinessInfo SET userid = 9, fyid = 77"));
        Login login(t);
        QCOMPARE(login.users()->currentIndex(), 0);
        QCOMPARE(login.users()->currentText(), QStringLiteral("Administrator"));
        QCOMPARE(login.years()->currentIndex(), 0);
        QCOMPARE(login.years()->currentText(), QStringLiteral("2023-24"));
        QCOMPARE(messages.count(), 0);
    }

    void startUpDeletesOrphanedChartRows() {
        FakeMessages messages;
        TestDb t;
        // One main type with one sub type under it; a second sub type has no main type.
        t.addMainType(101, QStringLiteral("Assets"), 1);
        t.addSubType(10101, QStringLiteral("Cash"), 101);
        t.db().run(QStringLiteral(
            "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (10102, 'No main type', NULL)"));
        t.addAccount(10101001, QStringLiteral("Kept"));
        t.addAccount(10102001, QStringLiteral("Under a sub type without main type")); // both links set: kept
        // Three accounts lack one or both of their links.
        t.db().run(
            QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                           "(10101002, 'No sub type', 101, NULL), (10101003, 'No main type', NULL, 10101), "
                           "(10101004, 'Neither', NULL, NULL)"));
        {
            // Only building the form runs the start-up clean-up; the block ends before the tables
            // are read.
            Login login(t); // nobody logs in
        }
        data::Statement accounts =
            t.db().prepare(QStringLiteral("SELECT AccCode FROM AccLevel3 ORDER BY AccCode"));
        QList<qint64> left;
        while (accounts.next())
            left << accounts.int64At(0);
        // Only the two accounts with both links set are left. The sub type without a main type is
        // gone, though the account under it stays; the one main type stays too.
        QCOMPARE(left, (QList<qint64>{10101001, 10102001}));
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel2")), 1);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Level2ID FROM AccLevel2")).toInt(), 10101);
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel1")), 1);
        QCOMPARE(messages.count(), 0);
    }

    void handOverSetsTheLoginStateBeforeTheMainWindowLoads() {
        FakeMessages messages;
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        // These zeros show up below as PVType, SRVType, GJVType and AutoPost being false, while
        // the voucher kinds not set here stay true.
        t.db().run(QStringLiteral(
            "UPDATE BusinessInfo SET PV = 0, SRV = 0, GJV = 0, posting = 0, cserial = 12, "
            "currencyname = 'Indian Rupees', ccode = 'Rs.', email = 'a@b.example', address = 'Addr'"));
        Login login(t);
        login.pick(op);
        Parent* parent = login.logIn(QStringLiteral("pw"));
        QVERIFY(parent);
        QCOMPARE(parent->UName, QStringLiteral("Clerk"));
        QCOMPARE(parent->VRELUser, op);
        QCOMPARE(parent->FYID, t.fyid());
        QCOMPARE(parent->FYStart, QDate(2024, 7, 1));
        QCOMPARE(parent->FYEnd, QDate(2025, 6, 30));
        QCOMPARE(parent->BizName, QStringLiteral("Crescent Office Supplies"));
        QCOMPARE(parent->BizAdd, QStringLiteral("Addr"));
        // The e-mail gets a label in front of it; the address is taken as stored.
        QCOMPARE(parent->BizEMail, QStringLiteral("E-Mail: a@b.example"));
        QCOMPARE(parent->CurrencySerial, 12);
        QCOMPARE(parent->CurrencyName, QStringLiteral("Indian Rupees"));
        QCOMPARE(parent->CurrencySymbol, QStringLiteral("Rs."));
        QVERIFY(!parent->PVType);
        QVERIFY(parent->PRVType);
        QVERIFY(parent->SVType);
        QVERIFY(!parent->SRVType);
        QVERIFY(parent->CPVType && parent->CRVType && parent->BPVType && parent->BRVType);
        QVERIFY(!parent->GJVType);
        QVERIFY(!parent->AutoPost);
        // The load ran with the state in place: the welcome screen greets the user who logged in.
        QVERIFY(parent->isLoaded());
        QCOMPARE(parent->findWindow(QStringLiteral("Navigation"))->windowTitle(),
                 QStringLiteral("Welcome Clerk"));
        QVERIFY(parent->VRELconn && parent->VRELconn->isOpen());
        QCOMPARE(parent->statusPanel(2),
                 QStringLiteral("Financial Year Starting From  Jul 1, 2024  To  Jun 30, 2025"));
        QCOMPARE(parent->windowTitle(), QStringLiteral("Quorin General Ledgers - Crescent Office Supplies"));
        QVERIFY(parent->isVisible());
        QVERIFY(!login.form.isVisible());
        // The shared connection works.
        QVERIFY(parent->CheckRight(12));
        QCOMPARE(messages.count(), 0);
    }

    void statusBarShowsTheChosenYear_data() {
        // Dates print as the short month, the day without a leading zero and the year, with two
        // blanks on each side of the dates and of "To".
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("July to June") << QDate(2025, 7, 1) << QDate(2026, 6, 30)
                                      << "Financial Year Starting From  Jul 1, 2025  To  Jun 30, 2026";
        QTest::newRow("calendar year") << QDate(2026, 1, 1) << QDate(2026, 12, 31)
                                       << "Financial Year Starting From  Jan 1, 2026  To  Dec 31, 2026";
        QTest::newRow("two-digit days") << QDate(2027, 9, 15) << QDate(2028, 9, 14)
                                        << "Financial Year Starting From  Sep 15, 2027  To  Sep 14, 2028";
    }
    void statusBarShowsTheChosenYear() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, text);
        FakeMessages messages;
        TestDb t;
        const int year = t.addYear(start, end);
        Login login(t);
        // User 1 with the row's year; user 1's stored password is empty, so nothing needs to be
        // typed.
        login.pick(1, year);
        Parent* parent = login.logIn(QString());
        QVERIFY(parent);
        QCOMPARE(parent->FYID, year);
        QCOMPARE(parent->statusPanel(2), text);
    }

    void businessTelephoneLine_data() {
        QTest::addColumn<QVariant>("telephones");
        QTest::addColumn<QVariant>("fax");
        QTest::addColumn<QString>("bizTel");
        // A null fax and an empty fax give the same line. Only a fax with text is added, after
        // three blanks. With no telephones, the label stands alone.
        QTest::newRow("no fax (Null)") << QVariant(QStringLiteral("042-111")) << QVariant() << "Tel: 042-111";
        QTest::newRow("empty fax") << QVariant(QStringLiteral("042-111")) << QVariant(QStringLiteral(""))
                                   << "Tel: 042-111";
        QTest::newRow("with fax") << QVariant(QStringLiteral("042-111"))
                                  << QVariant(QStringLiteral("042-222")) << "Tel: 042-111   Fax: 042-222";
        QTest::newRow("no telephones") << QVariant() << QVariant() << "Tel: ";
    }
    void businessTelephoneLine() {
        QFETCH(QVariant, telephones);
        QFETCH(QVariant, fax);
        QFETCH(QString, bizTel);
        FakeMessages messages;
        TestDb t;
        data::Statement st =
            t.db().prepare(QStringLiteral("UPDATE BusinessInfo SET telephones = ?1, fax = ?2"));
        st.bind(1, telephones).bind(2, fax).exec();
        Login login(t);
        // Nobody is picked, so the default user logs in with an empty password.
        Parent* parent = login.logIn(QString());
        QVERIFY(parent);
        QCOMPARE(parent->BizTel, bizTel);
    }

    void exitEndsWithoutLoggingIn() {
        FakeMessages messages;
        TestDb t;
        Login login(t);
        login.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&login.form));
        // Exit hides the form, builds no main window and shows no box.
        login.button("ExitBttn")->click();
        QVERIFY(!login.form.isVisible());
        QVERIFY(!login.form.mainWindow());
        QCOMPARE(messages.count(), 0);
    }

    void startUpRefusesADatabaseItCannotWrite_data() {
        QTest::addColumn<QFile::Permissions>("filePerms");
        QTest::addColumn<QFile::Permissions>("folderPerms");
        QTest::addColumn<QString>("reason"); // empty: the database opens
        QTest::addColumn<QString>("title");  // of the box, which says what happened

        // None of these sets has execute bits, so the folder rows add them: the folder can then
        // always be entered, and only its write bits vary.
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther;
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QString cannotWrite = QStringLiteral("Cannot Write Database");
        // An empty title and text mean the database opened.
        QTest::newRow("writable") << all << (all | exec) << QString() << QString();
        QTest::newRow("read-only file") << readOnly << (all | exec) << QStringLiteral("the file is read-only")
                                        << cannotWrite;
        QTest::newRow("read-only folder") << all << (readOnly | exec) << QStringLiteral("its folder")
                                          << cannotWrite;
        QTest::newRow("both read-only") << readOnly << (readOnly | exec)
                                        << QStringLiteral("the file is read-only") << cannotWrite;
    }

    void startUpRefusesADatabaseItCannotWrite() {
        QFETCH(QFile::Permissions, filePerms);
        QFETCH(QFile::Permissions, folderPerms);
        QFETCH(QString, reason);
        QFETCH(QString, title);

        TestDb t;
        QTemporaryDir dir;
        // The start-up path lies in an Uninstall folder under the given one, so that folder must
        // exist first.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Uninstall")));
        const QString path = shell::startupDatabasePath(dir.path());
        QVERIFY(QFile::copy(t.path(), path));
        QVERIFY(QFile::setPermissions(path, filePerms));
        // The folder's rights are set only after the file is copied in, since a read-only folder
        // would refuse the copy.
        QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(), folderPerms));
        // The bytes are kept to show later that the check wrote nothing.
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        // The box comes back from the check as its title on the first line and its text after it.
        const std::optional<QString> checked = withoutOverridingPermissions([&] {
            // Under the super-user this runs in the child: the title and text are joined by a
            // newline, and an empty string means the database opened.
            shell::StartupFailure why;
            return shell::openStartupDatabase(path, why) ? QString() : why.title + u'\n' + why.text;
        });
        // Owner rights return to the folder before any skip or failing check can end the test, so
        // that the temporary folder can still be removed.
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!checked)
            QSKIP("the super-user's right to override file permissions cannot be given up here");
        // Everything after the first line is the text, which itself holds newlines.
        const QString failure = checked->section(u'\n', 1);
        QCOMPARE(checked->section(u'\n', 0, 0), title);

        if (reason.isEmpty()) {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        } else {
            // The shared words for books that can only be read, ending like every other start-up text with
            // what Corvane does next; which of the file and its folder is the cause comes as the detail.
            const QString file = QDir::toNativeSeparators(path);
            // The file's path appears twice in the text, both times with native separators.
            QVERIFY2(failure.startsWith(QStringLiteral("The database file %1 cannot be written.\n\nThe books can "
                                                       "only be read: the file %1 or its folder is read-only, or "
                                                       "this user may not change them.\n\nAsk whoever looks "
                                                       "after this computer")
                                            .arg(file)),
                     qPrintable(failure));
            QVERIFY2(failure.contains(QStringLiteral("\n\nCorvane closes now; start it again to try once more."
                                                     "\n\nDetail: ")),
                     qPrintable(failure));
            // The last paragraph is the detail, and it names whether the file or its folder was
            // the cause.
            QVERIFY2(failure.section(QStringLiteral("\n\n"), -1).contains(reason), qPrintable(failure));
            QVERIFY2(failure.endsWith(QStringLiteral("(error 8)")), qPrintable(failure));
            // The engine's own wording must not leak into the text.
            QVERIFY2(!failure.contains(QStringLiteral("attempt to write")), qPrintable(failure));
        }
        // Trying whether it can be written changes nothing, and leaves no journal behind.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        // A journal left beside the file would mean that the open began a write.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    // A full disk at start is told as a full disk, with its folder, and not sent after permissions. The
    // disk is made full by refusing the engine's writes, as a disk without room refuses them.
    void startUpOnAFullDisk() {
        TestDb t;
        const QString path = t.path();
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        shell::StartupFailure failure;
        {
            // While FullDisk lives, the engine's writes are refused; leaving the block gives the
            // room back before the second open below.
            FullDisk full;
            QVERIFY(!shell::openStartupDatabase(path, failure));
        }
        QCOMPARE(failure.title, QStringLiteral("Cannot Write Database"));
        QVERIFY2(failure.text.startsWith(QStringLiteral("The database file %1 cannot be written.\n\n")
                                             .arg(QDir::toNativeSeparators(path))),
                 qPrintable(failure.text));
        QVERIFY2(failure.text.contains(
                     QStringLiteral("The disk that holds the books is full: there is no room left in "
                                    "the folder %1.")
                         .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))),
                 qPrintable(failure.text));
        QVERIFY2(failure.text.contains(QStringLiteral("Free some space on that disk")),
                 qPrintable(failure.text));
        // A full disk is not explained as a permission problem.
        QVERIFY2(!failure.text.contains(QStringLiteral("writable")), qPrintable(failure.text));
        // Its only button ends the program, so the advice to try again says how.
        QVERIFY2(
            failure.text.contains(QStringLiteral("Corvane closes now; start it again to try once more.")),
            qPrintable(failure.text));
        QVERIFY2(failure.text.endsWith(QStringLiteral("Detail: database or disk is full (error 13)")),
                 qPrintable(failure.text));
        // Nothing was changed, and with room again the same file opens.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        // Reset so that text left from the first failure cannot show in the second open's message.
        failure = {};
        QVERIFY2(shell::openStartupDatabase(path, failure), qPrintable(failure.text));
    }

    // Another program holding the books while the login reads its lists: the login says why the lists are not
    // there and offers to read them again, or to leave; it is never shown empty as if there were no users.
    void listsUnderAnotherProgramsLock_data() {
        QTest::addColumn<bool>("tryAgain");
        QTest::newRow("read again once the lock is gone") << true;
        QTest::newRow("leave") << false;
    }
    void listsUnderAnotherProgramsLock() {
        QFETCH(bool, tryAgain);
        FakeMessages messages;
        TestDb t;
        // Opened before the other program takes the lock, as at a start; a short wait keeps the test quick.
        data::Database connection = data::openProductDatabase(t.path(), std::chrono::milliseconds(200));
        AnotherProgramsLock other;
        QVERIFY2(other.take(t.path()), qPrintable(other.error()));
        if (tryAgain) {
            // The lock is released while the question is open, so answering Yes reads the lists
            // with the lock gone.
            messages.whileAsking([&] { QVERIFY(other.release()); });
            messages.answer(ui::Answer::Yes);
        } else {
            // Answering No makes the form leave at load, which leftAtLoad reports.
            messages.answer(ui::Answer::No);
        }

        // The form reads its lists while it is being built, so the question is asked before this
        // line returns.
        LoginForm form(std::move(connection));
        QCOMPARE(messages.count(), 1);
        const FakeMessages::Shown asked = messages.last();
        QVERIFY(asked.question);
        QCOMPARE(asked.title, QStringLiteral("Database Error"));
        QVERIFY2(
            asked.text.startsWith(QStringLiteral("The logins and financial years could not be read from the "
                                                 "books.\n\nAnother program, such as Sterrow or a second "
                                                 "Corvane, is using the books")),
            qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("Try to read them again now? No closes Corvane.")),
                 qPrintable(asked.text));
        QVERIFY2(asked.text.endsWith(QStringLiteral("Detail: database is locked (error 5)")),
                 qPrintable(asked.text));

        auto* users = form.findChild<QComboBox*>(QStringLiteral("UserCombo"));
        auto* years = form.findChild<QComboBox*>(QStringLiteral("FYear"));
        QCOMPARE(form.leftAtLoad(), !tryAgain);
        if (tryAgain) {
            QCOMPARE(users->currentText(), QStringLiteral("Administrator"));
            // Read after the other program's commit.
            QCOMPARE(years->count(), 1);
            QCOMPARE(years->currentText(), QStringLiteral("held"));
        }
    }

    void startUpRefusesADatabaseItCannotOpen() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Uninstall"));
        const QString path = shell::startupDatabasePath(dir.path());
        // The start-up database sits at a fixed place under the given folder.
        QCOMPARE(path, QDir(dir.path()).absoluteFilePath(QStringLiteral("Uninstall/Uninstall.MDB")));
        shell::StartupFailure failure;
        const QString cannotOpen = QStringLiteral("Cannot Open Database");

        // Missing.
        QVERIFY(!shell::openStartupDatabase(path, failure));
        QCOMPARE(failure.title, cannotOpen);
        QVERIFY(failure.text.contains(QDir::toNativeSeparators(path)));
        QVERIFY(failure.text.contains(QStringLiteral("does not exist")));

        // A file that is not a database of ours, or one whose key differs: starting again cannot help until
        // the file is repaired or a back-up brought back, so that is the one instruction, and Corvane closes.
        const QString notOurs =
            QStringLiteral("The database file %1 cannot be opened.\n\n"
                           "The books cannot be read: the file %1 is damaged, or it is not a database of Corvane.\n\n"
                           "Corvane closes now. Repair the file with Sterrow's \"Compact and Repair Data\", then "
                           "start Corvane again. If that does not help, bring back your last back-up with Sterrow's "
                           "\"Restore Back-up\".\n\n"
                           "Detail: the file is not a database of this system, or its key does not match (error 26)")
                .arg(QDir::toNativeSeparators(path));
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A file of 4096 copies of one letter: it exists but holds no database.
        junk.write(QByteArray(4096, 'j'));
        junk.close();
        failure = {};
        QVERIFY(!shell::openStartupDatabase(path, failure));
        QCOMPARE(failure.title, cannotOpen);
        QCOMPARE(failure.text, notOurs);
        // Removed so that the next case can create its own file at the same path.
        QVERIFY(QFile::remove(path));

        // An encrypted database under another key.
        {
            // Created under a different key and given a table, so the file is a real database that
            // the start-up's key cannot read.
            data::Database other(path, QByteArrayLiteral("another key"),
                                 data::Database::Mode::CreateIfMissing);
            other.exec(QStringLiteral("CREATE TABLE x (a INTEGER)"));
        }
        failure = {};
        QVERIFY(!shell::openStartupDatabase(path, failure));
        QCOMPARE(failure.title, cannotOpen);
        QCOMPARE(failure.text, notOurs);
        QVERIFY(QFile::remove(path));

        // Locked by another program.
        TestDb t;
        data::Database holder = data::openProductDatabase(t.path());
        // An exclusive transaction holds the lock on the test file until the rollback below.
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        failure = {};
        // A short wait: the lock outlasts any wait, and the product's five seconds would only slow the test.
        QVERIFY(!shell::openStartupDatabase(t.path(), failure, std::chrono::milliseconds(200)));
        QCOMPARE(failure.title, cannotOpen);
        QVERIFY(failure.text.contains(QStringLiteral("locked")));
        // The lock is released so that the same file can then open.
        holder.exec(QStringLiteral("ROLLBACK"));

        // Ours.
        failure = {};
        // After a success the failure's text stays empty.
        QVERIFY(shell::openStartupDatabase(t.path(), failure));
        QVERIFY(failure.text.isEmpty());
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
