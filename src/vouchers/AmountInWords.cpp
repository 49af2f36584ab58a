#include "vouchers/AmountInWords.h"

#include <array>
#include <cmath>

namespace vouchers {

namespace {

struct WordTables {
    std::array<QString, 10> ones;
    std::array<QString, 10> teens;
    std::array<QString, 10> tens;
    std::array<QString, 5> groups;
};

// Filled on first use and kept for the rest of the run.
const WordTables& tables() {
    static const WordTables t{
        {QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
         QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("six"), QStringLiteral("seven"),
         QStringLiteral("eight"), QStringLiteral("nine")},
        {QStringLiteral("ten"), QStringLiteral("eleven"), QStringLiteral("twelve"), QStringLiteral("thirteen"),
         QStringLiteral("fourteen"), QStringLiteral("fifteen"), QStringLiteral("sixteen"), QStringLiteral("seventeen"),
         QStringLiteral("eighteen"), QStringLiteral("nineteen")},
        {QString(), QStringLiteral("ten"), QStringLiteral("twenty"), QStringLiteral("thirty"), QStringLiteral("forty"),
         QStringLiteral("fifty"), QStringLiteral("sixty"), QStringLiteral("seventy"), QStringLiteral("eighty"),
         QStringLiteral("ninety")},
        {QString(), QStringLiteral("thousand"), QStringLiteral("million"), QStringLiteral("billion"),
         QStringLiteral("trillion")},
    };
    return t;
}

constexpr quint64 kLimitUnits = 1'000'000'000'000'000ULL; // 10^15: sixteen digits and more have no words

// The words of a whole number of at most fifteen digits followed by the hundredths. The number is
// read from its last digit to its first, every piece going in front of what is already there.
QString wordsOf(quint64 whole, int hundredths) {
    const WordTables& w = tables();
    QString r = QStringLiteral("and ") + QString::number(hundredths).rightJustified(2, u'0') + QStringLiteral("/100");
    const QString s = QString::number(whole);
    const qsizetype len = s.size();
    // Positions count from 1 on the left; outside the text a position reads as '0'.
    auto charAt = [&s, len](qsizetype pos) { return pos >= 1 && pos <= len ? s.at(pos - 1) : QChar(u'0'); };
    auto digitAt = [&charAt](qsizetype pos) {
        const QChar c = charAt(pos);
        return c.isDigit() ? c.unicode() - u'0' : 0;
    };
    bool first = true; // no group word written yet for a lower group
    for (qsizetype i = len; i >= 1; --i) {
        const int d = digitAt(i);
        const qsizetype place = len - i + 1; // 1 units, 2 tens, 3 hundreds, 4 thousands, ...
        switch (place % 3) {
        case 0: // hundreds
            if (d > 0)
                r = w.ones[d] + QStringLiteral(" hundred ") + r;
            break;
        case 2: // tens; a tens digit 1 never gets here, the units step has taken it
            if (d > 0)
                r = w.tens[d] + (charAt(i + 1) != u'0' ? QStringLiteral("-") : QStringLiteral(" ")) + r;
            break;
        default: { // units of a group
            bool need = true;
            QString word;
            if (i == 1) {
                word = w.ones[d] + u' ';
            } else if (charAt(i - 1) == u'1') {
                word = w.teens[d] + u' ';
                --i;
            } else if (d > 0) {
                word = w.ones[d] + u' ';
            } else {
                need = charAt(i - 1) != u'0' || (i > 2 && charAt(i - 2) != u'0');
            }
            if (need) {
                if (place > 1)
                    word += w.groups[static_cast<size_t>(place / 3)] + (first ? QStringLiteral(" ") : QStringLiteral(", "));
                first = false;
            }
            r = word + r;
            break;
        }
        }
    }
    return r;
}

// Both overloads end here, with the amount already taken apart into its sign, whole units and cents.
QString signedWordsOf(bool negative, quint64 whole, int cents) {
    if (whole >= kLimitUnits)
        return QString::fromLatin1(kAmountInWordsError);
    const QString words = wordsOf(whole, cents);
    return negative && (whole > 0 || cents > 0) ? QStringLiteral("minus ") + words : words;
}

} // namespace

QString AmountInWords(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e15)
        return QString::fromLatin1(kAmountInWordsError);
    // Whole units and cents taken apart before scaling: amount * 100 would lose the cents of a
    // fifteen-digit amount, while the whole part and the fraction of a double are both exact.
    const double magnitude = std::fabs(amount);
    const double wholePart = std::floor(magnitude);
    auto whole = static_cast<quint64>(wholePart);
    qint64 cents = std::llround((magnitude - wholePart) * 100.0);
    if (cents == 100) {
        // The carry can take an amount just under the limit over it, which the limit check then sees.
        ++whole;
        cents = 0;
    }
    return signedWordsOf(amount < 0, whole, static_cast<int>(cents));
}

QString AmountInWords(data::Money amount) {
    // The magnitude in unsigned arithmetic, so that even the most negative count of cents has one.
    const qint64 c = amount.cents();
    const quint64 magnitude = c < 0 ? 0 - static_cast<quint64>(c) : static_cast<quint64>(c);
    return signedWordsOf(c < 0, magnitude / 100, static_cast<int>(magnitude % 100));
}

} // namespace vouchers
