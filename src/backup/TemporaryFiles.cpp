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

// The temporary file a record of ours names, or empty when the record is not one this program wrote: one
// line, naming by its full path a file whose name carries the record's own random part, in the record's
// folder unless it is a back-up's.
QString recordedTemporary(const QString& record, int fd) {
    const QByteArray bytes = readRecord(fd);
    if (!bytes.endsWith('\n') || bytes.count('\n') != 1)
        return {};
    const QString temporary = QFile::decodeName(bytes.left(bytes.size() - 1));
    const QFileInfo info(temporary);
    const QString name = info.fileName();
    if (!info.isAbsolute() || temporary.contains(QStringLiteral("/../")) || name.endsWith(QStringLiteral("-journal")) ||
        temporaryRandomPart(name).isEmpty() || temporaryRandomPart(name) != recordRandomPart(QFileInfo(record).fileName()))
        return {};
    if (isDataFolderTemporaryName(name) && info.absolutePath() != QFileInfo(record).absolutePath())
        return {};
    return temporary;
}

// Removes the temporary file that a record of a run that is gone names, with its journal, then the record;
// adds the files removed to `removed`. A file that is not a record of ours is left as it is.
void cleanUpAfter(const QString& record, int fd, QStringList& removed) {
    const QString temporary = recordedTemporary(record, fd);
    if (temporary.isEmpty())
        return;
    // A back-up's folder on a drive that is not there now is cleaned at a start that finds it again.
    if (!QFileInfo(QFileInfo(temporary).absolutePath()).isDir())
        return;
    for (const QString& file : {temporary, journalOf(temporary)}) {
        if (removeFile(file))
            removed << file;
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
            throw CopyError::inFolder(recordFolder, errno);
        // A clean-up at another program's start leaves a record that names nothing yet; should the record
        // have gone between its creation and this lock all the same, it is made again. On a file system that
        // keeps no such locks the record goes unlocked: no start can lock it either, so none removes it.
        lock(fd, LOCK_EX);
        if (stillNamed(fd, path)) {
            path_ = path;
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
    throw noFreeName(recordFolder);
}

QString TemporaryRecord::randomPart() const { return recordRandomPart(QFileInfo(path_).fileName()); }

TemporaryRecord::~TemporaryRecord() {
    // Removed before its lock goes, so that nobody who locks it afterwards takes it for a killed run's.
    removeFile(path_);
    ::close(fd_);
}

void TemporaryRecord::name(const QString& temporaryPath) {
    const QByteArray line = QFile::encodeName(temporaryPath) + '\n';
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0 || !writeFully(fd_, line.constData(), line.size()) ||
        ::fdatasync(fd_) != 0)
        throw CopyError::inFolder(folder_, errno);
    syncFolder(folder_);
}

TemporaryDatabaseFile::TemporaryDatabaseFile(const QString& folder, const QString& prefix, const QString& recordFolder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto record = std::make_unique<TemporaryRecord>(recordFolder);
        const QString path = QDir(folder).filePath(prefix + record->randomPart() + QStringLiteral(".tmp"));
        record->name(path);
        // A file of that name that is there already is not this run's: another record gives another name.
        if (createNewFile(path)) {
            record_ = std::move(record);
            path_ = path;
            return;
        }
    }
    throw noFreeName(folder);
}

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
