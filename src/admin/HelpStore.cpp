/*
 * Looks up one troubleshooting topic by its ID, returning none when the query yields no row.
 */
#include "admin/HelpStore.h"

namespace admin {

std::optional<HelpTopic> readHelpTopic(const data::Database& db, int id) {
    data::Statement st =
        db.prepare(QStringLiteral("SELECT ID, Heading, Matter FROM helpindex WHERE ID = ?1"));
    st.bind(1, id);
    if (!st.next())
        return std::nullopt;
    return HelpTopic{st.intAt(0), st.textAt(1), st.textAt(2)};
}

} // namespace admin
