#pragma once

#include "backup/BackupOps.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace backup {

// Runs one operation at a time on a thread of its own, so that the window that starts it keeps painting
// and answering while a copy of a large book takes its time. Tells, on its own thread, how far the
// operation has come and when it has ended.
class OperationRunner final : public QObject {
    Q_OBJECT
public:
    // What progressed() tells while how far the operation has come cannot be measured (also before its first report).
    static constexpr int kUnmeasured = -1;

    explicit OperationRunner(QObject* parent = nullptr);
    // Waits for a running operation: ended half way, it would leave its temporary copies, and a restore
    // or a compact its data folder without the safety copy it was making.
    ~OperationRunner() override;

    bool isRunning() const { return thread_ != nullptr; }
    // Starts `operation` on a thread of its own; false, and nothing started, while another one runs.
    bool start(std::function<OpResult()> operation);
    // The progress report to hand to the operations: called on their thread, it is told here as
    // progressed().
    BackupOps::Progress progressReport();

Q_SIGNALS:
    // How far the running operation has come, in whole percent, or kUnmeasured while that cannot be told;
    // told only when the figure changes.
    void progressed(int percent);
    // The operation has ended, and its thread with it.
    void finished(const backup::OpResult& result);

private:
    void threadEnded();

    std::unique_ptr<QThread> thread_;
    OpResult result_;
    std::atomic<int> lastPercent_{kUnmeasured};
};

} // namespace backup
