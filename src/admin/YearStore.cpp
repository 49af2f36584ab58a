#include "admin/YearStore.h"

#include "data/Dates.h"
#include "data/YearWriter.h"

#include <algorithm>
#include <sqlite3.h>

namespace admin {

std::optional<YearRefusal> checkYearDates(const QDate& start, const QDate& end) {
    if (!(end > start))
        return YearRefusal{QStringLiteral("Invalid Date"),
                           QStringLiteral("The ending date should be greater than the beginning date.")};
    return std::nullopt;
}

namespace {

// Every row of `FinancialYear`, or only the year `fyid`, ordered by label.
std::vector<FinancialYearRow> readYears(const data::Database& db, std::optional<int> fyid = std::nullopt) {
    data::Statement st = db.prepare(
        QStringLiteral(
            "SELECT FYID, FinancialYearStart, FinancialYearEnd, Abbreviation FROM FinancialYear ") +
        (fyid ? QStringLiteral("WHERE FYID = ?1 ") : QString()) +
        QStringLiteral("ORDER BY Abbreviation, FYID"));
    if (fyid)
        st.bind(1, *fyid);
    std::vector<FinancialYearRow> rows;
    while (st.next())
        rows.push_back({st.intAt(0), st.dateAt(1), st.dateAt(2), st.textAt(3)});
    return rows;
}

} // namespace

std::vector<FinancialYearRow> YearStore::years() const {
    return readYears(db_);
}

std::optional<FinancialYearRow> YearStore::year(int fyid) const {
    std::vector<FinancialYearRow> rows = readYears(db_, fyid);
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

int YearStore::nextFyid() const {
    return data::nextFyid(db_);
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

int YearStore::addYear(const QDate& start, const QDate& end, int userId, const QDateTime& now) {
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    const int fyid = data::insertFinancialYear(db_, start, end, userId, now);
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
    data::rewriteOpeningBalanceVoucher(db_, fyid, start, userId, now);
    tx.commit();
}

void YearStore::clearYear(int fyid, const QDate& yearStart, int userId, const QDateTime& now,
                          const std::function<void(qint64 done, qint64 total)>& progress) {
    data::Transaction tx(db_, data::Transaction::Kind::Immediate);
    // The vouchers go a slice of keys at a time, so that a year of many can tell how far it has come; inside
    // the write lock no voucher is added meanwhile. The lines go with their vouchers by the cascade of
    // SubTransactions.TranNo.
    std::vector<qint64> tranNos;
    {
        data::Statement year = db_.prepare(QStringLiteral("SELECT TranNo FROM Transactions WHERE FYID = ?1"));
        year.bind(1, fyid);
        while (year.next())
            tranNos.push_back(year.int64At(0));
    }
    std::sort(tranNos.begin(), tranNos.end());
    constexpr size_t kVouchersASlice = 5000;
    // Each slice is found by its keys; the unary + keeps the engine from walking the whole year's FYID index
    // for every slice instead, which would cost the square of the year's vouchers.
    data::Statement slice = db_.prepare(
        QStringLiteral("DELETE FROM Transactions WHERE TranNo BETWEEN ?2 AND ?3 AND +FYID = ?1"));
    const auto total = static_cast<qint64>(tranNos.size());
    for (size_t first = 0; first < tranNos.size(); first += kVouchersASlice) {
        const size_t end = std::min(tranNos.size(), first + kVouchersASlice);
        slice.reset();
        slice.bind(1, fyid).bind(2, tranNos[first]).bind(3, tranNos[end - 1]);
        slice.exec();
        if (progress)
            progress(static_cast<qint64>(end), total);
    }
    data::insertOpeningBalanceVoucher(db_, fyid, yearStart, userId, now);
    tx.commit();
}

std::optional<vouchers::VoucherHeader> YearStore::openingBalanceHeader(int fyid) const {
    return vouchers::firstVoucherHeader(db_, data::kOpeningBalanceKind, fyid);
}

} // namespace admin
