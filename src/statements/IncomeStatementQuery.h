#pragma once

// The income statement's figures: for a period of the working year, the result (credits minus debits) of
// every main type of the income-statement natures, grouped by section (FS 3 income, FS 4 expenses) and
// nature, with the section totals and the net profit or loss. Income is positive, expenses negative; a
// type without counted lines in the period shows 0.
//
// The window's three periods and the date check are here too, so that they are tested without a window.

#include "data/Database.h"
#include "data/Money.h"
#include "statements/StatementQuery.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace statements {

struct IncomeStatementType {
    int typeId = 0;
    QString type;
    int natureId = 0;
    MoneySum diff; // credits minus debits
    MoneySum amount() const { return diff; }
};
// A nature's rows are its main types, by TypeID.
using IncomeStatementNature = StatementNature<IncomeStatementType>;
using IncomeStatementSection = StatementSection<IncomeStatementType>;
struct IncomeStatementFigures {
    std::vector<IncomeStatementSection> sections; // FS 3 and 4
    MoneySum net() const;                         // net profit (positive) or loss (negative) of the period
};

IncomeStatementFigures incomeStatementFigures(const data::Database& db, int fyid, const DateLimits& limits);

// The window's choice of period.
enum class IncomePeriod {
    ToDate, // "To &date": the whole year, headed with today's date
    Upto,   // "&Upto": the year's vouchers dated up to and including a day
    FromTo, // "For Period &From": the vouchers dated from one day to another, both included
};
struct IncomePeriodChoice {
    IncomePeriod period = IncomePeriod::ToDate;
    QDate upto;
    QDate from;
    QDate to;
};

inline const QString kInvalidDateTitle = QStringLiteral("Invalid Date");
inline const QString kInvalidDateText =
    QStringLiteral("The ending date should be greater than the beginning date.");

// False only for "For Period &From" with a start after the end (equal days pass).
bool isValidPeriod(const IncomePeriodChoice& choice);
// The dates the choice counts.
DateLimits limitsOf(const IncomePeriodChoice& choice);

} // namespace statements
