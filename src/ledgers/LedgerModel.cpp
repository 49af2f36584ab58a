/*
 * A table model that holds a Ledger by value and formats a cell only when a view asks for it,
 * using the static text function. The same text function serves both display and measuring.
 * headerData returns captions and, under ui::kWidestFiguresRole, candidate texts for sizing each
 * figure column.
 */
#include "ledgers/LedgerModel.h"

#include "data/Dates.h"
#include "ui/WidestFigures.h"

namespace ledgers {

namespace {

const QString kDateFormat = QStringLiteral("dd-mm-yy");

} // namespace

void LedgerModel::setLedger(Ledger ledger) {
    // The reset brackets the move so views never read old rows against the new ledger_. It also
    // emits modelReset, which connectLedgerGrid uses to refresh the shown reference.
    beginResetModel();
    ledger_ = std::move(ledger);
    endResetModel();
}

void LedgerModel::clear() { setLedger(Ledger{}); }

const LedgerLine* LedgerModel::lineAt(int row) const {
    // Row -1, which is what the grid gives when it has no current index, or a row past the end
    // yields null; callers treat null as no line.
    if (row < 0 || row >= static_cast<int>(ledger_.lines.size()))
        return nullptr;
    return &ledger_.lines[static_cast<size_t>(row)];
}

int LedgerModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows under it.
    return parent.isValid() ? 0 : static_cast<int>(ledger_.lines.size());
}

int LedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString LedgerModel::caption(int column) {
    // The captions are indented with blanks, as the grid has always shown them.
    switch (column) {
    case DateCol: return QStringLiteral("      Date");
    case RefCol: return QStringLiteral("    Tran. No.");
    case DescCol: return QStringLiteral("Description");
    case DebitCol: return QStringLiteral("         Debit");
    case CreditCol: return QStringLiteral("         Credit");
    case BalanceCol: return QStringLiteral("       Balance");
    case StatusCol: return QStringLiteral("  Status");
    default: return {};
    }
}

QString LedgerModel::text(const LedgerLine& line, int column) {
    switch (column) {
    case DateCol: return data::formatDate(line.tranDate, kDateFormat);
    case RefCol: return line.tranRefShort;
    case DescCol: return line.desc;
    case DebitCol: return data::formatOrBlank(line.debit, data::fmt::Grid);
    case CreditCol: return data::formatOrBlank(line.credit, data::fmt::Grid);
    case BalanceCol: return line.balance().format(data::fmt::Grid);
    case StatusCol: return line.status();
    default: return {};
    }
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const {
    const LedgerLine* line = index.isValid() ? lineAt(index.row()) : nullptr;
    if (!line)
        return {};
    if (role == Qt::DisplayRole)
        return text(*line, index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool amount = index.column() == DebitCol || index.column() == CreditCol || index.column() == BalanceCol;
        // The amount columns are right-aligned so their digits line up; every other column is
        // left-aligned.
        return QVariant::fromValue(Qt::Alignment(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    if (orientation == Qt::Horizontal && role == ui::kWidestFiguresRole)
        return widestFigures(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant LedgerModel::widestFigures(int column) const {
    const auto shown = [column](const LedgerLine& line) { return text(line, column); };
    // A balance may pass the largest amount: its key is the sum itself.
    if (column == BalanceCol)
        return ui::extremeTexts(ledger_.lines, [](const LedgerLine& line) { return line.balance(); }, shown);
    // An absent debit or credit counts as 0 cents.
    const auto cents = [](const std::optional<Money>& m) { return m ? m->cents() : 0; };
    const auto key = [&](const LedgerLine& line) -> qint64 {
        // Each column's key is a number read from the line: the Julian day for a date, the text
        // length for the reference and status, and cents for amounts.
        switch (column) {
        case DateCol: return line.tranDate.toJulianDay();
        case RefCol: return line.tranRefShort.size();
        case DebitCol: return cents(line.debit);
        case CreditCol: return cents(line.credit);
        case StatusCol: return line.status().size();
        default: return 0;
        }
    };
    if (column == DescCol)
        return {}; // descriptions, cut where too long
    return ui::extremeTexts(ledger_.lines, key, shown);
}

} // namespace ledgers
