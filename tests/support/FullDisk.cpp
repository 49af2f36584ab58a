/*
 * Registers, as the default, a copy of the current default SQLite file layer in which only xOpen
 * differs. Each file it opens is a RefusingFile header followed by the real layer's own file
 * object. The header's method table forwards every call to that inner file except xWrite, which
 * returns SQLITE_FULL. The copy and the saved real layer are file-scope variables, and the
 * destructor unregisters the copy.
 */
#include "FullDisk.h"

#include <sqlite3.h>

namespace {

// The engine's own file system with writes refused: a file of it is the engine's file, right behind a
// header whose methods pass every call on but a write.
struct RefusingFile {
    // Must be first, so the engine's sqlite3_file pointer and the RefusingFile pointer are the
    // same address.
    sqlite3_file base;
    // Points into the same allocation, just past this struct.
    sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs fullVfs;

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<RefusingFile*>(f)->real; }

int closeFile(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; }
int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int deviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1: no shared memory and no mapped reads, which a rollback journal does not use.
const sqlite3_io_methods refusingMethods = {.iVersion = 1,
                                            .xClose = closeFile,
                                            .xRead = read,
                                            .xWrite = refuseWrite,
                                            .xTruncate = truncate,
                                            .xSync = sync,
                                            .xFileSize = fileSize,
                                            .xLock = lock,
                                            .xUnlock = unlock,
                                            .xCheckReservedLock = checkReservedLock,
                                            .xFileControl = fileControl,
                                            .xSectorSize = sectorSize,
                                            .xDeviceCharacteristics = deviceCharacteristics,
                                            .xShmMap = nullptr,
                                            .xShmLock = nullptr,
                                            .xShmBarrier = nullptr,
                                            .xShmUnmap = nullptr,
                                            .xFetch = nullptr,
                                            .xUnfetch = nullptr};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* refusing = reinterpret_cast<RefusingFile*>(file);
    // The engine allocates szOsFile bytes for each file, so the real file object fits right after
    // this header.
    refusing->real = reinterpret_cast<sqlite3_file*>(refusing + 1);
    const int rc = realVfs->xOpen(realVfs, name, refusing->real, flags, outFlags);
    // On failure pMethods stays null, which tells the engine not to call xClose on this file.
    refusing->base.pMethods = rc == SQLITE_OK ? &refusingMethods : nullptr;
    return rc;
}

} // namespace

FullDisk::FullDisk() {
    realVfs = sqlite3_vfs_find(nullptr);
    // The engine's own methods find what they need through the copied fields; only the open differs.
    fullVfs = *realVfs;
    fullVfs.zName = "corvane-test-full-disk";
    // The header is two pointers, 16 bytes on a 64-bit build, so a real szOsFile of N gives N +
    // 16.
    fullVfs.szOsFile = static_cast<int>(sizeof(RefusingFile)) + realVfs->szOsFile;
    fullVfs.xOpen = openFile;
    // Cleared so the copy does not carry the real layer's place in the engine's list; registering
    // links it anew.
    fullVfs.pNext = nullptr;
    // Being the default is what reaches connections that open without naming a file layer; those
    // opened earlier keep the real one.
    sqlite3_vfs_register(&fullVfs, /*makeDefault*/ 1);
}

FullDisk::~FullDisk() { sqlite3_vfs_unregister(&fullVfs); }
