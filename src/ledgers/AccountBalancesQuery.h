#pragma once

// Accounts balances and the trial balance of the working year: for a choice of accounts and a period, per
// account the opening balance before the period, the debits and credits within it and the closing balance
// at its end (six columns), and the trial balance as on the period's end (two columns).
//
// Both views are read in one pass over the year's counted lines (the ledger rule's vouchers: working year,
// posted, not cancelled; Null amounts count as 0), summed per account in exact cents (sums that may pass the
// largest amount the books hold, and are shown as past it). They list the same
// accounts: those of the choice whose debits and credits up to the end date differ, i.e. whose closing
// balance is not 0. The six-column view shows them with the period split at From, the two-column view with
// their balance up to To in a debit or a credit column; the From date plays no part in the latter. Every
// counted line of the year dated before From is opening, the year's opening-balance voucher (dated the day
// before the year starts) included; lines dated after To do not count. Nothing compares the two dates:
// with From after To the period's debits and credits come out negative or 0.

#include "data/AccountList.h"
#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace ledgers {

using data::Money;
using data::MoneySum;

// Which accounts take part.
enum class BalanceChoice {
    AllAccounts, // every account with a main type code (Level1ID > 0)
    MainType,    // the accounts whose Level1ID is typeId
    SubType,     // the accounts whose Level2ID is level2Id
    Range,       // the accounts with codeFrom <= AccCode <= codeTo (none when codeFrom > codeTo)
};

struct BalanceFilter {
    BalanceChoice choice = BalanceChoice::AllAccounts;
    qint64 typeId = 0;
    qint64 level2Id = 0;
    qint64 codeFrom = 0;
    qint64 codeTo = 0;

    // Whether an account of the chart is one of the choice's.
    bool takes(const data::AccountEntry& account) const;
};

struct BalancesRequest {
    int fyid = 0;
    QDate from; // the first day of the period: lines before it are opening
    QDate to;   // the last day: lines after it do not count
    BalanceFilter filter;
};

// The sums of one account's counted lines.
struct LineSums {
    MoneySum openingDebits; // lines dated before From
    MoneySum openingCredits;
    MoneySum closingDebits; // lines dated up to To
    MoneySum closingCredits;
};

// One account with its sums, and the figures both views show of it. The names in the comments are the
// fields of the window's grids and of the printed reports.
struct AccountBalance {
    qint64 accCode = 0;
    QString accName;
    qint64 level1Id = 0; // 0 when the chart row holds none
    qint64 level2Id = 0;
    LineSums sums;

    // Six columns.
    MoneySum openingDiff() const { return sums.openingDebits - sums.openingCredits; }    // ODiff
    MoneySum periodDebits() const { return sums.closingDebits - sums.openingDebits; }    // Debits
    MoneySum periodCredits() const { return sums.closingCredits - sums.openingCredits; } // Credits
    MoneySum closingDiff() const { return sums.closingDebits - sums.closingCredits; }    // CDiff, and Diff

    // Two columns: the balance up to To on its side; the other side is Null (shown blank, summed as 0).
    std::optional<MoneySum> trialDebit() const;  // Debits: Diff when 0 or more
    std::optional<MoneySum> trialCredit() const; // Credits: the absolute Diff when below 0
};

// An account of the chart with its sums (zero sums for an account without counted lines).
AccountBalance accountBalance(const data::AccountEntry& account, const LineSums& sums);

// The side word of a signed balance ("Debit" at 0 or more, "Credit" below 0), as OStatus and CStatus show it.
QString balanceSide(const MoneySum& signedValue);

struct AccountBalances {
    BalancesRequest request;
    // The accounts of the choice whose closing balance is not 0, by code: the rows of both grids.
    std::vector<AccountBalance> rows;

    // Six-column totals: sums of ODiff, Debits, Credits and CDiff over the rows.
    MoneySum openingTotal;
    MoneySum debitTotal;
    MoneySum creditTotal;
    MoneySum closingTotal;
    // Two-column totals: sums of the debit and of the credit column.
    MoneySum trialDebitTotal;
    MoneySum trialCreditTotal;

    // The pass's sums of every account with counted lines, whatever the choice: the printed reports are
    // built from them without reading the lines again.
    QHash<qint64, LineSums> lineSums;
};

// The sums per account of every counted line of the year dated up to the later of To and the day before
// From, in one pass: the year's vouchers in date order, each voucher's lines read from a narrow index of
// just the columns summed. Accounts without such lines are absent.
QHash<qint64, LineSums> sumCountedLines(const data::Database& db, int fyid, const QDate& from,
                                        const QDate& to);

// Computes both views for the request.
AccountBalances computeBalances(const data::Database& db, const BalancesRequest& request);

// The window's totals as it shows them: a balance total unsigned in "0.00; (0.00)" followed by "  Debit "
// (0 or more) or " Credit " (below 0); a debit or credit total in "0.00; (0.00)", where a negative sum
// shows as a blank and the amount in parentheses. A total past the largest amount says so ("over ...").
QString balanceTotalText(const MoneySum& signedTotal);
QString amountTotalText(const MoneySum& total);

// The lists of the window's choice: main types as "Type (Nature)" ordered by that text, and the sub types
// of one main type ordered by name.
struct ChoiceItem {
    QString text;
    qint64 id = 0;
};
std::vector<ChoiceItem> mainTypeChoices(const data::Database& db);
std::vector<ChoiceItem> subTypeChoices(const data::Database& db, qint64 typeId);

} // namespace ledgers
