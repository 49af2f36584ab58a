/*
 * Shows one shared AccountBalances result as a Qt table in either the six-column or the two-column
 * layout. setBalances swaps the result inside a model reset. rowAt checks bounds on every row
 * look-up and returns null until a result is set. data() and headerData() pass each request to the
 * static caption, text and isAmount helpers. Those helpers take the layout as an argument, so the
 * same captions and cell texts can be produced without a model. Columns 0 and 1 (code and name)
 * are the same in both layouts; columns 2 and 3 mean different things in each.
 */
#include "ledgers/BalancesModel.h"

namespace ledgers {

BalancesModel::BalancesModel(BalanceColumns columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns) {}

void BalancesModel::setBalances(std::shared_ptr<const AccountBalances> balances) {
    // The reset brackets the swap so that attached views drop any index into the old rows. The old
    // result is freed only when its last shared holder lets go.
    beginResetModel();
    balances_ = std::move(balances);
    endResetModel();
}

const AccountBalance* BalancesModel::rowAt(int row) const {
    // A negative row, a row past the end, or no result yet all give null; data() relies on this
    // and returns an empty QVariant.
    if (!balances_ || row < 0 || row >= static_cast<int>(balances_->rows.size()))
        return nullptr;
    return &balances_->rows[static_cast<size_t>(row)];
}

int BalancesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !balances_ ? 0 : static_cast<int>(balances_->rows.size());
}

int BalancesModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Six columns give code, name and six figures (8 in all); two columns give code, name, debit
    // and credit (4).
    return columns_ == BalanceColumns::Six ? 8 : 4;
}

QString BalancesModel::caption(BalanceColumns columns, int column) {
    // The captions are indented with blanks, as the grids have always shown them.
    if (column == CodeCol)
        return QStringLiteral("  Account Code");
    if (column == NameCol)
        return QStringLiteral("Account Name");
    // TrialDebitCol and TrialCreditCol reuse indexes 2 and 3 of OBalanceCol and OStatusCol, so the
    // layout must be tested before the six-column switch is reached.
    if (columns == BalanceColumns::Two) {
        switch (column) {
        case TrialDebitCol:
            return QStringLiteral("               Debit");
        case TrialCreditCol:
            return QStringLiteral("              Credit");
        default:
            return {};
        }
    }
    switch (column) {
    case OBalanceCol:
        return QStringLiteral("   Opening Balance");
    case OStatusCol:
        return QStringLiteral(" Status");
    case DebitsCol:
        return QStringLiteral("           Debit");
    case CreditsCol:
        return QStringLiteral("          Credit");
    case CBalanceCol:
        return QStringLiteral("   Closing Balance");
    case CStatusCol:
        return QStringLiteral(" Status");
    default:
        return {};
    }
}

QString BalancesModel::text(BalanceColumns columns, const AccountBalance& row, int column) {
    if (column == CodeCol)
        return QString::number(row.accCode);
    if (column == NameCol)
        return row.accName;
    if (columns == BalanceColumns::Two) {
        switch (column) {
        case TrialDebitCol:
            // The empty side shows blank: a closing difference of -40.00 gives a blank debit cell
            // and 40.00 in the credit cell.
            return data::formatOrBlank(row.trialDebit(), data::fmt::Grid);
        case TrialCreditCol:
            return data::formatOrBlank(row.trialCredit(), data::fmt::Grid);
        default:
            return {};
        }
    }
    switch (column) {
    case OBalanceCol:
        // The amount is shown unsigned and its sign moves to the status column: an opening
        // difference of -120.50 shows 120.50 here and Credit beside it.
        return row.openingDiff().abs().format(data::fmt::Grid);
    case OStatusCol:
        return balanceSide(row.openingDiff());
    case DebitsCol:
        return row.periodDebits().format(data::fmt::Grid);
    case CreditsCol:
        return row.periodCredits().format(data::fmt::Grid);
    case CBalanceCol:
        return row.closingDiff().abs().format(data::fmt::Grid);
    case CStatusCol:
        return balanceSide(row.closingDiff());
    default:
        return {};
    }
}

bool BalancesModel::isAmount(BalanceColumns columns, int column) {
    if (columns == BalanceColumns::Two)
        return column == TrialDebitCol || column == TrialCreditCol;
    return column == OBalanceCol || column == DebitsCol || column == CreditsCol || column == CBalanceCol;
}

QVariant BalancesModel::data(const QModelIndex& index, int role) const {
    const AccountBalance* row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    if (role == Qt::DisplayRole)
        return text(columns_, *row, index.column());
    if (role == Qt::TextAlignmentRole) {
        // Amount columns align right so their digits line up; code, name and status align left.
        return QVariant::fromValue(Qt::Alignment(isAmount(columns_, index.column())
                                                     ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant BalancesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(columns_, section);
    // Vertical headers and other roles keep the base class's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace ledgers
