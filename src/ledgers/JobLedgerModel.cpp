/*
 * Serves a computed JobLedger to a view as a flat eight-column table, formatting a cell only when
 * the view asks for it. setLedger swaps in a whole ledger under a model reset, and data, caption
 * and text then read the stored lines by row. headerData answers both the captions and, for
 * ui::kWidestFiguresRole, the candidate texts used to size a figure column, which widestFigures
 * picks from a per-column key.
 */
#include "ledgers/JobLedgerModel.h"

#include "data/Dates.h"
#include "ui/WidestFigures.h"

namespace ledgers {

namespace {

const QString kDateFormat = QStringLiteral("dd-mm-yy");

} // namespace

void JobLedgerModel::setLedger(JobLedger ledger) {
    // The reset around the move makes attached views drop their indexes and cached rows before the
    // line vector is replaced.
    beginResetModel();
    ledger_ = std::move(ledger);
    endResetModel();
}

// Rows out of range, negative ones included, give null, so data() returns an empty QVariant
// instead of reading past the vector.
const JobLedgerLine* JobLedgerModel::lineAt(int row) const {
    if (row < 0 || row >= static_cast<int>(ledger_.lines.size()))
        return nullptr;
    return &ledger_.lines[static_cast<size_t>(row)];
}

// Rows have no children, so any valid parent has zero rows and zero columns.
int JobLedgerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ledger_.lines.size());
}

int JobLedgerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// A column number outside the enum gets an empty caption.
QString JobLedgerModel::caption(int column) {
    switch (column) {
    case DateCol:
        return QStringLiteral("     Date");
    case RefCol:
        return QStringLiteral("  Tran. No.");
    case AccCodeCol:
        return QStringLiteral("Account Code");
    case AccNameCol:
        return QStringLiteral(" Account Name");
    case DescCol:
        return QStringLiteral(" Description");
    case DebitCol:
        return QStringLiteral("        Debit");
    case CreditCol:
        return QStringLiteral("        Credit");
    case ProfitCol:
        return QStringLiteral("  Profit / (Loss)");
    default:
        return {};
    }
}

QString JobLedgerModel::text(const JobLedgerLine& line, int column) {
    switch (column) {
    case DateCol:
        return data::formatDate(line.tranDate, kDateFormat);
    case RefCol:
        return line.tranRefShort;
    case AccCodeCol:
        return QString::number(line.accCode);
    case AccNameCol:
        return line.accName;
    case DescCol:
        return line.desc;
    // Debit and Credit are blank where the stored amount is Null; the running profit is always
    // formatted.
    case DebitCol:
        return data::formatOrBlank(line.debit, data::fmt::Grid);
    case CreditCol:
        return data::formatOrBlank(line.credit, data::fmt::Grid);
    case ProfitCol:
        return line.profit.format(data::fmt::Grid);
    default:
        return {};
    }
}

QVariant JobLedgerModel::data(const QModelIndex& index, int role) const {
    const JobLedgerLine* line = index.isValid() ? lineAt(index.row()) : nullptr;
    if (!line)
        return {};
    if (role == Qt::DisplayRole)
        return text(*line, index.column());
    if (role == Qt::TextAlignmentRole) {
        // The columns from DebitCol onward (Debit, Credit and Profit / (Loss)) align right, and
        // the rest align left.
        const bool amount = index.column() >= DebitCol;
        return QVariant::fromValue(
            Qt::Alignment(amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant JobLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    if (orientation == Qt::Horizontal && role == ui::kWidestFiguresRole)
        return widestFigures(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant JobLedgerModel::widestFigures(int column) const {
    const auto shown = [column](const JobLedgerLine& line) { return text(line, column); };
    // The running profit may pass the largest amount: its key is the sum itself.
    if (column == ProfitCol)
        return ui::extremeTexts(ledger_.lines, [](const JobLedgerLine& line) { return line.profit; }, shown);
    // A Null amount keys as 0 cents.
    const auto cents = [](const std::optional<Money>& m) { return m ? m->cents() : 0; };
    // Each column ranks its lines by a number: the date by Julian day, the reference by its length
    // (a 6-character reference outranks a 5-character one), and the code and amounts by their
    // value.
    const auto key = [&](const JobLedgerLine& line) -> qint64 {
        switch (column) {
        case DateCol: return line.tranDate.toJulianDay();
        case RefCol: return line.tranRefShort.size();
        case AccCodeCol: return line.accCode;
        case DebitCol: return cents(line.debit);
        case CreditCol: return cents(line.credit);
        default: return 0;
        }
    };
    if (column == AccNameCol || column == DescCol)
        return {}; // names, cut where too long
    // The lines go to ui::extremeTexts with the numeric key and the text exactly as the grid shows
    // it.
    return ui::extremeTexts(ledger_.lines, key, shown);
}

} // namespace ledgers
