#include "ledgers/LedgerRule.h"

namespace ledgers {

QString sideText(Side side) {
    return side == Side::Debit ? QStringLiteral("Debit") : QStringLiteral("Credit");
}

namespace sql {

QString countedVoucher(QStringView t, int fyParam) {
    return QStringLiteral("%1.FYID = ?%2 AND %1.Posted = 1 AND %1.Cancel = 0").arg(t).arg(fyParam);
}

QString hasAmount(QStringView s) {
    // Null <> 0 is Null, so a line whose amounts are both Null (or 0) is left out, as the rule says.
    return QStringLiteral("(%1.Debit <> 0 OR %1.Credit <> 0)").arg(s);
}

} // namespace sql

QString Ledger::closingStatus() const {
    if (!lines.empty())
        return lines.back().status();
    if (broughtForward)
        return sideText(*broughtForward);
    return {};
}

std::optional<Money> broughtForward(const data::Database& db, int fyid, qint64 accCode, const QDate& from) {
    // The account's lines are few next to the year's, so the account index leads (CROSS JOIN keeps
    // SQLite from starting at the year's vouchers instead).
    data::Statement st = db.prepare(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(COALESCE(s.Debit, 0)), 0) - COALESCE(SUM(COALESCE(s.Credit, 0)), 0) "
                       "FROM SubTransactions AS s CROSS JOIN Transactions AS t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ?1 AND ") +
        sql::countedVoucher(u"t", 2) + QStringLiteral(" AND t.TranDate < ?3"));
    st.bind(1, accCode).bind(2, fyid).bind(3, from);
    if (!st.next() || st.int64At(0) == 0)
        return std::nullopt;
    return Money::fromCents(st.int64At(1));
}

Ledger computeLedger(const data::Database& db, const LedgerRequest& request) {
    Ledger ledger;
    ledger.request = request;
    if (request.period)
        ledger.broughtForward = broughtForward(db, request.fyid, request.accCode, request.period->from);

    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo, k.Name || ' No. ' || t.DocNo, k.short || ' ' || t.DocNo, "
        "s.Serial, s.AccCode, s.\"Desc\", s.Debit, s.Credit "
        "FROM SubTransactions AS s CROSS JOIN Transactions AS t ON t.TranNo = s.TranNo "
        "JOIN TranType AS k ON k.TranType = t.TranType "
        "WHERE s.AccCode = ?1 AND ");
    text += sql::countedVoucher(u"t", 2);
    text += QStringLiteral(" AND ") + sql::hasAmount(u"s");
    if (request.period)
        text += QStringLiteral(" AND t.TranDate >= ?3 AND t.TranDate <= ?4");
    text += QStringLiteral(" ORDER BY t.TranDate, s.Serial");

    data::Statement st = db.prepare(text);
    st.bind(1, request.accCode).bind(2, request.fyid);
    if (request.period)
        st.bind(3, request.period->from).bind(4, request.period->to);

    RunningBalance running(ledger.broughtForward.value_or(Money()));
    while (st.next()) {
        LedgerLine line;
        line.tranNo = st.int64At(0);
        line.tranDate = st.dateAt(1);
        line.tranType = st.intAt(2);
        line.docNo = st.int64At(3);
        line.tranRefLong = st.textAt(4);
        line.tranRefShort = st.textAt(5);
        line.serial = st.int64At(6);
        line.accCode = st.int64At(7);
        line.desc = st.textAt(8);
        line.debit = st.optMoneyAt(9);
        line.credit = st.optMoneyAt(10);
        line.running = running.add(line.debit, line.credit);
        ledger.totalDebit += line.debit.value_or(Money());
        ledger.totalCredit += line.credit.value_or(Money());
        ledger.lines.push_back(std::move(line));
    }
    ledger.closing = running.value();
    return ledger;
}

} // namespace ledgers
