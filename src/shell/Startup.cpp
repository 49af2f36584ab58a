#include "shell/Startup.h"

#include "data/DatabaseFile.h"

#include <QDir>

namespace shell {

QString startupDatabasePath(const QString& folder) {
    return QDir(folder).absoluteFilePath(QString::fromLatin1(data::kDatabaseRelativePath));
}

std::optional<data::Database> openStartupDatabase(const QString& path, QString& failure) {
    try {
        return data::openProductDatabase(path);
    } catch (const data::DbError& e) {
        failure =
            QStringLiteral("The database file %1 cannot be opened: %2.\n\nCorvane keeps its database in the "
                           "folder \"Uninstall\" under the folder it is started from.")
                .arg(QDir::toNativeSeparators(path), e.message());
    }
    return std::nullopt;
}

} // namespace shell
