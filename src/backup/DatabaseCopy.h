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

// How far a copy of a file's bytes has come, told after every piece of it.
using ByteProgress = std::function<void(qint64 done, qint64 total)>;

// Copies the bytes of the database file `source` into the empty file `target` within one read transaction
// of it: a journal that a killed writer left is rolled back first, and no other program can commit until
// the last byte is copied, so the copy is a consistent snapshot. That is all that holds the source: the
// copy is as quick as the disk, and the slow steps (compacting, checking) are done on it afterwards. The
// pages are copied as they are, still encrypted with the same key. Throws DbError when the source cannot
// be opened or read, CopyError when the target cannot be written.
void snapshotDatabase(const QString& source, const QString& target, const ByteProgress& progress);

// Copies a file's bytes as they are into the empty file `target`, without the engine: for a database file
// that the engine cannot open, and that no connection of this program holds. Throws CopyError.
void copyFileBytes(const QString& source, const QString& target, const ByteProgress& progress);

// Writes a compacted, encrypted copy of the open database `source` into `target`, which must be an
// empty file. The whole export runs in one read transaction of the source, so the copy is consistent
// even while another connection writes to the source. The header's user_version (the schema's version)
// is not part of what the engine exports and is copied along with it.
void exportCompactedCopy(const data::Database& source, const QString& target);

// Opens a copy just written with `open` and runs the engine's integrity check on it. A copy that cannot be
// opened or read back, or that fails the check, throws CopyError naming it by `what` ("the new copy").
void checkCopyIntegrity(const QString& what, const std::function<data::Database()>& open);

// Why the database file at `path` cannot be read whole: the engine's reason when it cannot be opened or
// read with the key, or the first problem its integrity check finds; empty when every page reads.
QString damageOf(const QString& path);

// Checks that a file is a sound database of this system: it opens with the key, holds this system's
// tables and passes the engine's integrity check. Throws CopyError.
void verifyProductDatabase(const QString& path);

// The reason to show for a file that cannot be opened as a database of this system, or empty when it can.
QString productDatabaseProblem(const QString& path);

// True when two paths name the same file (through links or different spellings too).
bool sameFile(const QString& a, const QString& b);

// A new, empty file with a name no other file has, in `folder`: `prefix`, a random part and `suffix`.
// `naming`, when given, is told each name just before a file is made under it. Throws CopyError.
QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix = QStringLiteral(".tmp"),
                         const std::function<void(const QString&)>& naming = {});

// Renames `from` to `to` in one step, replacing `to` when it exists. Throws CopyError.
void replaceFile(const QString& from, const QString& to);

// Renames `from` to `to` in one step unless `to` exists; false when it does. Throws CopyError on other failures.
bool renameNoReplace(const QString& from, const QString& to);

// Removes a rollback journal left beside a database file, and syncs the folder when there was one, so that
// the removal is on the disk before the file is replaced. A journal must never outlive the file it was
// written for: beside a replacement it would be "rolled back" into data it does not belong to.
// Throws CopyError when one is there and cannot be removed.
void removeJournal(const QString& databasePath);

// The rollback journal the engine keeps beside a database file.
QString journalOf(const QString& databasePath);

// Gives a file the permission bits of another, so a replaced database keeps those of the one it replaces.
void copyPermissions(const QString& from, const QString& to) noexcept;

// Writes a folder's entries to disk, so that a rename in it survives a power cut.
void syncFolder(const QString& folder) noexcept;

// Writes a file's bytes to disk before it is given a name that promises them (a safety copy copied byte for
// byte is written without syncs, as the engine's copies are not). Throws CopyError.
void syncFile(const QString& path);

// Writes all of `size` bytes at the file offset of `fd`; false (with errno set) when the system refuses.
bool writeFully(int fd, const char* bytes, qint64 size);

// The system's words for an errno value.
QString systemError(int err);

} // namespace backup
