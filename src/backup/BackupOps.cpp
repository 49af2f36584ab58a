#include "backup/BackupOps.h"

#include "backup/BackupNames.h"
#include "backup/DatabaseCopy.h"
#include "backup/PageAuthentication.h"
#include "backup/TemporaryFiles.h"
#include "data/Database.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseLock.h"
#include "data/DbErrorWords.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace backup {

namespace {

OpResult done(QString safetyCopy = {}) { return {Outcome::Done, {}, std::move(safetyCopy), {}, {}}; }
OpResult refused(Outcome outcome) { return {outcome, {}, {}, {}, {}}; }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

bool isBusy(const data::DbError& e) { return (e.code() & 0xff) == SQLITE_BUSY || (e.code() & 0xff) == SQLITE_LOCKED; }
bool isDamage(const data::DbError& e) { return (e.code() & 0xff) == SQLITE_CORRUPT || (e.code() & 0xff) == SQLITE_NOTADB; }

CopyError missingData(const QString& live) {
    return CopyError(QStringLiteral("your data %1 does not exist").arg(native(live)),
                     QStringLiteral("Please start this program from the folder of the main application, or bring your "
                                    "data back with \"Restore Back-up\"."));
}

// The live file could not be opened or read.
CopyError liveFailure(const QString& live, const data::DbError& e) {
    if (isBusy(e))
        return CopyError(QStringLiteral("another program was writing to your data and did not finish within %1")
                             .arg(data::busyWaitInWords()),
                         QStringLiteral("Please try again in a moment."), e.words().detail);
    if (isDamage(e))
        return CopyError::damaged(e.words().detail);
    return CopyError(QStringLiteral("your data %1 cannot be opened").arg(native(live)),
                     QStringLiteral("Please make sure that the disk is there and that you may change the file and its "
                                    "folder, then try again."),
                     e.words().detail);
}

// Opens a copy of the live database as one of this system; a failure is told as one of the live file.
data::Database openCopyOfLive(const QString& copy, const QString& live) {
    try {
        return data::openProductDatabase(copy);
    } catch (const data::DbError& e) {
        throw liveFailure(live, e);
    }
}

bool sameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && (QDir::cleanPath(a) == QDir::cleanPath(b) || sameFile(a, b));
}

// Held by every operation from before it locks the database until after it lets go of it, so that
// another copy of this program refused the database's lock can tell who holds it.
data::DatabaseLock operationMark(const QString& live) {
    return {live, data::DatabaseLock::Mode::Shared, data::DatabaseLock::File::Operations};
}

// What keeps a restore or a compaction from going on: the main program or another operation of this
// program holds the data. The operation's own mark goes first, as it would stand in the way of the question
// whether another one holds it. A lock that cannot be taken at all throws CopyError.
std::optional<OpResult> lockRefusal(const QString& live, const data::DatabaseLock& lock, data::DatabaseLock& ownMark) {
    if (lock.status() == data::DatabaseLock::Status::Busy) {
        ownMark.release();
        const bool anotherOperation =
            data::DatabaseLock(live, data::DatabaseLock::Mode::Exclusive, data::DatabaseLock::File::Operations).status() ==
            data::DatabaseLock::Status::Busy;
        return refused(anotherOperation ? Outcome::InUseByOperation : Outcome::InUse);
    }
    if (!lock.isHeld())
        throw CopyError::inFolder(QFileInfo(live).absolutePath(), CopyError::Kind::Unwritable,
                                  QStringLiteral("Detail: ") + lock.errorText());
    return std::nullopt;
}

} // namespace

BackupOps::BackupOps(QString programFolder, Clock clock) : folder_(std::move(programFolder)), clock_(std::move(clock)) {}

QString BackupOps::liveDatabasePath() const { return QDir(folder_).filePath(QString::fromLatin1(data::kDatabaseRelativePath)); }

QString BackupOps::dataFolder() const { return QFileInfo(liveDatabasePath()).absolutePath(); }

QDateTime BackupOps::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QString BackupOps::proposedBackupName() const { return backupBaseName(now()); }

OpResult BackupOps::failure(const std::exception& e, const QString& backUpTarget, const QString& backUpSource,
                            QString safetyCopy) const {
    OpResult r{Outcome::Failed, {}, std::move(safetyCopy), {}, {}};
    const auto* copy = dynamic_cast<const CopyError*>(&e);
    if (!copy) {
        const auto* db = dynamic_cast<const data::DbError*>(&e);
        r.reason = QStringLiteral("your data could not be read or written");
        r.advice = QStringLiteral("Please try again.");
        r.detail = db ? db->words().detail : QStringLiteral("Detail: ") + QString::fromLocal8Bit(e.what());
        return r;
    }
    r.reason = copy->reason();
    r.advice = copy->advice();
    r.detail = copy->detail();
    const QString folder = native(copy->folder());
    const bool noRoom = copy->kind() == CopyError::Kind::NoRoom;
    switch (copy->kind()) {
    case CopyError::Kind::NoRoom:
    case CopyError::Kind::Unwritable:
        // Every operation copies the live file beside it first, so the data's own folder needs room too.
        if (sameFolder(copy->folder(), dataFolder())) {
            r.reason = (noRoom ? QStringLiteral("there is no room left in the folder %1, which holds your data: copies "
                                                "of your data are made there first")
                               : QStringLiteral("files cannot be made or changed in the folder %1, which holds your data: "
                                                "copies of your data are made there first"))
                           .arg(folder);
            r.advice = noRoom ? QStringLiteral("Please free some space on the disk of that folder, for instance by moving "
                                               "or deleting files that are no longer needed, then try again.")
                              : QStringLiteral("Please make sure that you may make and change files in that folder, then "
                                               "try again.");
        } else if (!backUpTarget.isEmpty() && sameFolder(copy->folder(), QFileInfo(backUpTarget).absolutePath())) {
            r.reason = (noRoom ? QStringLiteral("there is no room left at the selected location %1")
                               : QStringLiteral("the back-up cannot be written at the selected location %1"))
                           .arg(folder);
            r.advice = noRoom ? QStringLiteral("Please free some space there, or select another location, and try again.")
                              : QStringLiteral("Please check the selected location, or select another one, and try again.");
        }
        break;
    case CopyError::Kind::Damaged:
        if (!backUpSource.isEmpty()) {
            r.reason = QStringLiteral("the back-up file %1 is damaged").arg(native(backUpSource));
            r.advice = QStringLiteral("Please choose another back-up.");
        } else {
            r.reason = backUpTarget.isEmpty()
                           ? QStringLiteral("part of your data is damaged and can no longer be read, and a compacted "
                                            "copy would lose that part")
                           : QStringLiteral("part of your data is damaged and can no longer be read, so no complete "
                                            "back-up of it can be made");
            r.advice = QStringLiteral("Please restore your latest back-up with \"Restore Back-up\"; your damaged data "
                                      "is then kept as a safety copy.");
        }
        break;
    case CopyError::Kind::Other:
        break;
    }
    return r;
}

std::optional<OpResult> BackupOps::backUpRefusal(const QString& source) const {
    const auto notABackUp = [](const QString& what, QString detail = {}) {
        return OpResult{Outcome::NotProductDatabase, what, {}, QStringLiteral("Please choose another back-up."),
                        std::move(detail)};
    };
    const QFileInfo info(source);
    // The engine would take a file of no bytes for a new database with nothing in it.
    if (info.isFile() && info.size() == 0)
        return notABackUp(QStringLiteral("The selected file is empty: it holds no back-up of your data"));
    try {
        const data::Database db(source, data::databaseKey());
        // Every file of the engine is whole pages: one that ends part-way through a page was cut short, even
        // when what it lacks is in a page that nothing reads.
        if (info.size() % db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong() != 0)
            return failure(CopyError::damaged({}), {}, source);
        if (!data::hasProductTables(db))
            return notABackUp(QStringLiteral("The selected file is not a back-up of your data"));
        // A page a failing disk overwrote is met only where something reads it, which may be late in the
        // restore, after the safety copy of the live data: every page is checked now, before anything is copied.
        if (const auto page = firstDamagedPage(db, data::databaseKey()))
            return failure(CopyError::damaged(QStringLiteral("Detail: page %1 of %2 fails the check of its "
                                                             "authentication code")
                                                  .arg(page->number)
                                                  .arg(page->pages)),
                           {}, source);
        return std::nullopt;
    } catch (const data::DbError& e) {
        switch (e.code() & 0xff) {
        case SQLITE_NOTADB:
            // Every page is encrypted and authenticated: a back-up whose first page is damaged fails the key's
            // check just as a file of another kind does.
            return notABackUp(QStringLiteral("The selected file is not a back-up of your data, or it is damaged"),
                              e.words().detail);
        case SQLITE_CORRUPT:
            // The key opened it, so it is a file of this system; it holds fewer pages than its header counts (a
            // copy that stopped part-way) or a page that is not whole.
            return failure(CopyError::damaged(e.words().detail), {}, source);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return failure(CopyError(QStringLiteral("another program was writing to the back-up file %1 and did not "
                                                    "finish within %2")
                                         .arg(native(source), data::busyWaitInWords()),
                                     QStringLiteral("Please try again in a moment."), e.words().detail));
        default:
            return failure(CopyError(QStringLiteral("the back-up file %1 cannot be opened").arg(native(source)),
                                     QStringLiteral("Please make sure that the disk is there and that you may read "
                                                    "the file, then try again."),
                                     e.words().detail));
        }
    } catch (const CopyError& e) {
        return failure(e, {}, source);
    }
}

bool BackupOps::restoreOrCompactUnderWay() const {
    // Asked as a back-up takes its locks, so that a restore refused meanwhile is told that an operation of
    // this program, not the main application, holds the data.
    const data::DatabaseLock mark = operationMark(liveDatabasePath());
    return data::DatabaseLock(liveDatabasePath(), data::DatabaseLock::Mode::Shared).status() ==
           data::DatabaseLock::Status::Busy;
}

OpResult BackupOps::backUpTo(const QString& target) const {
    const QString live = liveDatabasePath();
    // Written through a temporary file and a rename, a back-up "over" the live file would replace it
    // behind the lock that guards restores.
    if (sameFile(target, live))
        return refused(Outcome::SameAsLive);
    if (!QFileInfo::exists(live))
        return failure(missingData(live), target);
    const data::DatabaseLock mark = operationMark(live);
    // Shared, like the accounting program's: it only reads the live file, which a restore or a compact
    // replaces under its exclusive lock.
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Shared);
    if (lock.status() == data::DatabaseLock::Status::Busy)
        return refused(Outcome::InUseByOperation);
    try {
        const QFileInfo info(target);
        TemporaryDatabaseFile temp(info.absolutePath(), backupTempPrefix(info.fileName()), dataFolder());
        // The snapshot lies beside the live file: copied on the same disk, it holds the live file no longer
        // than that disk takes, however slow the back-up's medium; and the destination need not have room
        // for it besides the back-up.
        TemporaryDatabaseFile snapshot(dataFolder(), QString::fromLatin1(kSnapshotTempPrefix), dataFolder());
        try {
            snapshotDatabase(live, snapshot.path(), progress_);
        } catch (const data::DbError& e) {
            throw liveFailure(live, e);
        }
        snapshotTaken();
        {
            data::Database source = openCopyOfLive(snapshot.path(), live);
            exportCompactedCopy(source, temp.path());
        }
        verifyProductDatabase(temp.path(), QStringLiteral("the back-up"));
        // An existing back-up the user agreed to overwrite stays whole until the new one is complete.
        if (info.exists())
            copyPermissions(target, temp.path());
        replaceFile(temp.path(), target);
        temp.handedOver();
        syncFolder(info.absolutePath());
        return done();
    } catch (const std::exception& e) {
        return failure(e, target);
    }
}

void BackupOps::snapshotTaken() const {
    if (progress_)
        progress_(0, 0);
    if (afterSnapshot_)
        afterSnapshot_();
}

QString BackupOps::makeSafetyCopy(WhenDamaged whenDamaged) const {
    const QString live = liveDatabasePath();
    TemporaryDatabaseFile snapshot(dataFolder(), QString::fromLatin1(kSnapshotTempPrefix), dataFolder());
    QString damage; // the engine's account, as a detail line
    try {
        snapshotDatabase(live, snapshot.path(), progress_);
    } catch (const data::DbError& e) {
        if (isBusy(e) || (whenDamaged == WhenDamaged::Refuse && !isDamage(e)))
            throw liveFailure(live, e);
        damage = e.words().detail;
        // A file the engine cannot read is copied as it is; the exclusive lock keeps both programs from
        // writing to it meanwhile.
        if (whenDamaged == WhenDamaged::KeepBytes)
            copyFileBytes(live, snapshot.path(), progress_);
    }
    snapshotTaken();
    if (damage.isEmpty())
        damage = damageOf(snapshot.path());
    if (!damage.isEmpty()) {
        // A compacted copy would lack whatever cannot be read, and nothing would say so.
        if (whenDamaged == WhenDamaged::Refuse)
            throw CopyError::damaged(damage);
        // Damaged data is what a restore is for; it is kept byte for byte, so that restoring over it loses
        // nothing that could still be read from it.
        return nameSafetyCopy(snapshot);
    }
    TemporaryDatabaseFile compacted(dataFolder(), QString::fromLatin1(kSafetyCopyTempPrefix), dataFolder());
    try {
        const data::Database source(snapshot.path(), data::databaseKey());
        exportCompactedCopy(source, compacted.path());
    } catch (const data::DbError& e) {
        throw copyFailure(e, compacted.path());
    }
    // Opened with the key alone: the check holds whatever tables the file has.
    checkCopyIntegrity(QStringLiteral("the safety copy of your data"),
                       [&] { return data::Database(compacted.path(), data::databaseKey()); });
    return nameSafetyCopy(compacted);
}

QString BackupOps::nameSafetyCopy(TemporaryDatabaseFile& copy) const {
    syncFile(copy.path());
    const QDateTime when = now();
    for (int attempt = 1;; ++attempt) {
        const QString name = QDir(dataFolder()).filePath(safetyCopyFileName(when, attempt));
        if (renameNoReplace(copy.path(), name)) {
            copy.handedOver();
            syncFolder(dataFolder());
            return name;
        }
    }
}

void BackupOps::replaceLiveWithCopyOf(const QString& source) const {
    const QString live = liveDatabasePath();
    TemporaryDatabaseFile temp(dataFolder(), QString::fromLatin1(kNewLiveTempPrefix), dataFolder());
    try {
        data::Database from = data::openProductDatabase(source);
        exportCompactedCopy(from, temp.path());
    } catch (const data::DbError& e) {
        throw copyFailure(e, temp.path());
    }
    verifyProductDatabase(temp.path());
    copyPermissions(live, temp.path());
    // Every connection to the old file is closed by now; a journal left of it must not meet the new file.
    removeJournal(live);
    replaceFile(temp.path(), live);
    temp.handedOver();
    syncFolder(dataFolder());
}

OpResult BackupOps::restoreFrom(const QString& source) const {
    const QString live = liveDatabasePath();
    if (sameFile(source, live))
        return refused(Outcome::SameAsLive);
    if (auto refusal = backUpRefusal(source))
        return *refusal;
    if (!QDir().mkpath(dataFolder()))
        return failure(CopyError::inFolder(dataFolder(), CopyError::Kind::Unwritable, {}));

    data::DatabaseLock mark = operationMark(live);
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Exclusive);
    QString safety;
    try {
        if (auto refusal = lockRefusal(live, lock, mark))
            return *refusal;
        // With no live file there is nothing to keep: restoring is how lost data comes back.
        if (QFileInfo::exists(live))
            safety = makeSafetyCopy(WhenDamaged::KeepBytes);
        replaceLiveWithCopyOf(source);
        return done(safety);
    } catch (const std::exception& e) {
        return failure(e, {}, source, safety);
    }
}

OpResult BackupOps::compactAndRepair() const {
    const QString live = liveDatabasePath();
    if (!QFileInfo::exists(live))
        return failure(missingData(live));

    data::DatabaseLock mark = operationMark(live);
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Exclusive);
    QString safety;
    try {
        if (auto refusal = lockRefusal(live, lock, mark))
            return *refusal;
        safety = makeSafetyCopy(WhenDamaged::Refuse);
        // The new live file is compacted from the safety copy, so the two hold the same data for sure.
        replaceLiveWithCopyOf(safety);
        return done(safety);
    } catch (const std::exception& e) {
        return failure(e, {}, {}, safety);
    }
}

QStringList BackupOps::removeLeftTemporaries() const {
    if (!QFileInfo::exists(dataFolder()))
        return {};
    // What a killed run recorded goes as soon as that run is gone, whoever holds the data now.
    return removeOrphanedTemporaries(dataFolder());
}

} // namespace backup
