#include "backup/DatabaseCopy.h"

#include "data/DatabaseFile.h"
#include "data/DbErrorWords.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace backup {

namespace {

// A piece stays in the processor's cache between its read and its write: larger pieces made the copy of a
// large book slower and less steady (bench/backup_bench).
constexpr qint64 kCopyPiece = 256 * 1024;

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

const QString kCheckAgain = QStringLiteral("Please try again. If this keeps happening, have the disk checked.");

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure to write the last of it is seen; false (with errno set) when it is.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Fills `into` with `size` bytes from `offset` of the source, or throws.
using PieceReader = std::function<void(char* into, qint64 size, qint64 offset)>;

// The copy is private and short-lived: it is not synced, so that nothing it holds waits on the disk.
void copyPieces(qint64 total, const PieceReader& read, const QString& target, const ByteProgress& progress) {
    const auto unwritable = [&](int err) { return CopyError::inFolder(QFileInfo(target).absolutePath(), err); };
    FileDescriptor out(::open(QFile::encodeName(target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (out.get() < 0)
        throw unwritable(errno);
    std::vector<char> piece(static_cast<std::size_t>(std::clamp<qint64>(total, 1, kCopyPiece)));
    if (progress)
        progress(0, total);
    for (qint64 done = 0; done < total;) {
        const qint64 size = std::min(kCopyPiece, total - done);
        read(piece.data(), size, done);
        if (!writeFully(out.get(), piece.data(), size))
            throw unwritable(errno);
        done += size;
        if (progress)
            progress(done, total);
    }
    if (!out.close())
        throw unwritable(errno);
}

// The problems the engine's integrity check finds, one a line. Its report of a damaged page can be a single
// text of up to a hundred lines under a heading that names the database; no message box shows that much, so
// a user is told the first problem alone.
QStringList integrityProblems(const data::Database& db) {
    data::Statement check = db.prepare(QStringLiteral("PRAGMA integrity_check"));
    QStringList problems;
    while (check.next()) {
        for (const QString& line : check.textAt(0).split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(QStringLiteral("*** in database ")))
                problems << line.trimmed();
        }
    }
    if (problems == QStringList{QStringLiteral("ok")})
        return {};
    return problems;
}

} // namespace

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QString journalOf(const QString& databasePath) { return databasePath + QStringLiteral("-journal"); }

bool writeFully(int fd, const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes += n;
        size -= n;
    }
    return true;
}

QString systemDetail(int err) { return QStringLiteral("Detail: %1").arg(systemError(err)); }

CopyError::CopyError(const QString& reason, QString advice, QString detail)
    : std::runtime_error(reason.toStdString()), reason_(reason), advice_(std::move(advice)), detail_(std::move(detail)) {}

CopyError::CopyError(Kind kind, QString folder, QString detail)
    : std::runtime_error(detail.toStdString()), kind_(kind), detail_(std::move(detail)), folder_(std::move(folder)) {
    // Words that hold wherever the failure is shown; an operation puts the folder's part in them.
    switch (kind_) {
    case Kind::NoRoom:
        reason_ = QStringLiteral("there is no room left on the disk of the folder %1").arg(native(folder_));
        advice_ = QStringLiteral("Please free some space on that disk, then try again.");
        break;
    case Kind::Unwritable:
        reason_ = QStringLiteral("files cannot be made or changed in the folder %1").arg(native(folder_));
        advice_ = QStringLiteral("Please make sure that the folder is there and that you may change files in it, "
                                 "then try again.");
        break;
    case Kind::Damaged:
        reason_ = QStringLiteral("the data being copied is damaged and cannot be read whole");
        break;
    case Kind::Other:
        break;
    }
}

CopyError CopyError::inFolder(const QString& folder, int err) {
    return inFolder(folder, err == ENOSPC || err == EDQUOT ? Kind::NoRoom : Kind::Unwritable, systemDetail(err));
}

CopyError CopyError::inFolder(const QString& folder, Kind kind, QString detail) {
    return CopyError(kind, folder, std::move(detail));
}

CopyError CopyError::damaged(QString detail) { return CopyError(Kind::Damaged, {}, std::move(detail)); }

namespace {

// The engine's code of a failure. The export reports the failure of a statement it ran as a plain SQLITE_ERROR
// with that statement's words, which tell the code.
int engineCode(const data::DbError& e) {
    const int code = e.code() & 0xff;
    if (code != SQLITE_ERROR)
        return code;
    for (const int inner : {SQLITE_FULL, SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CANTOPEN, SQLITE_READONLY, SQLITE_PERM}) {
        if (e.message().contains(QString::fromUtf8(sqlite3_errstr(inner))))
            return inner;
    }
    return code;
}

} // namespace

CopyError copyFailure(const data::DbError& e, const QString& target) {
    const QString folder = QFileInfo(target).absolutePath();
    switch (engineCode(e)) {
    case SQLITE_FULL:
        return CopyError::inFolder(folder, CopyError::Kind::NoRoom, e.words().detail);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return CopyError::inFolder(folder, CopyError::Kind::Unwritable, e.words().detail);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return CopyError::damaged(e.words().detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CopyError(QStringLiteral("another program was writing to the file being copied and did not finish "
                                        "within %1")
                             .arg(data::busyWaitInWords()),
                         QStringLiteral("Please try again in a moment."), e.words().detail);
    default:
        return CopyError(QStringLiteral("the disk did not read or write what it was asked to"),
                         QStringLiteral("Please make sure that the disks are there, then try again. If this keeps "
                                        "happening, have them checked."),
                         e.words().detail);
    }
}

HeldDatabaseFile::HeldDatabaseFile(const data::Database& db) : db_(db) {
    db_.exec(QStringLiteral("BEGIN"));
    try {
        // The first read takes the engine's shared lock, after rolling back a journal that a killed writer
        // left; until the transaction ends no other program can commit.
        db_.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (sqlite3_file_control(db_.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file_) != SQLITE_OK || !file_ ||
            !file_->pMethods)
            throw data::DbError(SQLITE_ERROR, QStringLiteral("the database file cannot be read"), db_.path());
        sqlite3_int64 size = 0;
        if (const int rc = file_->pMethods->xFileSize(file_, &size); rc != SQLITE_OK)
            throw data::DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), db_.path());
        size_ = size;
    } catch (...) {
        end();
        throw;
    }
}

HeldDatabaseFile::~HeldDatabaseFile() { end(); }

void HeldDatabaseFile::end() noexcept {
    try {
        if (db_.inTransaction())
            db_.exec(QStringLiteral("ROLLBACK"));
    } catch (const data::DbError&) {
        // Nothing was written; closing the connection ends the transaction.
    }
}

void HeldDatabaseFile::read(char* into, qint64 size, qint64 offset) const {
    if (const int rc = file_->pMethods->xRead(file_, into, static_cast<int>(size), offset); rc != SQLITE_OK)
        throw data::DbError(rc, QString::fromUtf8(sqlite3_errstr(rc)), db_.path());
}

void snapshotDatabase(const QString& source, const QString& target, const ByteProgress& progress) {
    const data::Database db(source, data::databaseKey());
    const HeldDatabaseFile file(db);
    copyPieces(
        file.size(), [&](char* into, qint64 size, qint64 offset) { file.read(into, size, offset); }, target, progress);
}

void copyFileBytes(const QString& source, const QString& target, const ByteProgress& progress) {
    const auto unreadable = [&](int err) {
        return CopyError(QStringLiteral("your data %1 cannot be read from the disk").arg(native(source)),
                         QStringLiteral("Please make sure that the disk is there, then try again. If this keeps "
                                        "happening, have it checked."),
                         systemDetail(err));
    };
    // Closing this handle drops every POSIX lock this process holds on the file: no connection of this
    // program may have it open meanwhile (none can, since the engine cannot open it).
    const FileDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat info{};
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0)
        throw unreadable(errno);
    copyPieces(
        info.st_size,
        [&](char* into, qint64 size, qint64 offset) {
            while (size > 0) {
                const ssize_t n = ::pread(in.get(), into, static_cast<size_t>(size), offset);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    throw unreadable(n == 0 ? EIO : errno);
                into += n;
                offset += n;
                size -= n;
            }
        },
        target, progress);
}

void exportCompactedCopy(const data::Database& source, const QString& target) {
    // ATTACH is refused inside a transaction, so the copy is attached first and the read transaction
    // then spans everything that is read from the source.
    try {
        data::Statement attach = source.prepare(QStringLiteral("ATTACH DATABASE ?1 AS copy KEY ?2"));
        attach.bind(1, target).bind(2, QString::fromLatin1(data::databaseKey()));
        attach.exec();
    } catch (const data::DbError& e) {
        throw copyFailure(e, target);
    }
    try {
        source.exec(QStringLiteral("BEGIN"));
        const qint64 version = source.scalar(QStringLiteral("PRAGMA main.user_version")).toLongLong();
        source.scalar(QStringLiteral("SELECT sqlcipher_export('copy')"));
        // A pragma takes no bound value; the number is one the engine has just given us.
        source.exec(QStringLiteral("PRAGMA copy.user_version = %1").arg(version));
        source.exec(QStringLiteral("COMMIT"));
    } catch (const data::DbError& e) {
        try {
            if (source.inTransaction())
                source.exec(QStringLiteral("ROLLBACK"));
            source.exec(QStringLiteral("DETACH DATABASE copy"));
        } catch (const data::DbError&) {
            // The first failure is the one to report; the connection is closed by its owner.
        }
        throw copyFailure(e, target);
    }
    source.exec(QStringLiteral("DETACH DATABASE copy"));
}

void checkCopyIntegrity(const QString& what, const std::function<data::Database()>& open) {
    try {
        const data::Database db = open();
        if (const QStringList problems = integrityProblems(db); !problems.isEmpty())
            throw CopyError(QStringLiteral("%1 did not read back whole once it was written").arg(what), kCheckAgain,
                            QStringLiteral("Detail: ") + problems.first());
    } catch (const data::DbError& e) {
        throw CopyError(QStringLiteral("%1 could not be read back once it was written").arg(what), kCheckAgain,
                        e.words().detail);
    }
}

QString damageOf(const QString& path) {
    try {
        const data::Database db(path, data::databaseKey());
        const QStringList problems = integrityProblems(db);
        return problems.isEmpty() ? QString() : QStringLiteral("Detail: ") + problems.first();
    } catch (const data::DbError& e) {
        return e.words().detail;
    }
}

void verifyProductDatabase(const QString& path, const QString& what) {
    checkCopyIntegrity(what, [&] { return data::openProductDatabase(path); });
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    return !ec && same;
}

QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix,
                         const std::function<void(const QString&)>& naming) {
    const QDir dir(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = dir.filePath(prefix + QString::number(QRandomGenerator::global()->generate64(), 36) + suffix);
        if (naming)
            naming(path);
        if (createNewFile(path))
            return path;
    }
    throw noFreeName(folder);
}

CopyError noFreeName(const QString& folder) {
    return CopyError(QStringLiteral("no free name for a temporary file was found in the folder %1").arg(native(folder)),
                     QStringLiteral("Please try again."));
}

bool createNewFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST)
        return false;
    throw CopyError::inFolder(QFileInfo(path).absolutePath(), errno);
}

void replaceFile(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw CopyError::inFolder(QFileInfo(to).absolutePath(), errno);
}

bool renameNoReplace(const QString& from, const QString& to) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw CopyError::inFolder(QFileInfo(to).absolutePath(), errno);
    // A file system without the no-replace rename: a hard link is just as strict about an existing name.
    if (::link(src.constData(), dst.constData()) != 0) {
        if (errno == EEXIST)
            return false;
        throw CopyError::inFolder(QFileInfo(to).absolutePath(), errno);
    }
    ::unlink(src.constData());
    return true;
}

void removeJournal(const QString& databasePath) {
    const QByteArray journal = QFile::encodeName(journalOf(databasePath));
    if (::unlink(journal.constData()) == 0) {
        syncFolder(QFileInfo(databasePath).absolutePath());
        return;
    }
    if (errno != ENOENT)
        throw CopyError::inFolder(QFileInfo(databasePath).absolutePath(), errno);
}

void copyPermissions(const QString& from, const QString& to) noexcept {
    std::error_code ec;
    const auto status = std::filesystem::status(fsPath(from), ec);
    if (!ec)
        std::filesystem::permissions(fsPath(to), status.permissions(), std::filesystem::perm_options::replace, ec);
}

void syncFolder(const QString& folder) noexcept {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        throw CopyError::inFolder(QFileInfo(path).absolutePath(), err);
}

} // namespace backup
