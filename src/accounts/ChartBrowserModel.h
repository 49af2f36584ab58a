#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "accounts/ChartStore.h"

namespace accounts {

// The rows of the chart browser, narrowed by a search text. The columns are the account code (hidden by
// the window), "Account Name", the main type code (hidden), "Main Account Type", the sub type code
// (hidden) and "Sub Account Type". Filtering works on the rows already read, as the user types.
class ChartBrowserModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { AccCodeCol, AccountCol, TypeIdCol, MainTypeCol, Level2IdCol, SubTypeCol, ColumnCount };

    explicit ChartBrowserModel(QObject* parent = nullptr);

    // Replaces every row and drops the filter.
    void setRows(std::vector<BrowserRow> rows);
    // Shows only the rows that contain the text; an empty text shows them all.
    void setFilter(const QString& text);

    int totalRows() const { return static_cast<int>(rows_.size()); }
    // The row shown at that position, or nullptr.
    const BrowserRow* rowAt(int visibleRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<BrowserRow> rows_;
    std::vector<int> visible_;
    bool filtered_ = false;
};

} // namespace accounts
