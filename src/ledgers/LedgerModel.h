#pragma once

#include <QAbstractTableModel>

#include "ledgers/LedgerRule.h"

namespace ledgers {

// The account ledger grid's rows: the listed lines of a computed ledger, formatted as the grid shows them.
// The ledger is moved in whole; rows are formatted only when the view asks for them, so a ledger of tens
// of thousands of lines is shown as fast as it was computed.
class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateCol, RefCol, DescCol, DebitCol, CreditCol, BalanceCol, StatusCol, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setLedger(Ledger ledger);
    void clear();
    const Ledger& ledger() const { return ledger_; }
    const LedgerLine* lineAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grid's captions and formats.
    static QString caption(int column);
    static QString text(const LedgerLine& line, int column);

private:
    // The texts among which a figure column's widest is, read from the lines' values (ui::kWidestFiguresRole).
    QVariant widestFigures(int column) const;

    Ledger ledger_;
};

} // namespace ledgers
