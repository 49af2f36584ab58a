#pragma once

#include "data/Database.h"

#include <QString>

#include <functional>
#include <stdexcept>

namespace backup {

// A step of copying or replacing a database file that failed, with the reason in words a user can read.
class CopyError : public std::runtime_error {
public:
    explicit CopyError(const QString& reason);
    QString reason() const { return reason_; }

private:
    QString reason_;
};

// The reason to show for any failure a copy step can throw.
QString reasonOf(const std::exception& e);

// Writes a compacted, encrypted copy of the open database `source` into `target`, which must be an
// empty file. The whole export runs in one read transaction of the source, so the copy is consistent
// even while another program writes to the source. The header's user_version (the schema's version)
// is not part of what the engine exports and is copied along with it.
void exportCompactedCopy(const data::Database& source, const QString& target);

// Opens a copy just written with `open` and runs the engine's integrity check on it. A copy that cannot be
// opened or read back, or that fails the check, throws CopyError naming it by `what` ("the new copy").
void checkCopyIntegrity(const QString& what, const std::function<data::Database()>& open);

// Checks that a file is a sound database of this system: it opens with the key, holds this system's
// tables and passes the engine's integrity check. Throws CopyError.
void verifyProductDatabase(const QString& path);

// The reason to show for a file that cannot be opened as a database of this system, or empty when it can.
QString productDatabaseProblem(const QString& path);

// True when two paths name the same file (through links or different spellings too).
bool sameFile(const QString& a, const QString& b);

// A new, empty file with a name no other file has, in `folder`, named `prefix` and a random part.
// Throws CopyError.
QString createUniqueFile(const QString& folder, const QString& prefix);

// Renames `from` to `to` in one step, replacing `to` when it exists. Throws CopyError.
void replaceFile(const QString& from, const QString& to);

// Renames `from` to `to` in one step unless `to` exists; false when it does. Throws CopyError on other failures.
bool renameNoReplace(const QString& from, const QString& to);

// Removes a rollback journal left beside a database file. A journal must never outlive the file it
// was written for: beside a replacement it would be "rolled back" into data it does not belong to.
// Throws CopyError when one is there and cannot be removed.
void removeJournal(const QString& databasePath);

// Gives a file the permission bits of another, so a replaced database keeps those of the one it replaces.
void copyPermissions(const QString& from, const QString& to) noexcept;

// Writes a folder's entries to disk, so that a rename in it survives a power cut.
void syncFolder(const QString& folder) noexcept;

// A database file being built under a temporary name: removed with its journal unless it was handed
// over (renamed into place).
class TemporaryDatabaseFile {
public:
    TemporaryDatabaseFile(const QString& folder, const QString& prefix);
    ~TemporaryDatabaseFile();
    TemporaryDatabaseFile(const TemporaryDatabaseFile&) = delete;
    TemporaryDatabaseFile& operator=(const TemporaryDatabaseFile&) = delete;

    QString path() const { return path_; }
    // The file has been renamed into place; nothing is left to remove.
    void handedOver() { path_.clear(); }

private:
    QString path_;
};

} // namespace backup
