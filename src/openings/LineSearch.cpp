/*
 * Scans the lines grid row by row for the first account name that contains the typed text,
 * ignoring case.
 */
#include "openings/LineSearch.h"

#include "accounts/LineGridModel.h"

#include <algorithm>

namespace openings {

bool nameMatches(const QString& accName, const QString& typed) {
    return accName.contains(typed, Qt::CaseInsensitive);
}

int findLineRow(const accounts::LineGridModel& model, const QString& typed, int fromRow) {
    const int rows = model.rowCount();
    // A negative start counts from row 0.
    for (int row = std::max(0, fromRow); row < rows; ++row) {
        const accounts::GridLine* line = model.lineAt(row);
        if (line && nameMatches(line->accName, typed))
            return row;
    }
    return -1;
}

} // namespace openings
