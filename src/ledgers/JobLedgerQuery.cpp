/*
 * Computes one job's ledger for one year with a single prepared query and one pass over its rows.
 * The query joins the job's vouchers to their kind, their lines, each line's account and that
 * account's main type. It keeps counted vouchers of the year, lines with an amount, and main types
 * of nature kFirstIncomeNature or above, ordered by date and then by line serial. Each row becomes
 * a JobLedgerLine carrying the running credits-minus-debits figure, while the ledger's totals grow
 * alongside.
 */
#include "ledgers/JobLedgerQuery.h"

#include "ledgers/LedgerRule.h"

namespace ledgers {

JobLedger computeJobLedger(const data::Database& db, qint64 jobId, int fyid) {
    JobLedger ledger;
    ledger.jobId = jobId;
    ledger.fyid = fyid;

    // The job's vouchers lead: a job holds few of the year's vouchers, and Transactions_JobID_FYID finds
    // them.
    QString text = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, k.Name || ' No. ' || t.DocNo, k.short || ' ' || t.DocNo, "
        "a.AccCode, a.AccName, s.\"Desc\", s.Debit, s.Credit "
        "FROM Transactions AS t "
        "JOIN TranType AS k ON k.TranType = t.TranType "
        "JOIN SubTransactions AS s ON s.TranNo = t.TranNo "
        "JOIN AccLevel3 AS a ON a.AccCode = s.AccCode "
        "JOIN AccLevel1 AS l ON l.TypeID = a.Level1ID "
        "WHERE t.JobID = ?1 AND ");
    // countedVoucher is told that its year is parameter 2, the slot bound to fyid below.
    text += sql::countedVoucher(u"t", 2);
    text += QStringLiteral(" AND ") + sql::hasAmount(u"s");
    text += QStringLiteral(" AND l.NatureID >= ?3 ORDER BY t.TranDate, s.Serial");

    data::Statement st = db.prepare(text);
    st.bind(1, jobId).bind(2, fyid).bind(3, kFirstIncomeNature);
    MoneySum running;
    while (st.next()) {
        JobLedgerLine line;
        line.tranNo = st.int64At(0);
        line.tranDate = st.dateAt(1);
        line.tranType = st.intAt(2);
        line.tranRefLong = st.textAt(3);
        line.tranRefShort = st.textAt(4);
        line.accCode = st.int64At(5);
        line.accName = st.textAt(6);
        line.desc = st.textAt(7);
        line.debit = st.optMoneyAt(8);
        line.credit = st.optMoneyAt(9);
        const Money debit = line.debit.value_or(Money());
        const Money credit = line.credit.value_or(Money());
        // Nulls count as 0. For example, a debit of 100 followed by a credit of 250 leaves the
        // running figure at -100 and then 150.
        running += credit;
        running -= debit;
        line.profit = running;
        ledger.totalDebit += debit;
        ledger.totalCredit += credit;
        ledger.lines.push_back(std::move(line));
    }
    return ledger;
}

} // namespace ledgers
