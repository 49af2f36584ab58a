#include "AnotherProgramsLock.h"

namespace {
constexpr int kProcessCeilingMs = 30000;
} // namespace

AnotherProgramsLock::~AnotherProgramsLock() {
    if (process_.state() != QProcess::NotRunning)
        release();
}

bool AnotherProgramsLock::take(const QString& databasePath, std::chrono::milliseconds holdFor) {
    process_.start(QStringLiteral(CORVANE_HOLD_WRITE_LOCK),
                   {databasePath, QString::number(static_cast<qint64>(holdFor.count()))});
    if (!process_.waitForStarted(kProcessCeilingMs)) {
        error_ = process_.errorString();
        return false;
    }
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kProcessCeilingMs)) {
            error_ = QString::fromLocal8Bit(process_.readAllStandardError());
            return false;
        }
    }
    if (process_.readLine().trimmed() != "locked") {
        error_ = QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    return true;
}

bool AnotherProgramsLock::release() {
    process_.write("go\n");
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kProcessCeilingMs)) {
        error_ = QStringLiteral("the program holding the lock did not end");
        return false;
    }
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
        error_ = QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    return true;
}
