#pragma once

#include <QString>

#include <vector>

#include "data/Database.h"

namespace accounts {

// One row of the account picker's list.
struct AccountChoice {
    qint64 code = 0;
    QString name;
    // As the list shows it: the code, two blanks, the name.
    QString display() const { return QString::number(code) + QStringLiteral("  ") + name; }
    bool operator==(const AccountChoice&) const = default;
};

// The picker's query: every account whose "code  name" contains the typed text anywhere (in the code, in
// the name, or across the two blanks between them), in code order; every account when the text is empty.
// The text is a bound value with %, _ and \ escaped, so it is searched for exactly as typed.
std::vector<AccountChoice> AccountSearch(const data::Database& db, const QString& typed);

} // namespace accounts
