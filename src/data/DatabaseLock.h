#pragma once

#include <QString>

namespace data {

// An advisory lock on a small file beside the database ("Uninstall.MDB.lock"), so that the back-up
// program never replaces the database under the accounting program. The accounting program holds a
// shared lock for as long as it runs; a back-up holds a shared one too, a restore or a compact needs
// the exclusive one. That lock is taken without waiting: a caller that does not get it tells the user
// instead of hanging.
//
// A lock cannot say who holds it, so the back-up program also holds a second one, shared, on a file of
// its own ("Uninstall.MDB.lock.sterrow"), from before each of its operations takes the database's lock
// until after it lets go of it. The accounting program never takes that one: when the database's lock
// is refused while the operations' lock is free, the accounting program is the holder. That question
// is the only exclusive use of the operations' lock and lasts a moment, so a shared one waits for it.
//
// The lock is flock() on its own file, not on the database: SQLite's own locks on the database are
// POSIX record locks, which any close() of that file in the process would silently drop.
// A lock file is never deleted; removing it while someone holds it would let a second locker in.
class DatabaseLock {
public:
    enum class Mode { Shared, Exclusive };
    // Which of the two lock files: the database's own, or the one of the back-up program's operations.
    enum class File { Database, Operations };
    enum class Status {
        Unlocked, // never taken, released or moved from
        Held,     // this object holds the lock
        Busy,     // another holder has a lock that conflicts
        Failed    // the lock file could not be opened or locked (see errorText())
    };

    DatabaseLock() = default;
    // Tries once to lock the lock file `file` of the database at `databasePath`: without waiting, but
    // for a shared lock of the operations' file (see above).
    DatabaseLock(const QString& databasePath, Mode mode, File file = File::Database);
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

    // The lock files that belong to a database file: its path followed by ".lock", or by ".lock.sterrow"
    // for the back-up program's operations.
    static QString lockFilePath(const QString& databasePath, File file = File::Database);

private:
    int fd_ = -1;
    Status status_ = Status::Unlocked;
    Mode mode_ = Mode::Shared;
    QString error_;
};

} // namespace data
