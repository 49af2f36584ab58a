/*
 * Lays out the spreadsheet export of the opening balances: column widths, a two-line title with
 * the year's first day, headings in row 4, one row per line from row 5, and bold totals after one
 * blank row. Rows and columns given as numbers count from 0, so row index 3 is sheet row 4.
 */
#include "openings/OpeningBalancesSheet.h"

#include "data/Dates.h"
#include "data/Money.h"
#include "export/SheetDescription.h"

namespace openings {

namespace {

constexpr int kHeadingRow = 3;   // row 4
constexpr int kFirstLineRow = 4; // row 5

} // namespace

void describeOpeningBalances(exporting::SheetDescription& sheet, const std::vector<accounts::GridLine>& lines,
                             const QDate& yearStart) {
    using exporting::kBold;
    using exporting::kTitle;
    sheet.setWidth(u"A:A", 10);
    sheet.setWidth(u"B:B", 40);
    sheet.setWidth(u"C:C", 12);
    sheet.setWidth(u"D:D", 12);
    sheet.setCell(u"A1", QStringLiteral("Accounts Opening Balance"), kTitle);
    sheet.setCell(u"A2",
                  QStringLiteral("As On ") + data::formatDate(yearStart, QStringLiteral("mmmm dd, yyyy")),
                  kTitle);
    const QString headings[] = {QStringLiteral("Acc Code"), QStringLiteral("Account Name"),
                                QStringLiteral("Debit"), QStringLiteral("Credit")};
    for (int c = 0; c < 4; ++c)
        sheet.setCell(kHeadingRow, c, headings[c], kBold);
    // With no lines, no totals row is written either.
    if (lines.empty())
        return;

    int row = kFirstLineRow;
    data::MoneySum debit;
    data::MoneySum credit;
    for (const accounts::GridLine& l : lines) {
        sheet.setCell(row, 0, l.accCode);
        sheet.setCell(row, 1, l.accName);
        sheet.setMoney(row, 2, l.debit);
        sheet.setMoney(row, 3, l.credit);
        // An empty amount adds 0 to the total while its cell stays empty.
        debit += l.debit.value_or(data::Money());
        credit += l.credit.value_or(data::Money());
        ++row;
    }
    // The totals as the window's boxes show them, typed into their cells.
    const int totalsRow = row + 1;
    // For 3 lines, row indexes 4 to 6 are written and row ends at 7, so the totals go to index 8
    // (sheet row 9), leaving sheet row 8 blank.
    sheet.setTyped(totalsRow, 2, debit.format(data::fmt::Plain), kBold);
    sheet.setTyped(totalsRow, 3, credit.format(data::fmt::Plain), kBold);
}

} // namespace openings
