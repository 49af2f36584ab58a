#pragma once

#include "data/Database.h"

#include <QString>
#include <optional>

namespace admin {

// A troubleshooting topic of table helpindex: its title and its body, which is rich text.
struct HelpTopic {
    int id = 0;
    QString heading;
    QString matter;
};

// The topic of that number; none when the table has no such row.
std::optional<HelpTopic> readHelpTopic(const data::Database& db, int id);

} // namespace admin
