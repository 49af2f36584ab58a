/*
 * Stores, loads and browses vouchers: a Transactions header row with its SubTransactions lines,
 * kept per kind (TranType) and financial year (FYID). Reading goes through headerFrom() and
 * loadLines(), and browsing walks DocNo order through firstRef() queries built on kRefColumns.
 * writeVoucher() works out the debit total and its words first, then opens an immediate
 * transaction, checks the number, writes the header and hands the lines from linesAsStored() to
 * saveLines(); it commits only when all of these succeed. deleteVoucher() removes the lines before
 * the header in its own transaction.
 */
#include "vouchers/VoucherStore.h"

#include "data/Dates.h"
#include "vouchers/AmountInWords.h"

#include <algorithm>
#include <set>

using data::Database;
using data::Money;
using data::Statement;

namespace vouchers {

namespace {

// SQLite's primary result code for a constraint failure, compared with DbError::code() to tell a
// clash on the unique number index from other errors.
constexpr int kSqliteConstraint = 19;

// Reads the first row only; columns 0 and 1 must be TranNo and DocNo, as kRefColumns selects them.
std::optional<VoucherRef> refFrom(Statement& st) {
    if (!st.next())
        return std::nullopt;
    return VoucherRef{st.int64At(0), st.int64At(1)};
}

// With kRefColumns the first two params fill kind and year; a third, when given, is the DocNo of
// the appended clause.
std::optional<VoucherRef> firstRef(const Database& db, const QString& sql, const QVariantList& params) {
    Statement st = db.prepare(sql);
    st.bindAll(params);
    return refFrom(st);
}

// Text columns are stored as empty text rather than Null, as the windows show them.
QString nonNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// Ends in a space so that an "AND ..." or "ORDER BY ..." clause can be appended directly.
const QString kRefColumns = QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = ?1 AND FYID = ?2 ");

// A Transactions row's columns, in the order headerFrom() reads them.
const QString kHeaderSelect = QStringLiteral(
    "SELECT TranNo, DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, UserAdded, "
    "TimeAdded, UserEdited, TimeEdited, Cancel, Posted FROM Transactions");

// The column indexes follow kHeaderSelect; a column added there shifts every index after it here.
VoucherHeader headerFrom(const Statement& st) {
    VoucherHeader h;
    h.tranNo = st.int64At(0);
    h.docNo = st.int64At(1);
    h.tranDate = st.dateAt(2);
    h.desc = st.textAt(3);
    h.tranType = st.intAt(4);
    h.trAmount = st.moneyAt(5);
    h.wordsAmt = st.textAt(6);
    h.jobId = st.intAt(7);
    h.fyid = st.intAt(8);
    h.userAdded = st.intAt(9);
    h.timeAdded = st.dateTimeAt(10);
    h.userEdited = st.intAt(11);
    h.timeEdited = st.dateTimeAt(12);
    h.cancel = st.boolAt(13);
    h.posted = st.boolAt(14);
    return h;
}

} // namespace

DuplicateVoucherNumber::DuplicateVoucherNumber(int tranType, int fyid, qint64 docNo)
    : std::runtime_error(QStringLiteral("voucher number %1 of kind %2 is already used in year %3")
                             .arg(docNo)
                             .arg(tranType)
                             .arg(fyid)
                             .toStdString()),
      docNo_(docNo) {}

VoucherMissing::VoucherMissing(qint64 tranNo)
    : std::runtime_error(QStringLiteral("voucher %1 no longer exists").arg(tranNo).toStdString()) {}

VoucherTotalPastLargest::VoucherTotalPastLargest()
    : std::runtime_error("the voucher's lines add up past the largest amount the books hold") {}

// MAX over no rows is Null, which COALESCE turns into 0, so an empty kind and year starts at 1;
// with numbers 1, 2 and 5 stored the next is 6.
qint64 nextDocNo(const Database& db, int tranType, int fyid) {
    return db
               .scalar(QStringLiteral("SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = ?1 AND FYID = ?2"),
                       {tranType, fyid})
               .toLongLong();
}

// Leaving exceptTranNo out lets the voucher being saved keep its own number; with the default 0,
// as for a new voucher, every stored row counts.
bool docNoInUse(const Database& db, int tranType, int fyid, qint64 docNo, qint64 exceptTranNo) {
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Transactions "
                               "WHERE TranType = ?1 AND FYID = ?2 AND DocNo = ?3 AND TranNo <> ?4)"),
                {tranType, fyid, docNo, exceptTranNo})
        .toBool();
}

std::vector<VoucherLine> loadLines(const Database& db, qint64 tranNo) {
    std::vector<VoucherLine> lines;
    Statement st = db.prepare(QStringLiteral(
        "SELECT Serial, AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ?1 ORDER BY Serial"));
    st.bind(1, tranNo);
    while (st.next())
        lines.push_back({st.int64At(0), st.int64At(1), st.textAt(2), st.textAt(3), st.optMoneyAt(4), st.optMoneyAt(5)});
    return lines;
}

// Matching kind and year as well makes a TranNo of another kind or year come back as nullopt, not
// as a foreign voucher.
std::optional<Voucher> loadVoucher(const Database& db, qint64 tranNo, int tranType, int fyid) {
    Statement st =
        db.prepare(kHeaderSelect + QStringLiteral(" WHERE TranNo = ?1 AND TranType = ?2 AND FYID = ?3"));
    st.bind(1, tranNo).bind(2, tranType).bind(3, fyid);
    if (!st.next())
        return std::nullopt;
    Voucher v;
    v.header = headerFrom(st);
    v.lines = loadLines(db, tranNo);
    return v;
}

std::optional<VoucherHeader> firstVoucherHeader(const Database& db, int tranType, int fyid) {
    // Here ?1 is the year and ?2 the kind, the reverse of kRefColumns, so the binds below are in
    // that order.
    Statement st =
        db.prepare(kHeaderSelect + QStringLiteral(" WHERE FYID = ?1 AND TranType = ?2 ORDER BY TranNo"));
    st.bind(1, fyid).bind(2, tranType);
    if (!st.next())
        return std::nullopt;
    return headerFrom(st);
}

std::optional<VoucherRef> lastVoucher(const Database& db, int tranType, int fyid) {
    return firstRef(db, kRefColumns + QStringLiteral("ORDER BY DocNo DESC LIMIT 1"), {tranType, fyid});
}

// With numbers 3, 4 and 7 stored: shown 4 gives 3; shown 3 finds nothing lower and falls back to 3
// itself; a deleted shown 2 also falls back to 3.
std::optional<VoucherRef> previousVoucher(const Database& db, int tranType, int fyid, std::optional<qint64> shownDocNo) {
    if (!shownDocNo)
        return lastVoucher(db, tranType, fyid);
    if (auto before = firstRef(db, kRefColumns + QStringLiteral("AND DocNo < ?3 ORDER BY DocNo DESC LIMIT 1"),
                               {tranType, fyid, *shownDocNo}))
        return before;
    // At the first voucher: the shown one again (or, should it have gone, the first that is left).
    return firstRef(db, kRefColumns + QStringLiteral("ORDER BY DocNo ASC LIMIT 1"), {tranType, fyid});
}

// With numbers 3, 4 and 7: shown 4 gives 7; shown 7 finds nothing higher, so lastVoucher() returns
// 7 again.
std::optional<VoucherRef> nextVoucher(const Database& db, int tranType, int fyid, qint64 shownDocNo) {
    if (auto after = firstRef(db, kRefColumns + QStringLiteral("AND DocNo > ?3 ORDER BY DocNo ASC LIMIT 1"),
                              {tranType, fyid, shownDocNo}))
        return after;
    return lastVoucher(db, tranType, fyid);
}

bool hasVouchers(const Database& db, int tranType, int fyid) {
    return lastVoucher(db, tranType, fyid).has_value();
}

// Summed in MoneySum so the total can pass the largest Money without overflowing; debits 10.00,
// Null and 2.50 give 12.50.
data::MoneySum debitTotal(const std::vector<VoucherLine>& lines) {
    data::MoneySum total;
    for (const VoucherLine& l : lines)
        total += l.debit.value_or(Money());
    return total;
}

data::MoneySum creditTotal(const std::vector<VoucherLine>& lines) {
    data::MoneySum total;
    for (const VoucherLine& l : lines)
        total += l.credit.value_or(Money());
    return total;
}

void saveLines(const Database& db, qint64 tranNo, const std::vector<VoucherLine>& lines) {
    // Serials of stored lines that stay; a stored line whose account was cleared is left out, so
    // its row is deleted below.
    std::set<qint64> kept;
    for (const VoucherLine& l : lines) {
        if (l.accCode != 0 && l.serial > 0)
            kept.insert(l.serial);
    }
    // Stored lines the user removed from the grid.
    {
        std::vector<qint64> gone;
        Statement st = db.prepare(QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = ?1"));
        st.bind(1, tranNo);
        while (st.next()) {
            if (!kept.count(st.int64At(0)))
                gone.push_back(st.int64At(0));
        }
        // Deleting by Serial alone matches only this voucher's rows, since every serial in gone
        // was read under this TranNo.
        Statement del = db.prepare(QStringLiteral("DELETE FROM SubTransactions WHERE Serial = ?1"));
        for (qint64 serial : gone) {
            // Each reuse of the prepared statement needs reset() before it is bound and run again.
            del.reset();
            del.bind(1, serial).exec();
        }
    }
    Statement upd = db.prepare(QStringLiteral("UPDATE SubTransactions SET AccCode = ?1, AccName = ?2, \"Desc\" = ?3, "
                                              "Debit = ?4, Credit = ?5 WHERE Serial = ?6 AND TranNo = ?7"));
    Statement ins = db.prepare(QStringLiteral(
        "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    for (const VoucherLine& l : lines) {
        if (l.accCode == 0)
            continue;
        if (l.serial > 0) {
            upd.reset();
            upd.bind(1, l.accCode).bind(2, nonNull(l.accName)).bind(3, nonNull(l.desc)).bind(4, l.debit).bind(5, l.credit);
            upd.bind(6, l.serial).bind(7, tranNo).exec();
            // Zero rows changed means the Serial no longer belongs to this TranNo, so the line
            // falls through to the insert.
            if (db.changes() > 0)
                continue;
            // The stored line is not this voucher's (any more): keep what the user entered as a new line.
        }
        ins.reset();
        ins.bind(1, tranNo).bind(2, l.accCode).bind(3, nonNull(l.accName)).bind(4, nonNull(l.desc)).bind(5, l.debit).bind(6, l.credit);
        ins.exec();
    }
}

std::vector<VoucherLine> linesAsStored(const std::vector<VoucherLine>& lines, const QString& voucherDesc) {
    std::vector<VoucherLine> stored;
    stored.reserve(lines.size());
    for (const VoucherLine& l : lines) {
        if (l.accCode == 0)
            continue;
        VoucherLine s = l;
        if (s.desc.isEmpty())
            s.desc = voucherDesc;
        stored.push_back(std::move(s));
    }
    // A new line is given a Serial above every stored one, so the lines kept come first.
    std::stable_sort(stored.begin(), stored.end(), [](const VoucherLine& a, const VoucherLine& b) {
        if (a.serial == 0 || b.serial == 0)
            return a.serial != 0 && b.serial == 0;
        return a.serial < b.serial;
    });
    return stored;
}

qint64 writeVoucher(const Database& db, const VoucherHeader& header, const std::vector<VoucherLine>& lines, int user,
                    const QDateTime& now) {
    // value() is nullopt when the debit sum passes the largest Money; credits are only checked to
    // fit, as only the debit total is stored. Both checks run before the transaction, so a failure
    // writes nothing.
    const std::optional<Money> total = debitTotal(lines).value();
    if (!total || !creditTotal(lines).fits())
        throw VoucherTotalPastLargest();
    const QString words = AmountInWords(*total) + QStringLiteral(" only.");
    const QString stamp = data::toIsoDateTime(now);

    // An immediate transaction takes the write lock at once, so no other writer can take the
    // number between the check below and the write; a throw before commit() leaves it uncommitted.
    data::Transaction tx(db, data::Transaction::Kind::Immediate);
    if (docNoInUse(db, header.tranType, header.fyid, header.docNo, header.tranNo))
        throw DuplicateVoucherNumber(header.tranType, header.fyid, header.docNo);

    qint64 tranNo = header.tranNo;
    try {
        if (tranNo == 0) {
            // ?9 and ?10 are bound twice, so a new voucher starts with UserEdited and TimeEdited
            // equal to UserAdded and TimeAdded.
            db.run(QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, "
                                  "FYID, UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
                                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?9, ?10, ?11, ?12)"),
                   {header.docNo, data::toIsoDate(header.tranDate), nonNull(header.desc), header.tranType, total->cents(), words,
                    header.jobId, header.fyid, user, stamp, header.cancel, header.posted});
            // Read right after the header insert, before saveLines() inserts line rows that would
            // change the last insert id.
            tranNo = db.lastInsertId();
        } else {
            // UserAdded and TimeAdded are not in the SET list, so an update keeps who added the
            // voucher and when.
            db.run(QStringLiteral("UPDATE Transactions SET DocNo = ?1, TranDate = ?2, \"Desc\" = ?3, TranType = ?4, "
                                  "TrAmount = ?5, WordsAmt = ?6, JobID = ?7, FYID = ?8, UserEdited = ?9, TimeEdited = ?10, "
                                  "Cancel = ?11, Posted = ?12 WHERE TranNo = ?13"),
                   {header.docNo, data::toIsoDate(header.tranDate), nonNull(header.desc), header.tranType, total->cents(), words,
                    header.jobId, header.fyid, user, stamp, header.cancel, header.posted, tranNo});
            // No row updated means the voucher was deleted since it was loaded.
            if (db.changes() == 0)
                throw VoucherMissing(tranNo);
        }
    } catch (const data::DbError& e) {
        // The unique index on kind, year and number is the last word should the check above ever miss.
        if (e.code() == kSqliteConstraint && docNoInUse(db, header.tranType, header.fyid, header.docNo, header.tranNo))
            throw DuplicateVoucherNumber(header.tranType, header.fyid, header.docNo);
        // Any other database error, including a constraint failure with the number still free, is
        // rethrown unchanged.
        throw;
    }

    // Runs after the header so that a new voucher's lines get the TranNo just assigned.
    saveLines(db, tranNo, linesAsStored(lines, header.desc));
    tx.commit();
    return tranNo;
}

bool deleteVoucher(const Database& db, qint64 tranNo) {
    data::Transaction tx(db, data::Transaction::Kind::Immediate);
    // The cascade removes the lines as well; deleting them here keeps that true on any connection.
    db.run(QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?1"), {tranNo});
    db.run(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?1"), {tranNo});
    // Read straight after the Transactions delete, so it counts header rows, not the lines removed
    // before.
    const bool deleted = db.changes() > 0;
    tx.commit();
    return deleted;
}

} // namespace vouchers
