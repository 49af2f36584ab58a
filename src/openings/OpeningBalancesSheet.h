#pragma once

// The opening balances layout of the spreadsheet export: the title, the date of the year's first day,
// the column headings, one row per stored line and the totals two rows below the last line.

#include "accounts/GridLine.h"

#include <QDate>
#include <vector>

namespace exporting {
class SheetDescription;
}

namespace openings {

// Fills the sheet with the lines (in line order) of the opening-balance voucher of the year starting on
// `yearStart`. With no lines only the title, the date and the headings are written.
//  A:A 10, B:B 40, C:C 12, D:D 12
//  A1 "Accounts Opening Balance" and A2 "As On " + the first day as "mmmm dd, yyyy", bold and blue
//  A4..D4 "Acc Code", "Account Name", "Debit", "Credit", bold
//  from row 5: the code, the stored name, the debit and the credit (numbers; an empty amount an empty cell)
//  row (lines + 6): C and D the debit and credit totals as the window shows them ("0.00"), bold
void describeOpeningBalances(exporting::SheetDescription& sheet, const std::vector<accounts::GridLine>& lines,
                             const QDate& yearStart);

} // namespace openings
