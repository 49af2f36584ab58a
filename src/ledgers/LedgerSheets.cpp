/*
 * Puts the account ledger and trial balance windows onto a sheet description: column widths, a
 * title in row 1, a subtitle in row 2, bold headings in row 4, then one row per ledger line or
 * account, and a bold totals row one blank row below the last. Row and column arguments are
 * zero-based indexes. The totals and the brought-forward cells come from the window's texts
 * through setTyped, while the rows come from the computed Ledger or AccountBalances.
 */
#include "ledgers/LedgerSheets.h"

#include "data/Dates.h"

namespace ledgers {

namespace {

using exporting::kBold;
using exporting::kPlain;
using exporting::kTitle;

QString sheetDate(const QDate& date) {
    return data::formatDate(date, QStringLiteral("mmmm dd, yyyy"));
}

// Row 4 (index 3): the headings, bold.
template <std::size_t N> void headings(exporting::SheetDescription& sheet, const char* const (&texts)[N]) {
    for (std::size_t c = 0; c < N; ++c)
        sheet.setCell(3, static_cast<int>(c), QString::fromLatin1(texts[c]), kBold);
}

} // namespace

QString ledgerSheetSubtitle(const LedgerSheetTexts& t) {
    // The ticked period uses its own From and To; otherwise only today's date appears.
    if (t.periodOn)
        return QStringLiteral("Ledger For The Period From ") + sheetDate(t.from) + QStringLiteral(" To ") +
               sheetDate(t.to);
    return QStringLiteral("Ledger For The Period Ended On ") + sheetDate(t.today);
}

void describeLedgerSheet(exporting::SheetDescription& sheet, const Ledger& ledger,
                         const LedgerSheetTexts& t) {
    sheet.setWidth(u"A:A", 12);
    sheet.setWidth(u"B:B", 10);
    sheet.setWidth(u"C:C", 50);
    sheet.setWidth(u"D:G", 10);
    sheet.setCell(0, 0, t.accName, kTitle);
    sheet.setCell(1, 0, ledgerSheetSubtitle(t), kTitle);
    headings(sheet, {"Date", "Tran No", "Description", "Debit", "Credit", "Balance", "Status"});
    // Row 5: the brought-forward line, whatever the labels hold.
    sheet.setTyped(4, 2, t.broughtForwardCaption);
    sheet.setTyped(4, 5, t.broughtForwardAmount);
    sheet.setTyped(4, 6, t.broughtForwardSide);
    // An empty ledger keeps its brought-forward row but gets no totals row.
    if (ledger.lines.empty())
        return;
    // Lines start at index 5 (row 6), directly under the brought-forward row.
    int row = 5;
    for (const LedgerLine& line : ledger.lines) {
        sheet.setDate(row, 0, line.tranDate);
        sheet.setCell(row, 1, line.tranRefShort);
        sheet.setCell(row, 2, line.desc);
        sheet.setMoney(row, 3, line.debit);
        sheet.setMoney(row, 4, line.credit);
        // The balance is the running value unsigned, and the status is its side: a running value
        // of -250.00 is shown as 250.00 beside "Credit".
        sheet.setMoney(row, 5, line.balance());
        sheet.setCell(row, 6, line.status());
        ++row;
    }
    // row is one past the last line, and the +1 leaves a blank row: lines at indexes 5 to 7 give
    // row 8, so the totals go to index 9.
    const int totals = row + 1;
    sheet.setTyped(totals, 3, t.totalDebit, kBold);
    sheet.setTyped(totals, 4, t.totalCredit, kBold);
    sheet.setTyped(totals, 5, t.balance, kBold);
    sheet.setTyped(totals, 6, t.status, kBold);
}

void describeBalancesSheet(exporting::SheetDescription& sheet, const AccountBalances& balances,
                           const BalancesSheetTexts& t) {
    sheet.setCell(0, 0, QStringLiteral("Trial Balance"), kTitle);
    if (t.sixColumns) {
        sheet.setWidth(u"A:A", 10);
        sheet.setWidth(u"B:B", 40);
        sheet.setWidth(u"C:C", 12);
        sheet.setWidth(u"D:D", 8);
        sheet.setWidth(u"E:E", 12);
        sheet.setWidth(u"F:F", 12);
        sheet.setWidth(u"G:G", 12);
        sheet.setWidth(u"H:H", 8);
        sheet.setCell(1, 0,
                      QStringLiteral("From ") + sheetDate(t.from) + QStringLiteral(" To ") + sheetDate(t.to),
                      kTitle);
        headings(sheet, {"Acc Code", "Account Name", "Opening Balance", "Status", "Debit", "Credit",
                         "Closing Balance", "Status"});
    } else {
        sheet.setWidth(u"A:A", 10);
        sheet.setWidth(u"B:B", 40);
        sheet.setWidth(u"C:C", 12);
        sheet.setWidth(u"D:D", 12);
        sheet.setCell(1, 0, QStringLiteral("As On ") + sheetDate(t.to), kTitle);
        headings(sheet, {"Acc Code", "Account Name", "Debit", "Credit"});
    }
    if (balances.rows.empty())
        return;
    // There is no brought-forward row here, so the accounts start right under the headings, at
    // index 4 (row 5).
    int row = 4;
    for (const AccountBalance& a : balances.rows) {
        sheet.setCell(row, 0, a.accCode);
        sheet.setCell(row, 1, a.accName);
        if (t.sixColumns) {
            // The opening and closing differences are shown unsigned, with their side from
            // balanceSide in the Status columns D and H.
            sheet.setMoney(row, 2, a.openingDiff().abs());
            sheet.setCell(row, 3, balanceSide(a.openingDiff()));
            sheet.setMoney(row, 4, a.periodDebits());
            sheet.setMoney(row, 5, a.periodCredits());
            sheet.setMoney(row, 6, a.closingDiff().abs());
            sheet.setCell(row, 7, balanceSide(a.closingDiff()));
        } else {
            sheet.setMoney(row, 2, a.trialDebit());
            sheet.setMoney(row, 3, a.trialCredit());
        }
        ++row;
    }
    const int totals = row + 1;
    if (t.sixColumns) {
        // The Status columns D and H get no total.
        sheet.setTyped(totals, 2, t.openBalance, kBold);
        sheet.setTyped(totals, 4, t.totalDebit, kBold);
        sheet.setTyped(totals, 5, t.totalCredit, kBold);
        sheet.setTyped(totals, 6, t.closeBalance, kBold);
    } else {
        sheet.setTyped(totals, 2, t.trialDebit, kBold);
        sheet.setTyped(totals, 3, t.trialCredit, kBold);
    }
}

} // namespace ledgers
