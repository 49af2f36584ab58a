/*
 * Opens, checks and creates the product's encrypted database files. openProductDatabase opens with
 * the fixed key, requires the product's tables, and replaces engine codes with reasons a user can
 * read. checkWritable probes by trying a change that is always rolled back. createProductDatabase
 * builds a new file in one transaction and deletes it on any failure, and julyToJuneYear gives the
 * financial year around a day.
 */
#include "data/DatabaseFile.h"

#include "data/YearWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace data {

namespace {
// A negative cache_size is in KiB, so this asks for 65536 KiB.
constexpr int kPageCacheKiB = 64 * 1024;
} // namespace

QByteArray databaseKey() { return QByteArrayLiteral("Vx7kR2mWq9LtB4nHs6Jd"); }

bool hasProductTables(const Database& db) {
    // Each name must exist as a table, compared without case; the first missing one gives false.
    static const char* const required[] = {"Transactions", "SubTransactions", "AccLevel1", "AccLevel2", "AccLevel3",
                                           "FinancialYear", "Users", "userrights", "BusinessInfo", "TranType"};
    Statement st = db.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    for (const char* name : required) {
        // One statement is reused: reset clears the previous name's binding and rewinds it.
        st.reset();
        st.bind(1, QString::fromLatin1(name));
        if (!st.next() || st.intAt(0) == 0)
            return false;
    }
    return true;
}

Database openProductDatabase(const QString& path, std::chrono::milliseconds busyTimeout) {
    // Declared outside try so the opened connection can be moved out and returned.
    Database db;
    bool productTables = false;
    try {
        db = Database(path, databaseKey(), Database::Mode::Existing, busyTimeout);
        productTables = hasProductTables(db);
    } catch (const DbError& e) {
        // Only the codes for a foreign file or key, and for another program's lock, get new words;
        // every other error is rethrown unchanged.
        if (e.code() == SQLITE_NOTADB)
            throw DbError(
                e.code(),
                QStringLiteral("the file is not a database of this system, or its key does not match"), path,
                path);
        if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED)
            throw DbError(e.code(), QStringLiteral("the file is locked by another program"), path, path);
        throw;
    }
    // A file the key opens but without all the tables is refused with the same code as a foreign
    // file.
    if (!productTables)
        throw DbError(SQLITE_NOTADB, QStringLiteral("the file is not a database of this system"), path, path);
    // Every page is decrypted as it is read; a page cache that holds a year's vouchers keeps searches,
    // ledgers and the day book from reading and decrypting the same pages again.
    db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
    return db;
}

void checkWritable(const Database& db) {
    const QFileInfo file(db.path());
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const auto unwritable = [&]() -> QString {
        if (::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
            return QStringLiteral("the file is read-only, or this user may not change it");
        if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) != 0)
            return QStringLiteral("its folder %1 is read-only, or this user may not create files in it").arg(folder);
        return {};
    };
    const auto refuse = [&](const QString& why) {
        throw DbError(SQLITE_READONLY, why, db.path(), db.path());
    };
    // The engine opened the file read-only, so access() is asked which of file and folder is the
    // cause.
    if (sqlite3_db_readonly(db.handle(), "main") == 1) {
        const QString why = unwritable();
        refuse(why.isEmpty() ? QStringLiteral("the file is read-only") : why);
    }
    // The current version is read so that writing it back leaves the header's value unchanged.
    const int version = db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    try {
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const DbError& e) {
        // Another program holding the write lock means the file is writable, so the probe stops
        // here.
        if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED)
            return;
        throw;
    }
    QString problem;
    std::optional<DbError> failure;
    try {
        // Writing the header's version back unchanged still changes a page, which makes the journal.
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    } catch (const DbError& e) {
        if (e.code() != SQLITE_BUSY && e.code() != SQLITE_LOCKED) {
            // The reason is looked for in the rights first; only when both file and folder are
            // writable is the engine's error kept.
            problem = unwritable();
            if (problem.isEmpty())
                failure = e;
        }
    }
    // The probe's transaction is ended before anything is thrown.
    if (db.inTransaction())
        db.exec(QStringLiteral("ROLLBACK"));
    // Not a matter of rights (a full disk, a failing one): the caller tells it by its code.
    if (failure)
        throw *failure;
    if (!problem.isEmpty())
        refuse(problem);
}

YearSpan julyToJuneYear(const QDate& day) {
    // A day in March of year Y gives July 1 of Y−1 to June 30 of Y. A day in July of Y gives July
    // 1 of Y to June 30 of Y+1.
    const int startYear = day.month() >= 7 ? day.year() : day.year() - 1;
    return {QDate(startYear, 7, 1), QDate(startYear + 1, 6, 30)};
}

void createProductDatabase(const QString& path, const QString& schemaSql, const QString& referenceSql,
                           const QDate& today) {
    if (QFileInfo::exists(path))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("the file exists already; it is never overwritten"), path);
    try {
        // The Database lives inside try, so on failure it is closed, and its open transaction
        // rolled back, before the files are removed.
        Database db(path, databaseKey(), Database::Mode::CreateIfMissing);
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        db.exec(schemaSql);
        db.exec(referenceSql);
        const YearSpan year = julyToJuneYear(today);
        insertFinancialYear(db, year.start, year.end, /*administrator*/ 1);
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // The journal is removed too, since a failure can leave one beside the file.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw;
    }
}

} // namespace data
