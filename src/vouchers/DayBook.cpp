#include "vouchers/DayBook.h"

#include "data/Dates.h"

namespace vouchers {

DayBook loadDayBook(const data::Database& db, int fyid, const QDate& from, const QDate& to) {
    DayBook book;
    book.from = from;
    book.to = to;
    if (!from.isValid() || !to.isValid() || from > to)
        return book;

    // The reference texts are built here rather than by the query, so the sort compares them exactly as
    // they are shown. Serial is the last key only to make ties come out in the order of entry.
    data::Statement q = db.prepare(QStringLiteral(
        "SELECT T.TranNo, T.TranDate, T.TranType, K.Name, K.short, T.DocNo, S.AccCode, S.AccName, S.\"Desc\", "
        "S.Debit, S.Credit, T.FYID, T.Cancel "
        "FROM Transactions T "
        "JOIN SubTransactions S ON S.TranNo = T.TranNo "
        "JOIN TranType K ON K.TranType = T.TranType "
        "WHERE T.FYID = ?1 AND T.TranDate >= ?2 AND T.TranDate <= ?3 AND T.Cancel = 0 "
        "AND (S.Debit <> 0 OR S.Credit <> 0) "
        "ORDER BY T.TranDate, K.short || ' ' || T.DocNo, S.Debit DESC, S.Credit DESC, S.Serial"));
    q.bind(1, fyid).bind(2, data::toIsoDate(from)).bind(3, data::toIsoDate(to));

    QDate date;
    QString dateText; // consecutive rows share their date: parse it once per day
    while (q.next()) {
        DayBookRow r;
        r.tranNo = q.int64At(0);
        const QString text = q.textAt(1);
        if (text != dateText) {
            dateText = text;
            date = data::fromIsoDate(text);
        }
        r.tranDate = date;
        r.tranType = q.intAt(2);
        const QString docNo = QString::number(q.int64At(5));
        r.tranRefLong = q.textAt(3) + QStringLiteral(" No. ") + docNo;
        r.tranRefShort = q.textAt(4) + u' ' + docNo;
        r.accCode = q.int64At(6);
        r.accName = q.textAt(7);
        r.desc = q.textAt(8);
        r.debit = q.optMoneyAt(9);
        r.credit = q.optMoneyAt(10);
        r.fyid = q.intAt(11);
        r.cancel = q.boolAt(12);
        if (r.debit)
            book.debitTotal += *r.debit;
        if (r.credit)
            book.creditTotal += *r.credit;
        book.rows.push_back(std::move(r));
    }
    return book;
}

} // namespace vouchers
