#include "vouchers/VoucherPrintQuery.h"

#include "data/Dates.h"

#include <unordered_map>

namespace vouchers {

namespace {

// The WHERE clause of a selection over Transactions (alias t) and its bound values.
struct Selection {
    QString where;
    QVariantList params;
};

Selection selectionOf(const VoucherPrintCriteria& c) {
    using By = VoucherPrintCriteria::By;
    switch (c.by) {
    case By::OneVoucher:
        return {QStringLiteral("t.TranNo = ?1"), {c.tranNo}};
    case By::AllOfKind:
        return {QStringLiteral("t.TranType = ?1 AND t.FYID = ?2"), {c.tranType, c.fyid}};
    case By::Dates:
        return {QStringLiteral("t.TranType = ?1 AND t.FYID = ?2 AND t.TranDate >= ?3 AND t.TranDate <= ?4"),
                {c.tranType, c.fyid, data::toIsoDate(c.from), data::toIsoDate(c.to)}};
    case By::Numbers:
        return {QStringLiteral("t.TranType = ?1 AND t.FYID = ?2 AND t.DocNo >= ?3 AND t.DocNo <= ?4"),
                {c.tranType, c.fyid, c.docFrom, c.docTo}};
    }
    return {QStringLiteral("0"), {}};
}

} // namespace

VoucherPrintCriteria VoucherPrintCriteria::oneVoucher(qint64 tranNo) {
    VoucherPrintCriteria c;
    c.by = By::OneVoucher;
    c.tranNo = tranNo;
    return c;
}

VoucherPrintCriteria VoucherPrintCriteria::allOfKind(int tranType, int fyid) {
    VoucherPrintCriteria c;
    c.by = By::AllOfKind;
    c.tranType = tranType;
    c.fyid = fyid;
    return c;
}

VoucherPrintCriteria VoucherPrintCriteria::byDate(int tranType, int fyid, const QDate& from, const QDate& to) {
    VoucherPrintCriteria c = allOfKind(tranType, fyid);
    c.by = By::Dates;
    c.from = from;
    c.to = to;
    return c;
}

VoucherPrintCriteria VoucherPrintCriteria::byNumber(int tranType, int fyid, qint64 docFrom, qint64 docTo) {
    VoucherPrintCriteria c = allOfKind(tranType, fyid);
    c.by = By::Numbers;
    c.docFrom = docFrom;
    c.docTo = docTo;
    return c;
}

std::vector<PrintedVoucher> loadPrintedVouchers(const data::Database& db, const VoucherPrintCriteria& criteria) {
    const Selection sel = selectionOf(criteria);
    std::vector<PrintedVoucher> out;
    std::unordered_map<qint64, std::size_t> byTranNo;
    // The headers and then all their lines in one ordered pass; both read in one transaction so that the
    // lines belong to the headers read.
    std::optional<data::Transaction> tx;
    if (!db.inTransaction())
        tx.emplace(db, data::Transaction::Kind::Deferred);
    {
        data::Statement st = db.prepare(
            QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, t.\"Desc\", t.WordsAmt, t.TranType, t.Cancel, t.Posted "
                           "FROM Transactions t WHERE ") +
            sel.where + QStringLiteral(" ORDER BY t.DocNo, t.TranNo"));
        st.bindAll(sel.params);
        while (st.next()) {
            PrintedVoucher v;
            v.tranNo = st.int64At(0);
            v.docNo = st.int64At(1);
            v.tranDate = st.dateAt(2);
            v.desc = st.textAt(3);
            v.wordsAmt = st.textAt(4);
            v.tranType = st.intAt(5);
            v.cancel = st.boolAt(6);
            v.posted = st.boolAt(7);
            byTranNo.emplace(v.tranNo, out.size());
            out.push_back(std::move(v));
        }
    }
    if (out.empty())
        return out; // the read transaction ends unchanged
    // Lines without an amount are left out. Null amounts sort below every amount, so debit lines come first
    // (largest first), then the credit lines (largest first); the line order breaks ties.
    data::Statement st = db.prepare(
        QStringLiteral("SELECT s.Serial, s.AccCode, s.AccName, s.TranNo, s.\"Desc\", s.Debit, s.Credit "
                       "FROM Transactions t JOIN SubTransactions s ON s.TranNo = t.TranNo WHERE ") +
        sel.where +
        QStringLiteral(" AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
                       "ORDER BY s.TranNo, s.Debit DESC, s.Credit DESC, s.Serial"));
    st.bindAll(sel.params);
    while (st.next()) {
        const auto it = byTranNo.find(st.int64At(3));
        if (it == byTranNo.end())
            continue;
        out[it->second].lines.push_back({st.int64At(0), st.int64At(1), st.textAt(2), st.int64At(3), st.textAt(4),
                                         st.optMoneyAt(5), st.optMoneyAt(6)});
    }
    if (tx)
        tx->commit();
    return out;
}

} // namespace vouchers
