#pragma once

// The balance sheet's figures and its scratch table TempBS.
//
// The figures: the balance of every main type of a balance-sheet nature (sections 1 and 2), shown so that
// both sides carry their normal balances as positive amounts (side 1 debits minus credits, side 2 credits
// minus debits), and the profit or loss of the period (credits minus debits over every type of an
// income-statement nature, section 3 and above), filed as a row of its own under nature 30. A type
// without counted lines shows 0. The whole year counts, or the vouchers dated up to a day.
//
// TempBS holds the rows of the last preview. Emptying it, writing the new rows and reading back the rows
// the report prints are one transaction: a preview never prints rows of another preview, half a write, or
// an empty table after a failed one (a failure leaves the previous rows). Its Balance column holds an
// amount: a figure past the largest amount the books hold is written there as the largest amount of its
// sign, and the rows read back for the report carry the figure itself, which the report shows as past it.

#include "data/Database.h"
#include "data/Money.h"
#include "statements/StatementQuery.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace statements {

// The profit row: its TypeID, its nature and its name.
inline constexpr int kProfitTypeId = 9999;
inline constexpr int kProfitNatureId = 30;
inline const QString kProfitRowName = QStringLiteral("Profit / (Loss) For The Period");

// A row of TempBS.
struct BalanceSheetRow {
    int typeId = 0;
    int natureId = 0;
    QString type;
    MoneySum balance;
    MoneySum amount() const { return balance; }
    friend bool operator==(const BalanceSheetRow&, const BalanceSheetRow&) = default;
};

// The rows the balance sheet writes: the profit row first, then the main types of sides 1 and 2 by TypeID.
struct BalanceSheetFigures {
    MoneySum profit;
    std::vector<BalanceSheetRow> rows;
};

// The figures of the working year, all of it or up to and including `on`.
BalanceSheetFigures balanceSheetFigures(const data::Database& db, int fyid, const std::optional<QDate>& on);

// What the report prints: each side (FS 1 and 2, by FSID) with its natures (by NatureID) and their TempBS
// rows (by TypeID, so the profit row is the last of nature 30). A nature without rows is still there.
using BalanceSheetNature = StatementNature<BalanceSheetRow>;
using BalanceSheetSide = StatementSection<BalanceSheetRow>;

class BalanceSheetStore {
public:
    explicit BalanceSheetStore(const data::Database& db) : db_(db) {}

    // Computes the figures, empties TempBS and writes them, and reads back the report's rows, in one
    // transaction.
    std::vector<BalanceSheetSide> rebuild(int fyid, const std::optional<QDate>& on) const;
    // The report's rows as TempBS holds them now (a figure past the largest amount as that amount).
    std::vector<BalanceSheetSide> readTempBS() const;

private:
    const data::Database& db_;
};

} // namespace statements
