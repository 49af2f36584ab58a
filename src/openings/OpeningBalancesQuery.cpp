/*
 * Builds the opening balances report in three queries, which must run in this order: the year's
 * opening-balance vouchers summed by main type, then summed by sub type, then the lines of one
 * voucher. Each group is kept in a vector and found again through a map of its position (mainAt,
 * subAt), so every later query can attach its rows to the groups the earlier one made. A sub type
 * row with no main type group is dropped, and so is a line with no sub type group.
 */
#include "openings/OpeningBalancesQuery.h"

#include "data/YearWriter.h"

#include <map>

namespace openings {

// Example: debits 500 and credits 800 give diff -300, bal 300 and "Credit"; both sums empty give
// drs and crs of 0, diff 0 and "Debit".
GroupBalance GroupBalance::of(std::optional<data::MoneySum> debits, std::optional<data::MoneySum> credits) {
    GroupBalance g;
    g.debits = debits;
    g.credits = credits;
    g.drs = debits.value_or(data::MoneySum());
    g.crs = credits.value_or(data::MoneySum());
    g.diff = g.drs - g.crs;
    g.bal = g.diff.abs();
    g.status = g.diff.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit");
    return g;
}

std::vector<ReportMainType> openingBalancesReport(const data::Database& db, int fyid, qint64 tranNo) {
    std::vector<ReportMainType> mains;
    // Positions are stored rather than references, because push_back may move the vector's
    // elements while an index stays valid.
    std::map<qint64, size_t> mainAt; // level1Id -> index
    {
        // The inner joins leave out lines whose account or main type row is missing. The sums
        // cover every opening-balance voucher of the year, not only tranNo.
        data::Statement st =
            db.prepare(QStringLiteral("SELECT a.Level1ID, t.Type, money_sum(s.Debit), money_sum(s.Credit) "
                                      "FROM Transactions v "
                                      "INNER JOIN SubTransactions s ON s.TranNo = v.TranNo "
                                      "INNER JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                                      "INNER JOIN AccLevel1 t ON t.TypeID = a.Level1ID "
                                      "WHERE v.TranType = ?1 AND v.FYID = ?2 "
                                      "GROUP BY a.Level1ID, t.Type ORDER BY a.Level1ID"));
        st.bind(1, data::kOpeningBalanceKind).bind(2, fyid);
        while (st.next()) {
            mainAt.emplace(st.int64At(0), mains.size());
            mains.push_back(
                {st.int64At(0), st.textAt(1), GroupBalance::of(st.optSumAt(2), st.optSumAt(3)), {}});
        }
    }
    // Sub types go under the main type of their accounts; the lines under every sub type group of their
    // sub type code.
    std::multimap<qint64, std::pair<size_t, size_t>> subAt; // level2Id -> (main, sub)
    {
        // Grouping by both Level2ID and Level1ID means a sub type whose accounts sit under two
        // main types yields one row per main type, which is why subAt is a multimap.
        data::Statement st = db.prepare(
            QStringLiteral("SELECT a.Level2ID, a.Level1ID, l2.L2AccName, money_sum(s.Debit), "
                           "money_sum(s.Credit) "
                           "FROM Transactions v "
                           "INNER JOIN SubTransactions s ON s.TranNo = v.TranNo "
                           "INNER JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                           "INNER JOIN AccLevel2 l2 ON l2.Level2ID = a.Level2ID "
                           "WHERE v.TranType = ?1 AND v.FYID = ?2 "
                           "GROUP BY a.Level2ID, a.Level1ID, l2.L2AccName ORDER BY a.Level2ID, a.Level1ID"));
        st.bind(1, data::kOpeningBalanceKind).bind(2, fyid);
        while (st.next()) {
            const qint64 level1Id = st.int64At(1);
            // A null main type code is never looked up, so it matches no group and the row is
            // skipped like one whose main type has no group.
            const auto main = st.isNull(1) ? mainAt.end() : mainAt.find(level1Id);
            if (main == mainAt.end())
                continue; // no main type group to print it under
            ReportMainType& m = mains[main->second];
            subAt.emplace(st.int64At(0), std::make_pair(main->second, m.subTypes.size()));
            m.subTypes.push_back({st.int64At(0),
                                  level1Id,
                                  st.textAt(2),
                                  GroupBalance::of(st.optSumAt(3), st.optSumAt(4)),
                                  {}});
        }
    }
    {
        // Reads only the lines of tranNo, by account code and then Serial. No sub type row is
        // joined here; the lookup below decides where each line goes.
        data::Statement st = db.prepare(
            QStringLiteral("SELECT a.AccCode, a.AccName, s.Debit, s.Credit, a.Level2ID "
                           "FROM AccLevel3 a INNER JOIN SubTransactions s ON s.AccCode = a.AccCode "
                           "WHERE s.TranNo = ?1 ORDER BY a.AccCode, s.Serial"));
        st.bind(1, tranNo);
        while (st.next()) {
            // A line with no sub type code goes under no group.
            if (st.isNull(4))
                continue;
            const ReportLine line{st.int64At(0), st.textAt(1), st.optMoneyAt(2), st.optMoneyAt(3),
                                  st.int64At(4)};
            // Every group with the line's sub type code gets a copy of the line, whichever main
            // type the group sits under; with no such group the line is dropped.
            const auto [first, last] = subAt.equal_range(line.level2Id);
            for (auto it = first; it != last; ++it)
                mains[it->second.first].subTypes[it->second.second].lines.push_back(line);
        }
    }
    return mains;
}

} // namespace openings
