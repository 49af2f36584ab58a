/*
 * Serves a day book to a table view. The widest-figure texts of each column are worked out by the
 * static prepare, which touches no model state and so can run where the rows are read. setDayBook
 * then moves the book and those texts in under one model reset, and takeDayBook empties the grid
 * and hands the rows back. Cell and header texts are made only when the view asks, through the
 * static text and caption. rowAt bounds-checks every row, so callers may pass the view's current
 * row as it stands.
 */
#include "vouchers/DayBookModel.h"

#include "data/Dates.h"
#include "ui/WidestFigures.h"

#include <utility>

namespace vouchers {

namespace {

const QString kDateFormat = QStringLiteral("dd-mm-yy");

} // namespace

// The book is moved in, and each column's texts are read from the moved copy, so no row is copied.
DayBookModel::Shown DayBookModel::prepare(DayBook book) {
    Shown shown{std::move(book), {}};
    for (int column = 0; column < ColumnCount; ++column)
        shown.widest[size_t(column)] = widestFigures(shown.book, column);
    return shown;
}

void DayBookModel::setDayBook(Shown shown) {
    beginResetModel();
    book_ = std::move(shown.book);
    widest_ = std::move(shown.widest);
    endResetModel();
}

// Goes through prepare like any other day book, so the widest texts of an empty book come from the
// same code.
void DayBookModel::clear() { setDayBook(DayBook{}); }

DayBook DayBookModel::takeDayBook() {
    // The reset brackets the exchange, so the view never reads rows that are gone. widest_ is
    // emptied with them, so the header role gives null values until the next setDayBook.
    beginResetModel();
    DayBook shown = std::exchange(book_, DayBook{});
    widest_ = {};
    endResetModel();
    return shown;
}

// A view with no current row passes -1, which gives nullptr here. The pointer stays good only
// until the next reset moves the rows.
const DayBookRow* DayBookModel::rowAt(int row) const {
    if (row < 0 || row >= static_cast<int>(book_.rows.size()))
        return nullptr;
    return &book_.rows[static_cast<size_t>(row)];
}

int DayBookModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(book_.rows.size());
}

int DayBookModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString DayBookModel::caption(int column) {
    switch (column) {
    case RefCol: return QStringLiteral("   Tran. No.");
    case DateCol: return QStringLiteral("      Date");
    case CodeCol: return QStringLiteral("Account Code");
    case NameCol: return QStringLiteral("Account Name");
    case DescCol: return QStringLiteral("Description");
    case DebitCol: return QStringLiteral("          Debit");
    case CreditCol: return QStringLiteral("          Credit");
    default: return {};
    }
}

QString DayBookModel::text(const DayBookRow& row, int column) {
    switch (column) {
    case RefCol: return row.tranRefShort;
    case DateCol: return data::formatDate(row.tranDate, kDateFormat);
    case CodeCol: return QString::number(row.accCode);
    case NameCol: return row.accName;
    case DescCol: return row.desc;
    case DebitCol: return data::formatOrBlank(row.debit, data::fmt::Grid);
    case CreditCol: return data::formatOrBlank(row.credit, data::fmt::Grid);
    default: return {};
    }
}

QVariant DayBookModel::data(const QModelIndex& index, int role) const {
    const DayBookRow* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    // Only the display and alignment roles carry data; amounts stand right, every other column
    // left.
    if (role == Qt::DisplayRole)
        return text(*row, index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool amount = index.column() == DebitCol || index.column() == CreditCol;
        return QVariant::fromValue(Qt::Alignment(amount ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant DayBookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    // A section outside the columns gives a null value rather than reading past widest_.
    if (orientation == Qt::Horizontal && role == ui::kWidestFiguresRole)
        return section >= 0 && section < ColumnCount ? widest_[size_t(section)] : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Each figure column is ranked by a number taken from the row: the short reference by its length,
// the date by its Julian day, the code as it is, and amounts by cents, with an empty amount
// counting as 0. The keys and the cell texts go to ui::extremeTexts.
QVariant DayBookModel::widestFigures(const DayBook& book, int column) {
    const auto cents = [](const std::optional<data::Money>& m) { return m ? m->cents() : 0; };
    const auto key = [&](const DayBookRow& row) -> qint64 {
        switch (column) {
        case RefCol: return row.tranRefShort.size();
        case DateCol: return row.tranDate.toJulianDay();
        case CodeCol: return row.accCode;
        case DebitCol: return cents(row.debit);
        case CreditCol: return cents(row.credit);
        default: return 0;
        }
    };
    if (column == NameCol || column == DescCol)
        return {}; // names, cut where too long
    return ui::extremeTexts(book.rows, key, [column](const DayBookRow& row) { return text(row, column); });
}

} // namespace vouchers
