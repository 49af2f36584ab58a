/*
 * Swaps the unlink and openDirectory system calls of SQLite's unix file layer for wrappers. Each
 * wrapper calls the saved original and, on success, appends a Delete or FolderSync event to one
 * process-wide list. The constructor installs the wrappers and the destructor puts the saved
 * pointers back, so the list fills only between them. events() renders the list as text, and
 * deletedThenFolderSynced() scans it in order.
 */
#include "FolderSyncRecorder.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <mutex>
#include <vector>

namespace {

enum class Kind { Delete, FolderSync };

struct Event {
    Kind kind;
    QString path;
};

using UnlinkCall = int (*)(const char*);
using OpenDirectoryCall = int (*)(const char*, int*);

// Engine connections may run on any thread, so every access to recorded takes this lock.
std::mutex eventsMutex;
std::vector<Event> recorded;
bool recording = false;
sqlite3_syscall_ptr engineUnlink = nullptr;
sqlite3_syscall_ptr engineOpenDirectory = nullptr;

sqlite3_vfs* unixLayer() {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    // Version 3 is the first file layer that carries xGetSystemCall and xSetSystemCall.
    if (!vfs || vfs->iVersion < 3)
        qFatal("the database engine has no unix file layer with system-call hooks");
    return vfs;
}

void record(Kind kind, const char* path) {
    const std::lock_guard<std::mutex> lock(eventsMutex);
    recorded.push_back({kind, QString::fromUtf8(path)});
}

int recordingUnlink(const char* path) {
    const int rc = reinterpret_cast<UnlinkCall>(engineUnlink)(path);
    // A failed unlink (nonzero result) goes back to the engine without being recorded.
    if (rc == 0)
        record(Kind::Delete, path);
    return rc;
}

// The engine hands over the path of a file and opens the folder that holds it.
int recordingOpenDirectory(const char* path, int* fd) {
    const int rc = reinterpret_cast<OpenDirectoryCall>(engineOpenDirectory)(path, fd);
    if (rc == SQLITE_OK)
        record(Kind::FolderSync, path);
    return rc;
}

// Resolves symbolic links, so a database reached through a linked folder still matches its real
// folder.
QString realFolderOf(const QString& path) { return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath(); }

// Two names of one file, the engine's and the test's, compared through the real path of their folder.
bool sameFile(const QString& a, const QString& b) {
    return QFileInfo(a).fileName() == QFileInfo(b).fileName() && realFolderOf(a) == realFolderOf(b);
}

} // namespace

FolderSyncRecorder::FolderSyncRecorder() {
    if (recording)
        qFatal("only one FolderSyncRecorder may record at a time");
    sqlite3_vfs* vfs = unixLayer();
    engineUnlink = vfs->xGetSystemCall(vfs, "unlink");
    engineOpenDirectory = vfs->xGetSystemCall(vfs, "openDirectory");
    if (!engineUnlink || !engineOpenDirectory ||
        vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&recordingUnlink)) != SQLITE_OK ||
        vfs->xSetSystemCall(vfs, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&recordingOpenDirectory)) != SQLITE_OK)
        qFatal("the database engine's file calls cannot be recorded");
    recording = true;
    // The list outlives each recorder, so events left from an earlier one are dropped here.
    clear();
}

FolderSyncRecorder::~FolderSyncRecorder() {
    sqlite3_vfs* vfs = unixLayer();
    vfs->xSetSystemCall(vfs, "unlink", engineUnlink);
    vfs->xSetSystemCall(vfs, "openDirectory", engineOpenDirectory);
    recording = false;
}

void FolderSyncRecorder::clear() {
    const std::lock_guard<std::mutex> lock(eventsMutex);
    recorded.clear();
}

QStringList FolderSyncRecorder::events() const {
    const std::lock_guard<std::mutex> lock(eventsMutex);
    QStringList out;
    for (const Event& e : recorded)
        out << (e.kind == Kind::Delete ? QStringLiteral("delete ") : QStringLiteral("sync the folder of ")) + e.path;
    return out;
}

bool FolderSyncRecorder::deletedThenFolderSynced(const QString& file) const {
    const std::lock_guard<std::mutex> lock(eventsMutex);
    bool deleted = false;
    bool syncedSinceDelete = false;
    for (const Event& e : recorded) {
        if (e.kind == Kind::Delete && sameFile(e.path, file)) {
            deleted = true;
            // A later delete of the same file needs its own sync after it: for delete, sync,
            // delete the result is false.
            syncedSinceDelete = false;
        } else if (e.kind == Kind::FolderSync && realFolderOf(e.path) == realFolderOf(file)) {
            // A sync before any matching delete leaves the flag false, because deleted is still
            // false.
            syncedSinceDelete = deleted;
        }
    }
    return syncedSinceDelete;
}
