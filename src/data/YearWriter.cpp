#include "data/YearWriter.h"

#include "data/Dates.h"

namespace data {

void insertOpeningBalanceVoucher(const Database& db, int fyid, const QDate& yearStart, int userId,
                                 const QDateTime& when) {
    const QString now = toIsoDateTime(when.isValid() ? when : QDateTime::currentDateTime());
    db.run(
        QStringLiteral(
            "INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, "
            "UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
            "VALUES (1, ?1, 'Opening Balance', ?2, 0, '', 0, ?3, ?4, ?5, ?4, ?5, 0, 1)"),
        {toIsoDate(yearStart.addDays(-1)), kOpeningBalanceKind, fyid, userId, now});
}

int insertFinancialYear(const Database& db, const QDate& start, const QDate& end, int userId,
                        const QDateTime& now) {
    const int fyid =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(FYID), 0) + 1 FROM FinancialYear")).toInt();
    db.run(
        QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                       "VALUES (?1, ?2, ?3, ?4)"),
        {fyid, toIsoDate(start), toIsoDate(end), yearAbbreviation(start, end)});
    insertOpeningBalanceVoucher(db, fyid, start, userId, now);
    return fyid;
}

} // namespace data
