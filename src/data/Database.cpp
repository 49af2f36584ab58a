#include "data/Database.h"

#include "data/Dates.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <cstring>
#include <type_traits>

namespace data {

namespace {

// With a handle, the text is the connection's latest error message. Without one, for example when
// open could not allocate a connection, it is the generic text for the result code.
QString engineMessage(sqlite3* db, int rc) {
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// The file of a connection's main database, for an error raised by one of its statements.
QString databaseFileOf(sqlite3* db) {
    // A null handle yields an empty QString, so the error carries no file.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return file ? QString::fromUtf8(file) : QString();
}

// money_sum(x), which every connection adds (see Database). The engine hands each group a zeroed block,
// which is a sum of nothing yet.
constexpr const char* kMoneySum = "money_sum";
struct MoneySumState {
    bool any; // a row with a value has been added
    MoneySum sum;
};
// A sum past the largest amount leaves the engine as its own bytes, which only sumAt reads back.
static_assert(std::is_trivially_copyable_v<MoneySum>);

// Null arguments are skipped, as SUM skips them. A REAL or TEXT argument raises an error rather
// than being rounded, so money_sum(1.5) fails the query.
void moneySumStep(sqlite3_context* context, int, sqlite3_value** values) {
    const int type = sqlite3_value_type(values[0]);
    if (type == SQLITE_NULL)
        return;
    if (type != SQLITE_INTEGER) {
        sqlite3_result_error(context, "money_sum adds whole numbers of cents only", -1);
        return;
    }
    // The first call allocates and zeroes the block; later calls for the same group return that
    // same block.
    auto* state = static_cast<MoneySumState*>(sqlite3_aggregate_context(context, sizeof(MoneySumState)));
    if (!state) {
        sqlite3_result_error_nomem(context);
        return;
    }
    state->sum += Money::fromCents(sqlite3_value_int64(values[0]));
    state->any = true;
}

void moneySumFinal(sqlite3_context* context) {
    // Size 0 asks for the block without allocating it. It is null when no step allocated one, that
    // is when there were no rows or every row was Null.
    const auto* state = static_cast<const MoneySumState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->any) {
        sqlite3_result_null(context);
        return;
    }
    // A sum that fits in Money leaves as a plain integer of cents, which sumAt, moneyAt and
    // int64At all read.
    if (const std::optional<Money> fits = state->sum.value()) {
        sqlite3_result_int64(context, fits->cents());
        return;
    }
    // SQLITE_TRANSIENT makes the engine copy the bytes, since the state block is freed after this
    // call.
    sqlite3_result_blob(context, &state->sum, static_cast<int>(sizeof(MoneySum)), SQLITE_TRANSIENT);
}

} // namespace

// what() joins context and message, for example "SELECT ...: no such table", while message() keeps
// only the engine's words.
DbError::DbError(int code, const QString& message, const QString& context, const QString& databaseFile)
    : std::runtime_error(
          (context.isEmpty() ? message : context + QStringLiteral(": ") + message).toStdString()),
      code_(code), message_(message), databaseFile_(databaseFile) {}

DbErrorWords DbError::words(Attempt attempt) const {
    return dbErrorWords(code_, message_, databaseFile_, attempt);
}

QString DbError::describe(Attempt attempt) const {
    return words(attempt).text();
}

Database::Database(const QString& path, const QByteArray& key, Mode mode,
                   std::chrono::milliseconds busyTimeout)
    : path_(path) {
    // Without SQLITE_OPEN_CREATE a missing file fails the open. The existence check gives Existing
    // mode a plain reason for that case instead of the engine's.
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    if (mode == Mode::Existing && !QFileInfo::exists(path))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("the file does not exist"), path, path);
    const QByteArray native = path.toUtf8();
    int rc = sqlite3_open_v2(native.constData(), &db_, flags, nullptr);
    // sqlite3_open_v2 can return a handle even on failure. The message is read from it before it
    // is closed.
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(rc, msg, path, path);
    }
    // Before the first read: an open that lands on another program's commit waits for it, as every later
    // statement does, instead of failing at once.
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // The key must be applied before the first read. The schema count is that read: a wrong key or
    // a file that is not a database fails here, typically with SQLITE_NOTADB.
    rc = sqlite3_key(db_, key.constData(), static_cast<int>(key.size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(rc, msg, path, path);
    }
    // Primary codes only, so callers comparing code() with SQLITE_BUSY or SQLITE_LOCKED are not
    // missed by an extended variant.
    sqlite3_extended_result_codes(db_, 0);
    // One argument, UTF-8, deterministic; the aggregate exists only on this connection, so each
    // Database registers it again.
    rc = sqlite3_create_function_v2(db_, kMoneySum, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                    moneySumStep, moneySumFinal, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = engineMessage(db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(rc, msg, path, path);
    }
    // EXTRA syncs the folder after the journal's delete that ends each commit: with FULL a power cut soon
    // after could bring the journal back, and the next open would roll the reported commit back.
    exec(QStringLiteral("PRAGMA foreign_keys=ON; PRAGMA synchronous=EXTRA;"));
}

Database::~Database() { close(); }

// The moved-from object is left closed, so its destructor and close do nothing.
Database::Database(Database&& other) noexcept : db_(other.db_), path_(std::move(other.path_)) {
    other.db_ = nullptr;
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The current connection is closed first, so it is not leaked when another is taken over.
        close();
        db_ = other.db_;
        path_ = std::move(other.path_);
        other.db_ = nullptr;
    }
    return *this;
}

void Database::close() {
    if (db_) {
        // With statements still unfinalized, close_v2 defers the real close until the last of them
        // is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Only the first statement of sql is compiled, because the unparsed tail is ignored. Scripts of
// several statements go through exec.
Statement Database::prepare(const QString& sql) const {
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the database is not open"));
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(rc, engineMessage(db_, rc), sql, path_);
    return Statement(db_, stmt, sql);
}

// Runs every statement in sql in turn and stops at the first failure.
void Database::exec(const QString& sql) const {
    if (!db_)
        throw DbError(SQLITE_MISUSE, QStringLiteral("the database is not open"));
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // The engine's own error text, allocated by it, is preferred and then freed.
        const QString msg = err ? QString::fromUtf8(err) : engineMessage(db_, rc);
        sqlite3_free(err);
        throw DbError(rc, msg, {}, path_);
    }
}

// lastInsertId and changes report the most recent insert or change on this connection, whatever
// statement made it.
qint64 Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::changes() const { return sqlite3_changes(db_); }
// Autocommit is off exactly while a BEGIN is open and not yet ended.
bool Database::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

// Returns the first column of the first row; an empty QVariant means no row came back. Later rows
// are not read, and the statement is finalized on return.
QVariant Database::scalar(const QString& sql, const QVariantList& params) const {
    Statement st = prepare(sql);
    st.bindAll(params);
    if (!st.next())
        return {};
    return st.valueAt(0);
}

void Database::run(const QString& sql, const QVariantList& params) const {
    Statement st = prepare(sql);
    st.bindAll(params);
    st.exec();
}

// ---------------------------------------------------------------------------------------------

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, QString sql) : db_(db), stmt_(stmt), sql_(std::move(sql)) {}

// A moved-from Statement has a null stmt_ and finalizes nothing.
Statement::~Statement() {
    if (stmt_)
        sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    other.stmt_ = nullptr;
}

// A bind position past the statement's last parameter, for example, gives SQLITE_RANGE and throws
// here with the SQL.
void Statement::check(int rc) const {
    if (rc != SQLITE_OK)
        throw DbError(rc, engineMessage(db_, rc), sql_, databaseFileOf(db_));
}

Statement& Statement::bind(int pos, std::nullptr_t) {
    check(sqlite3_bind_null(stmt_, pos));
    return *this;
}
// int is widened and stored as a 64-bit integer.
Statement& Statement::bind(int pos, int value) {
    check(sqlite3_bind_int64(stmt_, pos, value));
    return *this;
}
Statement& Statement::bind(int pos, qint64 value) {
    check(sqlite3_bind_int64(stmt_, pos, value));
    return *this;
}
Statement& Statement::bind(int pos, bool value) {
    check(sqlite3_bind_int(stmt_, pos, value ? 1 : 0));
    return *this;
}
Statement& Statement::bind(int pos, const QString& value) {
    // A null QString binds NULL, while an empty but non-null one binds empty text.
    if (value.isNull())
        return bind(pos, nullptr);
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the text, since utf8 is destroyed on return.
    check(sqlite3_bind_text(stmt_, pos, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}
Statement& Statement::bind(int pos, const QDate& value) {
    // Dates are stored as ISO text and invalid dates as NULL; dateAt reverses this.
    if (!value.isValid())
        return bind(pos, nullptr);
    return bind(pos, toIsoDate(value));
}
Statement& Statement::bind(int pos, const QDateTime& value) {
    if (!value.isValid())
        return bind(pos, nullptr);
    return bind(pos, toIsoDateTime(value));
}
// Amounts are stored as integer cents, which money_sum requires.
Statement& Statement::bind(int pos, Money value) { return bind(pos, value.cents()); }
Statement& Statement::bind(int pos, const std::optional<Money>& value) {
    return value ? bind(pos, *value) : bind(pos, nullptr);
}

Statement& Statement::bind(int pos, const QVariant& value) {
    // Both an invalid variant and a null one of any type bind NULL.
    if (!value.isValid() || value.isNull())
        return bind(pos, nullptr);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return bind(pos, value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        // Every integer type is bound through toLongLong as a 64-bit integer.
        return bind(pos, value.toLongLong());
    case QMetaType::Double:
        check(sqlite3_bind_double(stmt_, pos, value.toDouble()));
        return *this;
    case QMetaType::QDate:
        return bind(pos, value.toDate());
    case QMetaType::QDateTime:
        return bind(pos, value.toDateTime());
    default:
        // Money is a custom type, so it is matched here before the fallback to text.
        if (value.metaType() == QMetaType::fromType<Money>())
            return bind(pos, value.value<Money>());
        return bind(pos, value.toString());
    }
}

// Values go to positions 1 to n. Parameters beyond the list stay as they were, NULL after a reset.
Statement& Statement::bindAll(const QVariantList& values) {
    int pos = 1;
    for (const QVariant& v : values)
        bind(pos++, v);
    return *this;
}

bool Statement::next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is read before the reset, so the statement can be stepped again after the throw.
    const QString msg = engineMessage(db_, rc);
    sqlite3_reset(stmt_);
    throw DbError(rc, msg, sql_, databaseFileOf(db_));
}

void Statement::exec() {
    // Steps to the end and discards any rows.
    while (next()) {
    }
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // Bindings are cleared to NULL as well, so a reused statement, as in hasProductTables, starts
    // fresh.
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }
QString Statement::columnName(int col) const { return QString::fromUtf8(sqlite3_column_name(stmt_, col)); }
bool Statement::isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
// The engine converts Null to 0 and truncates values beyond 32 bits.
int Statement::intAt(int col) const { return sqlite3_column_int(stmt_, col); }
qint64 Statement::int64At(int col) const { return sqlite3_column_int64(stmt_, col); }
bool Statement::boolAt(int col) const { return sqlite3_column_int64(stmt_, col) != 0; }

QString Statement::textAt(int col) const {
    // The byte count is read after the text, so it measures the text as converted to UTF-8. Null
    // gives a null QString.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    if (!text)
        return {};
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, col));
}

QByteArrayView Statement::utf8At(int col) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    if (!text)
        return {};
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, col));
}

QDate Statement::dateAt(int col) const { return fromIsoDate(textAt(col)); }
QDateTime Statement::dateTimeAt(int col) const { return fromIsoDateTime(textAt(col)); }
// Null reads as zero cents.
Money Statement::moneyAt(int col) const { return Money::fromCents(sqlite3_column_int64(stmt_, col)); }

std::optional<Money> Statement::optMoneyAt(int col) const {
    if (isNull(col))
        return std::nullopt;
    return moneyAt(col);
}

MoneySum Statement::sumAt(int col) const {
    // Null becomes a zero MoneySum.
    return optSumAt(col).value_or(MoneySum());
}

std::optional<MoneySum> Statement::optSumAt(int col) const {
    switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        // An integer is either a money_sum that fitted or a plain column of amounts.
        return MoneySum(moneyAt(col));
    case SQLITE_BLOB:
        // Only a blob of exactly MoneySum's size is taken as moneySumFinal's bytes.
        if (sqlite3_column_bytes(stmt_, col) == static_cast<int>(sizeof(MoneySum))) {
            MoneySum sum;
            std::memcpy(static_cast<void*>(&sum), sqlite3_column_blob(stmt_, col), sizeof(MoneySum));
            return sum;
        }
        break;
    default:
        break;
    }
    // Anything else throws, such as a REAL from SQL arithmetic on sums or a text column.
    throw DbError(SQLITE_MISMATCH, QStringLiteral("column %1 holds no sum of amounts").arg(col), sql_,
                  databaseFileOf(db_));
}

QVariant Statement::valueAt(int col) const {
    switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER:
        // Integers come back as qint64 and Null as an invalid QVariant.
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt_, col));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, col);
    case SQLITE_TEXT:
        return textAt(col);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, col)), sqlite3_column_bytes(stmt_, col));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------

Transaction::Transaction(const Database& db, Kind kind) : db_(db) {
    // IMMEDIATE takes the write lock now, waiting up to the busy timeout. If BEGIN throws, no
    // Transaction exists and no rollback follows.
    db_.exec(kind == Kind::Immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction() {
    // inTransaction is checked first because the engine may already have ended the transaction,
    // and ROLLBACK would then fail.
    if (!done_ && db_.inTransaction()) {
        try {
            db_.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
            // The engine has already rolled back; nothing more can be done in a destructor.
        }
    }
}

// done_ is set only after COMMIT succeeds, so a failed COMMIT is still rolled back by the
// destructor.
void Transaction::commit() {
    db_.exec(QStringLiteral("COMMIT"));
    done_ = true;
}

// ---------------------------------------------------------------------------------------------

QString escapeLike(const QString& text) {
    // Each \, % and _ gets a backslash in front of it; for example 50%_a becomes 50\%\_a.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

// For example a_b becomes %a\_b%.
QString containsPattern(const QString& text) { return u'%' + escapeLike(text) + u'%'; }

} // namespace data
