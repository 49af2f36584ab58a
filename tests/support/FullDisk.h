#pragma once

// While one exists, the disk is full for every database connection opened from then on: each write to
// the database file or its journal fails with SQLITE_FULL, as on a disk without room left. Reading,
// locking and deleting go on as usual. Connections opened under it must be closed before it goes; one
// exists at a time.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
