#pragma once

#include <QString>
#include <QStringList>

// Records, while it lives, the files the database engine deletes and the folders it syncs, through the
// system-call hooks of the engine's unix file layer (the layer every connection of the process uses). The
// engine opens a folder for nothing but to sync it, so a folder opened is a folder synced. One recorder at
// a time; make it before the connections under test and let it go after them.
class FolderSyncRecorder {
public:
    FolderSyncRecorder();
    ~FolderSyncRecorder();
    FolderSyncRecorder(const FolderSyncRecorder&) = delete;
    FolderSyncRecorder& operator=(const FolderSyncRecorder&) = delete;

    void clear();
    // What was recorded, in order: "delete PATH" and "sync the folder of PATH".
    QStringList events() const;
    // True when the engine deleted `file` and then synced its folder, so that the delete survives a power cut.
    bool deletedThenFolderSynced(const QString& file) const;
};
