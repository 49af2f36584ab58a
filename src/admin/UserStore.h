#pragma once

// The people who may log in (`Users`): at most ten, user 1 the administrator and 2..10 operators. Rows
// are never deleted. Passwords are stored only as salted hashes (data/PasswordHash): a new user and a reset
// password hold the hash of the empty password, a changed password is hashed before it is written, and
// the old password is checked against the hash here, so the stored hash never reaches a window.

#include "data/Database.h"

#include <QString>
#include <optional>
#include <vector>

namespace admin {

inline constexpr int kAdministratorId = 1;
inline constexpr int kMaxUsers = 10;
// Login names and passwords take at most this many characters in the windows.
inline constexpr int kLoginNameLength = 20;
inline constexpr int kPasswordLength = 20;

struct UserRow {
    int userId = 0;
    QString userName;

    friend bool operator==(const UserRow&, const UserRow&) = default;
};

struct UserRefusal {
    QString title;
    QString text;
};

// Refuses a login name that is empty or shows nothing (data::showsNothing).
std::optional<UserRefusal> checkLoginName(const QString& name);
// Add's refusal when the ten users exist.
UserRefusal tooManyUsersRefusal();

// The answer of a password change.
enum class PasswordChange {
    Changed,
    WrongOldPassword, // the old password does not match the stored one
    Mismatch,         // the new password and its retype differ
    NotAllowed,       // an operator may change only their own password
};

class UserStore {
public:
    explicit UserStore(const data::Database& db) : db_(db) {}

    // Users by number.
    std::vector<UserRow> users() const;
    // Users by name (then number), as the password window lists them.
    std::vector<UserRow> usersByName() const;
    // The operators (users from 2) by name and then number, as the rights window lists them.
    std::vector<UserRow> operatorsByName() const;
    int userCount() const;
    bool canAddUser() const { return userCount() < kMaxUsers; }
    // The number a new user gets: the lowest free one from 2, which is the count plus one while numbers
    // stay dense (rows are never deleted). Nothing when the ten users exist.
    std::optional<int> nextUserId() const;

    // Adds a user with an empty password (stored as its hash) and no notes; returns the number, or nothing
    // when the ten users exist. The count and the number are taken inside the write's transaction.
    std::optional<int> addUser(const QString& name);
    // Renames a user; the password and the notes stay.
    void renameUser(int userId, const QString& name);
    // Sets the user's password to the empty one.
    void resetPassword(int userId);

    // The password window's Save, its checks in order: an operator (`actingUserId` > 1) may change only
    // their own password; the old password must match the stored one exactly; the new one and its retype
    // must be equal. Only then is the new password (an empty one included) stored as its hash.
    PasswordChange changePassword(int actingUserId, int userId, const QString& oldPassword,
                                  const QString& newPassword, const QString& retyped);

private:
    // Writes one column of the user's row; throws DbError when the user no longer exists.
    void updateUser(int userId, const QString& column, const QVariant& value);

    const data::Database& db_;
};

} // namespace admin
