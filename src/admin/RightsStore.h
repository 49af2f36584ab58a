#pragma once

// Operators' rights (`userrights`): one row per right number, one flag per operator, set when the right is
// refused. User N (2..10) owns column Operator<N - 1>; the administrator has none and is never refused.
// The rights check reads the table at every check, so what is saved here applies at the next check of
// each right, without a new login.

#include "admin/UserStore.h"
#include "data/Database.h"

#include <QString>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace admin {

inline constexpr int kOperatorColumns = 9;

// The operator column of a user (1..9), or 0 for a user without one.
inline int operatorColumn(int userId) {
    return userId >= 2 && userId <= kOperatorColumns + 1 ? userId - 1 : 0;
}

struct RightRow {
    int rightId = 0;
    QString rightType;
    std::array<bool, kOperatorColumns> refused{}; // [0] is Operator1 (user 2)

    bool refusedTo(int userId) const {
        const int column = operatorColumn(userId);
        return column > 0 && refused[static_cast<std::size_t>(column - 1)];
    }
};

// A flag to store: (right number, user number) -> refused.
using RightChanges = std::map<std::pair<int, int>, bool>;

class RightsStore {
public:
    explicit RightsStore(const data::Database& db) : db_(db) {}

    // Every right, by number.
    std::vector<RightRow> rights() const;
    // The operators (users from 2), by name and then number.
    std::vector<UserRow> operators() const;
    // Stores the changed flags in one transaction: only the flags named, so a flag nobody changed here is
    // never written back over a change made meanwhile. Users without a column are skipped.
    void save(const RightChanges& changes);

private:
    const data::Database& db_;
};

} // namespace admin
