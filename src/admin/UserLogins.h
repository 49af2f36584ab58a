#pragma once

#include "admin/UserStore.h"
#include "data/LoginState.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace admin {

// The window "User Logins": the users by number; the chosen one's login name can be changed, Add begins a
// new operator (at most ten users in all), Reset Password empties the shown user's password. While a user
// is being added or a name was changed, the list and Add wait for Save or Cancel. Cancel drops what was not
// saved and shows the first user again; the close box and Esc drop it too and close.
class UserLogins : public QDialog {
    Q_OBJECT
public:
    explicit UserLogins(const LoginState& state, QWidget* parent = nullptr);

    bool adding() const { return adding_; }
    // The number of the shown user (the new one's while adding), 0 when none is shown.
    int shownUserId() const;

public Q_SLOTS:
    void addUser();
    void saveUser();
    void cancelUser();
    void resetPassword();

private:
    void buildWindow();
    void loadUsers(int select);
    void showRow(int row);
    void showUserType();
    void setBrowsing(bool browsing);

    UserStore store_;
    std::vector<UserRow> users_;
    bool adding_ = false;
    bool showing_ = false;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QListWidget* UserList = nullptr;
    QLineEdit* LoginTxt = nullptr;
    QLabel* UserType = nullptr;
    QLineEdit* UserID = nullptr; // hidden: the number of the shown user
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* SetPwd = nullptr;
};

} // namespace admin
