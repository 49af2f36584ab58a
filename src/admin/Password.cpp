/*
 * Builds the password-change dialog and turns a Save click into one store call whose answer
 * decides which boxes empty and where focus goes. The constructor fills the user choice from the
 * store, selects the logged-in user and lets only the administrator pick another. changePassword
 * reads the chosen user's number from that combo and hands the three typed texts to the store
 * together with the logged-in user's number. It then maps each of the four answers to a message or
 * to closing with accept.
 */
#include "admin/Password.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

Password::Password(const LoginState& state, QWidget* parent)
    : QDialog(parent), state_(state), store_(state.db()) {
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(QStringLiteral("Password Settings"));
    setModal(true);

    Heading = windowHeading(QStringLiteral("Password Settings"), this);

    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    OldPwd = passwordBox(QStringLiteral("OldPwd"));
    NewPwd = passwordBox(QStringLiteral("NewPwd"));
    NewPwd2 = passwordBox(QStringLiteral("NewPwd2"));

    ChangePwd = ui::actionButton(QStringLiteral("Save"), QStringLiteral("ChangePwd"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(ChangePwd, &QPushButton::clicked, this, &Password::changePassword);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    // Each caption label is made the buddy of its box, so the label and the box it describes stay
    // tied together in the form.
    auto row = [&](const QString& caption, QWidget* box) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(box);
        form->addRow(l, box);
    };
    row(QStringLiteral("Software User"), UserCombo);
    row(QStringLiteral("Old Password"), OldPwd);
    row(QStringLiteral("New Password"), NewPwd);
    row(QStringLiteral("Re-Type New Password"), NewPwd2);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(form);
    page->addStretch(1);
    page->addLayout(buttonRow({ChangePwd, CancelBttn}, 80));
    resize(400, 240);

    // Users by name, the logged-in one chosen; an operator stays on their own name.
    ui::guardDb(this, [this] {
        for (const UserRow& u : store_.usersByName())
            UserCombo->addItem(u.userName, u.userId);
    });
    // findData gives -1 when the logged-in user's number is not among the items, which leaves no
    // current item; chosenUserId then reads 0 and Save does nothing.
    UserCombo->setCurrentIndex(UserCombo->findData(state_.VRELUser));
    UserCombo->setEnabled(state_.VRELUser == kAdministratorId);
    OldPwd->setFocus(Qt::OtherFocusReason);
}

QLineEdit* Password::passwordBox(const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*", whatever the style's own mask character is.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // Typing stops at kPasswordLength characters in each of the three boxes.
    ui::TextLimit::install(box, kPasswordLength);
    ui::SelectAllOnFocus::install(box);
    return box;
}

int Password::chosenUserId() const {
    // With no current item the data is an invalid QVariant, which toInt turns into 0.
    return UserCombo->currentData().toInt();
}

void Password::changePassword() {
    const int userId = chosenUserId();
    if (userId == 0)
        return; // no user is chosen
    PasswordChange result = PasswordChange::NotAllowed;
    // When guardDb reports failure the method returns here, and all three boxes keep what was
    // typed.
    if (!ui::guardDb(this, data::Attempt::Save, [&] {
            // Both the logged-in user's number and the chosen one go to the store, whose
            // NotAllowed answer is reported below as an attempt on someone else's password.
            result = store_.changePassword(state_.VRELUser, userId, OldPwd->text(), NewPwd->text(),
                                           NewPwd2->text());
        }))
        return;
    switch (result) {
    // A wrong old password empties all three boxes and puts focus back on the first.
    case PasswordChange::WrongOldPassword:
        OldPwd->clear();
        NewPwd->clear();
        NewPwd2->clear();
        OldPwd->setFocus(Qt::OtherFocusReason);
        ui::inform(this, QStringLiteral("Wrong Password"),
                   QStringLiteral("The old password provided is incorrect! Please try again!"));
        return;
    // A mismatch keeps the old password, which was accepted, and asks only for the two new boxes
    // again.
    case PasswordChange::Mismatch:
        NewPwd->clear();
        NewPwd2->clear();
        NewPwd->setFocus(Qt::OtherFocusReason);
        ui::inform(this, QStringLiteral("Password Mismatch"),
                   QStringLiteral("Please re-type your new password!"));
        return;
    // A refusal leaves every box as typed.
    case PasswordChange::NotAllowed:
        ui::inform(this, QStringLiteral("Not Allowed"),
                   QStringLiteral("You can change only your own password."));
        return;
    case PasswordChange::Changed:
        // Only a stored change closes the dialog, with the Accepted result.
        accept();
        return;
    }
}

} // namespace admin
