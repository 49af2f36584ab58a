#pragma once

#include "backup/BackupMessages.h"
#include "backup/BackupOps.h"
#include "backup/FileDialogs.h"
#include "backup/OperationRunner.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;

namespace backup {

// What the window works with; everything left empty takes the program's own.
struct BackUpSettings {
    QString programFolder;          // empty: the folder of the running program
    QString dialogFolder;           // empty: the user's home folder
    FileDialogs* dialogs = nullptr; // null: Qt's file dialogs (the caller keeps ownership otherwise)
    Messages* messages = nullptr;   // null: message boxes (the caller keeps ownership otherwise)
    BackupOps::Clock clock;         // empty: the current date and time
};

// The back-up program's one window: three frames, each with its note and its button, and the advice
// to close the main application first. Closing it ends the program.
//
// An operation runs off the window's thread, so that the window keeps painting: meanwhile the buttons
// are disabled, the cursor is the hourglass, a bar shows the progress, and the window does not close.
// Its message comes once it has ended.
class BackUp : public QWidget {
    Q_OBJECT
public:
    explicit BackUp(const BackUpSettings& settings = {}, QWidget* parent = nullptr);
    ~BackUp() override;

    // The three buttons: 0 backs up, 1 restores, 2 compacts and repairs.
    QPushButton* Op1(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    const BackupOps& ops() const { return ops_; }

public Q_SLOTS:
    void backUpData();
    void restoreBackUp();
    void compactAndRepair();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Report = void (BackUp::*)(const OpResult&);

    FileDialogRequest dialogRequest(const QString& title) const;
    // Starts `operation` off the window's thread; `report` tells its end once it is over.
    void run(std::function<OpResult()> operation, Report report);
    void operationEnded(const OpResult& result);
    // Shows how the operation ended, in the box its `report` gives.
    void reportEnd(const OpResult& result);
    void showWorking(bool working);
    void showProgress(int percent);
    void reportBackUp(const OpResult& result);
    void reportRestore(const OpResult& result);
    void reportCompact(const OpResult& result);

    BackupOps ops_;
    // A child of the window, as its tests find it; declared after the operations, which its thread uses,
    // so that it is destroyed first and waits for a running one.
    OperationRunner runner_;
    Report report_ = nullptr;
    // While the "Please Wait" notice is open, an operation's end is told only once the notice is closed, so
    // that its box does not open under the notice's.
    bool waitNoticeOpen_ = false;
    std::optional<OpResult> endedUnderNotice_;
    QString dialogFolder_;
    std::unique_ptr<FileDialogs> ownDialogs_;
    std::unique_ptr<Messages> ownMessages_;
    FileDialogs* dialogs_;
    Messages* messages_;
    std::array<QPushButton*, 3> buttons_{};
    QProgressBar* progress_ = nullptr;
};

} // namespace backup
