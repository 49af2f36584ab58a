#pragma once

// The ledger rule: which voucher lines make up an account's ledger in the working financial year, the
// balance brought forward, the running balance with its side, the totals and the closing balance.
// Every ledger, balance and statement of the product counts lines this way; build on these pieces
// rather than restating them.
//
// A line counts when its voucher is of the working year (Transactions.FYID), posted and not cancelled;
// its date does not matter for that, so the year's opening-balance voucher, dated the day before the
// year starts, counts like any other. A Null Debit or Credit counts as 0. Lines run in the order of
// Transactions.TranDate, then SubTransactions.Serial (the order of entry). A listed line must carry an
// amount (Debit <> 0 or Credit <> 0) and a voucher kind known to TranType; the brought-forward sum takes
// every counted line before the period, without those two tests.
//
// SQLite here has no window functions: running balances are computed in C++ over one ordered query,
// in exact cents. Balances and totals are sums (data::MoneySum): a year's lines may add up past the largest
// amount the books hold, and such a figure is shown as past it, never as another figure.

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Dates.h"
#include "data/Money.h"

namespace ledgers {

using data::Money;
using data::MoneySum;

// The side a balance is shown with: "Debit" at 0 or more, "Credit" below 0. A balance is always shown
// unsigned beside its side.
enum class Side { Debit, Credit };

constexpr Side sideOf(const MoneySum& signedValue) {
    return signedValue.isNegative() ? Side::Credit : Side::Debit;
}
QString sideText(Side side);                                  // "Debit" / "Credit"
inline QString sideText(const MoneySum& signedValue) { return sideText(sideOf(signedValue)); }

// The caption of the brought-forward line of the ledger window and its report (two trailing blanks).
inline const QString kBroughtForwardCaption = QStringLiteral("Balance Brought Forward  ");

// The default period of the ledgers: both ends today when today lies within the year, else the whole year.
inline data::Period defaultLedgerPeriod(const QDate& today, const QDate& yearStart, const QDate& yearEnd) {
    return data::defaultPeriod(today, yearStart, yearEnd);
}

// SQL pieces of the rule, for queries of their own (balances, statements, stored running balances).
// The aliases are those of the caller's query; fyParam is the number of the bound parameter holding the
// working year's FYID (as in "?2").
namespace sql {
// "<t>.FYID = ?<n> AND <t>.Posted = 1 AND <t>.Cancel = 0": a voucher whose lines count.
QString countedVoucher(QStringView transactionsAlias, int fyParam);
// "(<s>.Debit <> 0 OR <s>.Credit <> 0)": a line that carries an amount (Null is no amount).
QString hasAmount(QStringView subTransactionsAlias);
} // namespace sql

// Reading a busy account's ledger is bound by the pages it reads (every line's voucher, every line's row).
// Two covering indexes of the schema make those reads compact: SubTransactions_Ledger, which SQLite takes
// by itself, and Transactions_Ledger, which the rule names in its query.
inline constexpr const char* kLedgerVoucherIndex = "Transactions_Ledger";

// One listed line of a ledger, with the running balance after it.
struct LedgerLine {
    qint64 tranNo = 0;
    QDate tranDate;
    int tranType = 0;
    qint64 docNo = 0;
    QString tranRefLong;   // kind's name + " No. " + number: "Sale Voucher No. 12"
    QString tranRefShort;  // kind's short name + " " + number: "SV 12"
    qint64 serial = 0;     // SubTransactions.Serial
    qint64 accCode = 0;
    QString desc;
    std::optional<Money> debit;  // as stored; Null stays Null (shown blank) and counts as 0
    std::optional<Money> credit;
    MoneySum running;            // signed running value after this line

    MoneySum balance() const { return running.abs(); }
    Side side() const { return sideOf(running); }
    QString status() const { return sideText(side()); }
};

// What to compute: one account in one financial year, for the whole year or for a period (both days
// included). Without a period every line of the year is listed, also those dated after today and the
// opening-balance lines dated before the year's first day.
struct LedgerRequest {
    qint64 accCode = 0;
    int fyid = 0;
    std::optional<data::Period> period;
};

struct Ledger {
    LedgerRequest request;
    // Only with a period, and only when the account has at least one counted line dated before From
    // (a sum of exactly 0 from such lines is still a brought-forward balance of 0, side "Debit").
    std::optional<MoneySum> broughtForward;
    std::vector<LedgerLine> lines;  // by TranDate, then Serial
    MoneySum totalDebit;            // the listed lines only; the brought-forward balance is not in them
    MoneySum totalCredit;
    MoneySum closing;               // signed: brought forward + total debit - total credit

    MoneySum closingBalance() const { return closing.abs(); }
    // The side beside the closing balance: that of the last listed line; with no line, that of the
    // brought-forward balance; empty when there is neither.
    QString closingStatus() const;
    bool empty() const { return lines.empty(); }
};

// The brought-forward balance of an account at the start of a day: debits less credits of its counted
// lines of the year dated before `from` (every such line, whatever its voucher kind; Null as 0). Empty
// when the account has no such line.
std::optional<MoneySum> broughtForward(const data::Database& db, int fyid, qint64 accCode,
                                       const QDate& from);

// Computes a ledger: the brought-forward balance (with a period), the listed lines in order with their
// running balances, the totals and the closing balance. One ordered query for the lines. A period whose
// From is after its To lists nothing, while its brought-forward balance still covers the lines before From.
Ledger computeLedger(const data::Database& db, const LedgerRequest& request);

} // namespace ledgers
