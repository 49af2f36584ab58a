#include "shell/Startup.h"

#include "data/DatabaseFile.h"

#include <QDir>

namespace shell {

QString startupDatabasePath(const QString& folder) {
    return QDir(folder).absoluteFilePath(QString::fromLatin1(data::kDatabaseRelativePath));
}

std::optional<data::Database> openStartupDatabase(const QString& path, QString& failure,
                                                  std::chrono::milliseconds busyTimeout) {
    try {
        data::Database db = data::openProductDatabase(path, busyTimeout);
        // Found now rather than at the first save, where it would show as the engine's words.
        if (const QString problem = data::writeProblem(db); !problem.isEmpty()) {
            failure = QStringLiteral("The database file %1 cannot be written: %2.\n\nCorvane changes the file and "
                                     "makes its journal in the same folder; both must be writable for the user "
                                     "who starts it.")
                          .arg(QDir::toNativeSeparators(path), problem);
            return std::nullopt;
        }
        return db;
    } catch (const data::DbError& e) {
        failure =
            QStringLiteral("The database file %1 cannot be opened: %2.\n\nCorvane keeps its database in the "
                           "folder \"Uninstall\" under the folder it is started from.")
                .arg(QDir::toNativeSeparators(path), e.message());
    }
    return std::nullopt;
}

} // namespace shell
