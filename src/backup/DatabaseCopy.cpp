#include "backup/DatabaseCopy.h"

#include "data/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace backup {

namespace {

QString systemError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(QFile::encodeName(path).toStdString()); }

QString journalOf(const QString& databasePath) { return databasePath + QStringLiteral("-journal"); }

} // namespace

CopyError::CopyError(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}

QString reasonOf(const std::exception& e) {
    if (const auto* copy = dynamic_cast<const CopyError*>(&e))
        return copy->reason();
    if (const auto* db = dynamic_cast<const data::DbError*>(&e))
        return db->message();
    return QString::fromLocal8Bit(e.what());
}

void exportCompactedCopy(const data::Database& source, const QString& target) {
    // ATTACH is refused inside a transaction, so the copy is attached first and the read transaction
    // then spans everything that is read from the source.
    data::Statement attach = source.prepare(QStringLiteral("ATTACH DATABASE ?1 AS copy KEY ?2"));
    attach.bind(1, target).bind(2, QString::fromLatin1(data::databaseKey()));
    attach.exec();
    try {
        source.exec(QStringLiteral("BEGIN"));
        const qint64 version = source.scalar(QStringLiteral("PRAGMA main.user_version")).toLongLong();
        source.scalar(QStringLiteral("SELECT sqlcipher_export('copy')"));
        // A pragma takes no bound value; the number is one the engine has just given us.
        source.exec(QStringLiteral("PRAGMA copy.user_version = %1").arg(version));
        source.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            if (source.inTransaction())
                source.exec(QStringLiteral("ROLLBACK"));
            source.exec(QStringLiteral("DETACH DATABASE copy"));
        } catch (const data::DbError&) {
            // The first failure is the one to report; the connection is closed by its owner.
        }
        throw;
    }
    source.exec(QStringLiteral("DETACH DATABASE copy"));
}

QString productDatabaseProblem(const QString& path) {
    try {
        data::openProductDatabase(path);
        return {};
    } catch (const data::DbError& e) {
        return e.message();
    }
}

void checkCopyIntegrity(const QString& what, const std::function<data::Database()>& open) {
    try {
        data::Database db = open();
        data::Statement check = db.prepare(QStringLiteral("PRAGMA integrity_check"));
        QStringList problems;
        while (check.next())
            problems << check.textAt(0);
        if (problems != QStringList{QStringLiteral("ok")})
            throw CopyError(QStringLiteral("%1 failed the integrity check (%2)").arg(what, problems.join(QStringLiteral("; "))));
    } catch (const data::DbError& e) {
        throw CopyError(QStringLiteral("%1 cannot be read back (%2)").arg(what, e.message()));
    }
}

void verifyProductDatabase(const QString& path) {
    checkCopyIntegrity(QStringLiteral("the new copy"), [&] { return data::openProductDatabase(path); });
}

bool sameFile(const QString& a, const QString& b) {
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    return !ec && same;
}

QString createUniqueFile(const QString& folder, const QString& prefix) {
    const QDir dir(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = dir.filePath(prefix + QString::number(QRandomGenerator::global()->generate64(), 36) +
                                          QStringLiteral(".tmp"));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            throw CopyError(QStringLiteral("a file cannot be created in %1 (%2)").arg(QDir::toNativeSeparators(folder), systemError(errno)));
    }
    throw CopyError(QStringLiteral("no free temporary name in %1").arg(QDir::toNativeSeparators(folder)));
}

void replaceFile(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw CopyError(QStringLiteral("%1 cannot be replaced (%2)").arg(QDir::toNativeSeparators(to), systemError(errno)));
}

bool renameNoReplace(const QString& from, const QString& to) {
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw CopyError(QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(to), systemError(errno)));
    // A file system without the no-replace rename: a hard link is just as strict about an existing name.
    if (::link(src.constData(), dst.constData()) != 0) {
        if (errno == EEXIST)
            return false;
        throw CopyError(QStringLiteral("%1 cannot be written (%2)").arg(QDir::toNativeSeparators(to), systemError(errno)));
    }
    ::unlink(src.constData());
    return true;
}

void removeJournal(const QString& databasePath) {
    const QByteArray journal = QFile::encodeName(journalOf(databasePath));
    if (::unlink(journal.constData()) != 0 && errno != ENOENT)
        throw CopyError(QStringLiteral("the old journal %1 cannot be removed (%2)")
                            .arg(QDir::toNativeSeparators(journalOf(databasePath)), systemError(errno)));
}

void copyPermissions(const QString& from, const QString& to) noexcept {
    std::error_code ec;
    const auto status = std::filesystem::status(fsPath(from), ec);
    if (!ec)
        std::filesystem::permissions(fsPath(to), status.permissions(), std::filesystem::perm_options::replace, ec);
}

void syncFolder(const QString& folder) noexcept {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

TemporaryDatabaseFile::TemporaryDatabaseFile(const QString& folder, const QString& prefix)
    : path_(createUniqueFile(folder, prefix)) {}

TemporaryDatabaseFile::~TemporaryDatabaseFile() {
    if (path_.isEmpty())
        return;
    QFile::remove(path_);
    QFile::remove(journalOf(path_));
}

} // namespace backup
