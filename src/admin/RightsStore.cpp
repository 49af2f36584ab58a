/*
 * Reads and writes the userrights table and lists the users who have an operator column. rights
 * and operators each run one ordered query into plain rows. save writes only the given flags, one
 * UPDATE per flag, inside an immediate transaction committed at the end.
 */
#include "admin/RightsStore.h"

namespace admin {

std::vector<RightRow> RightsStore::rights() const {
    std::vector<RightRow> rows;
    data::Statement st = db_.prepare(QStringLiteral(
        "SELECT RightID, RightType, Operator1, Operator2, Operator3, Operator4, Operator5, Operator6, "
        "Operator7, Operator8, Operator9 FROM userrights ORDER BY RightID"));
    while (st.next()) {
        RightRow r;
        r.rightId = st.intAt(0);
        r.rightType = st.textAt(1);
        for (int c = 0; c < kOperatorColumns; ++c)
            r.refused[static_cast<std::size_t>(c)] = st.boolAt(2 + c);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<UserRow> RightsStore::operators() const {
    std::vector<UserRow> rows;
    data::Statement st = db_.prepare(
        QStringLiteral("SELECT UserID, UserName FROM Users WHERE UserID > ?1 ORDER BY UserName, UserID"));
    // Only users numbered above kAdministratorId are listed.
    st.bind(1, kAdministratorId);
    while (st.next())
        rows.push_back({st.intAt(0), st.textAt(1)});
    return rows;
}

void RightsStore::save(const RightChanges& changes) {
    // An empty map returns before any transaction begins.
    if (changes.empty())
        return;
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    for (const auto& [key, refused] : changes) {
        const int column = operatorColumn(key.second);
        // A user number without a column, such as 11, is skipped and nothing is written for it.
        if (column == 0)
            continue;
        // The column name comes from a whole number in 1..9, never from typed text.
        db_.run(QStringLiteral("UPDATE userrights SET Operator%1 = ?1 WHERE RightID = ?2").arg(column),
                {refused, key.first});
    }
    // The commit follows every UPDATE, so the flags are stored together.
    tx.commit();
}

} // namespace admin
