/*
 * Shows a list of found vouchers as a flat six-column table and can reorder it in place.
 * setVouchers replaces the whole list and the two sort methods reorder it, each inside a model
 * reset, so attached views drop their rows and indexes and reload. Cell and header texts come from
 * the static text() and caption() functions. headerData also answers the custom widest-figures
 * role used for sizing columns.
 */
#include "vouchers/VoucherSearchModel.h"

#include "data/Dates.h"
#include "ui/WidestFigures.h"

#include <algorithm>

namespace vouchers {

void VoucherSearchModel::setVouchers(std::vector<FoundVoucher> vouchers) {
    beginResetModel();
    vouchers_ = std::move(vouchers);
    endResetModel();
}

// Any row outside 0..size-1 gives nullptr, which data() turns into an empty value.
const FoundVoucher* VoucherSearchModel::voucherAt(int row) const {
    if (row < 0 || row >= static_cast<int>(vouchers_.size()))
        return nullptr;
    return &vouchers_[static_cast<size_t>(row)];
}

// stable_sort keeps vouchers with equal numbers in their current order. Both sorts run inside a
// reset because every row may move.
void VoucherSearchModel::sortByNumber() {
    beginResetModel();
    std::stable_sort(vouchers_.begin(), vouchers_.end(),
                     [](const FoundVoucher& a, const FoundVoucher& b) { return a.docNo < b.docNo; });
    endResetModel();
}

void VoucherSearchModel::sortByDate() {
    beginResetModel();
    std::stable_sort(vouchers_.begin(), vouchers_.end(),
                     [](const FoundVoucher& a, const FoundVoucher& b) { return a.tranDate < b.tranDate; });
    endResetModel();
}

// Only the invisible root has children, which keeps the model a flat table.
int VoucherSearchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(vouchers_.size());
}

int VoucherSearchModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// The leading spaces are part of the captions shown in the header.
QString VoucherSearchModel::caption(int column) {
    switch (column) {
    case NumberCol: return QStringLiteral("   Voucher No.");
    case DateCol: return QStringLiteral("      Date");
    case DescCol: return QStringLiteral("Description");
    case AmountCol: return QStringLiteral("        Amount");
    case PostedCol: return QStringLiteral("         Posted");
    case StatusCol: return QStringLiteral("         Status");
    default: return {};
    }
}

QString VoucherSearchModel::text(const FoundVoucher& v, int column) {
    switch (column) {
    case NumberCol: return QString::number(v.docNo);
    case DateCol: return data::formatDate(v.tranDate, QStringLiteral("dd-mm-yyyy"));
    case DescCol: return v.desc;
    // Amounts use the grid format. The Posted and Status columns show a word only when their flag
    // is set and are blank otherwise.
    case AmountCol: return v.trAmount.format(data::fmt::Grid);
    case PostedCol: return v.posted ? QStringLiteral("Posted") : QString();
    case StatusCol: return v.cancel ? QStringLiteral("Cancelled") : QString();
    default: return {};
    }
}

QVariant VoucherSearchModel::data(const QModelIndex& index, int role) const {
    const FoundVoucher* v = index.isValid() ? voucherAt(index.row()) : nullptr;
    if (!v)
        return {};
    if (role == Qt::DisplayRole)
        return text(*v, index.column());
    // Only the amount column is right-aligned; every column is vertically centred.
    if (role == Qt::TextAlignmentRole) {
        const bool amount = index.column() == AmountCol;
        return QVariant::fromValue(Qt::Alignment(amount ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant VoucherSearchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return caption(section);
    // This custom role returns candidate texts for the widest cell rather than one caption; other
    // roles fall through to the base class.
    if (orientation == Qt::Horizontal && role == ui::kWidestFiguresRole)
        return widestFigures(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant VoucherSearchModel::widestFigures(int column) const {
    // Each figure column is ranked by the value behind its text rather than by the text: the
    // number, the day count of the date, the amount in cents, or the flag.
    const auto key = [column](const FoundVoucher& v) -> qint64 {
        switch (column) {
        case NumberCol: return v.docNo;
        case DateCol: return v.tranDate.toJulianDay();
        case AmountCol: return v.trAmount.cents();
        case PostedCol: return v.posted;
        case StatusCol: return v.cancel;
        default: return 0;
        }
    };
    if (column == DescCol)
        return {}; // descriptions, cut where too long
    return ui::extremeTexts(vouchers_, key, [column](const FoundVoucher& v) { return text(v, column); });
}

} // namespace vouchers
