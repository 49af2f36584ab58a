/*
 * Reads and writes the Users table through the held database. readUsers serves the three listings,
 * which differ only in filter and order. nextUserId picks the number that addUser inserts under a
 * write lock. renameUser, resetPassword and changePassword all write through updateUser, which
 * reports a vanished row as DbError. Passwords are only ever written as data::hashPassword
 * results.
 */
#include "admin/UserStore.h"

#include "data/PasswordHash.h"
#include "data/Text.h"

#include <set>
#include <sqlite3.h>

namespace admin {

std::optional<UserRefusal> checkLoginName(const QString& name) {
    // A name that shows nothing (blanks, a zero-width space) would list as an empty line in the login window,
    // where no one could tell it, and greet its user by no name.
    if (data::showsNothing(name))
        return UserRefusal{QStringLiteral("Cannot Save"), QStringLiteral("Give login name to save record.")};
    return std::nullopt;
}

UserRefusal tooManyUsersRefusal() {
    return {QStringLiteral("Cannot Add"),
            QStringLiteral("You have already created maximum number of user logins allowed.")};
}

namespace {

// The filter and order are pasted into the SQL text, so only fixed fragments from this file may be
// passed; an empty filter reads every row.
std::vector<UserRow> readUsers(const data::Database& db, const QString& where, const QString& order) {
    std::vector<UserRow> rows;
    data::Statement st = db.prepare(QStringLiteral("SELECT UserID, UserName FROM Users ") + where +
                                    QStringLiteral(" ORDER BY ") + order);
    while (st.next())
        rows.push_back({st.intAt(0), st.textAt(1)});
    return rows;
}

} // namespace

std::vector<UserRow> UserStore::users() const {
    return readUsers(db_, QString(), QStringLiteral("UserID"));
}

std::vector<UserRow> UserStore::usersByName() const {
    return readUsers(db_, QString(), QStringLiteral("UserName, UserID"));
}

std::vector<UserRow> UserStore::operatorsByName() const {
    return readUsers(db_, QStringLiteral("WHERE UserID > %1").arg(kAdministratorId),
                     QStringLiteral("UserName, UserID"));
}

int UserStore::userCount() const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt();
}

std::optional<int> UserStore::nextUserId() const {
    std::set<int> taken;
    data::Statement st = db_.prepare(QStringLiteral("SELECT UserID FROM Users"));
    while (st.next())
        taken.insert(st.intAt(0));
    // The check counts rows rather than gaps, so ten rows refuse before any search. Otherwise the
    // loop returns the lowest unused number from 2 to 10; for example, ids {1, 2, 3, 5} give 4.
    if (static_cast<int>(taken.size()) >= kMaxUsers)
        return std::nullopt;
    for (int id = kAdministratorId + 1; id <= kMaxUsers; ++id)
        if (!taken.contains(id))
            return id;
    // Reached only with nine rows holding 2..10 and no row numbered 1.
    return std::nullopt;
}

std::optional<int> UserStore::addUser(const QString& name) {
    // An immediate transaction takes the write lock before the number is chosen, so another
    // program cannot insert the same number between the read and the insert; the refusal returns
    // without committing.
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    const std::optional<int> id = nextUserId();
    if (!id)
        return std::nullopt;
    db_.run(QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?1, ?2, ?3, '')"),
            {*id, name, data::hashPassword(QString())});
    tx.commit();
    return id;
}

void UserStore::renameUser(int userId, const QString& name) {
    updateUser(userId, QStringLiteral("UserName"), name);
}

void UserStore::resetPassword(int userId) {
    updateUser(userId, QStringLiteral("Password"), data::hashPassword(QString()));
}

void UserStore::updateUser(int userId, const QString& column, const QVariant& value) {
    // The column is one of this file's names, never typed text.
    db_.run(QStringLiteral("UPDATE Users SET %1 = ?1 WHERE UserID = ?2").arg(column), {value, userId});
    // Zero changed rows means no row has that number, so the lost write is raised rather than
    // ignored.
    if (db_.changes() == 0)
        throw data::DbError(SQLITE_NOTFOUND, QStringLiteral("the user %1 no longer exists").arg(userId));
}

PasswordChange UserStore::changePassword(int actingUserId, int userId, const QString& oldPassword,
                                         const QString& newPassword, const QString& retyped) {
    // This is checked before the old password, so another user's password is never tested for an
    // operator.
    if (actingUserId != kAdministratorId && actingUserId != userId)
        return PasswordChange::NotAllowed;
    if (!data::passwordMatches(db_, userId, oldPassword))
        return PasswordChange::WrongOldPassword;
    if (newPassword != retyped)
        return PasswordChange::Mismatch;
    updateUser(userId, QStringLiteral("Password"), data::hashPassword(newPassword));
    return PasswordChange::Changed;
}

} // namespace admin
