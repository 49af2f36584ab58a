#pragma once

#include <QAbstractTableModel>
#include <QVariant>

#include <array>
#include <utility>

#include "vouchers/DayBookQuery.h"

namespace vouchers {

// The day book grid's rows. The day book is moved in whole and rows are formatted only when the view
// asks for them, so a year's day book shows as fast as it was read.
class DayBookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RefCol, DateCol, CodeCol, NameCol, DescCol, DebitCol, CreditCol, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // A day book as the grid shows it: its rows, and the texts among which each column's widest figure is
    // (ui::kWidestFiguresRole). Those take a pass over every row, so for a year of rows they are worked out
    // where the rows are read, off the window's thread.
    struct Shown {
        DayBook book;
        std::array<QVariant, ColumnCount> widest;
    };
    static Shown prepare(DayBook book);

    void setDayBook(Shown shown);
    void setDayBook(DayBook book) { setDayBook(prepare(std::move(book))); }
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
    static QVariant widestFigures(const DayBook& book, int column);

    DayBook book_;
    std::array<QVariant, ColumnCount> widest_;
};

} // namespace vouchers
