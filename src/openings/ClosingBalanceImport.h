#pragma once

// Carrying the closing balances of the balance-sheet accounts of one financial year into the
// opening-balance voucher of another, as the import window does. No widgets.

#include "accounts/GridLine.h"
#include "data/Database.h"
#include "data/Money.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace openings {

// A financial year as the import window lists it.
struct YearChoice {
    int fyid = 0;
    QString abbreviation;
    bool operator==(const YearChoice&) const = default;
};

// Every financial year, by its abbreviation.
std::vector<YearChoice> importYears(const data::Database& db);

// The checks of the chosen year, in order.
enum class ImportYearCheck {
    Passed,
    NotAYear, // the text names none of the listed years
    SameYear, // the chosen year is the logged-in one
};
// The year whose abbreviation is exactly the text (the first of them), if any.
std::optional<YearChoice> yearNamed(const std::vector<YearChoice>& years, const QString& text);
ImportYearCheck checkImportYear(const std::vector<YearChoice>& years, const QString& text, int loggedInFyid);
// The refusal of a check that did not pass, and its title.
QString importYearMessage(ImportYearCheck check);
inline constexpr const char* kImportYearTitle = "Financial Year";

// One account's closing balance: the debits less the credits of every line of the year's vouchers that
// are not cancelled (posted or not, every kind, the year's own opening balances included; an empty
// amount counts as 0). A balance of zero or more is a debit, a negative one a credit of its size.
struct ClosingBalance {
    qint64 accCode = 0;
    QString accName; // the account's current name
    std::optional<data::Money> debit;
    std::optional<data::Money> credit;
    bool operator==(const ClosingBalance&) const = default;
};

// The closing balances of the year's balance-sheet accounts (main type above 0, nature of statement
// section 1 or 2) that have lines in it, by account code. An account whose lines net to nothing has a
// debit of 0.
std::vector<ClosingBalance> closingBalances(const data::Database& db, int fromFyid);

// A closing balance whose size passes the largest amount the books hold cannot be an opening balance:
// closingBalances and importClosingBalances throw this for the first such account, and nothing is written.
class BalanceTooLarge : public std::runtime_error {
public:
    BalanceTooLarge(qint64 code, QString name)
        : std::runtime_error("closing balance past the largest amount"), accCode(code), accName(std::move(name)) {}
    qint64 accCode;
    QString accName;
};
// What the import window says of it: which account, that nothing was imported, and what to do.
QString balanceTooLargeMessage(const BalanceTooLarge& tooLarge);

// Adds one line per closing balance of `fromFyid` to the voucher `toTranNo`: the account's code and
// current name, an empty description, the debit or the credit, balance 0 and an empty status. Lines
// already in the voucher stay. Everything is written in one transaction: when any line cannot be
// written, nothing is (the error is thrown after the rollback). Returns the lines added as they are stored,
// with their keys, so that a window can show them without reading them back. When the voucher no longer
// exists (its year was cleared meanwhile), nothing is written and vouchers::VoucherMissing is thrown.
std::vector<accounts::GridLine> importClosingBalances(const data::Database& db, int fromFyid, qint64 toTranNo);

} // namespace openings
