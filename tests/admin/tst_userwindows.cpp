/*
 * Qt Test cases that drive the user logins, password and user rights windows with real clicks,
 * keys and double-clicks, each against a fresh TestDb, and check the widgets, the notices
 * FakeMessages records and the rows left in the database. Three small holder structs log in, build
 * one window from that login state and wait until it is active, so focus and key events reach it.
 * The database helpers read the Users and userrights tables directly, so every check of a save
 * looks past the window at what was stored. The last case runs two logged-in main programs side by
 * side to show a rights change reaching an operator's running program.
 */
#include "../shell/ShellFixture.h"
#include "FakeMessages.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "admin/Password.h"
#include "admin/RightsModel.h"
#include "admin/UserLogins.h"
#include "admin/UserRights.h"
#include "admin/UserStore.h"
#include "data/PasswordHash.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace admin;

namespace {

// qFatal stops the whole run rather than failing one case, because focus checks and key clicks in
// every later step depend on the window being active.
template <typename W> void showActive(W& window) {
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

// child<> looks the button up by object name under the window, and QTest::mouseClick presses at
// the button's centre, so a disabled button ignores the click as it would for a user.
void click(QWidget* window, const char* name) {
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// The texts come back in row order, so a comparison also checks the order in which the window
// lists its users.
QStringList listTexts(QListWidget* list) {
    QStringList l;
    for (int i = 0; i < list->count(); ++i)
        l << list->item(i)->text();
    return l;
}

// The texts come back in item order, which lets the tests check that the combo sorts operators by
// name.
QStringList comboTexts(QComboBox* combo) {
    QStringList l;
    for (int i = 0; i < combo->count(); ++i)
        l << combo->itemText(i);
    return l;
}

// The name is read from the Users table itself, not from the window, so it shows what a save
// really stored.
QString storedName(const TestDb& t, int userId) {
    return t.db().scalar(QStringLiteral("SELECT UserName FROM Users WHERE UserID = ?1"), {userId}).toString();
}

// The table keeps one column per user, named Operator followed by the user ID minus one. For
// example, user 4 reads column Operator3. The flag for the given right is read as a bool.
bool refusedInTable(const TestDb& t, int rightId, int userId) {
    return t.db()
        .scalar(QStringLiteral("SELECT Operator%1 FROM userrights WHERE RightID = ?1").arg(userId - 1),
                {rightId})
        .toBool();
}

// Double-clicks a grid's cell as a user does.
void doubleClickCell(QTableView* grid, int row, int column) {
    // Scrolling first matters: for a cell outside the viewport, visualRect gives a point the
    // clicks would miss.
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    const QPoint at = grid->visualRect(index).center();
    // The single click makes the cell current before the double-click, as the first press of a
    // real double-click does.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Members are initialised in declaration order, so state exists before window is built from it,
// and messages is in place before the window can show any notice. Keep that order.
struct LoginsWindow {
    explicit LoginsWindow(TestDb& t) : state(t.login()), window(state) { showActive(window); }
    QListWidget* list() { return child<QListWidget>(&window, "UserList"); }
    QLineEdit* name() { return child<QLineEdit>(&window, "LoginTxt"); }
    QString type() { return child<QLabel>(&window, "UserType")->text(); }
    QString id() { return child<QLineEdit>(&window, "UserID")->text(); }
    bool enabled(const char* button) { return child<QPushButton>(&window, button)->isEnabled(); }
    // The idle state: Add, Reset Password and the list are all usable. Adding disables all three,
    // and editing a name disables Add and the list.
    bool browsing() { return enabled("AddBttn") && enabled("SetPwd") && list()->isEnabled(); }

    LoginState state;
    FakeMessages messages;
    UserLogins window;
};

struct PasswordWindow {
    // userId picks whose login the window opens with; the tests pass 1 for the administrator.
    explicit PasswordWindow(TestDb& t, int userId) : state(t.login(userId)), window(state) {
        showActive(window);
    }
    QComboBox* users() { return child<QComboBox>(&window, "UserCombo"); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(&window, name); }
    // The texts are set directly rather than typed, so only the Save button's checks are
    // exercised, not the boxes' limits.
    void type(const QString& oldPassword, const QString& newPassword, const QString& retyped) {
        box("OldPwd")->setText(oldPassword);
        box("NewPwd")->setText(newPassword);
        box("NewPwd2")->setText(retyped);
    }

    LoginState state;
    FakeMessages messages;
    Password window;
};

struct RightsWindow {
    explicit RightsWindow(TestDb& t) : state(t.login()), window(state) { showActive(window); }
    QComboBox* operators() { return child<QComboBox>(&window, "LoginList"); }
    QTableView* grid() { return child<QTableView>(&window, "RightsGrid"); }
    // Only the chosen operator's status column is expected to stay visible, so the tests see a
    // list of one column, or an empty list when there is no operator.
    QList<int> visibleStatusColumns() {
        QList<int> shown;
        for (int c = RightsModel::FirstStatusCol; c < RightsModel::ColumnCount; ++c)
            if (!grid()->isColumnHidden(c))
                shown << c;
        return shown;
    }
    // The right's ID is mapped to its row through the window's model, and the user ID to its
    // column through statusColumn. The display text is "Not Allowed" for a refused right and empty
    // otherwise.
    QString status(int rightId, int userId) {
        const int row = window.model().rowOf(rightId);
        return grid()->model()->index(row, RightsModel::statusColumn(userId)).data().toString();
    }
    void flip(int rightId) {
        const int row = window.model().rowOf(rightId);
        // With no operator, no status column is visible, and value(0, …) falls back to the Right
        // Type column. The double-click then lands on a cell whose click must change nothing.
        const int column = visibleStatusColumns().value(0, RightsModel::RightTypeCol);
        doubleClickCell(grid(), row, column);
    }
    // findText gives -1 for a name not in the combo, and setCurrentIndex(-1) leaves nothing
    // chosen.
    void choose(const QString& name) { operators()->setCurrentIndex(operators()->findText(name)); }

    LoginState state;
    FakeMessages messages;
    UserRights window;
};

} // namespace

// Each private slot is one case; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestUserWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---------------------------------------------------------------------------------- user logins

    void loginsOpenOnTheAdministrator() {
        TestDb t;
        // The empty second argument gives Zed an empty password.
        t.addOperator(QStringLiteral("Zed"), QString());
        LoginsWindow w(t);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("User Logins"));
        QCOMPARE(child<QLabel>(&w.window, "Heading")->text(), QStringLiteral("User Logins"));
        QCOMPARE(child<QPushButton>(&w.window, "SetPwd")->text(), QStringLiteral("Reset Password"));
        // Zed is listed after the administrator, who is always user 1.
        QCOMPARE(listTexts(w.list()), (QStringList{"Administrator", "Zed"}));
        QCOMPARE(w.name()->text(), QStringLiteral("Administrator"));
        QCOMPARE(characterLimit(w.name()), 20);
        QCOMPARE(w.type(), QStringLiteral("Administrator"));
        // The user ID box exists, but it stays hidden while browsing.
        QVERIFY(!child<QLineEdit>(&w.window, "UserID")->isVisible());
        QVERIFY(w.browsing());
        // Choosing another row loads that user into the fields without leaving browsing.
        w.list()->setCurrentRow(1);
        QCOMPARE(w.name()->text(), QStringLiteral("Zed"));
        QCOMPARE(w.type(), QStringLiteral("Operator"));
        QVERIFY(w.browsing());
    }

    // Every button of the user windows shows its caption whole, clear of its edges by the style's button
    // margin at least, the long "Reset Password" included.
    void buttonsFitTheirCaptions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        for (const char* b : {"AddBttn", "SaveBttn", "CancelBttn", "SetPwd"})
            QTest::addRow("logins, %s", b) << "logins" << b;
        for (const char* b : {"ChangePwd", "CancelBttn"})
            QTest::addRow("password, %s", b) << "password" << b;
    }
    void buttonsFitTheirCaptions() {
        // Only the window named by the row is built; the unique_ptrs keep it alive until the check
        // is done.
        QFETCH(QString, window);
        QFETCH(QString, button);
        TestDb t;
        std::unique_ptr<LoginsWindow> logins;
        std::unique_ptr<PasswordWindow> password;
        QWidget* shown = nullptr;
        if (window == "logins") {
            logins = std::make_unique<LoginsWindow>(t);
            shown = &logins->window;
        } else {
            // The password window opens for user 1, the administrator.
            password = std::make_unique<PasswordWindow>(t, 1);
            shown = &password->window;
        }
        const auto* b = child<QPushButton>(shown, qPrintable(button));
        // The style's own button margin is the least room wanted on each side of the caption, so
        // the check follows whatever style the test runs under.
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        // On failure, the message gives the room found, the caption and the margin wanted.
        QVERIFY2(captionSideRoom(b) >= margin, qPrintable(QString("%1 px beside \"%2\", %3 px wanted")
                                                              .arg(captionSideRoom(b))
                                                              .arg(b->text())
                                                              .arg(margin)));
    }

    void addsAnOperator() {
        TestDb t;
        LoginsWindow w(t);
        click(&w.window, "AddBttn");
        QVERIFY(w.window.adding());
        QVERIFY(!w.enabled("AddBttn") && !w.enabled("SetPwd") && !w.list()->isEnabled());
        // With only the administrator present, Add proposes ID 2 and puts the focus in the empty
        // name box.
        QCOMPARE(w.id(), QStringLiteral("2"));
        QCOMPARE(w.type(), QStringLiteral("Operator"));
        QCOMPARE(w.name()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w.name());
        QTest::keyClicks(w.name(), QStringLiteral("Clerk"));
        click(&w.window, "SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
        QCOMPARE(listTexts(w.list()), (QStringList{"Administrator", "Clerk"}));
        QCOMPARE(w.list()->currentRow(), 1);
        QCOMPARE(storedName(t, 2), QStringLiteral("Clerk"));
        // A new operator is stored with an empty password.
        QVERIFY(data::passwordMatches(t.db(), 2, QString()));
    }

    // A name that is empty or shows nothing would list as an empty line: it is refused as an empty one is.
    void aBlankNameIsRefused_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("typed");
        QTest::newRow("new user") << true << "";
        QTest::newRow("new user, blanks") << true << "   ";
        QTest::newRow("name cleared") << false << "";
        QTest::newRow("name replaced by a blank") << false << " ";
        QTest::newRow("new user, zero-width space") << true << "\u200B";
        QTest::newRow("name replaced by a zero-width joiner and a blank") << false << "\u200D ";
    }
    void aBlankNameIsRefused() {
        QFETCH(bool, adding);
        QFETCH(QString, typed);
        TestDb t;
        // Each row either starts a new user or empties the administrator's existing name, so both
        // add and edit saves are checked.
        LoginsWindow w(t);
        if (adding) {
            click(&w.window, "AddBttn");
        } else {
            w.name()->setFocus();
            w.name()->selectAll();
            // Select-all followed by Delete clears the box the way a user would, which also
            // switches the window into editing.
            QTest::keyClick(w.name(), Qt::Key_Delete);
        }
        for (QChar c : typed) {
            // A key carries its character as its text: the zero-width ones come from an input method.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            // Key_unknown with a text makes QLineEdit insert that text, the same path an input
            // method's commit takes.
            QApplication::sendEvent(w.name(), &press);
        }
        // This confirms the box accepted the characters, so the refusal that follows comes from
        // Save and not from input filtering.
        QCOMPARE(w.name()->text(), typed);
        click(&w.window, "SaveBttn");
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Cannot Save"));
        QCOMPARE(w.messages.lastText(), QStringLiteral("Give login name to save record."));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        // Nothing was added, and the administrator's stored name is left unchanged.
        QCOMPARE(t.rowCount(QStringLiteral("Users")), 1);
        QCOMPARE(storedName(t, 1), QStringLiteral("Administrator"));
    }

    // The name's twenty characters are counted as a reader counts them: an emoji from outside the basic
    // plane is one of them, and the name is stored whole.
    void nameTakesTwentyCharacters() {
        TestDb t;
        LoginsWindow w(t);
        click(&w.window, "AddBttn");
        // The emoji is one code point but two UTF-16 units. Nineteen letters plus it make twenty
        // characters in twenty-one QChars, so the "b" after it is the twenty-first character and
        // must be refused.
        const QString bank = QStringLiteral("\U0001F3E6");
        QTest::keyClicks(w.name(), QString(19, u'a'));
        for (const QString& key : {bank, QStringLiteral("b")}) {
            // One key event carries both halves of the pair, as the keyboard delivers it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(w.name(), &press);
        }
        // Only the "b" was dropped; the emoji survived whole, with neither of its halves cut off.
        QCOMPARE(w.name()->text(), QString(19, u'a') + bank);
        click(&w.window, "SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QCOMPARE(storedName(t, 2), QString(19, u'a') + bank);
    }

    // A character typed one code point per key into a full name is refused whole, its marks and joiners
    // with it: the name stored is the twenty letters typed before.
    void nameRefusesACharacterTypedPastItsLimit() {
        TestDb t;
        LoginsWindow w(t);
        click(&w.window, "AddBttn");
        // The helper's result must come back empty. The stored name below shows that twenty
        // letters were kept and nothing after them.
        QCOMPARE(typedPastTheLimit(w.name(), 20), QString());
        click(&w.window, "SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QCOMPARE(storedName(t, 2), QString(20, u'a'));
    }

    void typingANameLocksTheListUntilSavedOrCancelled() {
        TestDb t;
        t.addOperator(QStringLiteral("Zed"), QString());
        LoginsWindow w(t);
        w.list()->setCurrentRow(1);
        w.name()->setFocus();
        // QTRY_COMPARE retries until the condition holds, so a selection made after the focus
        // event is handled still counts.
        QTRY_COMPARE(w.name()->selectedText(), QStringLiteral("Zed")); // entering selects the whole name
        QTest::keyClicks(w.name(), QStringLiteral("Zoe"));
        // Editing an existing name locks Add and the list, but Reset Password stays usable.
        QVERIFY(!w.enabled("AddBttn"));
        QVERIFY(!w.list()->isEnabled());
        QVERIFY(w.enabled("SetPwd"));

        // Cancel returns to browsing on the first user, not on Zed, and leaves Zed's stored name
        // as it was.
        click(&w.window, "CancelBttn");
        QVERIFY(w.browsing());
        QCOMPARE(w.name()->text(), QStringLiteral("Administrator")); // the first user again
        QCOMPARE(storedName(t, 2), QStringLiteral("Zed"));

        w.list()->setCurrentRow(1);
        w.name()->setFocus();
        QTRY_COMPARE(w.name()->selectedText(), QStringLiteral("Zed"));
        QTest::keyClicks(w.name(), QStringLiteral("Zoe"));
        click(&w.window, "SaveBttn");
        QVERIFY(w.browsing());
        QCOMPARE(storedName(t, 2), QStringLiteral("Zoe"));
        // The saved name replaces the old one in the list, in the same row.
        QCOMPARE(listTexts(w.list()), (QStringList{"Administrator", "Zoe"}));
    }

    void tenUsersAtMost() {
        TestDb t;
        // Users 2 to 9 join the administrator, making nine users.
        for (int i = 2; i <= 9; ++i)
            t.addOperator(QStringLiteral("User %1").arg(i), QString());
        LoginsWindow w(t);
        click(&w.window, "AddBttn"); // with nine users, Add gives user 10
        QCOMPARE(w.id(), QStringLiteral("10"));
        QTest::keyClicks(w.name(), QStringLiteral("Tenth"));
        click(&w.window, "SaveBttn");
        QCOMPARE(storedName(t, 10), QStringLiteral("Tenth"));

        // An eleventh user is refused with a notice before the window enters adding, so it stays
        // in browsing.
        click(&w.window, "AddBttn");
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Cannot Add"));
        QCOMPARE(w.messages.lastText(),
                 QStringLiteral("You have already created maximum number of user logins allowed."));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
    }

    void resetPasswordEmptiesTheShownUsersPassword() {
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("secret"));
        LoginsWindow w(t);
        w.list()->setCurrentRow(1);
        // The button acts on the user shown in the fields.
        click(&w.window, "SetPwd");
        // The reset happens at once: no question is asked and no notice is shown.
        QCOMPARE(w.messages.count(), 0); // no question and no notice
        QVERIFY(data::passwordMatches(t.db(), op, QString()));
        // The administrator's own password, empty from the start, stays empty.
        QVERIFY(data::passwordMatches(t.db(), 1, QString()));
    }

    void closingLoginsDropsAPendingUser() {
        TestDb t;
        LoginsWindow w(t);
        click(&w.window, "AddBttn");
        QTest::keyClicks(w.name(), QStringLiteral("Never"));
        // Closing while adding stores nothing; the Users table keeps only the administrator.
        w.window.close();
        QVERIFY(!w.window.isVisible());
        QCOMPARE(t.rowCount(QStringLiteral("Users")), 1);
    }

    // ------------------------------------------------------------------------------------- password

    void passwordWindowShowsTheLoggedInUser_data() {
        QTest::addColumn<bool>("administrator");
        QTest::newRow("administrator") << true;
        QTest::newRow("operator") << false;
    }
    void passwordWindowShowsTheLoggedInUser() {
        QFETCH(bool, administrator);
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Amy"), QString());
        // Row "administrator" opens as user 1, the other row as Amy.
        PasswordWindow w(t, administrator ? 1 : op);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Password Settings"));
        QCOMPARE(child<QLabel>(&w.window, "Heading")->text(), QStringLiteral("Password Settings"));
        // The combo lists users by name; only the administrator may change which user is chosen.
        QCOMPARE(comboTexts(w.users()), (QStringList{"Administrator", "Amy"})); // by name
        QCOMPARE(w.users()->currentText(),
                 administrator ? QStringLiteral("Administrator") : QStringLiteral("Amy"));
        QCOMPARE(w.users()->isEnabled(), administrator);
        for (const char* name : {"OldPwd", "NewPwd", "NewPwd2"}) {
            QCOMPARE(w.box(name)->echoMode(), QLineEdit::Password);
            QCOMPARE(characterLimit(w.box(name)), 20);
            // Each box is filled past its limit by the helper and then cleared, so the boxes do
            // not carry text into one another.
            QCOMPARE(typedPastTheLimit(w.box(name), 20), QString());
            w.box(name)->clear();
        }
        QCOMPARE(child<QPushButton>(&w.window, "ChangePwd")->text(), QStringLiteral("Save"));
    }

    void aWrongOldPasswordEmptiesAllThreeBoxes() {
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Amy"), QStringLiteral("Old"));
        PasswordWindow w(t, op);
        // The old password differs only in case, so the comparison is case-sensitive.
        w.type(QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new"));
        click(&w.window, "ChangePwd");
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Wrong Password"));
        QCOMPARE(w.messages.lastText(),
                 QStringLiteral("The old password provided is incorrect! Please try again!"));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        // All three boxes are emptied and the focus returns to the old password box; the window
        // stays open and the stored password is unchanged.
        for (const char* name : {"OldPwd", "NewPwd", "NewPwd2"})
            QVERIFY(w.box(name)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.box("OldPwd"));
        QVERIFY(w.window.isVisible());
        QVERIFY(data::passwordMatches(t.db(), op, QStringLiteral("Old")));
    }

    void aMismatchedRetypeEmptiesOnlyTheNewBoxes() {
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Amy"), QStringLiteral("Old"));
        PasswordWindow w(t, op);
        // "new" and "New" differ only in case, which counts as a mismatch.
        w.type(QStringLiteral("Old"), QStringLiteral("new"), QStringLiteral("New"));
        click(&w.window, "ChangePwd");
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Password Mismatch"));
        QCOMPARE(w.messages.lastText(), QStringLiteral("Please re-type your new password!"));
        // The correct old password is kept; only the two new boxes are emptied, and the focus goes
        // to the first of them.
        QCOMPARE(w.box("OldPwd")->text(), QStringLiteral("Old"));
        QVERIFY(w.box("NewPwd")->text().isEmpty());
        QVERIFY(w.box("NewPwd2")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.box("NewPwd"));
        QVERIFY(data::passwordMatches(t.db(), op, QStringLiteral("Old")));
    }

    void theAdministratorChangesAnOperatorsPasswordWithTheirOldOne() {
        TestDb t;
        const int op = t.addOperator(QStringLiteral("Amy"), QStringLiteral("Old"));
        PasswordWindow w(t, 1);
        // Choosing Amy in the combo makes her the user the save acts on.
        w.users()->setCurrentIndex(w.users()->findText(QStringLiteral("Amy")));
        QCOMPARE(w.window.chosenUserId(), op);
        // Even the administrator must give the chosen operator's own old password.
        w.type(QStringLiteral("Old"), QStringLiteral("Brand new"), QStringLiteral("Brand new"));
        click(&w.window, "ChangePwd");
        QCOMPARE(w.messages.count(), 0);
        // A successful save closes the dialog as Accepted and shows no notice.
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.window.result(), int(QDialog::Accepted));
        QVERIFY(data::passwordMatches(t.db(), op, QStringLiteral("Brand new")));
        // The administrator's own empty password is untouched.
        QVERIFY(data::passwordMatches(t.db(), 1, QString()));
    }

    // --------------------------------------------------------------------------------------- rights

    void rightsShowOnlyTheChosenOperatorsColumn() {
        TestDb t;
        t.addOperator(QStringLiteral("Zed"), QString());  // 2
        t.addOperator(QStringLiteral("Amy"), QString());  // 3
        t.addOperator(QStringLiteral("Mark"), QString()); // 4
        // User 4 (Mark) is stored as refusing right 12.
        t.setRefused(4, 12, true);
        RightsWindow w(t);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("User Rights Settings"));
        QCOMPARE(child<QLabel>(&w.window, "Hint")->text(),
                 QStringLiteral("Double-click on selected right type to change right status."));
        // The combo sorts names, so Amy, user 3, comes first and is chosen.
        QCOMPARE(comboTexts(w.operators()), (QStringList{"Amy", "Mark", "Zed"}));
        QCOMPARE(w.window.chosenUserId(), 3);
        // Here the status column number equals the user ID: Amy (3) shows column 3, and Mark (4)
        // shows column 4. Columns 0 and 1 stay visible beside it.
        QCOMPARE(w.visibleStatusColumns(), QList<int>{3});
        QVERIFY(!w.grid()->isColumnHidden(0));
        QVERIFY(!w.grid()->isColumnHidden(1));
        // The captions stand as written, their leading blanks included: on the left of their columns.
        QCOMPARE(w.grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Right Type"));
        QCOMPARE(w.grid()->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("   Right Allowed Status"));
        // Only the horizontal bits are compared, so any vertical alignment flag in the default
        // does not matter.
        QCOMPARE(w.grid()->horizontalHeader()->defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        w.choose(QStringLiteral("Mark"));
        QCOMPARE(w.visibleStatusColumns(), QList<int>{4}); // user 4's column shows Operator3
        QCOMPARE(w.status(12, 4), QStringLiteral("Not Allowed"));
        QCOMPARE(w.status(14, 4), QString());
    }

    void doubleClicksFlipForSeveralOperatorsUntilOneSave() {
        TestDb t;
        // Amy gets ID 2 and Bob gets ID 3; Amy is chosen first because her name sorts first.
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        const int bob = t.addOperator(QStringLiteral("Bob"), QString());
        RightsWindow w(t);
        w.flip(180);
        QCOMPARE(w.status(180, amy), QStringLiteral("Not Allowed"));
        w.flip(42);
        // Two flips of the same cell cancel out, leaving the right allowed.
        w.flip(42); // twice: unchanged
        QCOMPARE(w.status(42, amy), QString());
        w.choose(QStringLiteral("Bob"));
        w.flip(12);
        QCOMPARE(w.status(12, bob), QStringLiteral("Not Allowed"));
        // Switching operators keeps Amy's flip pending, and nothing reaches the table before Save.
        QCOMPARE(w.status(180, amy), QStringLiteral("Not Allowed")); // still pending
        QVERIFY(!refusedInTable(t, 180, amy));
        QVERIFY(!refusedInTable(t, 12, bob));

        // One Save writes every operator's flips together, keeps the window open and clears the
        // pending set.
        click(&w.window, "SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QVERIFY(w.window.isVisible());
        QVERIFY(refusedInTable(t, 180, amy));
        QVERIFY(refusedInTable(t, 12, bob));
        QVERIFY(!refusedInTable(t, 42, amy));
        QVERIFY(!refusedInTable(t, 12, amy));
        QVERIFY(!w.window.model().hasPending());

        // And back again.
        w.flip(12);
        click(&w.window, "SaveBttn");
        QVERIFY(!refusedInTable(t, 12, bob));
    }

    void cancelAndTheCloseBoxDropPendingFlips_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndTheCloseBoxDropPendingFlips() {
        QFETCH(bool, byCloseBox);
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        // Amy starts with right 14 refused in the table. Flipping 12 refuses it and flipping 14
        // allows it, both still pending.
        t.setRefused(amy, 14, true);
        RightsWindow w(t);
        w.flip(12);
        w.flip(14);
        QCOMPARE(w.status(14, amy), QString());
        if (byCloseBox) {
            w.window.close();
            QVERIFY(!w.window.isVisible());
        } else {
            // Cancel drops the flips and shows the stored statuses again, keeping the window open.
            click(&w.window, "CancelBttn");
            QVERIFY(w.window.isVisible()); // Cancel keeps the window open
            QCOMPARE(w.status(12, amy), QString());
            QCOMPARE(w.status(14, amy), QStringLiteral("Not Allowed"));
        }
        // Either way, the table still holds the state from before the flips.
        QVERIFY(!refusedInTable(t, 12, amy));
        QVERIFY(refusedInTable(t, 14, amy));
    }

    void withoutOperatorsNothingChanges() {
        TestDb t;
        RightsWindow w(t);
        // With only the administrator, the combo is empty, the chosen user ID is 0 and no status
        // column shows.
        QCOMPARE(w.operators()->count(), 0);
        QCOMPARE(w.window.chosenUserId(), 0);
        QVERIFY(w.visibleStatusColumns().isEmpty());
        // The flip falls back to the Right Type column, and nothing becomes pending.
        w.flip(12);
        QVERIFY(!w.window.model().hasPending());
    }

    // ------------------------------------------------------------------------- from the main window

    void aRightRefusedInTheRightsWindowIsRefusedAtTheNextCheck() {
        // The recorder is set up before either program logs in. clear() below then drops anything
        // the logins showed.
        FakeMessages messages;
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        StandIns standIns;
        shell::WindowCatalog catalog = shell::productWindows();
        standIns.add(catalog, QStringLiteral("PrintVouchers"));
        auto operatorsProgram = loggedInParent(t, amy, catalog);
        auto adminsProgram = loggedInParent(t, 1);
        messages.clear();

        // The case relies on Report item 20 being the one guarded by right 184; before the change,
        // the window opens without any notice.
        operatorsProgram->menuItem(shell::MenuId::Report, 20)->trigger();
        QCOMPARE(standIns.opened, QStringList{QStringLiteral("PrintVouchers")});
        QCOMPARE(messages.count(), 0);

        // The administrator refuses it in the rights window of their own program.
        UserRights rights(*adminsProgram);
        rights.show();
        QVERIFY(QTest::qWaitForWindowActive(&rights));
        const int row = rights.model().rowOf(184);
        doubleClickCell(child<QTableView>(&rights, "RightsGrid"), row, RightsModel::statusColumn(amy));
        QTest::mouseClick(child<QPushButton>(&rights, "SaveBttn"), Qt::LeftButton);
        // The window is closed only after Save has written the refusal to the table.
        rights.close();

        // The operator's running program refuses it at once, without a new login.
        operatorsProgram->menuItem(shell::MenuId::Report, 20)->trigger();
        QCOMPARE(standIns.opened.size(), 1);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Not Allowed"));
        // The notice names the right by its RightType text from the table.
        QCOMPARE(messages.lastText(),
                 QStringLiteral("You do not have access to ") +
                     t.db()
                         .scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = 184"))
                         .toString());
    }
};

// QTEST_MAIN supplies main, creates the application and runs every slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUserWindows)
#include "tst_userwindows.moc"
