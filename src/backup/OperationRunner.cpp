#include "backup/OperationRunner.h"

#include <QThread>

#include <algorithm>

namespace backup {

OperationRunner::OperationRunner(QObject* parent) : QObject(parent) {}

OperationRunner::~OperationRunner() {
    if (thread_)
        thread_->wait();
}

bool OperationRunner::start(std::function<OpResult()> operation) {
    if (thread_)
        return false;
    lastPercent_ = kUnmeasured;
    thread_.reset(QThread::create([this, operation = std::move(operation)] { result_ = operation(); }));
    // Emitted on the operation's thread, so delivered here through this object's event queue, after every
    // progress report the operation sent.
    connect(thread_.get(), &QThread::finished, this, &OperationRunner::threadEnded);
    thread_->start();
    return true;
}

BackupOps::Progress OperationRunner::progressReport() {
    return [this](qint64 done, qint64 total) {
        const int percent = total > 0 ? static_cast<int>(std::clamp<qint64>(done * 100 / total, 0, 100)) : kUnmeasured;
        // A copy reports often; the window hears of a new figure only.
        if (lastPercent_.exchange(percent) == percent)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, percent] {
                if (thread_)
                    Q_EMIT progressed(percent);
            },
            Qt::QueuedConnection);
    };
}

void OperationRunner::threadEnded() {
    thread_->wait();
    thread_.reset();
    Q_EMIT finished(result_);
}

} // namespace backup
