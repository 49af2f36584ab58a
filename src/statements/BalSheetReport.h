#pragma once

// The printed balance sheet ("BalSheet"): each side of the balance sheet on pages of its own, its natures
// with their main types, the nature sums, and the side's total between a rule and a double rule; amounts
// in whole currency units, negatives in parentheses. It prints the rows the balance sheet wrote into
// TempBS, as the window read them back.

#include "report/ReportLayout.h"
#include "statements/BalanceSheetStore.h"

#include <QString>
#include <vector>

namespace statements {

// What the report takes from the login state and from the balance sheet window.
struct BalSheetHeading {
    QString businessName; // BizName
    QString balOnDate;    // BalanceSheet.BalOnDate: "As On  " + the date
    QString currencySymbol;
    QString userName;
};

report::ReportLayout balSheetLayout(const BalSheetHeading& heading);
// Sides (fsid, fstype), their natures (natureid, accnaturetop) and the natures' rows (typeid, natureid,
// type, balance).
report::ReportRow balSheetRows(const std::vector<BalanceSheetSide>& sides);

} // namespace statements
