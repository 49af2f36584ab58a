#include "admin/UserLogins.h"

#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/WindowParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace admin {

UserLogins::UserLogins(const LoginState& state, QWidget* parent) : QDialog(parent), store_(state.db()) {
    setObjectName(QStringLiteral("UserLogins"));
    setWindowTitle(QStringLiteral("User Logins"));
    setModal(true);
    buildWindow();
    ui::guardDb(this, [this] { loadUsers(0); });
    setBrowsing(true);
}

void UserLogins::buildWindow() {
    Heading = new QLabel(QStringLiteral("User Logins"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.5);
    Heading->setAlignment(Qt::AlignCenter);

    UserList = new QListWidget(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    UserList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(UserList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            showRow(row);
    });

    LoginTxt = new QLineEdit(this);
    LoginTxt->setObjectName(QStringLiteral("LoginTxt"));
    LoginTxt->setMaxLength(kLoginNameLength);
    ui::SelectAllOnFocus::install(LoginTxt);
    // A name typed by the user (not one shown) must be saved or cancelled before anything else is chosen.
    connect(LoginTxt, &QLineEdit::textEdited, this, [this] {
        AddBttn->setEnabled(false);
        UserList->setEnabled(false);
    });

    UserType = new QLabel(this);
    UserType->setObjectName(QStringLiteral("UserType"));

    UserID = new QLineEdit(this);
    UserID->setObjectName(QStringLiteral("UserID"));
    UserID->setVisible(false);
    connect(UserID, &QLineEdit::textChanged, this, &UserLogins::showUserType);

    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    SetPwd = ui::actionButton(QStringLiteral("Reset Password"), QStringLiteral("SetPwd"), this);
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::addUser);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::saveUser);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::cancelUser);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::resetPassword);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(QStringLiteral("Login Name"), this);
    nameLabel->setBuddy(LoginTxt);
    form->addRow(nameLabel, LoginTxt);
    form->addRow(QString(), UserType);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, SetPwd}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* body = new QHBoxLayout;
    UserList->setFixedWidth(170);
    body->addWidget(UserList);
    body->addSpacing(12);
    body->addLayout(right, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(body, 1);
    page->addWidget(UserID);
    resize(560, 300);
}

int UserLogins::shownUserId() const {
    return UserID->text().toInt();
}

void UserLogins::loadUsers(int select) {
    users_ = store_.users();
    int row = 0;
    {
        const QSignalBlocker block(UserList);
        UserList->clear();
        for (std::size_t i = 0; i < users_.size(); ++i) {
            UserList->addItem(users_[i].userName);
            if (users_[i].userId == select)
                row = static_cast<int>(i);
        }
    }
    showRow(users_.empty() ? -1 : row);
}

void UserLogins::showRow(int row) {
    showing_ = true;
    {
        const QSignalBlocker block(UserList);
        UserList->setCurrentRow(row);
    }
    if (row >= 0 && row < static_cast<int>(users_.size())) {
        LoginTxt->setText(users_[static_cast<std::size_t>(row)].userName);
        UserID->setText(QString::number(users_[static_cast<std::size_t>(row)].userId));
    } else {
        LoginTxt->clear();
        UserID->clear();
    }
    showing_ = false;
}

void UserLogins::showUserType() {
    if (UserID->text().isEmpty())
        return;
    UserType->setText(shownUserId() == kAdministratorId ? QStringLiteral("Administrator")
                                                        : QStringLiteral("Operator"));
}

void UserLogins::setBrowsing(bool browsing) {
    AddBttn->setEnabled(browsing);
    SetPwd->setEnabled(browsing);
    UserList->setEnabled(browsing);
}

void UserLogins::addUser() {
    if (adding_)
        return;
    std::optional<int> next;
    if (!ui::guardDb(this, [&] { next = store_.nextUserId(); }))
        return;
    if (!next) {
        const UserRefusal refusal = tooManyUsersRefusal();
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    setBrowsing(false);
    adding_ = true;
    showing_ = true;
    LoginTxt->clear();
    UserID->setText(QString::number(*next));
    showing_ = false;
    LoginTxt->setFocus(Qt::OtherFocusReason);
}

void UserLogins::saveUser() {
    if (!adding_ && shownUserId() == 0)
        return; // no user is shown
    const QString name = LoginTxt->text();
    if (const auto refusal = checkLoginName(name)) {
        ui::inform(this, refusal->title, refusal->text);
        return;
    }
    int userId = shownUserId();
    bool full = false;
    const bool saved = ui::guardDb(this, [&] {
        if (adding_) {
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
    if (full) {
        // Another program added the tenth user meanwhile.
        const UserRefusal refusal = tooManyUsersRefusal();
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    adding_ = false;
    setBrowsing(true);
    ui::guardDb(this, [&] { loadUsers(userId); });
}

void UserLogins::cancelUser() {
    adding_ = false;
    setBrowsing(true);
    ui::guardDb(this, [this] { loadUsers(0); });
}

void UserLogins::resetPassword() {
    if (adding_ || shownUserId() == 0)
        return;
    const int userId = shownUserId();
    ui::guardDb(this, [&] { store_.resetPassword(userId); });
}

} // namespace admin
