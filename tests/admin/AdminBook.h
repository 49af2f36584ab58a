#pragma once

#include "TestBook.h"
#include "TestDb.h"

namespace testbook {

// The two accounts the administration tests write vouchers with: cash in hand and sales.
inline void addCashAndSales(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
}

} // namespace testbook
