/*
 * Presents the chart browser rows as a flat Qt table and narrows them without rereading the
 * database. setRows stores every row, and setFilter replaces a list of positions into that store.
 * rowCount and rowAt read through that list only while filtered_ is set, so data and headerData
 * work the same in both modes. Both setters wrap their change in a model reset, so attached views
 * drop their indexes and ask again.
 */
#include "accounts/ChartBrowserModel.h"

namespace accounts {

ChartBrowserModel::ChartBrowserModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChartBrowserModel::setRows(std::vector<BrowserRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // Clearing the positions here keeps filtered positions from pointing into the new rows, which
    // may be fewer.
    visible_.clear();
    filtered_ = false;
    endResetModel();
}

void ChartBrowserModel::setFilter(const QString& text) {
    beginResetModel();
    if (text.isEmpty()) {
        visible_.clear();
        filtered_ = false;
    } else {
        // The filter always runs over every stored row, not over the rows shown now, so erasing
        // characters widens the result again.
        visible_ = filterBrowserRows(rows_, text);
        filtered_ = true;
    }
    endResetModel();
}

const BrowserRow* ChartBrowserModel::rowAt(int visibleRow) const {
    if (visibleRow < 0 || visibleRow >= rowCount())
        return nullptr;
    // While filtered, visibleRow indexes visible_, whose entries are positions in rows_; for
    // example, a filter keeping rows 4 and 9 makes position 1 return &rows_[9]. The bounds check
    // uses rowCount, so it follows the same mode.
    return &rows_[filtered_ ? static_cast<std::size_t>(visible_[visibleRow]) : static_cast<std::size_t>(visibleRow)];
}

int ChartBrowserModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return static_cast<int>(filtered_ ? visible_.size() : rows_.size());
}

int ChartBrowserModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ChartBrowserModel::data(const QModelIndex& index, int role) const {
    // Only display text is served; every other role gets an empty variant.
    if (role != Qt::DisplayRole)
        return {};
    const BrowserRow* r = rowAt(index.row());
    if (!r)
        return {};
    switch (index.column()) {
    case AccCodeCol:
        return r->accCode;
    case AccountCol:
        return r->accL3;
    case TypeIdCol:
        return r->typeId;
    case MainTypeCol:
        return r->accL1;
    case Level2IdCol:
        return r->level2Id;
    case SubTypeCol:
        return r->accL2;
    default:
        return {};
    }
}

QVariant ChartBrowserModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case AccCodeCol:
        return QStringLiteral("AccCode");
    case AccountCol:
        return QStringLiteral("Account Name");
    case TypeIdCol:
        return QStringLiteral("TypeID");
    case MainTypeCol:
        return QStringLiteral("Main Account Type");
    case Level2IdCol:
        return QStringLiteral("Level2ID");
    case SubTypeCol:
        return QStringLiteral("Sub Account Type");
    default:
        return {};
    }
}

} // namespace accounts
