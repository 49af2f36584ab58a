#include "statements/StatementQuery.h"

#include "ledgers/LedgerRule.h"

#include <unordered_map>

namespace statements {

std::map<int, TypeTotals> totalsByMainType(const data::Database& db, int fyid, const DateLimits& limits) {
    // A statement adds up every line of the year, a few hundred thousand in a busy book. Joined in SQL,
    // each line costs a look-up of its voucher and of its account; read as two plain scans instead (the
    // counted vouchers, then every line with its amounts) and added up here, it costs a few times less.
    // The result is the same sums in exact cents, which may pass the largest amount.
    std::vector<bool> counted;
    {
        QString text = QStringLiteral("SELECT t.TranNo FROM Transactions AS t WHERE ") +
                       ledgers::sql::countedVoucher(u"t", 1);
        if (limits.from)
            text += QStringLiteral(" AND t.TranDate >= ?2");
        if (limits.to)
            text += QStringLiteral(" AND t.TranDate <= ?3");
        data::Statement st = db.prepare(text);
        st.bind(1, fyid);
        if (limits.from)
            st.bind(2, *limits.from);
        if (limits.to)
            st.bind(3, *limits.to);
        while (st.next()) {
            const qint64 tranNo = st.int64At(0);
            if (tranNo < 0)
                continue;
            if (static_cast<size_t>(tranNo) >= counted.size())
                counted.resize(static_cast<size_t>(tranNo) * 2 + 1024, false);
            counted[static_cast<size_t>(tranNo)] = true;
        }
    }
    std::map<int, TypeTotals> totals;
    if (counted.empty())
        return totals;

    std::unordered_map<qint64, int> typeOfAccount;
    {
        data::Statement st =
            db.prepare(QStringLiteral("SELECT AccCode, Level1ID FROM AccLevel3 WHERE Level1ID IS NOT NULL"));
        while (st.next())
            typeOfAccount.emplace(st.int64At(0), st.intAt(1));
    }

    // The lines summed by account first (a few hundred accounts), then the accounts by type.
    std::unordered_map<qint64, TypeTotals> byAccount;
    data::Statement st =
        db.prepare(QStringLiteral("SELECT TranNo, AccCode, Debit, Credit FROM SubTransactions"));
    while (st.next()) {
        const qint64 tranNo = st.int64At(0);
        if (tranNo < 0 || static_cast<size_t>(tranNo) >= counted.size() ||
            !counted[static_cast<size_t>(tranNo)])
            continue;
        TypeTotals& t = byAccount[st.int64At(1)];
        t.debit += st.moneyAt(2);
        t.credit += st.moneyAt(3);
    }
    for (const auto& [accCode, sums] : byAccount) {
        const auto type = typeOfAccount.find(accCode);
        if (type == typeOfAccount.end())
            continue;
        TypeTotals& t = totals[type->second];
        t.debit += sums.debit;
        t.credit += sums.credit;
    }
    return totals;
}

std::vector<Section> sections(const data::Database& db, int firstFsid, int lastFsid) {
    std::vector<Section> rows;
    data::Statement st =
        db.prepare(QStringLiteral("SELECT FSID, FSType FROM FS WHERE FSID BETWEEN ?1 AND ?2 ORDER BY FSID"));
    st.bind(1, firstFsid).bind(2, lastFsid);
    while (st.next())
        rows.push_back({st.intAt(0), st.textAt(1)});
    return rows;
}

std::vector<Nature> natures(const data::Database& db) {
    std::vector<Nature> rows;
    data::Statement st =
        db.prepare(QStringLiteral("SELECT NatureID, AccNatureTop, FSID FROM FSNature ORDER BY NatureID"));
    while (st.next())
        rows.push_back({st.intAt(0), st.textAt(1), st.intAt(2)});
    return rows;
}

std::vector<MainType> mainTypes(const data::Database& db) {
    std::vector<MainType> rows;
    data::Statement st =
        db.prepare(QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
    while (st.next()) {
        MainType m{st.intAt(0), st.textAt(1), std::nullopt};
        if (!st.isNull(2))
            m.natureId = st.intAt(2);
        rows.push_back(std::move(m));
    }
    return rows;
}

} // namespace statements
