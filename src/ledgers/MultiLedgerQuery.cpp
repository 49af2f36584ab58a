#include "ledgers/MultiLedgerQuery.h"

#include "data/Dates.h"
#include "ledgers/LedgerRule.h"

#include <algorithm>

namespace ledgers {

namespace {

// The accounts of the choice, as a condition on AccLevel3 (alias a) whose values are bound from ?3 on.
QString accountCondition(const LedgerAccountChoice& choice) {
    switch (choice.kind) {
    case LedgerAccountChoice::Kind::AllAccounts:
        return {};
    case LedgerAccountChoice::Kind::MainType:
        return QStringLiteral("a.Level1ID = ?3");
    case LedgerAccountChoice::Kind::SubType:
        return QStringLiteral("a.Level2ID = ?3");
    case LedgerAccountChoice::Kind::Range:
        return QStringLiteral("a.AccCode >= ?3 AND a.AccCode <= ?4");
    }
    return {};
}

void bindChoice(data::Statement& st, const LedgerAccountChoice& choice) {
    switch (choice.kind) {
    case LedgerAccountChoice::Kind::AllAccounts:
        break;
    case LedgerAccountChoice::Kind::MainType:
    case LedgerAccountChoice::Kind::SubType:
        st.bind(3, choice.id);
        break;
    case LedgerAccountChoice::Kind::Range:
        st.bind(3, choice.codeFrom).bind(4, choice.codeTo);
        break;
    }
}

} // namespace

std::vector<MultiLedgerAccount> multiLedgerRows(const data::Database& db, const MultiLedgerRequest& request) {
    const QString condition = accountCondition(request.accounts);

    std::vector<MultiLedgerAccount> accounts;
    {
        QString text = QStringLiteral("SELECT a.AccCode, a.AccName FROM AccLevel3 AS a");
        if (!condition.isEmpty())
            text += QStringLiteral(" WHERE ") + condition;
        text += QStringLiteral(" ORDER BY a.AccCode");
        data::Statement st = db.prepare(text);
        bindChoice(st, request.accounts);
        while (st.next()) {
            MultiLedgerAccount& a = accounts.emplace_back();
            a.accCode = st.int64At(0);
            a.accountName = st.textAt(1);
        }
    }
    if (accounts.empty())
        return accounts;

    // One ordered pass over the counted lines of the year of these accounts: those dated before From make the
    // opening balances, those within the period (or the year) give the closing balances and the listed lines.
    // With a period nothing after the later of From and To is read.
    QString text = QStringLiteral("SELECT s.AccCode, t.TranDate, s.Serial, t.TranNo, k.short || ' ' || "
                                  "t.DocNo, s.\"Desc\", s.Debit, s.Credit, "
                                  "s.Balance, s.Status, k.TranType IS NOT NULL "
                                  "FROM ");
    // For every account the year's vouchers lead, each with its lines; for a few accounts their lines lead
    // (through the account index), each with its voucher.
    if (condition.isEmpty())
        text += QStringLiteral("Transactions AS t JOIN SubTransactions AS s");
    else
        text += QStringLiteral("SubTransactions AS s CROSS JOIN Transactions AS t INDEXED BY ") +
                QString::fromLatin1(kLedgerVoucherIndex);
    text +=
        QStringLiteral(" ON t.TranNo = s.TranNo LEFT JOIN TranType AS k ON k.TranType = t.TranType WHERE ");
    text += sql::countedVoucher(u"t", 1);
    if (request.periodOn)
        text += QStringLiteral(" AND t.TranDate <= ?2");
    if (!condition.isEmpty())
        text += QStringLiteral(" AND s.AccCode IN (SELECT a.AccCode FROM AccLevel3 AS a WHERE ") + condition +
                u')';
    text += QStringLiteral(" ORDER BY s.AccCode, t.TranDate, s.Serial");

    data::Statement st = db.prepare(text);
    st.bind(1, request.fyid);
    const QString fromText = data::toIsoDate(request.from);
    const QString toText = data::toIsoDate(request.to);
    if (request.periodOn)
        st.bind(2, std::max(fromText, toText));
    bindChoice(st, request.accounts);

    struct Closing {
        std::optional<Money> balance;
        QString status;
        bool any = false;
    };
    std::vector<Money> opening(accounts.size());
    std::vector<Closing> closing(accounts.size());
    size_t at = 0;
    QString lastDateText;
    QDate lastDate;
    while (st.next()) {
        const qint64 code = st.int64At(0);
        // Both run in code order; lines of a code the chart does not hold belong to no group.
        while (at < accounts.size() && accounts[at].accCode < code)
            ++at;
        if (at == accounts.size())
            break;
        if (accounts[at].accCode != code)
            continue;
        const QString date = st.textAt(1); // ISO text: text order is date order
        const std::optional<Money> debit = st.optMoneyAt(6);
        const std::optional<Money> credit = st.optMoneyAt(7);
        if (date < fromText)
            opening[at] += debit.value_or(Money()) - credit.value_or(Money());
        if (request.periodOn && (date < fromText || date > toText))
            continue;
        if (debit.value_or(Money()).isZero() && credit.value_or(Money()).isZero())
            continue;
        Closing& c = closing[at];
        c.any = true;
        c.balance = st.optMoneyAt(8);
        c.status = st.textAt(9);
        if (!st.boolAt(10))
            continue;
        MultiLedgerLine& line = accounts[at].lines.emplace_back();
        line.tranNo = st.int64At(3);
        // An account's lines come by date, many on one day: each day is read once.
        if (date != lastDateText) {
            lastDateText = date;
            lastDate = data::fromIsoDate(date);
        }
        line.tranDate = lastDate;
        line.tranRefShort = st.textAt(4);
        line.serial = st.int64At(2);
        line.desc = st.textAt(5);
        line.debit = debit;
        line.credit = credit;
        line.balance = c.balance;
        line.status = c.status;
    }

    for (size_t i = 0; i < accounts.size(); ++i) {
        MultiLedgerAccount& a = accounts[i];
        a.opBalance = opening[i].abs();
        a.opStatus = sideText(opening[i]);
        if (closing[i].any && closing[i].balance) {
            a.clBalance = *closing[i].balance;
            a.clStatus = closing[i].status;
        } else {
            a.clBalance = a.opBalance;
            a.clStatus = a.opStatus;
        }
    }
    return accounts;
}

std::vector<LedgerChoiceItem> mainTypeChoices(const data::Database& db) {
    data::Statement st = db.prepare(QStringLiteral(
        "SELECT a.TypeID, COALESCE(a.Type, '') || ' (' || COALESCE(n.AccNatureTop, '') || ')' AS MainType "
        "FROM FSNature AS n JOIN AccLevel1 AS a ON n.NatureID = a.NatureID ORDER BY MainType"));
    std::vector<LedgerChoiceItem> items;
    while (st.next())
        items.push_back({st.int64At(0), st.textAt(1)});
    return items;
}

std::vector<LedgerChoiceItem> subTypeChoices(const data::Database& db, qint64 typeId) {
    data::Statement st = db.prepare(QStringLiteral(
        "SELECT Level2ID, COALESCE(L2AccName, '') FROM AccLevel2 WHERE TypeID = ?1 ORDER BY L2AccName"));
    st.bind(1, typeId);
    std::vector<LedgerChoiceItem> items;
    while (st.next())
        items.push_back({st.int64At(0), st.textAt(1)});
    return items;
}

} // namespace ledgers
