/*
 * Holds a voucher's lines sparsely: only rows that hold an account have a Slot, and slots_ stays
 * sorted by row, while every other row up to the row target is blank and exists only through
 * shownRows_. Edits from the view arrive through setData and go to acceptText, which asks
 * amountRefusal before taking an amount; a blank row becomes a line only when an account code is
 * typed or chosen (lineForWrite). refreshRowCount keeps shownRows_ in step with computedRowCount
 * through insert and remove notices. Totals add each amount column in a MoneySum, whose value()
 * tests false past the largest amount, and differenceNotice words the gap.
 */
#include "accounts/LineGridModel.h"

#include "accounts/AccountPickerRules.h"
#include "data/Text.h"

#include <algorithm>

using data::Money;

namespace accounts {

namespace {

// The title and messages checkEditStart returns when a description or amount cell is opened on a
// blank row.
const QString kSelectAccount = QStringLiteral("Select Account");
const QString kSelectForDescription = QStringLiteral("Select account before entering description.");
const QString kSelectForAmount = QStringLiteral("Select account before entering amount.");

// Every column other than DebitCol reads credit, so callers pass only DebitCol or CreditCol.
const std::optional<Money>& amountIn(const GridLine& line, int column) {
    return column == LineGridModel::DebitCol ? line.debit : line.credit;
}

QString columnName(int column) {
    return column == LineGridModel::DebitCol ? QStringLiteral("Debit") : QStringLiteral("Credit");
}

} // namespace

const QString LineGridModel::kAmountNotTaken = QStringLiteral("Amount Not Taken");

// The checks run in order: empty text is no refusal (it clears the cell), then length, then
// parsing, then the column total. The length is that of the trimmed text, so with kMaxAmountLength
// 14 a typed "123456789012345" (15 characters) is refused before any parse.
QString LineGridModel::amountRefusal(int row, int column, const QString& text) const {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (t.size() > kMaxAmountLength)
        return QStringLiteral("\"%1\" has %2 characters; an amount cell takes at most %3, so the cell was left as it "
                              "was.")
            .arg(t)
            .arg(t.size())
            .arg(kMaxAmountLength);
    // parseToCent rounds past the cents rather than refusing; only text it cannot read as an
    // amount gets this message.
    const std::optional<Money> amount = Money::parseToCent(t);
    if (!amount)
        return QStringLiteral("\"%1\" is not an amount, so the cell was left as it was. Type the amount in digits, "
                              "with a point before the decimals and a minus sign in front of a negative amount.")
            .arg(t);
    // The column's total is checked, not only the amount: neither the books nor any report that sums the
    // lines holds a figure larger in size than the largest amount.
    if (column == DebitCol || column == CreditCol) {
        // The row's own amount is left out because the typed one replaces it: with 500 in row 2
        // and 1000 in the other rows, typing 700 into row 2 checks 1000 + 700.
        data::MoneySum total = columnSum(column, row);
        total += *amount;
        if (!total.value())
            return QStringLiteral("With \"%1\" the %2 total would pass the largest amount the books can hold, %3, "
                                  "so the cell was left as it was.")
                .arg(t, columnName(column), Money::largest().format(data::fmt::Grouped));
    }
    return {};
}

LineGridConfig LineGridConfig::voucher() {
    LineGridConfig c;
    c.rowTarget = 300;
    c.pickerThreshold = kVoucherPickerThreshold;
    c.pickerHideDelayMs = kGridHideDelayMs;
    c.captions = {QStringLiteral(" Account Code"), QStringLiteral(" Account Name"), QStringLiteral("Description"),
                  QStringLiteral("             Debit"), QStringLiteral("             Credit")};
    return c;
}

LineGridConfig LineGridConfig::openingBalances(int accountCount) {
    LineGridConfig c;
    // A negative count is taken as zero, so the target is at least 500; 120 accounts give 620
    // rows.
    c.rowTarget = std::max(0, accountCount) + 500;
    c.pickerThreshold = kOpeningBalancesPickerThreshold;
    c.pickerHideDelayMs = kGridHideDelayMs;
    c.captions = {QStringLiteral("       Account Code"), QStringLiteral(" Account Name"), QStringLiteral("Description"),
                  QStringLiteral("                  Debit"), QStringLiteral("                  Credit")};
    return c;
}

LineGridModel::LineGridModel(const LineGridConfig& config, QObject* parent)
    : QAbstractTableModel(parent), config_(config) {
    // No lines exist yet, so this is the row target.
    shownRows_ = computedRowCount();
}

void LineGridModel::setConfig(const LineGridConfig& config) {
    // A reset, since the captions and the row count may change together.
    beginResetModel();
    config_ = config;
    shownRows_ = computedRowCount();
    endResetModel();
}

void LineGridModel::setRowTarget(int rows) {
    // A smaller target never cuts a line: computedRowCount keeps every row up to the last line.
    config_.rowTarget = std::max(0, rows);
    refreshRowCount();
}

// Lines get rows 0 to n-1 with no gaps; gaps appear only later, when an account is entered on a
// blank row further down.
void LineGridModel::setLines(std::vector<GridLine> lines) {
    beginResetModel();
    slots_.clear();
    slots_.reserve(lines.size());
    int row = 0;
    for (GridLine& l : lines)
        slots_.push_back({row++, std::move(l)});
    shownRows_ = computedRowCount();
    endResetModel();
}

// Blank rows are not returned, so a gap between lines is lost; loading the result again packs the
// lines from row 0.
std::vector<GridLine> LineGridModel::lines() const {
    std::vector<GridLine> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_)
        out.push_back(s.line);
    return out;
}

std::vector<LineGridModel::Slot>::iterator LineGridModel::slotAt(int row) {
    // The binary search depends on slots_ being sorted by row; a blank row gives end().
    auto it = std::lower_bound(slots_.begin(), slots_.end(), row, [](const Slot& s, int r) { return s.row < r; });
    return it != slots_.end() && it->row == row ? it : slots_.end();
}

std::vector<LineGridModel::Slot>::const_iterator LineGridModel::slotAt(int row) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), row, [](const Slot& s, int r) { return s.row < r; });
    return it != slots_.end() && it->row == row ? it : slots_.end();
}

const GridLine* LineGridModel::lineAt(int row) const {
    auto it = slotAt(row);
    return it == slots_.end() ? nullptr : &it->line;
}

// Inserting at the lower_bound position keeps slots_ sorted; the new line starts as a default
// GridLine and the caller fills in the account.
GridLine& LineGridModel::lineForWrite(int row) {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), row, [](const Slot& s, int r) { return s.row < r; });
    if (it == slots_.end() || it->row != row)
        it = slots_.insert(it, Slot{row, GridLine{}});
    return it->line;
}

int LineGridModel::computedRowCount() const {
    // The last slot has the highest row: lines at rows 0 and 349 with a target of 300 give 350
    // rows.
    const int used = slots_.empty() ? 0 : slots_.back().row + 1;
    return std::max(config_.rowTarget, used);
}

void LineGridModel::refreshRowCount() {
    const int wanted = computedRowCount();
    // Only the tail difference is announced, so the view keeps its current cell and scroll; a
    // removal here only cuts blank rows past the last line.
    if (wanted > shownRows_) {
        beginInsertRows({}, shownRows_, wanted - 1);
        shownRows_ = wanted;
        endInsertRows();
    } else if (wanted < shownRows_) {
        beginRemoveRows({}, wanted, shownRows_ - 1);
        shownRows_ = wanted;
        endRemoveRows();
    }
}

QString LineGridModel::cellText(int row, int column) const {
    const GridLine* l = lineAt(row);
    if (!l)
        return {};
    switch (column) {
    case AccCodeCol:
        return QString::number(l->accCode);
    case AccNameCol:
        return l->accName;
    case DescCol:
        return l->desc;
    case DebitCol:
        return data::formatOrBlank(l->debit, config_.amountFormat);
    case CreditCol:
        return data::formatOrBlank(l->credit, config_.amountFormat);
    default:
        return {};
    }
}

// The code cell always opens, because typing a code is how a blank row gets its line; description
// and amounts need an account first, and an amount cell is refused silently while the other side
// holds an amount. The name column and unknown columns are refused without a message.
EditDecision LineGridModel::checkEditStart(int row, int column) const {
    const GridLine* l = lineAt(row);
    switch (column) {
    case AccCodeCol:
        return {};
    case DescCol:
        if (!l)
            return {false, kSelectAccount, kSelectForDescription};
        return {};
    case DebitCol:
    case CreditCol: {
        if (!l)
            return {false, kSelectAccount, kSelectForAmount};
        // One side per line: the other side must be empty first.
        const auto& other = column == DebitCol ? l->credit : l->debit;
        if (other)
            return {false, {}, {}};
        return {};
    }
    default:
        return {false, {}, {}};
    }
}

// Rows are checked against the shown count, so a line can never land past the rows the view knows.
bool LineGridModel::acceptText(int row, int column, const QString& text) {
    if (row < 0 || row >= shownRows_)
        return false;
    switch (column) {
    case AccCodeCol: {
        // Without an account list every typed code is refused.
        const data::AccountEntry* account = accounts_ ? checkAccountCode(*accounts_, text) : nullptr;
        if (!account)
            return false;
        GridLine& l = lineForWrite(row);
        l.accCode = account->code;
        l.accName = account->name;
        // Code and name change together, so one notice covers both columns.
        emit dataChanged(index(row, AccCodeCol), index(row, AccNameCol), {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    case DescCol: {
        auto it = slotAt(row);
        // A description needs an existing line; its length is measured with data::characterCount
        // against kMaxDescLength.
        if (it == slots_.end() || data::characterCount(text) > kMaxDescLength)
            return false;
        it->line.desc = text;
        emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    case DebitCol:
    case CreditCol: {
        auto it = slotAt(row);
        if (it == slots_.end())
            return false;
        GridLine& l = it->line;
        auto& side = column == DebitCol ? l.debit : l.credit;
        const auto& other = column == DebitCol ? l.credit : l.debit;
        // Empty text clears the side even when the other side holds an amount; only a non-empty
        // amount must pass amountRefusal and find the other side empty.
        const QString t = text.trimmed();
        std::optional<Money> value;
        if (!t.isEmpty()) {
            // An amount is kept in whole cents: decimals beyond the cents are rounded, never a reason to
            // drop what was typed.
            if (!amountRefusal(row, column, text).isEmpty() || other)
                return false;
            value = Money::parseToCent(t);
        }
        side = value;
        emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::EditRole});
        return true;
    }
    default:
        return false;
    }
}

// Code 0 is ignored; the code and name are taken as given, without the account-list check
// acceptText makes.
void LineGridModel::chooseAccount(int row, qint64 code, const QString& name) {
    if (row < 0 || row >= shownRows_ || code == 0)
        return;
    GridLine& l = lineForWrite(row);
    l.accCode = code;
    l.accName = name;
    emit dataChanged(index(row, AccCodeCol), index(row, AccNameCol), {Qt::DisplayRole, Qt::EditRole});
}

// The default exceptRow of -1 matches no row, so every line is added; a missing amount adds zero.
data::MoneySum LineGridModel::columnSum(int column, int exceptRow) const {
    data::MoneySum sum;
    for (const Slot& s : slots_) {
        if (s.row != exceptRow)
            sum += amountIn(s.line, column).value_or(Money());
    }
    return sum;
}

LineTotals LineGridModel::totals() const {
    const data::MoneySum debit = columnSum(DebitCol);
    const data::MoneySum credit = columnSum(CreditCol);
    LineTotals t;
    // A total past the largest amount is held at the largest amount of its sign; pastLargest is
    // set if either column passes it.
    t.debit = debit.clamped();
    t.credit = credit.clamped();
    t.pastLargest = !debit.value() || !credit.value();
    t.debitText = debit.format(config_.totalsFormat);
    t.creditText = credit.format(config_.totalsFormat);
    // Past the largest amount no difference of the two can be told as a figure.
    t.differenceText = t.pastLargest ? QStringLiteral("The lines add up past the largest amount the books can hold, ") +
                                           Money::largest().format(data::fmt::Grouped) + u'.'
                                     : differenceNotice(t.debitText, t.creditText, t.debit, t.credit);
    return t;
}

// The totals are compared as texts, so two totals that format alike count as agreeing.
QString LineGridModel::differenceNotice(const QString& debitText, const QString& creditText, Money debit, Money credit) {
    if (debitText == creditText)
        return {};
    // Two totals within the largest amount may lie further apart than it (a column of negative amounts): the
    // difference is counted in unsigned cents, where it always fits, and shown as the plain format shows it.
    const quint64 d = static_cast<quint64>(debit.cents());
    const quint64 c = static_cast<quint64>(credit.cents());
    // Casting to unsigned wraps a negative cents value, but the difference taken this way is still
    // the true gap: debit 123450 cents and credit 100000 give 23450, shown as "Rs. 234.50".
    const quint64 gap = debit >= credit ? d - c : c - d;
    // The notice always names rupees, whatever the business's currency.
    return QStringLiteral("There is a difference of Rs. ") + QString::number(gap / 100) + u'.' +
           QString::number(gap % 100).rightJustified(2, u'0') + QStringLiteral(" in totals.");
}

int LineGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int LineGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LineGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), col);
    case Qt::EditRole: {
        const GridLine* l = lineAt(index.row());
        if (!l)
            return QString();
        // The editor gets the amount's toPlainString, not the display form of amountFormat (by
        // default parentheses for a negative), so the user edits the figure itself.
        if (col == DebitCol || col == CreditCol) {
            const auto& m = col == DebitCol ? l->debit : l->credit;
            return m ? m->toPlainString() : QString();
        }
        return cellText(index.row(), col);
    }
    case Qt::TextAlignmentRole:
        if (col == DebitCol || col == CreditCol)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LineGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return config_.captions[static_cast<size_t>(section)];
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString(); // record selectors carry no numbers
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LineGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The account name is never edited; it always comes with the account code.
    if (index.column() != AccNameCol)
        f |= Qt::ItemIsEditable;
    return f;
}

bool LineGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return acceptText(index.row(), index.column(), value.toString());
}

bool LineGridModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The range must lie within the shown rows, blank rows included.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > shownRows_)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                                [row, count](const Slot& s) { return s.row >= row && s.row < row + count; }),
                 slots_.end());
    // Lines below the removed range move up by count; their order is kept, so slots_ stays sorted.
    for (Slot& s : slots_) {
        if (s.row >= row + count)
            s.row -= count;
    }
    shownRows_ -= count;
    endRemoveRows();
    // Blank rows come back at the end, up to the row target.
    refreshRowCount();
    return true;
}

} // namespace accounts
