#pragma once

#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/BalancesRows.h"

#include <QAbstractTableModel>
#include <memory>

namespace ledgers {

// The rows of one of the balances window's grids: the six-column view (opening balance and side, the
// period's debits and credits, closing balance and side) or the two-column view (the balance up to the end
// date in its debit or credit column). Both grids show the same computed balances, shared, not copied.
class BalancesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum SixColumn {
        CodeCol,
        NameCol,
        OBalanceCol,
        OStatusCol,
        DebitsCol,
        CreditsCol,
        CBalanceCol,
        CStatusCol
    };
    enum TwoColumn { TrialDebitCol = 2, TrialCreditCol = 3 };

    BalancesModel(BalanceColumns columns, QObject* parent = nullptr);

    void setBalances(std::shared_ptr<const AccountBalances> balances);
    const AccountBalance* rowAt(int row) const;
    BalanceColumns columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grids' captions and cells as they show them.
    static QString caption(BalanceColumns columns, int column);
    static QString text(BalanceColumns columns, const AccountBalance& row, int column);
    static bool isAmount(BalanceColumns columns, int column);

private:
    BalanceColumns columns_;
    std::shared_ptr<const AccountBalances> balances_;
};

} // namespace ledgers
