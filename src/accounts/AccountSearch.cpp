/*
 * Reads the picker's accounts in code order: all of them for empty text, else those whose shown
 * "code  name" text contains the typed text.
 */
#include "accounts/AccountSearch.h"

namespace accounts {

std::vector<AccountChoice> AccountSearch(const data::Database& db, const QString& typed) {
    static const QString kAll = QStringLiteral("SELECT AccCode, COALESCE(AccName, '') FROM AccLevel3 ORDER BY AccCode");
    static const QString kFiltered =
        QStringLiteral("SELECT AccCode, COALESCE(AccName, '') FROM AccLevel3 "
                       "WHERE (AccCode || '  ' || COALESCE(AccName, '')) LIKE ?1") +
        QString::fromLatin1(data::kLikeEscape) + QStringLiteral(" ORDER BY AccCode");
    std::vector<AccountChoice> rows;
    data::Statement st = db.prepare(typed.isEmpty() ? kAll : kFiltered);
    if (!typed.isEmpty())
        st.bind(1, data::containsPattern(typed));
    while (st.next())
        rows.push_back({st.int64At(0), st.textAt(1)});
    return rows;
}

} // namespace accounts
