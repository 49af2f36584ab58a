/*
 * Loads every account of the chart into memory once and answers look-ups by code or by typed text.
 * load fills the vector in the query's AccCode order, and find's binary search relies on that
 * order. findText trims and checks the typed text, then hands the parsed number to find.
 */
#include "data/AccountList.h"

#include "data/Text.h"

#include <algorithm>

namespace data {

// Null Level2ID or Level1ID columns come back as 0 through COALESCE. The object is marked loaded
// even when the table has no rows.
AccountList AccountList::load(const Database& db) {
    AccountList list;
    Statement st = db.prepare(QStringLiteral(
        "SELECT AccCode, AccName, COALESCE(Level2ID, 0), COALESCE(Level1ID, 0) FROM AccLevel3 ORDER BY AccCode"));
    while (st.next())
        list.accounts_.push_back({st.int64At(0), st.textAt(1), st.intAt(2), st.intAt(3)});
    list.loaded_ = true;
    return list;
}

const AccountEntry* AccountList::find(qint64 code) const {
    // lower_bound finds the first entry whose code is not below the one sought. It is a match only
    // when that entry's code is equal.
    auto it = std::lower_bound(accounts_.begin(), accounts_.end(), code,
                               [](const AccountEntry& a, qint64 c) { return a.code < c; });
    if (it == accounts_.end() || it->code != code)
        return nullptr;
    return &*it;
}

const AccountEntry* AccountList::findText(const QString& codeText) const {
    const QString t = codeText.trimmed();
    // Only text that isPlainDigits accepts goes on to parsing.
    if (!isPlainDigits(t))
        return nullptr;
    bool ok = false;
    // A digit string too long for 64 bits leaves ok false, so the result is nullptr instead of a
    // wrapped code.
    const qint64 code = t.toLongLong(&ok);
    return ok ? find(code) : nullptr;
}

} // namespace data
