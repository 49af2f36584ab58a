#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace data {

// An exact amount of money in integer cents. Sums never pass through floating point.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    // The largest amount the books hold, 92233720368547758.07: the largest 64-bit number of cents. No amount
    // the books hold is larger in size, negative or positive.
    static constexpr Money largest() { return Money(std::numeric_limits<qint64>::max()); }

    constexpr qint64 cents() const { return cents_; }
    constexpr bool isZero() const { return cents_ == 0; }
    constexpr bool isNegative() const { return cents_ < 0; }
    constexpr Money abs() const { return Money(cents_ < 0 ? -cents_ : cents_); }

    // Reads a typed amount: an optional sign, digits, and at most two decimals ("12", "-3.5", ".75").
    // Thousands separators are accepted when allowGrouping is set ("1,234.50"). Anything else,
    // more than two decimals included, is not an amount.
    static std::optional<Money> parse(QStringView text, bool allowGrouping = false);
    // Reads a typed amount as parse does, but takes any number of decimals and rounds them to the cent,
    // half away from zero ("1.235" is 1.24, "-1.235" is -1.24, "0.001" is 0.00): what a user types into an
    // amount box is kept as the nearest amount, never dropped for its third decimal.
    static std::optional<Money> parseToCent(QStringView text, bool allowGrouping = false);

    // Formats with one of the display formats of the product: "0.00;(0.00)", "0.00",
    // "#,##0.00;(#,##0.00)", "#,##0;(#,##0)", "0.00; (0.00)", "#,##0.00" and similar
    // patterns: an optional negative section after ';' with its own literal text, digit
    // grouping when the pattern has ',', and as many decimals as zeros after '.'.
    // Rounding to fewer decimals is half away from zero.
    QString format(QStringView pattern) const;
    // Plain text for editing: "1234.5" style with two decimals, "-" for negatives.
    QString toPlainString() const;

    constexpr Money operator+(Money o) const { return Money(cents_ + o.cents_); }
    constexpr Money operator-(Money o) const { return Money(cents_ - o.cents_); }
    constexpr Money operator-() const { return Money(-cents_); }
    constexpr Money& operator+=(Money o) { cents_ += o.cents_; return *this; }
    constexpr Money& operator-=(Money o) { cents_ -= o.cents_; return *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 cents) : cents_(cents) {}
    qint64 cents_ = 0;
};

// A sum of amounts, counted exactly however many and however large they are. Money's own + wraps past the
// largest amount; every total, running balance and difference of totals is counted here instead, and shown
// with format(), which never shows a sum past the largest amount as another figure.
class MoneySum {
public:
    constexpr MoneySum() = default;
    constexpr MoneySum(Money m) : cents_(m.cents()) {} // NOLINT: an amount is a sum of one

    constexpr MoneySum& operator+=(Money m) { cents_ += m.cents(); return *this; }
    constexpr MoneySum& operator-=(Money m) { cents_ -= m.cents(); return *this; }
    constexpr MoneySum& operator+=(const MoneySum& o) { cents_ += o.cents_; return *this; }
    constexpr MoneySum& operator-=(const MoneySum& o) { cents_ -= o.cents_; return *this; }
    constexpr MoneySum operator-() const { MoneySum r; r.cents_ = -cents_; return r; }
    friend constexpr MoneySum operator+(MoneySum a, const MoneySum& b) { return a += b; }
    friend constexpr MoneySum operator-(MoneySum a, const MoneySum& b) { return a -= b; }
    friend constexpr bool operator==(const MoneySum&, const MoneySum&) = default;
    friend constexpr auto operator<=>(const MoneySum& a, const MoneySum& b) { return a.cents_ <=> b.cents_; }

    constexpr bool isNegative() const { return cents_ < 0; }
    constexpr bool isZero() const { return cents_ == 0; }
    constexpr MoneySum abs() const { return cents_ < 0 ? -*this : *this; }
    // The sum, when its size is within the largest amount the books hold; none when it passes it.
    constexpr std::optional<Money> value() const {
        const Cents largest = Money::largest().cents();
        if (cents_ > largest || cents_ < -largest)
            return std::nullopt;
        return Money::fromCents(static_cast<qint64>(cents_));
    }
    constexpr bool fits() const { return value().has_value(); }
    // The sum where it fits; past the largest amount, the largest with the sum's sign: what a total box that
    // must hold an amount keeps, beside the text of format() that says which way it passed.
    constexpr Money clamped() const {
        return value().value_or(isNegative() ? -Money::largest() : Money::largest());
    }
    // The sum in a display format, as Money::format; a sum past the largest amount says which way it passes,
    // with the largest in the same format: "over 92,233,720,368,547,758.07" or "under (92,233,720,368,547,758.07)".
    QString format(QStringView pattern) const;

private:
    // 128 bits: no number of 64-bit amounts a program can hold in memory adds up past them.
    __extension__ typedef __int128 Cents;
    Cents cents_ = 0;
};

// A Null amount shows as an empty text; any other is formatted with the pattern, as Money::format.
inline QString formatOrBlank(const std::optional<Money>& amount, QStringView pattern) {
    return amount ? amount->format(pattern) : QString();
}
// The same for a sum that may be Null (a column of which only one side is filled).
inline QString formatOrBlank(const std::optional<MoneySum>& sum, QStringView pattern) {
    return sum ? sum->format(pattern) : QString();
}

// The display formats used across the product.
namespace fmt {
inline constexpr QStringView Grid = u"0.00;(0.00)";
inline constexpr QStringView Plain = u"0.00";
inline constexpr QStringView Report = u"#,##0.00;(#,##0.00)";
inline constexpr QStringView Statement = u"#,##0;(#,##0)";
inline constexpr QStringView TrialTotal = u"0.00; (0.00)";
inline constexpr QStringView Grouped = u"#,##0.00";
} // namespace fmt

} // namespace data
