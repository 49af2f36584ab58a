#include "backup/BackupOps.h"

#include "backup/BackupNames.h"
#include "backup/DatabaseCopy.h"
#include "backup/TemporaryFiles.h"
#include "data/Database.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseLock.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace backup {

namespace {

OpResult done(QString safetyCopy = {}) { return {Outcome::Done, {}, std::move(safetyCopy)}; }
OpResult failed(QString reason, QString safetyCopy = {}) { return {Outcome::Failed, std::move(reason), std::move(safetyCopy)}; }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString missingData(const QString& live) { return QStringLiteral("your data %1 does not exist").arg(native(live)); }

CopyError unopenable(const QString& live, const data::DbError& e) {
    return CopyError(QStringLiteral("your data in %1 cannot be opened (%2)").arg(native(live), e.message()));
}

// Opens a copy of the live database as one of this system; a failure names the live file.
data::Database openCopyOfLive(const QString& copy, const QString& live) {
    try {
        return data::openProductDatabase(copy);
    } catch (const data::DbError& e) {
        throw unopenable(live, e);
    }
}

// Held by every operation from before it locks the database until after it lets go of it, so that
// another copy of this program refused the database's lock can tell who holds it.
data::DatabaseLock operationMark(const QString& live) {
    return {live, data::DatabaseLock::Mode::Shared, data::DatabaseLock::File::Operations};
}

// What keeps a restore or a compaction from going on: the main program or another operation of this
// program holds the data, or the lock cannot be taken at all. The operation's own mark goes first, as
// it would stand in the way of the question whether another one holds it.
std::optional<OpResult> lockRefusal(const QString& live, const data::DatabaseLock& lock, data::DatabaseLock& ownMark) {
    if (lock.status() == data::DatabaseLock::Status::Busy) {
        ownMark.release();
        const bool anotherOperation =
            data::DatabaseLock(live, data::DatabaseLock::Mode::Exclusive, data::DatabaseLock::File::Operations).status() ==
            data::DatabaseLock::Status::Busy;
        return OpResult{anotherOperation ? Outcome::InUseByOperation : Outcome::InUse, {}, {}};
    }
    if (!lock.isHeld())
        return failed(lock.errorText());
    return std::nullopt;
}

} // namespace

BackupOps::BackupOps(QString programFolder, Clock clock) : folder_(std::move(programFolder)), clock_(std::move(clock)) {}

QString BackupOps::liveDatabasePath() const { return QDir(folder_).filePath(QString::fromLatin1(data::kDatabaseRelativePath)); }

QString BackupOps::dataFolder() const { return QFileInfo(liveDatabasePath()).absolutePath(); }

QDateTime BackupOps::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QString BackupOps::proposedBackupName() const { return backupBaseName(now()); }

OpResult BackupOps::backUpTo(const QString& target) const {
    const QString live = liveDatabasePath();
    // Written through a temporary file and a rename, a back-up "over" the live file would replace it
    // behind the lock that guards restores.
    if (sameFile(target, live))
        return {Outcome::SameAsLive, {}, {}};
    if (!QFileInfo::exists(live))
        return failed(missingData(live));
    const data::DatabaseLock mark = operationMark(live);
    // Shared, like the accounting program's: it only reads the live file, but its copy beside the live
    // file must not be taken for one left behind by a copy of this program that was killed.
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Shared);
    if (lock.status() == data::DatabaseLock::Status::Busy)
        return failed(QStringLiteral("your data is being restored or compacted at this moment; try again when "
                                     "that has finished"));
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
            throw unopenable(live, e);
        }
        snapshotTaken();
        {
            data::Database source = openCopyOfLive(snapshot.path(), live);
            exportCompactedCopy(source, temp.path());
        }
        verifyProductDatabase(temp.path());
        // An existing back-up the user agreed to overwrite stays whole until the new one is complete.
        if (info.exists())
            copyPermissions(target, temp.path());
        replaceFile(temp.path(), target);
        temp.handedOver();
        syncFolder(info.absolutePath());
        return done();
    } catch (const std::exception& e) {
        return failed(reasonOf(e));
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
    QString damage;
    try {
        try {
            snapshotDatabase(live, snapshot.path(), progress_);
        } catch (const data::DbError& e) {
            if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED)
                throw;
            damage = e.message();
            // A file the engine cannot read is copied as it is; the exclusive lock keeps both programs from
            // writing to it meanwhile.
            if (whenDamaged == WhenDamaged::KeepBytes)
                copyFileBytes(live, snapshot.path(), progress_);
        }
    } catch (const std::exception& e) {
        throw CopyError(QStringLiteral("the safety copy of your data cannot be made (%1)").arg(reasonOf(e)));
    }
    snapshotTaken();
    if (damage.isEmpty())
        damage = damageOf(snapshot.path());
    if (!damage.isEmpty()) {
        // A compacted copy would lack whatever cannot be read, and nothing would say so.
        if (whenDamaged == WhenDamaged::Refuse)
            throw CopyError(QStringLiteral("your data is damaged (%1) and cannot be compacted without losing what "
                                           "cannot be read. Restore your latest back-up with \"Restore Back-up\"")
                                .arg(damage));
        // Damaged data is what a restore is for; it is kept byte for byte, so that restoring over it loses
        // nothing that could still be read from it.
        return nameSafetyCopy(snapshot);
    }
    TemporaryDatabaseFile compacted(dataFolder(), QString::fromLatin1(kSafetyCopyTempPrefix), dataFolder());
    try {
        const data::Database source(snapshot.path(), data::databaseKey());
        exportCompactedCopy(source, compacted.path());
    } catch (const data::DbError& e) {
        throw CopyError(QStringLiteral("the safety copy of your data cannot be made (%1)").arg(e.message()));
    }
    // Opened with the key alone: the check holds whatever tables the file has.
    checkCopyIntegrity(QStringLiteral("the safety copy"), [&] { return data::Database(compacted.path(), data::databaseKey()); });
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
    {
        data::Database from = data::openProductDatabase(source);
        exportCompactedCopy(from, temp.path());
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
        return {Outcome::SameAsLive, {}, {}};
    if (const QString problem = productDatabaseProblem(source); !problem.isEmpty())
        return {Outcome::NotProductDatabase, problem, {}};
    if (!QDir().mkpath(dataFolder()))
        return failed(QStringLiteral("the folder %1 cannot be made").arg(native(dataFolder())));

    data::DatabaseLock mark = operationMark(live);
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Exclusive);
    if (auto refusal = lockRefusal(live, lock, mark))
        return *refusal;

    QString safety;
    try {
        // With no live file there is nothing to keep: restoring is how lost data comes back.
        if (QFileInfo::exists(live))
            safety = makeSafetyCopy(WhenDamaged::KeepBytes);
        replaceLiveWithCopyOf(source);
        return done(safety);
    } catch (const std::exception& e) {
        return failed(reasonOf(e), safety);
    }
}

OpResult BackupOps::compactAndRepair() const {
    const QString live = liveDatabasePath();
    if (!QFileInfo::exists(live))
        return failed(missingData(live));

    data::DatabaseLock mark = operationMark(live);
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Exclusive);
    if (auto refusal = lockRefusal(live, lock, mark))
        return *refusal;

    QString safety;
    try {
        safety = makeSafetyCopy(WhenDamaged::Refuse);
        // The new live file is compacted from the safety copy, so the two hold the same data for sure.
        replaceLiveWithCopyOf(safety);
        return done(safety);
    } catch (const std::exception& e) {
        return failed(reasonOf(e), safety);
    }
}

QStringList BackupOps::removeLeftTemporaries() const {
    if (!QFileInfo::exists(dataFolder()))
        return {};
    // What a killed run recorded goes as soon as that run is gone, whoever holds the data now.
    QStringList removed = removeOrphanedTemporaries(dataFolder());
    const data::DatabaseLock lock(liveDatabasePath(), data::DatabaseLock::Mode::Exclusive);
    if (!lock.isHeld())
        return removed;
    const QDir dir(dataFolder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isOwnTemporaryName(name) && QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

} // namespace backup
