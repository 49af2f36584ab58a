#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "vouchers/VoucherSearchQuery.h"

namespace vouchers {

// The search window's result list: voucher number, date, description, amount and the posted and
// cancelled marks. It can be re-ordered by number or by date without reading again.
class VoucherSearchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberCol, DateCol, DescCol, AmountCol, PostedCol, StatusCol, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setVouchers(std::vector<FoundVoucher> vouchers);
    const std::vector<FoundVoucher>& vouchers() const { return vouchers_; }
    const FoundVoucher* voucherAt(int row) const;

    // Header clicks: number order, or date order (vouchers of one day keep their relative order).
    void sortByNumber();
    void sortByDate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString caption(int column);
    static QString text(const FoundVoucher& voucher, int column);

private:
    // The texts among which a figure column's widest is, read from the vouchers' values (ui::kWidestFiguresRole).
    QVariant widestFigures(int column) const;

    std::vector<FoundVoucher> vouchers_;
};

} // namespace vouchers
