/*
 * Turns the search window's form into checked criteria and runs the voucher search. checkSearch
 * reports the first field that does not parse, and searchCheckMessage words that result.
 * searchCriteria converts the form, using parsePlainDecimal with wholeNumberOf for the number and
 * exactAmountOf for the amount. findVouchers then builds a query for one kind and financial year
 * with a bound condition for each criterion that is set. voucherAuthors reads the users and times
 * of one voucher on demand.
 */
#include "vouchers/VoucherSearchQuery.h"

#include "data/Dates.h"
#include "data/Text.h"

namespace vouchers {

namespace {

// Digits beyond these cannot be a voucher number or an amount in cents without overflowing.
constexpr qsizetype kMaxWholeDigits = 15;

// Either part of a decimal number may be empty ("5." or ".5").
bool digitsOrEmpty(QStringView s) { return s.isEmpty() || data::isPlainDigits(s); }

// Drops leading zeros so that the digit count checked against kMaxWholeDigits counts only
// significant digits; "000" becomes empty, which is read as zero.
QStringView withoutLeadingZeros(QStringView s) {
    while (!s.isEmpty() && s.front() == u'0')
        s = s.mid(1);
    return s;
}

QStringView withoutTrailingZeros(QStringView s) {
    while (!s.isEmpty() && s.back() == u'0')
        s.chop(1);
    return s;
}

} // namespace

// Splits an optionally signed text at its first point into whole and fraction digit strings
// without converting them. For example, " -12.50 " gives negative, "12" and "50". "5." and ".5"
// are accepted, while "." or "-" alone give nullopt.
std::optional<PlainDecimal> parsePlainDecimal(QStringView text) {
    QStringView t = text.trimmed();
    PlainDecimal n;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        n.negative = t.front() == u'-';
        t = t.mid(1);
    }
    const qsizetype point = t.indexOf(u'.');
    const QStringView whole = point < 0 ? t : t.left(point);
    const QStringView fraction = point < 0 ? QStringView() : t.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (!digitsOrEmpty(whole) || !digitsOrEmpty(fraction))
        return std::nullopt;
    n.whole = whole.toString();
    n.fraction = fraction.toString();
    return n;
}

std::optional<qint64> wholeNumberOf(const PlainDecimal& number) {
    // A fraction made only of zeros is allowed, so "12.00" gives 12 while "12.5" gives nullopt;
    // "-0" gives 0.
    if (!withoutTrailingZeros(number.fraction).isEmpty())
        return std::nullopt;
    const QStringView digits = withoutLeadingZeros(number.whole);
    if (digits.size() > kMaxWholeDigits)
        return std::nullopt;
    const qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    return number.negative ? -value : value;
}

// Accepts at most two significant decimals. For example, "12.5" gives fraction "5", padded to
// "50", which makes 1250 cents; "12.500" gives the same, and "12.505" gives nullopt.
std::optional<data::Money> exactAmountOf(const PlainDecimal& number) {
    const QStringView fraction = withoutTrailingZeros(number.fraction);
    if (fraction.size() > 2)
        return std::nullopt;
    const QStringView digits = withoutLeadingZeros(number.whole);
    if (digits.size() > kMaxWholeDigits)
        return std::nullopt;
    const qint64 whole = digits.isEmpty() ? 0 : digits.toLongLong();
    const qint64 cents = fraction.isEmpty() ? 0 : fraction.toString().leftJustified(2, u'0').toLongLong();
    // At most fifteen whole digits times 100, plus two fraction digits, stays within 17 digits,
    // well inside qint64.
    const qint64 value = whole * 100 + cents;
    return data::Money::fromCents(number.negative ? -value : value);
}

// The checks run in form order and the first failure is returned. A number such as "12.5" passes
// here because it parses; searchCriteria later turns it into an empty search.
SearchCheck checkSearch(const SearchForm& form) {
    if (form.byNumber && !parsePlainDecimal(form.numberText))
        return SearchCheck::NumberNotNumeric;
    if (form.byDescription && form.descriptionText.isEmpty())
        return SearchCheck::DescriptionEmpty;
    if (form.byAmount && !parsePlainDecimal(form.amountText))
        return SearchCheck::AmountNotNumeric;
    return SearchCheck::Passed;
}

QString searchCheckMessage(SearchCheck check) {
    switch (check) {
    case SearchCheck::NumberNotNumeric: return QStringLiteral("Give correct voucher no. to find.");
    case SearchCheck::DescriptionEmpty: return QStringLiteral("Give a part of description to find.");
    case SearchCheck::AmountNotNumeric: return QStringLiteral("Give amount in numeric to find.");
    case SearchCheck::Passed: break;
    }
    return {};
}

VoucherSearchCriteria searchCriteria(const SearchForm& form) {
    VoucherSearchCriteria c;
    // A number that parses but is not whole, or has too many digits, sets findsNothing instead of
    // dropping the condition. The search then shows no vouchers rather than all of them.
    if (form.byNumber) {
        const std::optional<PlainDecimal> n = parsePlainDecimal(form.numberText);
        const std::optional<qint64> docNo = n ? wholeNumberOf(*n) : std::nullopt;
        if (docNo)
            c.docNo = docNo;
        else
            c.findsNothing = true;
    }
    // Both ends of the period are copied; findVouchers applies the period only when both are set.
    if (form.byPeriod) {
        c.from = form.from;
        c.to = form.to;
    }
    if (form.byDescription)
        c.descriptionPart = form.descriptionText;
    if (form.byAmount) {
        const std::optional<PlainDecimal> n = parsePlainDecimal(form.amountText);
        const std::optional<data::Money> amount = n ? exactAmountOf(*n) : std::nullopt;
        if (amount)
            c.amount = amount;
        else
            c.findsNothing = true;
    }
    // Posted and cancelled are optional. An unticked filter leaves them empty, so both states are
    // listed.
    if (form.byPosted)
        c.posted = form.postedChosen;
    if (form.byCancel)
        c.cancelled = form.cancelledChosen;
    return c;
}

std::vector<FoundVoucher> findVouchers(const data::Database& db, int tranType, int fyid,
                                       const VoucherSearchCriteria& c) {
    std::vector<FoundVoucher> found;
    // An impossible criterion returns an empty list without touching the database.
    if (c.findsNothing)
        return found;
    // The query is fixed pieces; every value is bound. The two joins with Users only decide which vouchers
    // are listed; the names are read for the row shown (voucherAuthors).
    QString sql = QStringLiteral(
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.\"Desc\", T.TranType, T.TrAmount, T.FYID, T.Cancel, T.Posted "
        "FROM Transactions T "
        "JOIN Users U ON T.UserAdded = U.UserID "
        "JOIN Users U1 ON T.UserEdited = U1.UserID "
        "WHERE T.TranType = ? AND T.FYID = ?");
    QVariantList values{tranType, fyid};
    if (c.docNo) {
        sql += QStringLiteral(" AND T.DocNo = ?");
        values << *c.docNo;
    }
    // Both dates are bound as ISO date text, and both ends of the period are included.
    if (c.from && c.to) {
        sql += QStringLiteral(" AND T.TranDate >= ? AND T.TranDate <= ?");
        values << data::toIsoDate(*c.from) << data::toIsoDate(*c.to);
    }
    if (c.descriptionPart) {
        // The text of data::kLikeEscape is appended after the placeholder, to go with the pattern
        // that data::containsPattern builds from the typed part.
        sql += QStringLiteral(" AND T.\"Desc\" LIKE ?") + QString::fromLatin1(data::kLikeEscape);
        values << data::containsPattern(*c.descriptionPart);
    }
    if (c.amount) {
        sql += QStringLiteral(" AND T.TrAmount = ?");
        // The amount is compared in cents against TrAmount.
        values << c.amount->cents();
    }
    if (c.posted) {
        sql += QStringLiteral(" AND T.Posted = ?");
        values << (*c.posted ? 1 : 0);
    }
    if (c.cancelled) {
        sql += QStringLiteral(" AND T.Cancel = ?");
        values << (*c.cancelled ? 1 : 0);
    }
    sql += QStringLiteral(" ORDER BY T.DocNo");

    data::Statement q = db.prepare(sql);
    q.bindAll(values);
    QString dateText; // neighbours in number order mostly share their date: read it once
    QDate date;
    while (q.next()) {
        FoundVoucher v;
        v.tranNo = q.int64At(0);
        v.docNo = q.int64At(1);
        const QString text = q.textAt(2);
        // The date is parsed again only when its text differs from the previous row's; equal texts
        // reuse the last QDate.
        if (text != dateText) {
            dateText = text;
            date = data::fromIsoDate(text);
        }
        v.tranDate = date;
        v.desc = q.textAt(3);
        v.tranType = q.intAt(4);
        v.trAmount = q.moneyAt(5);
        v.fyid = q.intAt(6);
        v.cancel = q.boolAt(7);
        v.posted = q.boolAt(8);
        found.push_back(std::move(v));
    }
    return found;
}

std::optional<VoucherAuthors> voucherAuthors(const data::Database& db, qint64 tranNo) {
    data::Statement q = db.prepare(QStringLiteral(
        "SELECT U.UserName, T.TimeAdded, U1.UserName, T.TimeEdited "
        "FROM Transactions T "
        "JOIN Users U ON T.UserAdded = U.UserID "
        "JOIN Users U1 ON T.UserEdited = U1.UserID "
        "WHERE T.TranNo = ?1"));
    q.bind(1, tranNo);
    // No row means there is no such voucher, or its adding or editing user has no row in Users,
    // since both joins are inner joins.
    if (!q.next())
        return std::nullopt;
    return VoucherAuthors{q.textAt(0), q.textAt(1), q.textAt(2), q.textAt(3)};
}

} // namespace vouchers
