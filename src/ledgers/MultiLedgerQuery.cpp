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

    // One pass over the counted lines of the year of these accounts, in whatever order the engine finds them
    // (sorting a year's lines in memory costs a fraction of what the engine's sorter does): those dated
    // before From make the opening balances, the last one within the period (or the year) with an amount
    // gives the closing balance, and the listed ones are put in date and line order per account afterwards.
    // With a period nothing after the later of From and To is read. Dates come as the number yyyymmdd and the
    // stored side as 0 (Debit), 1 (Credit) or 2 (any other text, read as it is).
    QString text = QStringLiteral(
        "SELECT s.AccCode, CAST(substr(t.TranDate, 1, 4) || substr(t.TranDate, 6, 2) || substr(t.TranDate, "
        "9, 2) "
        "AS INTEGER), s.Serial, t.TranNo, k.short || ' ' || t.DocNo, s.\"Desc\", s.Debit, s.Credit, "
        "s.Balance, "
        "CASE s.Status WHEN 'Debit' THEN 0 WHEN 'Credit' THEN 1 ELSE 2 END, s.Status, k.TranType IS NOT NULL "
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

    data::Statement st = db.prepare(text);
    st.bind(1, request.fyid);
    const auto dayNumber = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    const int from = dayNumber(request.from);
    const int to = dayNumber(request.to);
    if (request.periodOn)
        st.bind(2, data::toIsoDate(std::max(request.from, request.to)));
    bindChoice(st, request.accounts);

    const QString debitText = sideText(Side::Debit);
    const QString creditText = sideText(Side::Credit);
    struct Closing {
        int date = 0;
        qint64 serial = 0;
        std::optional<Money> balance;
        QString status;
        bool any = false;
    };
    struct Listed {
        int date;
        qint64 serial;
        MultiLedgerLine line;
    };
    std::vector<Money> opening(accounts.size());
    std::vector<Closing> closing(accounts.size());
    std::vector<std::vector<Listed>> listed(accounts.size());
    size_t at = 0;
    qint64 atCode = accounts.front().accCode;
    while (st.next()) {
        const qint64 code = st.int64At(0);
        if (code != atCode) {
            // Lines of a code the chart does not hold belong to no group.
            const auto found =
                std::lower_bound(accounts.begin(), accounts.end(), code,
                                 [](const MultiLedgerAccount& a, qint64 c) { return a.accCode < c; });
            if (found == accounts.end() || found->accCode != code)
                continue;
            at = static_cast<size_t>(found - accounts.begin());
            atCode = code;
        }
        const int date = st.intAt(1);
        const std::optional<Money> debit = st.optMoneyAt(6);
        const std::optional<Money> credit = st.optMoneyAt(7);
        if (date < from)
            opening[at] += debit.value_or(Money()) - credit.value_or(Money());
        if (request.periodOn && (date < from || date > to))
            continue;
        if (debit.value_or(Money()).isZero() && credit.value_or(Money()).isZero())
            continue;
        const qint64 serial = st.int64At(2);
        const int side = st.intAt(9);
        const QString status = side == 0 ? debitText : side == 1 ? creditText : st.textAt(10);
        const std::optional<Money> balance = st.optMoneyAt(8);
        Closing& c = closing[at];
        if (!c.any || date > c.date || (date == c.date && serial > c.serial)) {
            c = {date, serial, balance, status, true};
        }
        if (!st.boolAt(11))
            continue;
        Listed& l = listed[at].emplace_back();
        l.date = date;
        l.serial = serial;
        l.line.tranNo = st.int64At(3);
        l.line.tranDate = QDate(date / 10000, date / 100 % 100, date % 100);
        l.line.tranRefShort = st.textAt(4);
        l.line.serial = serial;
        l.line.desc = st.textAt(5);
        l.line.debit = debit;
        l.line.credit = credit;
        l.line.balance = balance;
        l.line.status = status;
    }

    for (size_t i = 0; i < accounts.size(); ++i) {
        MultiLedgerAccount& a = accounts[i];
        std::vector<Listed>& lines = listed[i];
        std::sort(lines.begin(), lines.end(), [](const Listed& x, const Listed& y) {
            return x.date != y.date ? x.date < y.date : x.serial < y.serial;
        });
        a.lines.reserve(lines.size());
        for (Listed& l : lines)
            a.lines.push_back(std::move(l.line));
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

} // namespace ledgers
