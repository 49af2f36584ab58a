#pragma once

#include "data/Database.h"

#include <QString>
#include <chrono>
#include <optional>

namespace shell {

// The database file under a folder: "Uninstall/Uninstall.MDB" below it.
QString startupDatabasePath(const QString& folder);

// The titles of the start-up's box: the file could not be opened at all, or it opened but cannot be written.
inline constexpr const char* kStartupFailureTitle = "Cannot Open Database";
inline constexpr const char* kStartupUnwritableTitle = "Cannot Write Database";

// Why the database could not be used at start: the box's title and its text.
struct StartupFailure {
    QString title;
    QString text;
};

// Opens the database at start. When it cannot be opened (missing, wrong key, not ours, locked) or cannot
// be written (a read-only file or folder, a full disk), gives nothing and sets `failure` to a box whose
// title says which, and whose text names the file, the reason in plain words and what to do. Another
// program's commit is waited for up to `busyTimeout` (tests pass a shorter wait).
std::optional<data::Database> openStartupDatabase(const QString& path, StartupFailure& failure,
                                                  std::chrono::milliseconds busyTimeout = data::kBusyTimeout);

} // namespace shell
