#include "shell/Startup.h"

#include "data/DatabaseFile.h"

#include <QDir>

namespace shell {

namespace {

// The start-up box has only OK, which ends the program: what happened, what to do, and then how Corvane goes on
// (closing; starting it again tries once more), unless the advice already says so.
QString startupText(const data::DbError& e, const QString& heading) {
    const data::DbErrorWords words = e.words(data::Attempt::StartUp);
    return words.textUnder(heading, words.kept);
}

} // namespace

QString startupDatabasePath(const QString& folder) {
    return QDir(folder).absoluteFilePath(QString::fromLatin1(data::kDatabaseRelativePath));
}

std::optional<data::Database> openStartupDatabase(const QString& path, StartupFailure& failure,
                                                  std::chrono::milliseconds busyTimeout) {
    const QString file = QDir::toNativeSeparators(path);
    std::optional<data::Database> db;
    try {
        db = data::openProductDatabase(path, busyTimeout);
    } catch (const data::DbError& e) {
        const QString heading = QStringLiteral("The database file %1 cannot be opened.").arg(file);
        failure = {QString::fromLatin1(kStartupFailureTitle), startupText(e, heading)};
        return std::nullopt;
    }
    // Found now rather than at the first save. Rights this user lacks and a full disk each go by their own
    // words: a full disk is not sent after permissions.
    try {
        data::checkWritable(*db);
    } catch (const data::DbError& e) {
        const QString heading = QStringLiteral("The database file %1 cannot be written.").arg(file);
        failure = {QString::fromLatin1(kStartupUnwritableTitle), startupText(e, heading)};
        return std::nullopt;
    }
    return db;
}

} // namespace shell
