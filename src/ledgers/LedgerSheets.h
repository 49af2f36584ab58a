#pragma once

// What the account ledger and the accounts balances windows put on a spreadsheet: the title and subtitle
// (bold, blue), the headings in row 4 (bold), one row per row the window shows and a bold totals row two
// rows below the last one. The totals and the brought-forward line are written as the window shows them,
// as if typed (a plain amount becomes a number, an amount with its side word stays text). There is no row
// limit of its own: a ledger of any length fits (the workbook's own limit is a million rows).

#include "export/SheetDescription.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/LedgerRule.h"

#include <QDate>
#include <QString>

namespace ledgers {

// The account ledger window's texts the sheet takes.
struct LedgerSheetTexts {
    QString accName;       // the name box: the title
    bool periodOn = false; // "Period From" ticked
    QDate from;
    QDate to;
    QDate today;                   // the subtitle without a period reads "... Ended On " and this day
    QString broughtForwardCaption; // OBLbl1, OBLbl2, OBLbl3
    QString broughtForwardAmount;
    QString broughtForwardSide;
    QString totalDebit; // TotalDr, TotalCr, Balance, Status
    QString totalCredit;
    QString balance;
    QString status;
};

// A2 of the ledger sheet: "Ledger For The Period From <from> To <to>" or "Ledger For The Period Ended On
// <today>" (one blank between the words and the dates).
QString ledgerSheetSubtitle(const LedgerSheetTexts& texts);

// Widths A 12, B 10, C 50, D:G 10; A1 the account's name; A2 the period; row 4 "Date", "Tran No",
// "Description", "Debit", "Credit", "Balance", "Status"; row 5 the brought-forward line (C, F, G, whatever
// the labels hold); the ledger's lines from row 6; with at least one line, the totals in D to G of the row
// two below the last line.
void describeLedgerSheet(exporting::SheetDescription& sheet, const Ledger& ledger,
                         const LedgerSheetTexts& texts);

// The accounts balances window's texts the sheet takes.
struct BalancesSheetTexts {
    bool sixColumns = false; // "6 Columns" chosen, else "2 Columns"
    QDate from;
    QDate to;
    QString openBalance; // OpenBalance, TotalDr, TotalCr, CloseBalance (six columns)
    QString totalDebit;
    QString totalCredit;
    QString closeBalance;
    QString trialDebit; // TDr, TCr (two columns)
    QString trialCredit;
};

// Title "Trial Balance" whatever the choice. Six columns: widths A 10, B 40, C 12, D 8, E:G 12, H 8;
// A2 "From <from> To <to>"; headings "Acc Code", "Account Name", "Opening Balance", "Status", "Debit",
// "Credit", "Closing Balance", "Status"; the rows from row 5; totals in C, E, F, G. Two columns: widths
// A 10, B 40, C:D 12; A2 "As On <to>"; headings "Acc Code", "Account Name", "Debit", "Credit"; totals in C
// and D. Without rows nothing is written below the headings.
void describeBalancesSheet(exporting::SheetDescription& sheet, const AccountBalances& balances,
                           const BalancesSheetTexts& texts);

} // namespace ledgers
