#pragma once

#include "data/Database.h"

#include <QString>
#include <optional>

namespace shell {

// The database file under a folder: "Uninstall/Uninstall.MDB" below it.
QString startupDatabasePath(const QString& folder);

// Opens the database at start. When it cannot be opened (missing, wrong key, not ours, locked) or cannot
// be written (a read-only file or folder), gives nothing and sets `failure` to a message naming the file
// and the reason.
std::optional<data::Database> openStartupDatabase(const QString& path, QString& failure);

inline constexpr const char* kStartupFailureTitle = "Cannot Open Database";

} // namespace shell
