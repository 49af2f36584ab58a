#pragma once

#include "data/Database.h"

#include <QString>
#include <chrono>
#include <optional>

namespace shell {

// The database file under a folder: "Uninstall/Uninstall.MDB" below it.
QString startupDatabasePath(const QString& folder);

// Opens the database at start. When it cannot be opened (missing, wrong key, not ours, locked) or cannot
// be written (a read-only file or folder, a full disk), gives nothing and sets `failure` to a message naming
// the file, the reason in plain words and what to do. Another program's commit is waited for up to
// `busyTimeout` (tests pass a shorter wait).
std::optional<data::Database> openStartupDatabase(const QString& path, QString& failure,
                                                  std::chrono::milliseconds busyTimeout = data::kBusyTimeout);

inline constexpr const char* kStartupFailureTitle = "Cannot Open Database";

} // namespace shell
