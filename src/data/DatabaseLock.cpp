/*
 * Holds an advisory flock() on a lock file beside the database, either the database's own lock
 * file or the operations one. The constructor ends in one of three states: Held with an open
 * descriptor, Busy when another holder blocks it, or Failed with a reason in error_. The lock
 * lasts as long as the descriptor, which release or the destructor closes, and a move hands the
 * descriptor over.
 */
#include "data/DatabaseLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data {

QString DatabaseLock::lockFilePath(const QString& databasePath, File file) {
    return databasePath + (file == File::Database ? QStringLiteral(".lock") : QStringLiteral(".lock.sterrow"));
}

DatabaseLock::DatabaseLock(const QString& databasePath, Mode mode, File file) : mode_(mode) {
    const QString path = lockFilePath(databasePath, file);
    // Read-only is enough for flock(), so a lock file made by another user still serves.
    int fd;
    do {
        // open and flock are retried when a signal interrupts them. A missing lock file is
        // created, with its permissions narrowed by the umask.
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        status_ = Status::Failed;
        error_ = QStringLiteral("the lock file %1 cannot be opened (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Only a shared lock on the operations file waits for other holders. Every other request fails
    // at once and reports Busy.
    const bool waits = file == File::Operations && mode == Mode::Shared;
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | (waits ? 0 : LOCK_NB);
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        fd_ = fd;
        status_ = Status::Held;
        return;
    }
    // errno is saved before close can change it.
    const int err = errno;
    ::close(fd);
    // A lock held elsewhere is Busy and carries no error text.
    if (err == EWOULDBLOCK) {
        status_ = Status::Busy;
    } else {
        status_ = Status::Failed;
        error_ = QStringLiteral("the lock file %1 cannot be locked (%2)").arg(path, QString::fromLocal8Bit(std::strerror(err)));
    }
}

DatabaseLock::~DatabaseLock() { release(); }

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept
    : fd_(other.fd_), status_(other.status_), mode_(other.mode_), error_(std::move(other.error_)) {
    // The moved-from lock is left Unlocked with no descriptor, so its destructor releases nothing.
    other.fd_ = -1;
    other.status_ = Status::Unlocked;
}

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        status_ = other.status_;
        mode_ = other.mode_;
        error_ = std::move(other.error_);
        other.fd_ = -1;
        other.status_ = Status::Unlocked;
    }
    return *this;
}

void DatabaseLock::release() {
    if (fd_ >= 0) {
        // Closing the only descriptor of the open file releases its flock().
        ::close(fd_);
        fd_ = -1;
    }
    // Busy and Failed keep their status; only a held lock becomes Unlocked.
    if (status_ == Status::Held)
        status_ = Status::Unlocked;
}

} // namespace data
