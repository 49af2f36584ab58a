#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "data/Database.h"

namespace data {

// The database file of the product, relative to the folder the program runs from.
inline constexpr const char* kDatabaseRelativePath = "Uninstall/Uninstall.MDB";

// The fixed key of the database file, shared by Corvane and Sterrow.
QByteArray databaseKey();

// Opens an existing database of this system, checking that it is one: the key opens it and the
// product's tables are there. Throws DbError with a reason a user can read. Another program's write lock
// is waited for up to `busyTimeout`, at the open as at every later statement.
Database openProductDatabase(const QString& path, std::chrono::milliseconds busyTimeout = kBusyTimeout);

// Throws a DbError when the open database cannot be changed: SQLITE_READONLY, with which of the file and
// its folder this user may not write as its reason, or the engine's own error when a change is refused for
// another reason (a full disk, a failing one). The engine opens a file this user may not write as read-only
// without a word, and a folder it may not write fails only at the first change, when the journal is made
// beside the file: so a change is tried and at once rolled back. A database that another program is writing
// counts as writable.
void checkWritable(const Database& db);

// True when the open database holds this system's tables.
bool hasProductTables(const Database& db);

// Creates a new database file from the schema and reference scripts, then adds the first financial
// year (the July-to-June year containing `today`) with its opening-balance voucher. Refuses to
// overwrite an existing file. The whole creation is one transaction: a failure leaves no file.
void createProductDatabase(const QString& path, const QString& schemaSql, const QString& referenceSql,
                           const QDate& today);

// The July-to-June financial year that contains a day.
struct YearSpan {
    QDate start;
    QDate end;
};
YearSpan julyToJuneYear(const QDate& day);

} // namespace data
