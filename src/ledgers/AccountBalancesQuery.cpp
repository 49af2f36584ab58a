#include "ledgers/AccountBalancesQuery.h"

#include "ledgers/LedgerRule.h"

#include <algorithm>

namespace ledgers {

std::optional<MoneySum> AccountBalance::trialDebit() const {
    const MoneySum diff = closingDiff();
    return diff.isNegative() ? std::nullopt : std::optional<MoneySum>(diff);
}

std::optional<MoneySum> AccountBalance::trialCredit() const {
    const MoneySum diff = closingDiff();
    return diff.isNegative() ? std::optional<MoneySum>(diff.abs()) : std::nullopt;
}

AccountBalance accountBalance(const data::AccountEntry& account, const LineSums& sums) {
    AccountBalance b;
    b.accCode = account.code;
    b.accName = account.name;
    b.level1Id = account.typeId;
    b.level2Id = account.level2Id;
    b.sums = sums;
    return b;
}

QString balanceSide(const MoneySum& signedValue) {
    return sideText(signedValue);
}

QHash<qint64, LineSums> sumCountedLines(const data::Database& db, int fyid, const QDate& from,
                                        const QDate& to) {
    // Reading and decrypting pages is what this costs, so the pass reads as few as it can: the year's
    // counted vouchers from the index Transactions_Counted (FYID, Posted, Cancel, TranDate), and for each
    // voucher its lines from SubTransactions_Sums (TranNo, AccCode, Debit, Credit), both covering. SQLite
    // picks both by itself (a file made before they existed still gives the same sums, only slower); CROSS
    // JOIN keeps the vouchers outside, so each voucher's lines are found by one look-up.
    //
    // The sums are kept here rather than by GROUP BY: grouping the joined lines in SQLite sorts them all
    // first, which takes several times as long as the pass itself.
    data::Statement st = db.prepare(
        QStringLiteral(
            "SELECT s.AccCode, t.TranDate < ?2, t.TranDate <= ?3, s.Debit, s.Credit "
            "FROM Transactions AS t CROSS JOIN SubTransactions AS s ON s.TranNo = t.TranNo WHERE ") +
        sql::countedVoucher(u"t", 1) + QStringLiteral(" AND t.TranDate <= ?4"));
    // Lines after both the day before From and To count in neither sum.
    const QDate last = std::max(to, from.addDays(-1));
    st.bind(1, fyid).bind(2, from).bind(3, to).bind(4, last);

    QHash<qint64, LineSums> sums;
    sums.reserve(1024);
    qint64 lastCode = 0;
    LineSums* current = nullptr;
    while (st.next()) {
        const qint64 code = st.int64At(0);
        if (!current || code != lastCode) {
            current = &sums[code];
            lastCode = code;
        }
        // Null reads as 0.
        const Money debit = st.moneyAt(3);
        const Money credit = st.moneyAt(4);
        if (st.intAt(1)) {
            current->openingDebits += debit;
            current->openingCredits += credit;
        }
        if (st.intAt(2)) {
            current->closingDebits += debit;
            current->closingCredits += credit;
        }
    }
    return sums;
}

bool BalanceFilter::takes(const data::AccountEntry& account) const {
    switch (choice) {
    case BalanceChoice::AllAccounts:
        return account.typeId > 0;
    case BalanceChoice::MainType:
        return account.typeId == typeId;
    case BalanceChoice::SubType:
        return account.level2Id == level2Id;
    case BalanceChoice::Range:
        return account.code >= codeFrom && account.code <= codeTo;
    }
    return false;
}

AccountBalances computeBalances(const data::Database& db, const BalancesRequest& request) {
    AccountBalances result;
    result.request = request;
    result.lineSums = sumCountedLines(db, request.fyid, request.from, request.to);
    const QHash<qint64, LineSums>& sums = result.lineSums;
    const data::AccountList chart = data::AccountList::load(db);
    for (const data::AccountEntry& entry : chart.accounts()) {
        if (!request.filter.takes(entry))
            continue;
        const auto found = sums.constFind(entry.code);
        if (found == sums.cend())
            continue;
        AccountBalance account = accountBalance(entry, found.value());
        if (account.closingDiff().isZero())
            continue;
        result.openingTotal += account.openingDiff();
        result.debitTotal += account.periodDebits();
        result.creditTotal += account.periodCredits();
        result.closingTotal += account.closingDiff();
        result.trialDebitTotal += account.trialDebit().value_or(MoneySum());
        result.trialCreditTotal += account.trialCredit().value_or(MoneySum());
        result.rows.push_back(std::move(account));
    }
    return result;
}

QString balanceTotalText(const MoneySum& signedTotal) {
    if (signedTotal.isNegative())
        return signedTotal.abs().format(data::fmt::TrialTotal) + QStringLiteral(" Credit ");
    return signedTotal.format(data::fmt::TrialTotal) + QStringLiteral("  Debit ");
}

QString amountTotalText(const MoneySum& total) {
    return total.format(data::fmt::TrialTotal);
}

std::vector<ChoiceItem> mainTypeChoices(const data::Database& db) {
    // A type without a name still shows its nature, as the list always has.
    data::Statement st = db.prepare(
        QStringLiteral("SELECT COALESCE(l.Type, '') || ' (' || n.AccNatureTop || ')' AS MainType, l.TypeID "
                       "FROM FSNature AS n JOIN AccLevel1 AS l ON n.NatureID = l.NatureID "
                       "ORDER BY MainType COLLATE NOCASE, l.TypeID"));
    std::vector<ChoiceItem> items;
    while (st.next())
        items.push_back({st.textAt(0), st.int64At(1)});
    return items;
}

std::vector<ChoiceItem> subTypeChoices(const data::Database& db, qint64 typeId) {
    data::Statement st =
        db.prepare(QStringLiteral("SELECT COALESCE(L2AccName, ''), Level2ID FROM AccLevel2 WHERE TypeID = ?1 "
                                  "ORDER BY L2AccName COLLATE NOCASE, Level2ID"));
    st.bind(1, typeId);
    std::vector<ChoiceItem> items;
    while (st.next())
        items.push_back({st.textAt(0), st.int64At(1)});
    return items;
}

} // namespace ledgers
