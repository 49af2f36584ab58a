#pragma once

#include "ledgers/JobLedgerQuery.h"

#include <QAbstractTableModel>

namespace ledgers {

// The job ledger grid's rows: the lines of a computed job ledger, formatted when the view asks for them,
// so that a job of tens of thousands of lines shows as fast as it was computed.
class JobLedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        DateCol,
        RefCol,
        AccCodeCol,
        AccNameCol,
        DescCol,
        DebitCol,
        CreditCol,
        ProfitCol,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setLedger(JobLedger ledger);
    const JobLedger& ledger() const { return ledger_; }
    const JobLedgerLine* lineAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grid's captions (with their leading blanks) and the text of a cell.
    static QString caption(int column);
    static QString text(const JobLedgerLine& line, int column);

private:
    // The texts among which a figure column's widest is, read from the lines' values (ui::kWidestFiguresRole).
    QVariant widestFigures(int column) const;

    JobLedger ledger_;
};

} // namespace ledgers
