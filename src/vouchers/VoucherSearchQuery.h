#pragma once

// The voucher search of one kind in the working year: the six criteria of the search window, their
// checks, and the query that combines the checked ones with "and". Widget-free; the nine search windows
// (FindVoucher) read their boxes into a SearchForm and show what comes back.
//
// Every value is a bound parameter: a quote, a percent sign or an underscore in the description is
// searched for as typed. The voucher number and the amount must be plain decimal numbers (an optional
// sign, digits, at most one point; blanks around them are ignored); the amount compares in exact cents,
// so "12.5", "12.50" and "12.500" all find 12.50, and "12.505" finds nothing.

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Money.h"

namespace vouchers {

// A plain decimal number as typed: "12", "-3.5", "+.75", "4.". No grouping, exponent or currency sign.
struct PlainDecimal {
    bool negative = false;
    QString whole;     // digits before the point, possibly empty
    QString fraction;  // digits after the point, possibly empty
};
std::optional<PlainDecimal> parsePlainDecimal(QStringView text);
// The number as a whole number, when it is one ("12", "12.0", "-3"); nullopt for a fraction or a number
// too large to be a voucher number.
std::optional<qint64> wholeNumberOf(const PlainDecimal& number);
// The number as an exact amount, when it has at most two decimals that are not zeros ("12.50", "12.500");
// nullopt otherwise.
std::optional<data::Money> exactAmountOf(const PlainDecimal& number);

// The search window's boxes as the user left them.
struct SearchForm {
    bool byNumber = false;       // SelectOpt(0) "Voucher No."
    QString numberText;
    bool byPeriod = false;       // SelectOpt(1) "Period From"
    QDate from;
    QDate to;
    bool byDescription = false;  // SelectOpt(2) "Description"
    QString descriptionText;
    bool byPosted = false;       // SelectOpt(3) "Posted Status"
    bool postedChosen = false;   // "Posted" chosen rather than "Un-Posted!"
    bool byCancel = false;       // SelectOpt(4) "Cancel Status"
    bool cancelledChosen = true; // "Cancelled!" chosen rather than "Valid"
    bool byAmount = false;       // SelectOpt(5) "Amount"
    QString amountText;
};

// The checks of Find, in the order they run; the first that fails stops the search.
enum class SearchCheck {
    Passed,
    NumberNotNumeric,   // "Voucher No." checked and the box is not a number
    DescriptionEmpty,   // "Description" checked and the box is empty
    AmountNotNumeric,   // "Amount" checked and the box is not a number
};
SearchCheck checkSearch(const SearchForm& form);
// The message a failed check shows under "Cannot Find" (empty for Passed).
QString searchCheckMessage(SearchCheck check);
inline const QString kCannotFindTitle = QStringLiteral("Cannot Find");

// The criteria of a search that passed its checks. A number or amount that no voucher can carry (a
// fraction of a voucher number, an amount with more than two decimals) makes the search find nothing.
struct VoucherSearchCriteria {
    std::optional<qint64> docNo;
    std::optional<QDate> from;   // with to: the period, both ends included
    std::optional<QDate> to;
    std::optional<QString> descriptionPart;
    std::optional<bool> posted;
    std::optional<bool> cancelled;
    std::optional<data::Money> amount;
    bool findsNothing = false;
};
VoucherSearchCriteria searchCriteria(const SearchForm& form);

// A voucher found.
struct FoundVoucher {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    QDate tranDate;
    QString desc;
    int tranType = 0;
    data::Money trAmount;
    int fyid = 0;
    bool cancel = false;
    bool posted = false;
};

// Who added a voucher and who changed it last, and when (as stored, "yyyy-MM-dd HH:mm:ss"). The search
// window shows them for the current row only, so they are read for that row alone.
struct VoucherAuthors {
    QString addedBy;     // Users.UserName of UserAdded
    QString timeAdded;
    QString editedBy;    // Users.UserName of UserEdited
    QString timeEdited;
};
// nullopt when the voucher, or the Users row of either user, does not exist.
std::optional<VoucherAuthors> voucherAuthors(const data::Database& db, qint64 tranNo);

// The kind's vouchers of the year that meet every given criterion, in voucher-number order. With no
// criterion: every voucher of the kind in the year. A voucher whose adding or editing user has no Users
// row is not listed.
std::vector<FoundVoucher> findVouchers(const data::Database& db, int tranType, int fyid,
                                       const VoucherSearchCriteria& criteria = {});

} // namespace vouchers
