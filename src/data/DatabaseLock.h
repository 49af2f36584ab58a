#pragma once

#include <QString>

namespace data {

// An advisory lock on a small file beside the database ("Uninstall.MDB.lock"), so that the back-up
// program never replaces the database under the accounting program. The accounting program holds a
// shared lock for as long as it runs; a restore or a compact needs the exclusive one. The lock is
// taken without waiting: a caller that does not get it tells the user instead of hanging.
//
// The lock is flock() on its own file, not on the database: SQLite's own locks on the database are
// POSIX record locks, which any close() of that file in the process would silently drop.
// The lock file is never deleted; removing it while someone holds it would let a second locker in.
class DatabaseLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Status {
        Unlocked, // never taken, released or moved from
        Held,     // this object holds the lock
        Busy,     // another holder has a lock that conflicts
        Failed    // the lock file could not be opened or locked (see errorText())
    };

    DatabaseLock() = default;
    // Tries once, without waiting, to lock the lock file of the database at `databasePath`.
    DatabaseLock(const QString& databasePath, Mode mode);
    ~DatabaseLock();
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    bool isHeld() const { return status_ == Status::Held; }
    Status status() const { return status_; }
    Mode mode() const { return mode_; }
    // Why the lock failed, in words a user can read; empty unless status() is Failed.
    QString errorText() const { return error_; }
    void release();

    // The lock file that belongs to a database file: its path followed by ".lock".
    static QString lockFilePath(const QString& databasePath);

private:
    int fd_ = -1;
    Status status_ = Status::Unlocked;
    Mode mode_ = Mode::Shared;
    QString error_;
};

} // namespace data
