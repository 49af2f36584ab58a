#pragma once

#include <QString>

#include "data/Database.h"

namespace data {

// The answer of the rights check for one right of one user.
struct RightAnswer {
    bool refused = false;
    QString name; // the right's stored name, shown after "You do not have access to "
};

// Reads the right's row of `userrights` for the user. The administrator (user 1) is allowed everything
// and nothing is read. An operator's column is Operator<userId - 1>; a right without a row is refused,
// since nobody has granted it.
RightAnswer lookUpRight(const Database& db, int userId, int rightId);

} // namespace data
