/*
 * Writes the rows of a financial year and of its opening-balance voucher header.
 * insertFinancialYear reads the next FYID, stores the year and then its voucher under that number.
 * rewriteOpeningBalanceVoucher updates the year's lowest-numbered voucher of the opening kind and
 * falls back to an insert when no row changed. An invalid time stands for the current time.
 */
#include "data/YearWriter.h"

#include "data/Dates.h"

namespace data {

void insertOpeningBalanceVoucher(const Database& db, int fyid, const QDate& yearStart, int userId,
                                 const QDateTime& when) {
    // The same text fills both the added and the edited time (?5 appears twice), so a new voucher
    // reads as never edited.
    const QString now = toIsoDateTime(when.isValid() ? when : QDateTime::currentDateTime());
    db.run(
        QStringLiteral(
            "INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, "
            "UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
            "VALUES (1, ?1, 'Opening Balance', ?2, 0, '', 0, ?3, ?4, ?5, ?4, ?5, 0, 1)"),
        {toIsoDate(yearStart.addDays(-1)), kOpeningBalanceKind, fyid, userId, now});
}

void rewriteOpeningBalanceVoucher(const Database& db, int fyid, const QDate& yearStart, int userId,
                                  const QDateTime& when) {
    const QString now = toIsoDateTime(when.isValid() ? when : QDateTime::currentDateTime());
    // The update leaves UserAdded and TimeAdded alone. MIN(TranNo) limits it to the year's first
    // voucher of this kind, even if there are several.
    db.run(
        QStringLiteral(
            "UPDATE Transactions SET DocNo = 1, TranDate = ?1, \"Desc\" = 'Opening Balance', TranType = ?2, "
            "TrAmount = 0, WordsAmt = '', JobID = 0, FYID = ?3, UserEdited = ?4, TimeEdited = ?5, "
            "Cancel = 0, Posted = 1 "
            "WHERE TranNo = (SELECT MIN(TranNo) FROM Transactions WHERE FYID = ?3 AND TranType = ?2)"),
        {toIsoDate(yearStart.addDays(-1)), kOpeningBalanceKind, fyid, userId, now});
    // Zero changed rows means the year has no such voucher, because the subquery found nothing.
    if (db.changes() == 0)
        insertOpeningBalanceVoucher(db, fyid, yearStart, userId, when);
}

int nextFyid(const Database& db) {
    // On an empty table, COALESCE gives 0 + 1 = 1; with a highest FYID of 7 the result is 8.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(FYID), 0) + 1 FROM FinancialYear")).toInt();
}

int insertFinancialYear(const Database& db, const QDate& start, const QDate& end, int userId,
                        const QDateTime& now) {
    const int fyid = nextFyid(db);
    db.run(
        QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, Abbreviation) "
                       "VALUES (?1, ?2, ?3, ?4)"),
        {fyid, toIsoDate(start), toIsoDate(end), yearAbbreviation(start, end)});
    // The voucher takes the FYID read above, so the year and its voucher always share a number.
    insertOpeningBalanceVoucher(db, fyid, start, userId, now);
    return fyid;
}

} // namespace data
