#include "ui/Delays.h"

#include <algorithm>

namespace ui {

namespace {

Delays& inForce() {
    static Delays current;
    return current;
}

} // namespace

Delays Delays::dividedBy(int divisor) const {
    const auto shorter = [divisor](int ms) { return std::max(1, ms / divisor); };
    Delays d;
    d.voucherPrintMs = shorter(voucherPrintMs);
    d.openingBalancesMs = shorter(openingBalancesMs);
    d.importRefreshMs = shorter(importRefreshMs);
    d.balanceSheetMs = shorter(balanceSheetMs);
    d.accountListMs = shorter(accountListMs);
    d.ledgerUpdateMs = shorter(ledgerUpdateMs);
    return d;
}

const Delays& delays() {
    return inForce();
}

ScopedDelays::ScopedDelays(const Delays& delays) : previous_(inForce()) {
    inForce() = delays;
}

ScopedDelays::~ScopedDelays() {
    inForce() = previous_;
}

} // namespace ui
