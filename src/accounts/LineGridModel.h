#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "accounts/GridLine.h"
#include "data/AccountList.h"
#include "data/Money.h"

namespace accounts {

// What a host of the lines grid decides: how many rows the user sees, where the picker's list opens,
// the column captions and the formats.
struct LineGridConfig {
    int rowTarget = 300;          // rows shown at least; blank rows fill up to it
    int pickerThreshold = 7;      // visible rows before the picker's list opens above the cell
    int pickerHideDelayMs = 500;
    std::array<QString, 5> captions;
    QString amountFormat = QStringLiteral("0.00;(0.00)");
    QString totalsFormat = QStringLiteral("0.00");

    // The voucher window: 300 rows, threshold 7.
    static LineGridConfig voucher();
    // The opening balances window: the accounts whose main type exists plus 500 rows, threshold 10.
    static LineGridConfig openingBalances(int accountCount);
};

// The debit and credit totals as the grid shows them, and the difference notice. Typed amounts never take a
// column's total past the largest amount the books hold; lines read from the books might. Such a total is
// held as the largest amount of its sign, its text says it is over (or under) it and pastLargest is set.
struct LineTotals {
    data::Money debit;
    data::Money credit;
    bool pastLargest = false; // a column's lines add up past the largest amount the books hold
    QString debitText;      // DTot
    QString creditText;     // CTot
    QString differenceText; // DiffLbl: empty when the two texts agree
};

// Whether a cell may go into editing, and the message that tells why not.
struct EditDecision {
    bool allowed = true;
    QString title;   // empty: refused without a message
    QString message;
};

// The lines of one voucher in a table of five columns: account code, account name, description,
// debit, credit. Only rows with an account hold a line; all other rows up to the host's row target
// are blank and exist only as row numbers. A line stays on the row where it was entered until a row
// above it is removed.
class LineGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { AccCodeCol = 0, AccNameCol = 1, DescCol = 2, DebitCol = 3, CreditCol = 4, ColumnCount = 5 };

    // The limits of what a cell accepts.
    static constexpr int kMaxDescLength = 250;
    static constexpr int kMaxAmountLength = 14;

    explicit LineGridModel(const LineGridConfig& config = LineGridConfig::voucher(), QObject* parent = nullptr);

    const LineGridConfig& config() const { return config_; }
    void setConfig(const LineGridConfig& config);
    void setRowTarget(int rows);
    // The shared account list (AccListRst) that checks typed codes; it is read at each check.
    void setAccountList(const data::AccountList* list) { accounts_ = list; }

    // Replaces all lines: they take rows 0, 1, 2... in the given order.
    void setLines(std::vector<GridLine> lines);
    void clear() { setLines({}); }
    // The lines in row order.
    std::vector<GridLine> lines() const;
    int lineCount() const { return static_cast<int>(slots_.size()); }
    const GridLine* lineAt(int row) const;
    bool isBlankRow(int row) const { return lineAt(row) == nullptr; }
    // The text a cell shows.
    QString cellText(int row, int column) const;

    // The edit rules: may this cell go into editing?
    EditDecision checkEditStart(int row, int column) const;
    // The accept rules for a typed value of a cell; on success the line takes it (see setData). An amount
    // with more than two decimals is taken rounded to the cent, half away from zero.
    bool acceptText(int row, int column, const QString& text);
    // Why a text typed into the amount cell of a row is not taken, in the user's words; empty when it is an
    // amount that keeps its column's total within the largest amount the books hold, or empty. The title of
    // its message is kAmountNotTaken.
    QString amountRefusal(int row, int column, const QString& text) const;
    static const QString kAmountNotTaken;
    // Copies an account chosen in the picker's list into the row.
    void chooseAccount(int row, qint64 code, const QString& name);
    // Removes a row; the rows under it move up and a blank row is added at the end.
    bool removeLine(int row) { return removeRows(row, 1); }

    LineTotals totals() const;
    // "There is a difference of Rs. 10.00 in totals." or empty.
    static QString differenceNotice(const QString& debitText, const QString& creditText, data::Money debit,
                                    data::Money credit);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edits go through the accept rules; a refused value leaves the cell as it was and returns false.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    struct Slot {
        int row;
        GridLine line;
    };
    std::vector<Slot>::iterator slotAt(int row);
    std::vector<Slot>::const_iterator slotAt(int row) const;
    GridLine& lineForWrite(int row); // creates the line of a blank row
    // The sum of an amount column, the line of exceptRow left out.
    data::MoneySum columnSum(int column, int exceptRow = -1) const;
    int computedRowCount() const;
    void refreshRowCount();

    LineGridConfig config_;
    const data::AccountList* accounts_ = nullptr;
    std::vector<Slot> slots_; // ordered by row
    int shownRows_ = 0;
};

} // namespace accounts
