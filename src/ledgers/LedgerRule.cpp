#include "ledgers/LedgerRule.h"

#include <algorithm>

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

namespace {

// The vouchers of an account's lines are read one by one by TranNo. The index Transactions_Ledger holds
// every field the rule reads of a voucher, so its pages are read instead of the vouchers' own rows (several
// times fewer pages to read and decrypt for a busy account). SQLite always prefers the row itself for a
// look-up by key, so the index is named.
QString voucherSource() {
    return QStringLiteral("Transactions AS t INDEXED BY ") + QString::fromLatin1(kLedgerVoucherIndex);
}

} // namespace

QString Ledger::closingStatus() const {
    if (!lines.empty())
        return lines.back().status();
    if (broughtForward)
        return sideText(*broughtForward);
    return {};
}

std::optional<MoneySum> broughtForward(const data::Database& db, int fyid, qint64 accCode,
                                       const QDate& from) {
    // The account's lines are few next to the year's, so the account index leads (CROSS JOIN keeps
    // SQLite from starting at the year's vouchers instead). The two sums are taken apart and their
    // difference here: either may pass the largest amount.
    data::Statement st = db.prepare(
        QStringLiteral("SELECT COUNT(*), money_sum(s.Debit), money_sum(s.Credit) "
                       "FROM SubTransactions AS s CROSS JOIN ") +
        voucherSource() +
        QStringLiteral(" ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ?1 AND ") +
        sql::countedVoucher(u"t", 2) + QStringLiteral(" AND t.TranDate < ?3"));
    st.bind(1, accCode).bind(2, fyid).bind(3, from);
    if (!st.next() || st.int64At(0) == 0)
        return std::nullopt;
    return st.sumAt(1) - st.sumAt(2);
}

Ledger computeLedger(const data::Database& db, const LedgerRequest& request) {
    Ledger ledger;
    ledger.request = request;

    // One ordered pass over the account's counted lines of the year. With a period, the lines before
    // From make the brought-forward balance (all of them, whatever their kind or amount) and the lines
    // from From to To are listed; the account's lines are read once either way, since the date is the
    // voucher's and is only known after the voucher is read.
    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo, k.Name || ' No. ' || t.DocNo, k.short || ' ' || t.DocNo, "
        "s.Serial, s.AccCode, s.\"Desc\", s.Debit, s.Credit, k.TranType IS NOT NULL "
        "FROM SubTransactions AS s CROSS JOIN ");
    text += voucherSource();
    text += QStringLiteral(
        " ON t.TranNo = s.TranNo "
        "LEFT JOIN TranType AS k ON k.TranType = t.TranType "
        "WHERE s.AccCode = ?1 AND ");
    text += sql::countedVoucher(u"t", 2);
    if (request.period)
        text += QStringLiteral(" AND t.TranDate <= ?4");
    else
        text += QStringLiteral(" AND ") + sql::hasAmount(u"s") + QStringLiteral(" AND k.TranType IS NOT NULL");
    text += QStringLiteral(" ORDER BY t.TranDate, s.Serial");

    data::Statement st = db.prepare(text);
    st.bind(1, request.accCode).bind(2, request.fyid);
    QString fromText;
    QString toText;
    if (request.period) {
        // Read up to the later of To and From: a period whose From is after its To lists nothing but still
        // brings forward every line before From.
        fromText = data::toIsoDate(request.period->from);
        toText = data::toIsoDate(request.period->to);
        st.bind(4, std::max(fromText, toText));
    }

    MoneySum broughtForward;
    bool anyBefore = false;
    MoneySum running;
    while (st.next()) {
        const std::optional<Money> debit = st.optMoneyAt(9);
        const std::optional<Money> credit = st.optMoneyAt(10);
        if (request.period) {
            // Dates are ISO text, so text order is date order.
            const QString date = st.textAt(1);
            if (date < fromText) {
                anyBefore = true;
                broughtForward += debit.value_or(Money());
                broughtForward -= credit.value_or(Money());
                continue;
            }
            const bool hasAmount = !debit.value_or(Money()).isZero() || !credit.value_or(Money()).isZero();
            if (date > toText || !hasAmount || !st.boolAt(11))
                continue;
        }
        // Every line before From comes before the first listed one: the running balance starts here.
        if (ledger.lines.empty())
            running = broughtForward;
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
        line.debit = debit;
        line.credit = credit;
        running += line.debit.value_or(Money());
        running -= line.credit.value_or(Money());
        line.running = running;
        ledger.totalDebit += line.debit.value_or(Money());
        ledger.totalCredit += line.credit.value_or(Money());
        ledger.lines.push_back(std::move(line));
    }
    if (anyBefore)
        ledger.broughtForward = broughtForward;
    ledger.closing = ledger.lines.empty() ? broughtForward : running;
    return ledger;
}

} // namespace ledgers
