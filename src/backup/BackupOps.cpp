#include "backup/BackupOps.h"

#include "backup/BackupNames.h"
#include "backup/DatabaseCopy.h"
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

// Opens the live database as one of this system; a failure names the file.
data::Database openLive(const QString& live) {
    try {
        return data::openProductDatabase(live);
    } catch (const data::DbError& e) {
        throw CopyError(QStringLiteral("your data in %1 cannot be opened (%2)").arg(native(live), e.message()));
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
    const data::DatabaseLock mark = operationMark(live);
    // Shared, like the accounting program's: it only reads the live file, but its temporary copy must
    // not be taken for one left behind by a copy of this program that was killed.
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Shared);
    if (lock.status() == data::DatabaseLock::Status::Busy)
        return failed(QStringLiteral("your data is being restored or compacted at this moment; try again when "
                                     "that has finished"));
    try {
        const QFileInfo info(target);
        TemporaryDatabaseFile temp(info.absolutePath(), backupTempPrefix(info.fileName()));
        {
            data::Database source = openLive(live);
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

QString BackupOps::makeSafetyCopy(bool rawCopyOfUnreadableFile) const {
    const QString live = liveDatabasePath();
    TemporaryDatabaseFile temp(dataFolder(), QString::fromLatin1(kSafetyCopyTempPrefix));
    try {
        {
            data::Database source(live, data::databaseKey());
            exportCompactedCopy(source, temp.path());
        }
        // Opened with the key alone: the check holds whatever tables the file has.
        checkCopyIntegrity(QStringLiteral("the safety copy"),
                           [&] { return data::Database(temp.path(), data::databaseKey()); });
    } catch (const data::DbError& e) {
        // Data that cannot even be read is what a restore is for; it is kept byte for byte instead,
        // so that restoring over it loses nothing.
        if (!rawCopyOfUnreadableFile || (e.code() != SQLITE_NOTADB && e.code() != SQLITE_CORRUPT))
            throw CopyError(QStringLiteral("the safety copy of your data cannot be made (%1)").arg(e.message()));
        QFile::remove(temp.path());
        QFile::remove(temp.path() + QStringLiteral("-journal"));
        if (!QFile::copy(live, temp.path()))
            throw CopyError(QStringLiteral("the safety copy of your data cannot be made (%1 cannot be copied)").arg(native(live)));
    }
    const QDateTime when = now();
    for (int attempt = 1;; ++attempt) {
        const QString name = QDir(dataFolder()).filePath(safetyCopyFileName(when, attempt));
        if (renameNoReplace(temp.path(), name)) {
            temp.handedOver();
            syncFolder(dataFolder());
            return name;
        }
    }
}

void BackupOps::replaceLiveWithCopyOf(const QString& source) const {
    const QString live = liveDatabasePath();
    TemporaryDatabaseFile temp(dataFolder(), QString::fromLatin1(kNewLiveTempPrefix));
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
            safety = makeSafetyCopy(/*rawCopyOfUnreadableFile*/ true);
        replaceLiveWithCopyOf(source);
        return done(safety);
    } catch (const std::exception& e) {
        return failed(reasonOf(e), safety);
    }
}

OpResult BackupOps::compactAndRepair() const {
    const QString live = liveDatabasePath();
    if (!QFileInfo::exists(live))
        return failed(QStringLiteral("your data %1 does not exist").arg(native(live)));

    data::DatabaseLock mark = operationMark(live);
    const data::DatabaseLock lock(live, data::DatabaseLock::Mode::Exclusive);
    if (auto refusal = lockRefusal(live, lock, mark))
        return *refusal;

    QString safety;
    try {
        openLive(live).close();
        safety = makeSafetyCopy(/*rawCopyOfUnreadableFile*/ false);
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
    const data::DatabaseLock lock(liveDatabasePath(), data::DatabaseLock::Mode::Exclusive);
    if (!lock.isHeld())
        return {};
    QStringList removed;
    const QDir dir(dataFolder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isOwnTemporaryName(name) && QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

} // namespace backup
