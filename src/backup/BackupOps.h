#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace backup {

// How an operation ended.
enum class Outcome {
    Done,
    SameAsLive,         // the chosen file is the live database itself
    NotProductDatabase, // the chosen file is not a database of this system (or its key does not match)
    InUse,              // the accounting program holds the database
    InUseByOperation,   // another back-up, restore or compact of this program holds the database
    Failed              // a step failed; `reason` says which and why
};

struct OpResult {
    Outcome outcome = Outcome::Failed;
    QString reason;     // in words a user can read; empty when done
    QString safetyCopy; // the safety copy this operation made, if it got that far
    bool ok() const { return outcome == Outcome::Done; }
};

// The three operations on the database file, without any window. Every copy is a compacted encrypted
// copy. Restore and compact never leave the program folder without a sound live database: they build
// the new database under a temporary name beside the live one, check it, and only then rename it over
// the live file, after a complete safety copy has been kept.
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

    // Told how far a long copy has come, in bytes, from the thread that runs the operation; a window shows
    // it while the operation runs off its own thread.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // Writes a compacted copy of the live database to `target`; an existing file there is replaced
    // only once the new copy is complete and checked.
    OpResult backUpTo(const QString& target) const;
    // Replaces the live database with a compacted copy of the back-up `source`, after keeping a safety
    // copy of the live one.
    OpResult restoreFrom(const QString& source) const;
    // Replaces the live database with a compacted copy of itself, after keeping a safety copy.
    OpResult compactAndRepair() const;

    // Removes the temporary files that a run of this program, killed in the middle of an operation, left
    // beside the live database: only files named as this program alone names them, and only while it
    // holds the exclusive lock, so that no operation on this database is under way. Gives the files
    // removed (none when the lock is not to be had).
    QStringList removeLeftTemporaries() const;

private:
    QDateTime now() const;
    // Keeps a safety copy of the live database in the data folder, under a name no other file has.
    QString makeSafetyCopy(bool rawCopyOfUnreadableFile) const;
    // Writes a compacted copy of the database `source`, checks it and renames it over the live database.
    void replaceLiveWithCopyOf(const QString& source) const;

    QString folder_;
    Clock clock_;
    Progress progress_;
};

} // namespace backup
