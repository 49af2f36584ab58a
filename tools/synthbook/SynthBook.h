#pragma once

// Synthetic charts of accounts for benchmarks: a chart of a given number of accounts, drawn from a seed,
// so that the same seed always gives the same chart (the same codes and names in the same order). The
// chart follows the code scheme (main types inside their nature's range, sub types 01..99, accounts
// 001..999) and the sizes vary as in a real book: some sub types hold a handful of accounts, some
// several dozen.

#include <cstdint>

#include "data/Database.h"

namespace synthbook {

struct ChartSize {
    int mainTypes = 0;
    int subTypes = 0;
    int accounts = 0;
};

// Adds `accountCount` accounts with their sub types and main types to a database whose chart is empty,
// spread over every nature of the reference data. A few names carry a quote, a percent sign or an
// underscore, as real names do. Runs in one transaction (its own, unless the caller has one open).
// Throws std::invalid_argument when the natures' code ranges cannot hold that many accounts.
ChartSize generateChart(const data::Database& db, int accountCount, std::uint64_t seed);

} // namespace synthbook
