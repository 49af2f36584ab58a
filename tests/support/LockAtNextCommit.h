#pragma once

#include "AnotherProgramsLock.h"

namespace data {
class Database;
}

// Another program takes the books the moment the next change is committed, before anything after it is read:
// what follows the change meets the lock, the change itself does not. Give the window's connection a short
// busy wait first (sqlite3_busy_timeout), so that the read after the change gives up quickly.
class QString;

// The box of another program's lock met after a change that went through: it says the lock, that the change
// stays, the window's own `advice` in place of the cause's, and the detail; never "Try again", which would
// repeat the change, nor that nothing was done.
bool saysTheChangeStays(const QString& text, const QString& advice);

class LockAtNextCommit {
public:
    LockAtNextCommit(const data::Database& db, AnotherProgramsLock& other);
    ~LockAtNextCommit();
    LockAtNextCommit(const LockAtNextCommit&) = delete;
    LockAtNextCommit& operator=(const LockAtNextCommit&) = delete;

    // Whether the other program holds the lock; when not, other's error() says why.
    bool taken() const { return taken_; }

private:
    static int statementDone(unsigned, void* self, void* statement, void*);

    const data::Database& db_;
    AnotherProgramsLock& other_;
    bool tried_ = false;
    bool taken_ = false;
};
