#pragma once

#include "data/Money.h"

#include <QtGlobal>

#include <optional>

// Account codes and voucher kinds that tests write with, and amounts as the stores take them. The codes
// follow the code scheme (main type, sub type, account); each test adds the accounts it needs with
// addAccountWithParents, usually under the names below.
namespace testbook {

inline constexpr qint64 kCash = 20101001;  // "Cash in hand", current assets (nature 20)
inline constexpr qint64 kBank = 20101002;  // a bank account beside it
inline constexpr qint64 kSales = 50101001; // "Sales" (nature 40)
inline constexpr qint64 kRent = 75101001;  // "Rent" (nature 55)

// 44,444,444,444,444,444.44 in cents: two such lines fit in the largest amount the books hold
// (92,233,720,368,547,758.07), three add up past it.
inline constexpr qint64 kBigLine = 4'444'444'444'444'444'444LL;

inline constexpr int kSale = 31; // sale voucher
inline constexpr int kGJ = 41;   // general journal voucher

inline std::optional<data::Money> cents(qint64 c) { return data::Money::fromCents(c); }
// A total as the queries give it: a sum of amounts.
inline data::MoneySum sumOfCents(qint64 c) { return data::Money::fromCents(c); }

} // namespace testbook
