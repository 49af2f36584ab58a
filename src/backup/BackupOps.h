#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace backup {

class TemporaryDatabaseFile;

// How an operation ended.
enum class Outcome {
    Done,
    SameAsLive,         // the chosen file is the live database itself
    NotProductDatabase, // the chosen file is not a back-up of this system's data, or may not be: `reason` says which
    InUse,              // the accounting program holds the database
    InUseByOperation,   // another operation of this program holds the database: for a back-up, a restore or a compact
    Failed              // a step failed; `reason` says which and why
};

struct OpResult {
    Outcome outcome = Outcome::Failed;
    QString reason;     // what went wrong, in words a user can read; empty when done. For a chosen file refused
                        // as no back-up, what that file is, as a whole sentence without its full stop
    QString safetyCopy; // the safety copy this operation made, if it got that far
    QString advice;     // what the user may do about a failure: one or more sentences
    QString detail;     // the system's or the engine's own words as a "Detail:" line, or empty
    bool ok() const { return outcome == Outcome::Done; }
};

// The three operations on the database file, without any window; each may run on a thread of its own.
// Every operation first copies the live file's bytes beside it, holding the live file (so that the
// accounting program cannot save) only while the bytes are copied; it compacts and checks that copy
// afterwards, with nothing held. Every copy it hands over is a compacted encrypted copy. Restore and
// compact never leave the program folder without a sound live database: they build the new database
// under a temporary name beside the live one, check it, and only then rename it over the live file,
// after a complete safety copy has been kept. Every temporary file is recorded before it is made, so
// that nothing of a killed run stays behind once the program has started again.
class BackupOps {
public:
    using Clock = std::function<QDateTime()>;

    // `programFolder` holds "Uninstall/Uninstall.MDB"; `clock` names safety copies (the current time
    // when empty).
    explicit BackupOps(QString programFolder, Clock clock = {});

    QString programFolder() const { return folder_; }
    QString liveDatabasePath() const;
    // The "Uninstall" folder, which holds the live database and the safety copies.
    QString dataFolder() const;
    // The name the save dialog proposes for a back-up taken now.
    QString proposedBackupName() const;

    // Told how far the copy of the live file's bytes has come (the time the accounting program cannot save),
    // from the thread that runs the operation; a window shows it while the operation runs off its own thread.
    // Once the live file has been copied and let go, a total of 0 tells that how long the rest (the far
    // longer compaction and checks) takes cannot be told.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // Told, on the thread that runs the operation, as soon as the live file has been copied and let go,
    // before that copy is checked and compacted: tests act there while an operation is under way.
    void setAfterSnapshot(std::function<void()> hook) { afterSnapshot_ = std::move(hook); }

    // True while a restore or a compact holds the data, which no back-up may read meanwhile: a window asks
    // before it asks where to save one.
    bool restoreOrCompactUnderWay() const;
    // Writes a compacted copy of the live database to `target`; an existing file there is replaced
    // only once the new copy is complete and checked.
    OpResult backUpTo(const QString& target) const;
    // Replaces the live database with a compacted copy of the back-up `source`, after keeping a safety
    // copy of the live one: a compacted copy, or the live file byte for byte when it cannot be read whole.
    OpResult restoreFrom(const QString& source) const;
    // Replaces the live database with a compacted copy of itself, after keeping a safety copy. Refuses
    // data that cannot be read whole: its compacted copy would lack what cannot be read.
    OpResult compactAndRepair() const;

    // Removes the temporary files that a run of this program, killed in the middle of an operation, left
    // behind: those its records name, wherever they are, as soon as that run is gone. Nothing is removed
    // for its name alone: a file no record of a gone run names as its own stays. Gives the files removed.
    QStringList removeLeftTemporaries() const;

private:
    enum class WhenDamaged { KeepBytes, Refuse };
    QDateTime now() const;
    // The words of a step that failed: a folder with no room or that cannot be written is named as the one
    // that holds the data, or as the location chosen for the back-up `backUpTarget`; damaged data being
    // copied is the back-up `backUpSource` when a restore reads one, or else the user's own data.
    OpResult failure(const std::exception& e, const QString& backUpTarget = {}, const QString& backUpSource = {},
                     QString safetyCopy = {}) const;
    // Why the file chosen to restore from cannot be restored, told before anything is copied or changed;
    // nothing when it opens as a database of this system and every page of it passes its check with the key.
    std::optional<OpResult> backUpRefusal(const QString& source) const;
    // The live file has been copied and let go.
    void snapshotTaken() const;
    // Keeps a safety copy of the live database in the data folder, under a name no other file has:
    // a compacted copy; for data that cannot be read whole, the bytes as they are, or a refusal.
    QString makeSafetyCopy(WhenDamaged whenDamaged) const;
    // Gives a finished safety copy its name.
    QString nameSafetyCopy(TemporaryDatabaseFile& copy) const;
    // Writes a compacted copy of the database `source`, checks it and renames it over the live database.
    void replaceLiveWithCopyOf(const QString& source) const;

    QString folder_;
    Clock clock_;
    Progress progress_;
    std::function<void()> afterSnapshot_;
};

} // namespace backup
