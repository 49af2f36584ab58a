#pragma once

#include <QString>

#include <optional>

#include "data/Money.h"

namespace accounts {

// One line of a voucher as the lines grid holds it and the stores read and write it (a SubTransactions
// row without the stored running balance). Null amounts stay Null: an empty cell is not a zero.
struct GridLine {
    qint64 serial = 0;   // SubTransactions.Serial of a stored line; 0 for a line not stored yet
    qint64 accCode = 0;  // eight-digit account code; every line of the grid has one
    QString accName;     // the account's name when the line was entered
    QString desc;
    std::optional<data::Money> debit;
    std::optional<data::Money> credit;

    bool operator==(const GridLine&) const = default;
};

} // namespace accounts
