/*
 * Finds the back-up program and starts it detached. The program's own folder is tried first, then
 * an executable search over the given paths or, when none are given, the environment's PATH.
 */
#include "shell/SterrowLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace shell {

// The empty search list makes findSterrow fall back to the environment's PATH.
SterrowLocation SterrowLocation::standard() {
    return {QCoreApplication::applicationDirPath(), {}};
}

QString sterrowFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Sterrow.exe");
#else
    return QStringLiteral("Sterrow");
#endif
}

QString findSterrow(const SterrowLocation& where) {
    // An empty own folder skips the check beside Corvane and goes straight to the search.
    if (!where.ownDirectory.isEmpty()) {
        const QFileInfo beside(QDir(where.ownDirectory).filePath(sterrowFileName()));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("Sterrow"), where.searchPaths);
}

bool startSterrow(const SterrowLocation& where) {
    const QString program = findSterrow(where);
    if (program.isEmpty())
        return false;
    // Returns as soon as the process is launched; its exit is never observed.
    return QProcess::startDetached(program, {});
}

} // namespace shell
