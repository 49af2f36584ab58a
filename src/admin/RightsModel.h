#pragma once

#include "admin/RightsStore.h"

#include <QAbstractTableModel>
#include <vector>

namespace admin {

// The rows of the user rights grid: the right's number, its name, then one status column per operator
// (column k shows Operator<k - 1>, i.e. the user numbered k). A status reads "Not Allowed" when refused and
// is empty when allowed. Flips stay pending here, for any number of operators, until the window saves
// them all at once or drops them.
class RightsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RightIdCol, RightTypeCol, FirstStatusCol, ColumnCount = FirstStatusCol + kOperatorColumns };

    static inline const QString kRefusedText = QStringLiteral("Not Allowed");

    explicit RightsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // New rows from the table; pending flips are dropped.
    void setRights(std::vector<RightRow> rows);
    const RightRow& right(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    int rowOf(int rightId) const;

    // The grid column that shows a user's status (2..10), or -1 for a user without one.
    static int statusColumn(int userId);

    // Flips the user's status of the right in `row`; a second flip of the same status before saving
    // leaves nothing to store. Users without a column change nothing.
    void flip(int row, int userId);
    // The flags that differ from the table as read, to be stored together.
    const RightChanges& pending() const { return pending_; }
    bool hasPending() const { return !pending_.empty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RightRow> rows_;   // as shown, flips included
    std::vector<RightRow> stored_; // as read
    RightChanges pending_;
};

} // namespace admin
