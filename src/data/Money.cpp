/*
 * Reads typed amounts into integer cents and writes cents out through display patterns. parseCents
 * reads digit by digit for both parse and parseToCent, checking grouping, decimals and the upper
 * bound as it goes. format splits a pattern at ';' into sections with parseSection; digitsOf then
 * rounds and lays out the digits of the amount's size, and the sign comes from the section chosen.
 * MoneySum::format reuses Money::format when the sum fits, and otherwise names the bound it
 * passes.
 */
#include "data/Money.h"

#include <QRegularExpression>

namespace data {

namespace {

// The bound for parsed amounts, in cents and as its whole part, 92233720368547758. The whole part
// is checked while digits are read; the last cents are checked only at the end.
constexpr qint64 kMaxCents = Money::largest().cents();
constexpr qint64 kMaxWhole = kMaxCents / 100;

struct Section {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int decimals = 0;
};

// Literal text before the first pattern character becomes the prefix, and text after that run
// becomes the suffix. For example, " (#,##0.00)" gives prefix " (", grouping, two decimals and
// suffix ")". Only zeros after the point count as decimals.
Section parseSection(QStringView s) {
    Section sec;
    qsizetype i = 0;
    auto isPatternChar = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };
    while (i < s.size() && !isPatternChar(s[i]))
        sec.prefix += s[i++];
    bool afterPoint = false;
    while (i < s.size() && isPatternChar(s[i])) {
        const QChar c = s[i++];
        if (c == u',')
            sec.grouping = true;
        else if (c == u'.')
            afterPoint = true;
        else if (afterPoint && c == u'0')
            ++sec.decimals;
    }
    sec.suffix = s.mid(i).toString();
    return sec;
}

QString digitsOf(qint64 absCents, const Section& sec) {
    // Round the cents to the section's decimals, half away from zero.
    qint64 units = absCents;
    // At most two decimals come from the cents. Any further decimals in the pattern are padded
    // with zeros below.
    int shownDecimals = sec.decimals > 2 ? 2 : sec.decimals;
    qint64 divisor = 1;
    // The divisor is 10 to the power of (2 − shown decimals). With no decimals, 12350 cents gives
    // 123 with remainder 50, which reaches half of 100, so the result is 124.
    for (int d = shownDecimals; d < 2; ++d)
        divisor *= 10;
    // value in 10^-shownDecimals; the remainder decides the rounding, so that the largest amount does not wrap
    units = units / divisor + (units % divisor >= (divisor + 1) / 2 && divisor > 1 ? 1 : 0);
    qint64 scale = 1;
    for (int d = 0; d < shownDecimals; ++d)
        scale *= 10;
    const qint64 whole = units / scale;
    const qint64 frac = units % scale;

    QString w = QString::number(whole);
    // Commas go in every three digits from the right: "1234567" becomes "1,234,567".
    if (sec.grouping) {
        for (qsizetype pos = w.size() - 3; pos > 0; pos -= 3)
            w.insert(pos, u',');
    }
    if (sec.decimals > 0) {
        // The fraction is padded on the left to its width, so 5 cents shows as ".05". It is then
        // padded on the right with zeros up to the pattern's decimals.
        QString f = QString::number(frac).rightJustified(shownDecimals, u'0');
        while (f.size() < sec.decimals)
            f += u'0';
        w += u'.' + f;
    }
    return w;
}

enum class Decimals { AtMostTwo, RoundedToCent };

// Accepts an optional sign, then digits with at most one point. Gives none for empty text, a lone
// sign or point, any other character, bad grouping, or a size past the largest amount.
std::optional<qint64> parseCents(QStringView text, bool allowGrouping, Decimals decimals) {
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (t.front() == u'-' || t.front() == u'+') {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    if (t.isEmpty())
        return std::nullopt;
    qint64 whole = 0;
    qint64 frac = 0;
    int fracDigits = 0;
    int wholeDigits = 0;
    bool roundUp = false; // the first decimal beyond the cents is 5 or more
    bool point = false;
    // Digits since the last comma; -1 until a comma is seen.
    int sinceGroup = -1;
    for (QChar c : t) {
        if (c == u'.') {
            // A point may not follow a short group, so "1,23.4" is refused.
            if (point || (sinceGroup >= 0 && sinceGroup != 3))
                return std::nullopt;
            point = true;
        } else if (c == u',' && allowGrouping && !point) {
            // A comma needs a digit before it and a full group of three since any earlier comma,
            // and the first group may have at most three digits, so "1234,567" is refused.
            if (wholeDigits == 0 || (sinceGroup >= 0 && sinceGroup != 3) || (sinceGroup < 0 && wholeDigits > 3))
                return std::nullopt;
            sinceGroup = 0;
        } else if (c >= u'0' && c <= u'9') {
            const int d = c.unicode() - u'0';
            if (point) {
                // Past the cents, only the third decimal decides rounding: "1.2349" reads as 1.23,
                // and "0.995" reads as 1.00 through a lastCents of 100.
                if (++fracDigits > 2) {
                    if (decimals == Decimals::AtMostTwo)
                        return std::nullopt;
                    if (fracDigits == 3)
                        roundUp = d >= 5;
                    continue;
                }
                frac = frac * 10 + d;
            } else {
                // Refuses a digit that would carry the whole part past kMaxWhole, checked before
                // the multiplication could overflow.
                if (whole > (kMaxWhole - d) / 10)
                    return std::nullopt;
                whole = whole * 10 + d;
                ++wholeDigits;
                if (sinceGroup >= 0)
                    ++sinceGroup;
            }
        } else {
            return std::nullopt;
        }
    }
    // Input ending in a short group, such as "12,34", is refused. When a point was present, the
    // group was already checked there.
    if (sinceGroup >= 0 && sinceGroup != 3 && !point)
        return std::nullopt;
    if (wholeDigits == 0 && fracDigits == 0)
        return std::nullopt;
    // A single decimal is tenths: "3.5" gives 50 cents.
    if (fracDigits == 1)
        frac *= 10;
    // Rounding the size of the amount and then giving it its sign rounds half away from zero. An amount of
    // the largest whole part may have no more cents than the largest amount, rounded cent included.
    const qint64 lastCents = frac + (roundUp ? 1 : 0);
    // Only the largest whole part can pass the bound through its cents. Below it, even 100 rounded
    // cents stay within range.
    if (whole == kMaxWhole && lastCents > kMaxCents % 100)
        return std::nullopt;
    const qint64 cents = whole * 100 + lastCents;
    return negative ? -cents : cents;
}

} // namespace

std::optional<Money> Money::parse(QStringView text, bool allowGrouping) {
    const std::optional<qint64> cents = parseCents(text, allowGrouping, Decimals::AtMostTwo);
    return cents ? std::optional(Money(*cents)) : std::nullopt;
}

std::optional<Money> Money::parseToCent(QStringView text, bool allowGrouping) {
    const std::optional<qint64> cents = parseCents(text, allowGrouping, Decimals::RoundedToCent);
    return cents ? std::optional(Money(*cents)) : std::nullopt;
}

QString Money::format(QStringView pattern) const {
    const qsizetype semi = pattern.indexOf(u';');
    // Without ';', the one section serves both signs.
    const Section positive = parseSection(semi < 0 ? pattern : pattern.left(semi));
    const qint64 absCents = cents_ < 0 ? -cents_ : cents_;
    if (cents_ < 0) {
        if (semi >= 0) {
            const Section negative = parseSection(pattern.mid(semi + 1));
            return negative.prefix + digitsOf(absCents, negative) + negative.suffix;
        }
        // The minus goes before the prefix, and only when a non-zero figure shows. For example, -4
        // cents under "#,##0" reads "0".
        const QString shown = digitsOf(absCents, positive);
        // A negative amount that rounds to zero shows without a sign.
        if (shown.contains(QRegularExpression(QStringLiteral("[1-9]"))))
            return u'-' + positive.prefix + shown + positive.suffix;
    }
    return positive.prefix + digitsOf(absCents, positive) + positive.suffix;
}

QString Money::toPlainString() const {
    return format(fmt::Plain);
}

QString MoneySum::format(QStringView pattern) const {
    if (const std::optional<Money> sum = value())
        return sum->format(pattern);
    // The sign of the unrounded sum chooses "under" or "over".
    return isNegative() ? QStringLiteral("under ") + (-Money::largest()).format(pattern)
                        : QStringLiteral("over ") + Money::largest().format(pattern);
}

} // namespace data
