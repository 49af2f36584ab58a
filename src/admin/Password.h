#pragma once

#include "admin/UserStore.h"
#include "data/LoginState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// The window "Password Settings": changes a user's password once the old one has been typed. An operator
// sees only their own name, the administrator may choose any user. Save checks the old password against
// the stored hash (a wrong one empties the three boxes), then the retype (a mismatch empties the two new
// boxes), stores the new password's hash and closes. Cancel closes.
class Password : public QDialog {
    Q_OBJECT
public:
    explicit Password(const LoginState& state, QWidget* parent = nullptr);

    // The user whose password Save changes.
    int chosenUserId() const;

public Q_SLOTS:
    void changePassword();

private:
    QLineEdit* passwordBox(const QString& name);

    const LoginState& state_;
    UserStore store_;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QComboBox* UserCombo = nullptr;
    QLineEdit* OldPwd = nullptr;
    QLineEdit* NewPwd = nullptr;
    QLineEdit* NewPwd2 = nullptr;
    QPushButton* ChangePwd = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
