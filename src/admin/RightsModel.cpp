/*
 * Keeps two copies of the rights rows, the shown one that flips change and the stored one as read,
 * plus a map of the flags where they differ. setRights resets all three at once. flip toggles one
 * flag in the shown copy, records or drops its pending entry by comparing with the stored copy,
 * and signals the single cell that changed.
 */
#include "admin/RightsModel.h"

namespace admin {

void RightsModel::setRights(std::vector<RightRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    stored_ = rows_;
    pending_.clear();
    endResetModel();
}

int RightsModel::rowOf(int rightId) const {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].rightId == rightId)
            return static_cast<int>(r);
    return -1;
}

int RightsModel::statusColumn(int userId) {
    const int column = operatorColumn(userId);
    // User 2 has operator column 1 and grid column 2; user 10 has column 9 and grid column 10;
    // user 1 or 11 gives -1.
    return column > 0 ? FirstStatusCol + column - 1 : -1;
}

void RightsModel::flip(int row, int userId) {
    const int column = operatorColumn(userId);
    // Users without a column and rows outside the table are ignored.
    if (column == 0 || row < 0 || row >= rowCount())
        return;
    const auto flag = static_cast<std::size_t>(column - 1);
    RightRow& shown = rows_[static_cast<std::size_t>(row)];
    shown.refused[flag] = !shown.refused[flag];
    const auto key = std::make_pair(shown.rightId, userId);
    // A flag read as false and flipped once is pending as true; flipped again it equals the stored
    // value and its entry is erased.
    if (shown.refused[flag] == stored_[static_cast<std::size_t>(row)].refused[flag])
        pending_.erase(key);
    else
        pending_[key] = shown.refused[flag];
    const QModelIndex cell = index(row, statusColumn(userId));
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

int RightsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RightsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RightsModel::data(const QModelIndex& index, int role) const {
    // Only text is given; other roles and rows past the end return an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const RightRow& r = right(index.row());
    switch (index.column()) {
    case RightIdCol:
        return r.rightId;
    case RightTypeCol:
        return r.rightType;
    default:
        // Grid column 2 reads refused[0] and column 10 reads refused[8].
        return r.refused[static_cast<std::size_t>(index.column() - FirstStatusCol)] ? kRefusedText
                                                                                    : QString();
    }
}

QVariant RightsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case RightIdCol:
        return QStringLiteral("RightID");
    case RightTypeCol:
        return QStringLiteral(" Right Type");
    default:
        // Every status column shares one caption.
        return QStringLiteral("   Right Allowed Status");
    }
}

} // namespace admin
