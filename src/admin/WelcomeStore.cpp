/*
 * Plain reads and one-statement writes, each write in its own transaction, for a user's notes and
 * the notice board.
 */
#include "admin/WelcomeStore.h"

#include "admin/BusinessStore.h"

namespace admin {

QString readNotes(const data::Database& db, int userId) {
    data::Statement st = db.prepare(QStringLiteral("SELECT Notes FROM Users WHERE UserID = ?1"));
    st.bind(1, userId);
    // A user number with no row gives an empty text.
    return st.next() ? st.textAt(0) : QString();
}

void saveNotes(const data::Database& db, int userId, const QString& notes) {
    data::Transaction tx(db);
    db.run(QStringLiteral("UPDATE Users SET Notes = ?1 WHERE UserID = ?2"), {storedText(notes), userId});
    tx.commit();
}

QString readNoticeBoard(const data::Database& db) {
    data::Statement st = db.prepare(QStringLiteral("SELECT CoMemo FROM BusinessInfo"));
    return st.next() ? st.textAt(0) : QString();
}

void saveNoticeBoard(const data::Database& db, const QString& notice) {
    data::Transaction tx(db);
    // With no WHERE clause, every BusinessInfo row gets the notice, while readNoticeBoard returns
    // the first row read.
    db.run(QStringLiteral("UPDATE BusinessInfo SET CoMemo = ?1"), {storedText(notice)});
    tx.commit();
}

} // namespace admin
