/*
 * Reads and writes a year's opening-balance voucher and its lines. The writes run in transactions,
 * so another writer cannot come between a check of the voucher and the write that follows it.
 */
#include "openings/OpeningBalanceStore.h"

#include "data/YearWriter.h"
#include "vouchers/VoucherStore.h"

namespace openings {

qint64 openingVoucherOf(const data::Database& db, int fyid) {
    return db
        .scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ?1 AND FYID = ?2 "
                               "ORDER BY DocNo, TranNo LIMIT 1"),
                {data::kOpeningBalanceKind, fyid})
        .toLongLong();
}

qint64 ensureOpeningVoucher(const data::Database& db, int fyid, const QDate& yearStart, int userId) {
    // In the common case the voucher already exists, and it is returned without opening a
    // transaction.
    if (const qint64 tranNo = openingVoucherOf(db, fyid))
        return tranNo;
    data::Transaction tx(db);
    // Checked again under the write lock: another program may have written it meanwhile.
    qint64 tranNo = openingVoucherOf(db, fyid);
    if (tranNo == 0) {
        data::insertOpeningBalanceVoucher(db, fyid, yearStart, userId);
        // The new voucher's key is that of the row the insert just added, read before the commit.
        tranNo = db.lastInsertId();
    }
    tx.commit();
    return tranNo;
}

void requireOpeningVoucher(const data::Database& db, qint64 tranNo) {
    const QString exists = QStringLiteral("SELECT count(*) FROM Transactions WHERE TranNo = ?1");
    if (db.scalar(exists, {tranNo}).toInt() == 0)
        throw vouchers::VoucherMissing(tranNo);
}

int chartAccountCount(const data::Database& db) {
    return db
        .scalar(QStringLiteral("SELECT count(AccLevel3.AccCode) FROM AccLevel1 "
                               "INNER JOIN AccLevel3 ON AccLevel1.TypeID = AccLevel3.Level1ID"))
        .toInt();
}

std::vector<accounts::GridLine> loadOpeningLines(const data::Database& db, qint64 tranNo) {
    return vouchers::loadLines(db, tranNo);
}

void saveOpeningBalances(const data::Database& db, qint64 tranNo,
                         const std::vector<accounts::GridLine>& lines) {
    std::vector<accounts::GridLine> stamped;
    stamped.reserve(lines.size());
    const QString desc = QString::fromLatin1(kBroughtForward);
    for (const accounts::GridLine& l : lines) {
        // Rows without an account, such as the grid's blank rows, are left out of the save.
        if (l.accCode == 0)
            continue;
        accounts::GridLine s = l;
        s.desc = desc;
        stamped.push_back(std::move(s));
    }
    // An Immediate transaction takes the write lock at once, before the existence check, rather
    // than at the first write.
    data::Transaction tx(db, data::Transaction::Kind::Immediate);
    requireOpeningVoucher(db, tranNo);
    vouchers::saveLines(db, tranNo, stamped);
    tx.commit();
}

} // namespace openings
