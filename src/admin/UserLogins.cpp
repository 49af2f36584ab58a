/*
 * Runs the user logins window on a RecordBrowser. The list shows the users from the store, a click
 * fills the name box and the hidden number box, and the number box's text sets the type label. Add
 * asks the store for the next free number and shows it with an empty name. Save checks the name,
 * adds or renames through the store, and reloads the list with that user chosen; Cancel ends the
 * change and reloads from the first user. endChange frees the browser's lock and Reset Password
 * together.
 */
#include "admin/UserLogins.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace admin {

UserLogins::UserLogins(const LoginState& state, QWidget* parent) : QDialog(parent), store_(state.db()) {
    setObjectName(QStringLiteral("UserLogins"));
    setWindowTitle(QStringLiteral("User Logins"));
    setModal(true);
    buildWindow();
    ui::showStoredTextsFromStart(this);
    // When no listed user has the number 0, load falls back to the first row.
    ui::guardDb(this, [this] { loadUsers(0); });
}

void UserLogins::buildWindow() {
    Heading = windowHeading(QStringLiteral("User Logins"), this);

    UserList = new QListWidget(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    LoginTxt = new QLineEdit(this);
    LoginTxt->setObjectName(QStringLiteral("LoginTxt"));
    ui::TextLimit::install(LoginTxt, kLoginNameLength);
    ui::SelectAllOnFocus::install(LoginTxt);
    UserType = new QLabel(this);
    UserType->setObjectName(QStringLiteral("UserType"));
    UserID = hiddenBox(QStringLiteral("UserID"), this);
    // textChanged also fires for setText, so each shown or added number updates the type label.
    connect(UserID, &QLineEdit::textChanged, this, &UserLogins::showUserType);

    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    SetPwd = ui::actionButton(QStringLiteral("Reset Password"), QStringLiteral("SetPwd"), this);
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::addUser);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::saveUser);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::cancelUser);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::resetPassword);

    // A name typed by the user (not one shown) must be saved or cancelled before anything else is chosen.
    browser_ = new RecordBrowser(
        UserList, [this](int row) { showRow(row); }, {AddBttn}, this);
    // textEdited fires only for the user's typing, never for setText, so filling the box does not
    // count as an edit.
    connect(LoginTxt, &QLineEdit::textEdited, browser_, &RecordBrowser::noteEdit);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Login Name"), this);
    nameLabel->setBuddy(LoginTxt);
    form->addRow(nameLabel, LoginTxt);
    form->addRow(QString(), UserType);

    // The list is 170 pixels wide.
    layOutRecordWindow(this, Heading, UserList, 170, form, {AddBttn, SaveBttn, CancelBttn, SetPwd}, UserID);
    resize(560, 300);
}

int UserLogins::shownUserId() const {
    // Empty or non-numeric text gives 0.
    return UserID->text().toInt();
}

void UserLogins::loadUsers(int select) {
    // users_ keeps the order of the entries, so showRow can index it by list row.
    users_ = store_.users();
    std::vector<ListEntry> entries;
    for (const UserRow& u : users_)
        entries.push_back({u.userName, u.userId});
    browser_->load(entries, select);
}

void UserLogins::showRow(int row) {
    // Any row outside users_, including -1, empties both boxes.
    if (row >= 0 && row < static_cast<int>(users_.size())) {
        LoginTxt->setText(users_[static_cast<std::size_t>(row)].userName);
        UserID->setText(QString::number(users_[static_cast<std::size_t>(row)].userId));
    } else {
        LoginTxt->clear();
        UserID->clear();
    }
}

void UserLogins::showUserType() {
    // An empty number leaves the label showing the last type it had.
    if (UserID->text().isEmpty())
        return;
    UserType->setText(shownUserId() == kAdministratorId ? QStringLiteral("Administrator")
                                                        : QStringLiteral("Operator"));
}

void UserLogins::endChange() {
    browser_->endChange();
    SetPwd->setEnabled(true);
}

void UserLogins::addUser() {
    // A second Add while one is open is ignored.
    if (browser_->adding())
        return;
    std::optional<int> next;
    if (!ui::guardDb(this, [&] { next = store_.nextUserId(); }))
        return;
    // An empty answer means no free number is left, and the user is told the limit is reached.
    if (!next) {
        const UserRefusal refusal = tooManyUsersRefusal();
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    // A new user's password can be reset only once the user is stored.
    browser_->beginAdding();
    SetPwd->setEnabled(false);
    // Inside showing, clearing the name and setting the number count as showing, not as an edit.
    browser_->showing([&] {
        LoginTxt->clear();
        UserID->setText(QString::number(*next));
    });
    LoginTxt->setFocus(Qt::OtherFocusReason);
}

void UserLogins::saveUser() {
    const bool adding = browser_->adding();
    // With no user shown and nothing being added, Save does nothing.
    if (!adding && shownUserId() == 0)
        return; // no user is shown
    const QString name = LoginTxt->text();
    // A refused name keeps the change open, so the list stays locked until the name is fixed or
    // cancelled.
    if (const auto refusal = checkLoginName(name)) {
        ui::inform(this, refusal->title, refusal->text);
        return;
    }
    // While adding, this is the number shown by Add; the store's answer replaces it.
    int userId = shownUserId();
    bool full = false;
    const bool saved = ui::guardDb(this, data::Attempt::Save, [&] {
        if (adding) {
            const std::optional<int> added = store_.addUser(name);
            if (added)
                userId = *added;
            else
                full = true;
        } else {
            store_.renameUser(userId, name);
        }
    });
    if (!saved)
        return;
    // When the limit is reached, the change stays open and the window stays locked.
    if (full) {
        // Another program added the tenth user meanwhile.
        const UserRefusal refusal = tooManyUsersRefusal();
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    // The change ends before the reload, so the list is free again when load selects the saved
    // user.
    endChange();
    ui::guardDb(this, data::Attempt::AfterChange, [&] { loadUsers(userId); });
}

void UserLogins::cancelUser() {
    endChange();
    // Reloading drops the unsaved name or new user and shows the first user.
    ui::guardDb(this, [this] { loadUsers(0); });
}

void UserLogins::resetPassword() {
    // A user still being added is not stored yet, and without a shown user there is nothing to
    // reset.
    if (browser_->adding() || shownUserId() == 0)
        return;
    const int userId = shownUserId();
    ui::guardDb(this, [&] { store_.resetPassword(userId); });
}

} // namespace admin
