#include "backup/TemporaryFiles.h"

#include "backup/BackupNames.h"
#include "backup/DatabaseCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

// A record's path is a line of a few hundred bytes at most; anything longer is not one of ours.
constexpr qint64 kLongestRecord = 64 * 1024;

bool lock(int fd, int operation) {
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// True while `path` still names the file open as `fd`: a record removed (by a clean-up that locked it first)
// must not be taken for one still in place.
bool stillNamed(int fd, const QString& path) {
    struct stat open{};
    struct stat named{};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

QByteArray readRecord(int fd) {
    QByteArray bytes(kLongestRecord, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(static_cast<int>(got));
    return bytes;
}

bool removeFile(const QString& path) { return ::unlink(QFile::encodeName(path).constData()) == 0; }

// Removes the temporary file that the record of a run that is gone names, with its journal, if it is one of
// ours, then the record; adds the files removed to `removed`.
void cleanUpAfter(const QString& record, int fd, QStringList& removed) {
    QByteArray line = readRecord(fd);
    if (line.endsWith('\n'))
        line.chop(1);
    const QString temporary = QFile::decodeName(line);
    const QFileInfo info(temporary);
    const bool ours =
        info.isAbsolute() && isOwnTemporaryName(info.fileName()) && !temporary.endsWith(QStringLiteral("-journal"));
    if (ours) {
        // A back-up's folder on a drive that is not there now is cleaned at a start that finds it again.
        if (!QFileInfo(info.absolutePath()).isDir())
            return;
        for (const QString& file : {temporary, journalOf(temporary)}) {
            if (removeFile(file))
                removed << file;
        }
    }
    removeFile(record);
}

} // namespace

TemporaryRecord::TemporaryRecord(const QString& recordFolder) : folder_(recordFolder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = createUniqueFile(recordFolder, QString::fromLatin1(kTemporaryRecordPrefix),
                                              QString::fromLatin1(kTemporaryRecordSuffix));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            throw CopyError(QStringLiteral("a file cannot be created in %1 (%2)")
                                .arg(QDir::toNativeSeparators(recordFolder), systemError(errno)));
        // A clean-up at another program's start may have found the record empty and unlocked, and removed
        // it, between its creation and this lock: then it is made again. On a file system that keeps no such
        // locks the record goes unlocked: no start can lock it either, so none removes it.
        lock(fd, LOCK_EX);
        if (stillNamed(fd, path)) {
            path_ = path;
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
    throw CopyError(QStringLiteral("no record of a temporary file can be kept in %1").arg(QDir::toNativeSeparators(recordFolder)));
}

TemporaryRecord::~TemporaryRecord() {
    // Removed before its lock goes, so that nobody who locks it afterwards takes it for a killed run's.
    removeFile(path_);
    ::close(fd_);
}

void TemporaryRecord::name(const QString& temporaryPath) {
    const QByteArray line = QFile::encodeName(temporaryPath) + '\n';
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0 || !writeFully(fd_, line.constData(), line.size()) ||
        ::fdatasync(fd_) != 0)
        throw CopyError(QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(path_), systemError(errno)));
    syncFolder(folder_);
}

TemporaryDatabaseFile::TemporaryDatabaseFile(const QString& folder, const QString& prefix, const QString& recordFolder)
    : record_(std::make_unique<TemporaryRecord>(recordFolder)),
      path_(createUniqueFile(folder, prefix, QStringLiteral(".tmp"), [this](const QString& path) { record_->name(path); })) {}

TemporaryDatabaseFile::~TemporaryDatabaseFile() {
    if (!path_.isEmpty()) {
        removeFile(path_);
        removeFile(journalOf(path_));
    }
    // The record goes last: until the file is gone, a kill must still find it.
    record_.reset();
}

void TemporaryDatabaseFile::handedOver() {
    path_.clear();
    record_.reset();
}

QStringList removeOrphanedTemporaries(const QString& recordFolder) {
    QStringList removed;
    const QDir dir(recordFolder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!isTemporaryRecordName(name))
            continue;
        const QString record = dir.filePath(name);
        const int fd = ::open(QFile::encodeName(record).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A record still locked belongs to a run under way; one removed meanwhile was cleaned by another start.
        if (lock(fd, LOCK_EX | LOCK_NB) && stillNamed(fd, record))
            cleanUpAfter(record, fd, removed);
        ::close(fd);
    }
    return removed;
}

} // namespace backup
