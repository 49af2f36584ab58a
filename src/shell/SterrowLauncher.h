#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// Where Corvane looks for the back-up program: beside its own executable first, then in the folders
// of the search path. The two programs are installed side by side, so the first place normally wins;
// the search path serves a development tree or a system-wide install.
struct SterrowLocation {
    QString ownDirectory;    // Corvane's own folder (QCoreApplication::applicationDirPath())
    QStringList searchPaths; // empty: the PATH of the environment

    static SterrowLocation standard();
};

// The executable's file name on this platform.
QString sterrowFileName();

// The back-up program's full path, or an empty text when it is found nowhere.
QString findSterrow(const SterrowLocation& where);

// Starts the back-up program as a process of its own, without arguments; Corvane does not wait for it.
// False when it is not found or cannot be started.
bool startSterrow(const SterrowLocation& where);

} // namespace shell
