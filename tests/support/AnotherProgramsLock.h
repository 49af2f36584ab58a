#pragma once

#include "SecondProcess.h"

#include <QString>

#include <chrono>
#include <optional>

// Another program holding the write lock of a database, as Sterrow or a second Corvane does while it
// writes: a process of its own (hold_write_lock), so that the lock is met exactly as in use. Its change
// sets every financial year's abbreviation to "held", which shows whether a read came after its commit.
class AnotherProgramsLock {
public:
    AnotherProgramsLock() = default;
    // Lets a program still holding the lock commit, and waits for it.
    ~AnotherProgramsLock();
    AnotherProgramsLock(const AnotherProgramsLock&) = delete;
    AnotherProgramsLock& operator=(const AnotherProgramsLock&) = delete;

    // Starts the program and waits until it holds the lock: true then, false with the reason in error().
    // With `holdFor` it commits by itself after that time; without, it holds the lock until release().
    bool take(const QString& databasePath, std::chrono::milliseconds holdFor = std::chrono::milliseconds(0));
    // Lets it commit now and waits for its end; true when it committed.
    bool release();
    QString error() const { return error_; }

private:
    std::optional<SecondProcess> program_;
    QString error_;
};
