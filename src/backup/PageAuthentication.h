#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <optional>

namespace backup {

// A page of a database file that does not hold what the engine wrote to it with the key.
struct DamagedPage {
    qint64 number = 0; // counted from 1, as the engine counts them
    qint64 pages = 0;  // the whole pages the file holds
};

// Reads every page of the open database `db` as the file holds it, freelist pages too, which no query of the
// engine reads, and checks each against its authentication code under `key`, the passphrase `db` was opened
// with: the first page that fails, or nothing when all of them pass. A file that ends part-way through a page
// is not checked here: its last piece is no page. The file is read in pieces, within one read transaction of
// `db`. Throws DbError when the file cannot be read, CopyError when the cryptographic library fails.
std::optional<DamagedPage> firstDamagedPage(const data::Database& db, const QByteArray& key);

} // namespace backup
