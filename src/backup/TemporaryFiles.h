#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace backup {

// A record, in the data folder, of one temporary file this program is about to make, so that a run killed
// in the middle never leaves its temporary files behind for good, wherever they lie (a back-up's lies beside
// its target, in a folder the program does not otherwise look at). The record names the file on disk
// before the file is made, and goes once the file has been renamed into place or removed. The run that
// made it keeps it locked (flock) while it lives: a record that can be locked belongs to a run that is gone.
// The file it names carries the record's own random part in its name, so that a record can only ever lead
// to the removal of the one file its run made, never of a file of the user's or of another run.
class TemporaryRecord {
public:
    // A new, empty record in `recordFolder`, locked. Throws CopyError.
    explicit TemporaryRecord(const QString& recordFolder);
    // Removes the record and lets its lock go.
    ~TemporaryRecord();
    TemporaryRecord(const TemporaryRecord&) = delete;
    TemporaryRecord& operator=(const TemporaryRecord&) = delete;

    // The random part of the record's name, which the name of the file it records carries too.
    QString randomPart() const;
    // Names the temporary file about to be made, and writes the record and its folder to disk, so that
    // neither a kill nor a power cut can come between the file and its record. Throws CopyError.
    void name(const QString& temporaryPath);

private:
    QString folder_;
    QString path_;
    int fd_ = -1;
};

// A database file being built under a temporary name, recorded in `recordFolder` before it is made:
// removed with its journal (and its record) unless it was handed over (renamed into place). Its name is
// `prefix`, the random part of its record and ".tmp".
class TemporaryDatabaseFile {
public:
    // Throws CopyError.
    TemporaryDatabaseFile(const QString& folder, const QString& prefix, const QString& recordFolder);
    ~TemporaryDatabaseFile();
    TemporaryDatabaseFile(const TemporaryDatabaseFile&) = delete;
    TemporaryDatabaseFile& operator=(const TemporaryDatabaseFile&) = delete;

    QString path() const { return path_; }
    // The file has been renamed into place; nothing is left to remove, and its record goes.
    void handedOver();

private:
    std::unique_ptr<TemporaryRecord> record_;
    QString path_;
};

// Removes the temporary files, with their journals, that the records in `recordFolder` name and whose runs
// are gone (their records are not locked), then those records. A record counts only when it is one this
// program wrote: one line naming a file whose name carries the record's own random part, as this program
// names its temporary files (those of the data folder lying in that folder). Everything else stays: a file
// of the user's named like a temporary file or like a record, and a record naming any other file. Gives
// the temporary files removed.
QStringList removeOrphanedTemporaries(const QString& recordFolder);

} // namespace backup
