// corvane-newdb PATH [--db-dir DIR] [--today yyyy-MM-dd]
// Creates a new encrypted database of this system from schema.sql and reference.sql. Never overwrites a file.
#include "data/DatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Writes the message to stderr with the tool's name and returns 1, so callers can return it as the
// exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "corvane-newdb: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program's own name.
    QStringList args = app.arguments().mid(1);
    QString dbDir = QStringLiteral(CORVANE_DB_DIR);
    QDate today = QDate::currentDate();
    QString path;
    // An option counts only with a value after it. A second path, an unknown dash argument or a
    // trailing option with no value stops at the usage message.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--db-dir") && i + 1 < args.size())
            dbDir = args[++i];
        else if (args[i] == QLatin1String("--today") && i + 1 < args.size())
            today = QDate::fromString(args[++i], Qt::ISODate);
        else if (path.isEmpty() && !args[i].startsWith(u'-'))
            path = args[i];
        else
            return fail(QStringLiteral("usage: corvane-newdb PATH [--db-dir DIR] [--today yyyy-MM-dd]"));
    }
    // A --today value that is not an ISO date leaves an invalid QDate, which is refused here.
    if (path.isEmpty() || !today.isValid())
        return fail(QStringLiteral("usage: corvane-newdb PATH [--db-dir DIR] [--today yyyy-MM-dd]"));
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 exists already; it is never overwritten").arg(path));

    // Reads a file from dbDir as UTF-8 text, and returns false when it cannot be opened.
    auto read = [&](const QString& name, QString& out) {
        QFile f(QDir(dbDir).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        out = QString::fromUtf8(f.readAll());
        return true;
    };
    QString schema, reference;
    if (!read(QStringLiteral("schema.sql"), schema) || !read(QStringLiteral("reference.sql"), reference))
        return fail(QStringLiteral("cannot read schema.sql and reference.sql in %1").arg(dbDir));
    // Makes the folder that will hold the new file, with any missing parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        data::createProductDatabase(path, schema, reference, today);
    } catch (const data::DbError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
