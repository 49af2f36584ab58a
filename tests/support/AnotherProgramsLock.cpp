/*
 * Drives a separate process that holds the database's write lock. take() starts it with the path
 * and the hold time in milliseconds, then waits for its first line. release() tells it to go on
 * and counts only a zero exit as a commit.
 */
#include "AnotherProgramsLock.h"

AnotherProgramsLock::~AnotherProgramsLock() {
    if (program_ && program_->isRunning())
        release();
}

bool AnotherProgramsLock::take(const QString& databasePath, std::chrono::milliseconds holdFor) {
    program_.emplace(TestProgram{QStringLiteral(CORVANE_HOLD_WRITE_LOCK)},
                     QStringList{databasePath, QString::number(static_cast<qint64>(holdFor.count()))});
    // Any other first line counts as failure, and the process's error output is kept as the
    // reason.
    if (program_->nextLine() == "locked")
        return true;
    error_ = QString::fromLocal8Bit(program_->errors());
    return false;
}

bool AnotherProgramsLock::release() {
    program_->go();
    if (program_->finish() == 0)
        return true;
    error_ = program_->isRunning() ? QStringLiteral("the program holding the lock did not end")
                                   : QString::fromLocal8Bit(program_->errors());
    return false;
}
