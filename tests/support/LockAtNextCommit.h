#pragma once

#include "AnotherProgramsLock.h"

#include <QString>

namespace data {
class Database;
}
struct sqlite3;
struct sqlite3_api_routines;

// Another program takes the books the moment the next change is committed, before anything after it is read:
// what follows the change meets the lock, the change itself does not. Give the window's connection a short
// busy wait first (sqlite3_busy_timeout), so that the read after the change gives up quickly.

// The box of another program's lock met after a change that went through: it says the lock, that the change
// stays, the window's own `advice` in place of the cause's, and the detail; never "Try again", which would
// repeat the change, nor that nothing was done.
bool saysTheChangeStays(const QString& text, const QString& advice);

class LockAtNextCommit {
public:
    // At the next commit of `db`.
    LockAtNextCommit(const data::Database& db, AnotherProgramsLock& other);
    // At the next commit of a connection opened from now on, on any thread: the change of long work, which
    // opens a connection of its own. The other program is started on this thread while the committing one
    // waits. One of these exists at a time.
    LockAtNextCommit(const QString& databasePath, AnotherProgramsLock& other);
    ~LockAtNextCommit();
    LockAtNextCommit(const LockAtNextCommit&) = delete;
    LockAtNextCommit& operator=(const LockAtNextCommit&) = delete;

    // Whether the other program holds the lock; when not, other's error() says why.
    bool taken() const { return taken_; }

private:
    // The engine's hooks: after a statement of the one connection, after one of a connection opened from now
    // on, and at the opening of such a connection.
    static int statementDone(unsigned, void* self, void* statement, void*);
    static int newConnectionStatementDone(unsigned, void*, void* statement, void*);
    static int watchNewConnection(sqlite3* db, const char**, const sqlite3_api_routines*);

    const data::Database* db_ = nullptr; // none: connections opened from now on
    QString path_;
    AnotherProgramsLock& other_;
    bool tried_ = false;
    bool taken_ = false;
};
