#include "data/Rights.h"

namespace data {

RightAnswer lookUpRight(const Database& db, int userId, int rightId) {
    if (userId == 1)
        return {};
    if (userId < 2 || userId > 10)
        return {true, QStringLiteral("this function.")};
    // The column name comes from a whole number in 1..9, never from text a user typed.
    Statement st = db.prepare(
        QStringLiteral("SELECT COALESCE(Operator%1, 0), RightType FROM userrights WHERE RightID = ?1").arg(userId - 1));
    st.bind(1, rightId);
    if (!st.next())
        return {true, QStringLiteral("this function.")};
    return {st.boolAt(0), st.textAt(1)};
}

} // namespace data
