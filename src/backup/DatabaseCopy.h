#pragma once

#include "data/Database.h"

#include <QString>

#include <functional>
#include <stdexcept>

struct sqlite3_file;

namespace backup {

// A step of copying or replacing a database file that failed, in words a user can read: what happened, what
// to do about it, and the system's or the engine's own words as a last "Detail:" line. A folder that has no
// room or cannot be written is named by the failure, so that the operation can say which folder it is to the
// user (the one holding the data, or the location chosen for a back-up) and what to do about it.
class CopyError : public std::runtime_error {
public:
    enum class Kind {
        Other,      // the reason and the advice say it all
        NoRoom,     // the disk that holds folder() is full
        Unwritable, // files cannot be made or changed in folder()
        Damaged     // the database being copied cannot be read whole
    };

    CopyError(const QString& reason, QString advice, QString detail = {});
    // A folder that could not take a file, from the system's error number.
    static CopyError inFolder(const QString& folder, int err);
    static CopyError inFolder(const QString& folder, Kind kind, QString detail);
    // The database being copied cannot be read whole; `detail` is the engine's account.
    static CopyError damaged(QString detail);

    Kind kind() const { return kind_; }
    QString reason() const { return reason_; }
    QString advice() const { return advice_; }
    QString detail() const { return detail_; }
    QString folder() const { return folder_; }

private:
    CopyError(Kind kind, QString folder, QString detail);
    Kind kind_ = Kind::Other;
    QString reason_;
    QString advice_;
    QString detail_;
    QString folder_;
};

// The engine's failure while it copied a database into `target` (the engine cannot tell a read of the source
// from a write of the copy, but a full disk or a refused file can only be the copy's, a damaged page only
// the source's).
CopyError copyFailure(const data::DbError& e, const QString& target);

// The "Detail:" line of the system's words for an error number.
QString systemDetail(int err);

// How far a copy of a file's bytes has come, told after every piece of it.
using ByteProgress = std::function<void(qint64 done, qint64 total)>;

// The file of an open database as it lies on the disk, pages still encrypted, held within one read
// transaction of the connection from the construction to the destruction: a journal that a killed writer left
// is rolled back first, and no other program can commit meanwhile. The bytes are read through the engine's own
// handle of the file. A second handle would have to be closed, and closing any handle of the file drops the
// engine's locks on it, which are POSIX record locks held by the whole process. Throws DbError when the file
// cannot be read.
class HeldDatabaseFile {
public:
    explicit HeldDatabaseFile(const data::Database& db);
    ~HeldDatabaseFile();
    HeldDatabaseFile(const HeldDatabaseFile&) = delete;
    HeldDatabaseFile& operator=(const HeldDatabaseFile&) = delete;

    qint64 size() const { return size_; }
    // Fills `into` with `size` bytes from `offset`; the file holds them.
    void read(char* into, qint64 size, qint64 offset) const;

private:
    void end() noexcept;
    const data::Database& db_;
    sqlite3_file* file_ = nullptr;
    qint64 size_ = 0;
};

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
// opened or read back, or that fails the check, throws CopyError naming it by `what` ("the safety copy of
// your data").
void checkCopyIntegrity(const QString& what, const std::function<data::Database()>& open);

// Why the database file at `path` cannot be read whole, as a "Detail:" line: the engine's reason when it
// cannot be opened or read with the key, or the first problem its integrity check finds; empty when every
// page reads.
QString damageOf(const QString& path);

// Checks that a file is a sound database of this system: it opens with the key, holds this system's
// tables and passes the engine's integrity check. Throws CopyError naming it by `what`.
void verifyProductDatabase(const QString& path, const QString& what = QStringLiteral("the new copy of your data"));

// True when two paths name the same file (through links or different spellings too).
bool sameFile(const QString& a, const QString& b);

// Makes a new, empty file at `path`; false when a file of that name is there already. Throws CopyError.
bool createNewFile(const QString& path);

// Every random name tried in `folder` was taken.
CopyError noFreeName(const QString& folder);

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
