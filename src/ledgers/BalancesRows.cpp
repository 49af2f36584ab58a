/*
 * Builds the rows of the printed balances reports from the chart and from per-account sums the
 * caller has already computed. Both entry points first read the whole chart with readChart, then
 * turn each account into an AccountBalance with balanceOf. groupedBalances adds each account's
 * closing figures to its main type and its sub type, keeps as rows only accounts whose closing
 * difference is not zero, and then hands out main types holding their sub types. rangeBalances
 * returns the flat list of accounts the filter takes. The sums map is only read.
 */
#include "ledgers/BalancesRows.h"

#include <QHash>
#include <map>

namespace ledgers {

namespace {

// The whole chart: main types and sub types by code, accounts by code.
struct Chart {
    std::map<qint64, QString> mainTypes;                   // TypeID -> Type
    std::map<qint64, std::pair<QString, qint64>> subTypes; // Level2ID -> (L2AccName, TypeID)
    data::AccountList accounts;
};

// emplace keeps the first row of a repeated TypeID or Level2ID; a later row with the same code is
// ignored.
Chart readChart(const data::Database& db) {
    Chart chart;
    data::Statement types = db.prepare(QStringLiteral("SELECT TypeID, Type FROM AccLevel1"));
    while (types.next())
        chart.mainTypes.emplace(types.int64At(0), types.textAt(1));
    data::Statement subs = db.prepare(QStringLiteral("SELECT Level2ID, L2AccName, TypeID FROM AccLevel2"));
    while (subs.next())
        chart.subTypes.emplace(subs.int64At(0), std::make_pair(subs.textAt(1), subs.int64At(2)));
    chart.accounts = data::AccountList::load(db);
    return chart;
}

// An account with no entry in sums gets a default LineSums from QHash::value, so it counts with
// zero figures instead of being skipped.
AccountBalance balanceOf(const data::AccountEntry& a, const QHash<qint64, LineSums>& sums) {
    return accountBalance(a, sums.value(a.code));
}

// Only closingDebits and closingCredits feed a group; the account's other figures are not summed
// here.
void add(GroupSums& group, const LineSums& sums) {
    group.debits += sums.closingDebits;
    group.credits += sums.closingCredits;
}

} // namespace

std::vector<PrintedMainType> groupedBalances(const data::Database& db, const BalancesRequest& request,
                                             const QHash<qint64, LineSums>& sums) {
    const BalanceFilter& filter = request.filter;
    const Chart chart = readChart(db);

    // Every sub type's accounts (by Level2ID), and every main type's (by Level1ID), with their sums up to To.
    std::map<qint64, PrintedSubType> subTypes;
    std::map<qint64, GroupSums> typeSums;
    for (const data::AccountEntry& a : chart.accounts.accounts()) {
        const AccountBalance b = balanceOf(a, sums);
        // An account whose typeId names no main type adds to no main type's sums, but it can still
        // appear under its sub type.
        if (const auto type = chart.mainTypes.find(a.typeId); type != chart.mainTypes.end())
            add(typeSums[type->first], b.sums);
        const auto sub = chart.subTypes.find(a.level2Id);
        if (sub == chart.subTypes.end())
            continue;
        // operator[] creates an empty PrintedSubType on first use; a level2Id still at 0 marks it
        // as not yet filled from the chart.
        PrintedSubType& printed = subTypes[sub->first];
        if (printed.level2Id == 0) {
            printed.level2Id = sub->first;
            printed.name = sub->second.first;
            printed.typeId = sub->second.second;
        }
        // The sums take every account, including those left out next: with A at 100 debit and 40
        // credit and B at 50 and 50, the sub type sums 150 and 90 (diff 60) while only A gets a
        // row.
        add(printed.sums, b.sums);
        if (!b.closingDiff().isZero())
            printed.accounts.push_back(b);
    }

    std::vector<PrintedMainType> result;
    // The type is taken by value so each call fills its own copy; sub types go in by Level2ID
    // order and are matched on AccLevel2's TypeID.
    auto withSubTypes = [&](PrintedMainType type, qint64 onlySubType) {
        for (auto& [level2Id, sub] : subTypes) {
            if (sub.typeId == type.typeId && (onlySubType == 0 || level2Id == onlySubType))
                type.subTypes.push_back(sub);
        }
        result.push_back(std::move(type));
    };

    // A sub type without any account is absent from subTypes, so choosing it yields no rows.
    if (filter.choice == BalanceChoice::SubType) {
        // The sub type's main type, summed over that sub type's accounts only.
        const auto sub = subTypes.find(filter.level2Id);
        if (sub == subTypes.end())
            return result;
        const auto type = chart.mainTypes.find(sub->second.typeId);
        if (type == chart.mainTypes.end())
            return result;
        withSubTypes(PrintedMainType{type->first, type->second, sub->second.sums, {}}, filter.level2Id);
        return result;
    }
    // typeSums holds only main types that received an account, in TypeID order, and its keys come
    // from chart.mainTypes, so at() finds each one.
    for (const auto& [typeId, sumsOfType] : typeSums) {
        if (filter.choice == BalanceChoice::MainType && typeId != filter.typeId)
            continue;
        withSubTypes(PrintedMainType{typeId, chart.mainTypes.at(typeId), sumsOfType, {}}, 0);
    }
    return result;
}

std::vector<AccountBalance> rangeBalances(const data::Database& db, const BalancesRequest& request,
                                          BalanceColumns columns, const QHash<qint64, LineSums>& sums) {
    const BalanceFilter& filter = request.filter;
    const Chart chart = readChart(db);
    std::vector<AccountBalance> rows;
    for (const data::AccountEntry& a : chart.accounts.accounts()) {
        if (!filter.takes(a))
            continue;
        // In two columns an account whose main type is missing is still listed.
        if (columns == BalanceColumns::Six && !chart.mainTypes.count(a.typeId))
            continue;
        AccountBalance b = balanceOf(a, sums);
        if (!b.closingDiff().isZero())
            rows.push_back(std::move(b));
    }
    return rows;
}

} // namespace ledgers
