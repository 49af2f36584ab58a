#pragma once

#include <QString>

#include "data/Money.h"

namespace vouchers {

// An amount in English words with its hundredths as a fraction: 1234.5 gives
// "one thousand, two hundred thirty-four and 50/100". Callers add " only." (and the currency name
// in front, where one is shown). The amount is taken to the nearest cent first.
// A negative amount reads "minus " and the words of its absolute value. Amounts whose whole part has
// more than fifteen digits (10^15 and above), and values that are not numbers, give "#Error#".
QString AmountInWords(double amount);
// The same words for an exact amount: its cents are read as they are, never through a double, whose
// hundredths go wrong for totals from about 7 * 10^13 up. Amounts of money are written with this one.
QString AmountInWords(data::Money amount);

// The marker of an amount that cannot be written in words.
inline constexpr const char* kAmountInWordsError = "#Error#";

} // namespace vouchers
