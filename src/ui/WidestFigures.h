#pragma once

// The figures of a grid's column are drawn at the one size its widest figure needs. A model of many rows
// (a year's day book, a busy ledger) formats a row only when the view shows it; it tells the grid the widest
// figures of a column from its rows' own values instead, so that the grid need not format every row first.

#include <QStringList>

#include <iterator>
#include <ranges>

namespace ui {

// headerData(column, Qt::Horizontal, kWidestFiguresRole): the texts among which the column's widest figure
// is, as a QStringList. A model that does not answer has every row of the column read and measured.
inline constexpr int kWidestFiguresRole = Qt::UserRole + 0x5746;

// The texts of the rows with the least and the greatest `key`. Where a column's texts grow with the size of
// their value (amounts of either sign, numbers, texts counted by their length) or all have one length (dates),
// one of the two is the widest.
template <class Rows, class Key, class Text>
QStringList extremeTexts(const Rows& rows, Key key, Text text) {
    const std::ranges::range_value_t<Rows>* least = nullptr;
    const std::ranges::range_value_t<Rows>* greatest = nullptr;
    for (const auto& row : rows) {
        if (!least || key(row) < key(*least))
            least = &row;
        if (!greatest || key(*greatest) < key(row))
            greatest = &row;
    }
    if (!least)
        return {};
    return {text(*least), text(*greatest)};
}

} // namespace ui
