#include "admin/YearStore.h"

#include "data/DatabaseFile.h"
#include "data/Dates.h"

#include <algorithm>
#include <sqlite3.h>

namespace admin {

std::optional<YearRefusal> checkYearDates(const QDate& start, const QDate& end) {
    if (!(end > start))
        return YearRefusal{QStringLiteral("Invalid Date"),
                           QStringLiteral("The ending date should be greater than the beginning date.")};
    return std::nullopt;
}

std::vector<FinancialYearRow> YearStore::years() const {
    std::vector<FinancialYearRow> rows;
    data::Statement st =
        db_.prepare(QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd, Abbreviation FROM "
                                   "FinancialYear ORDER BY Abbreviation, FYID"));
    while (st.next())
        rows.push_back({st.intAt(0), st.dateAt(1), st.dateAt(2), st.textAt(3)});
    return rows;
}

std::optional<FinancialYearRow> YearStore::year(int fyid) const {
    data::Statement st = db_.prepare(QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd, "
                                                    "Abbreviation FROM FinancialYear WHERE FYID = ?1"));
    st.bind(1, fyid);
    if (!st.next())
        return std::nullopt;
    return FinancialYearRow{st.intAt(0), st.dateAt(1), st.dateAt(2), st.textAt(3)};
}

int YearStore::nextFyid() const {
    return db_.scalar(QStringLiteral("SELECT COALESCE(MAX(FYID), 0) + 1 FROM FinancialYear")).toInt();
}

std::optional<NewYearProposal> YearStore::proposeNewYear(const QDate& today, YearRefusal* refusal) const {
    const int fyid = nextFyid();
    if (fyid > kLastFyid) {
        if (refusal)
            *refusal = {
                QStringLiteral("Cannot Add"),
                QStringLiteral("No more financial years can be added: the last year number, %1, is in use.")
                    .arg(kLastFyid)};
        return std::nullopt;
    }
    // A date the pickers cannot show would be replaced by them without a word; the nearest day they accept
    // is proposed instead.
    return NewYearProposal{fyid, std::clamp(today, kFirstYearDate, kLastYearDate)};
}

void YearStore::insertOpeningBalance(int fyid, const QDate& yearStart, int userId, const QDateTime& now) {
    data::insertOpeningBalanceVoucher(db_, fyid, yearStart, userId, now);
}

int YearStore::addYear(const QDate& start, const QDate& end, int userId, const QDateTime& now) {
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    const int fyid = nextFyid();
    db_.run(
        QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                       "VALUES (?1, ?2, ?3, ?4)"),
        {fyid, data::toIsoDate(start), data::toIsoDate(end), data::yearAbbreviation(start, end)});
    insertOpeningBalance(fyid, start, userId, now);
    tx.commit();
    return fyid;
}

void YearStore::changeYear(int fyid, const QDate& start, const QDate& end, int userId, const QDateTime& now) {
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    db_.run(QStringLiteral(
                "UPDATE FinancialYear SET FinancialYearStart = ?1, FinancialYearEnd = ?2, Abbreviation = ?3 "
                "WHERE FYID = ?4"),
            {data::toIsoDate(start), data::toIsoDate(end), data::yearAbbreviation(start, end), fyid});
    if (db_.changes() == 0)
        throw data::DbError(SQLITE_NOTFOUND,
                            QStringLiteral("the financial year %1 no longer exists").arg(fyid));
    db_.run(
        QStringLiteral(
            "UPDATE Transactions SET DocNo = 1, TranDate = ?1, \"Desc\" = 'Opening Balance', TranType = ?2, "
            "TrAmount = 0, WordsAmt = '', JobID = 0, FYID = ?3, UserEdited = ?4, TimeEdited = ?5, "
            "Cancel = 0, Posted = 1 "
            "WHERE TranNo = (SELECT MIN(TranNo) FROM Transactions WHERE FYID = ?3 AND TranType = ?2)"),
        {data::toIsoDate(start.addDays(-1)), kOpeningBalanceKind, fyid, userId, data::toIsoDateTime(now)});
    if (db_.changes() == 0)
        insertOpeningBalance(fyid, start, userId, now);
    tx.commit();
}

void YearStore::clearYear(int fyid, const QDate& yearStart, int userId, const QDateTime& now) {
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    // The lines go with their vouchers by the cascade of SubTransactions.TranNo.
    db_.run(QStringLiteral("DELETE FROM Transactions WHERE FYID = ?1"), {fyid});
    insertOpeningBalance(fyid, yearStart, userId, now);
    tx.commit();
}

std::optional<OpeningBalanceHeader> YearStore::openingBalanceHeader(int fyid) const {
    data::Statement st = db_.prepare(QStringLiteral(
        "SELECT TranNo, DocNo, TranDate, \"Desc\", TrAmount, WordsAmt, JobID, UserAdded, TimeAdded, "
        "UserEdited, "
        "TimeEdited, Cancel, Posted FROM Transactions WHERE FYID = ?1 AND TranType = ?2 ORDER BY TranNo"));
    st.bind(1, fyid).bind(2, kOpeningBalanceKind);
    if (!st.next())
        return std::nullopt;
    OpeningBalanceHeader h;
    h.tranNo = st.int64At(0);
    h.docNo = st.intAt(1);
    h.tranDate = st.dateAt(2);
    h.desc = st.textAt(3);
    h.amountCents = st.int64At(4);
    h.wordsAmt = st.textAt(5);
    h.jobId = st.intAt(6);
    h.userAdded = st.intAt(7);
    h.timeAdded = st.dateTimeAt(8);
    h.userEdited = st.intAt(9);
    h.timeEdited = st.dateTimeAt(10);
    h.cancel = st.boolAt(11);
    h.posted = st.boolAt(12);
    return h;
}

} // namespace admin
