#pragma once

#include <QAbstractTableModel>

#include "vouchers/DayBookQuery.h"

namespace vouchers {

// The day book grid's rows. The day book is moved in whole and rows are formatted only when the view
// asks for them, so a year's day book shows as fast as it was read.
class DayBookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RefCol, DateCol, CodeCol, NameCol, DescCol, DebitCol, CreditCol, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setDayBook(DayBook book);
    void clear();
    // Empties the grid and hands over the day book it showed.
    DayBook takeDayBook();
    const DayBook& dayBook() const { return book_; }
    const DayBookRow* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The grid's captions (with their leading blanks) and cell texts.
    static QString caption(int column);
    static QString text(const DayBookRow& row, int column);

private:
    // The texts among which a figure column's widest is, read from the rows' values (ui::kWidestFiguresRole).
    QVariant widestFigures(int column) const;

    DayBook book_;
};

} // namespace vouchers
