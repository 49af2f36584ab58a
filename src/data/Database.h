#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "data/DbErrorWords.h"
#include "data/Money.h"

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// An error reported by the database engine, carrying the engine's result code and its message, and the
// database file it concerns when that is known. `context` (the statement or the file) goes into what() only.
class DbError : public std::runtime_error {
public:
    DbError(int code, const QString& message, const QString& context = {}, const QString& databaseFile = {});
    int code() const { return code_; }
    // The engine's own words (or the reason a caller put in their place).
    QString message() const { return message_; }
    QString databaseFile() const { return databaseFile_; }
    // The failure in plain words, the engine's words as their detail line; what was kept follows `attempt`.
    DbErrorWords words(Attempt attempt = Attempt::Read) const;
    // The text a window shows in its message box.
    QString describe(Attempt attempt = Attempt::Read) const;

private:
    int code_;
    QString message_;
    QString databaseFile_;
};

class Statement;

// How long a statement waits for another connection's write lock before it fails with SQLITE_BUSY. A commit
// of a long voucher or a back-up's copy takes far less; the open itself waits the same time.
inline constexpr std::chrono::milliseconds kBusyTimeout{5000};

// One open connection to an encrypted database file. Opening checks the key at once by reading the
// schema, so a wrong key or a foreign file fails here rather than at the first query.
//
// Every connection adds the aggregate money_sum(x) to its SQL: it sums whole cents exactly, however many
// and however large. SQLite's own SUM fails with "integer overflow" past the largest 64-bit number, and + or
// - of two such numbers turns silently into an inexact REAL: sums of amounts are taken with money_sum and
// read with Statement::sumAt, and a difference of two sums is taken after reading both, never in SQL. Like
// SUM it is Null when no row has a value; a sum past the largest amount comes out as a value only sumAt
// reads.
class Database {
public:
    enum class Mode { Existing, CreateIfMissing };

    Database() = default;
    Database(const QString& path, const QByteArray& key, Mode mode = Mode::Existing,
             std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();
    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    Statement prepare(const QString& sql) const;
    // Runs one or more statements without parameters (schema scripts, pragmas).
    void exec(const QString& sql) const;
    qint64 lastInsertId() const;
    int changes() const;
    bool inTransaction() const;

    // Shortcuts for a single value; the statement is bound with the given values in order.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    void run(const QString& sql, const QVariantList& params = {}) const;

private:
    sqlite3* db_ = nullptr;
    QString path_;
};

// A prepared statement. Values are always bound, never pasted into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt, QString sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Positions are 1-based, as SQLite counts them.
    Statement& bind(int pos, std::nullptr_t);
    Statement& bind(int pos, int value);
    Statement& bind(int pos, qint64 value);
    Statement& bind(int pos, bool value);
    Statement& bind(int pos, const QString& value);
    Statement& bind(int pos, const char* value) { return bind(pos, QString::fromUtf8(value)); }
    Statement& bind(int pos, const QDate& value);
    Statement& bind(int pos, const QDateTime& value);
    Statement& bind(int pos, Money value);
    Statement& bind(int pos, const std::optional<Money>& value);
    Statement& bind(int pos, const QVariant& value);
    // Binds every value in order from position 1.
    Statement& bindAll(const QVariantList& values);

    // Advances to the next row; false when there are no more rows (or the statement was not a query).
    bool next();
    // Runs a statement that returns no rows.
    void exec();
    void reset();

    int columnCount() const;
    QString columnName(int col) const;
    bool isNull(int col) const;
    int intAt(int col) const;
    qint64 int64At(int col) const;
    bool boolAt(int col) const;
    QString textAt(int col) const;
    // A text's UTF-8 bytes as the engine holds them, valid until the next step: for telling apart, without
    // making a QString, texts that a long read meets again and again.
    QByteArrayView utf8At(int col) const;
    QDate dateAt(int col) const;
    QDateTime dateTimeAt(int col) const;
    Money moneyAt(int col) const;                     // Null counts as zero
    std::optional<Money> optMoneyAt(int col) const;   // Null stays Null
    // A money_sum() column, or a column of amounts: Null counts as zero, or stays Null.
    MoneySum sumAt(int col) const;
    std::optional<MoneySum> optSumAt(int col) const;
    QVariant valueAt(int col) const;

private:
    void check(int rc) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_;
    QString sql_;
};

// A transaction that rolls back unless committed. Immediate transactions take the write lock at once,
// so a check made inside them (such as a voucher number being free) holds until the write.
class Transaction {
public:
    enum class Kind { Deferred, Immediate };
    explicit Transaction(const Database& db, Kind kind = Kind::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    const Database& db_;
    bool done_ = false;
};

// Escapes a user's text for "LIKE '%' || ? || '%' ESCAPE '\'", so that %, _ and \ are searched for as typed.
QString escapeLike(const QString& text);
// The bound value for a contains-search: the escaped text between two %.
QString containsPattern(const QString& text);
// The clause text to pair with containsPattern().
inline constexpr const char* kLikeEscape = " ESCAPE '\\'";

} // namespace data
