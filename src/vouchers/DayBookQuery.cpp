#include "vouchers/DayBookQuery.h"

#include "data/Dates.h"

#include <QHash>

#include <algorithm>

namespace vouchers {

namespace {

struct KindNames {
    QString longName;
    QString shortName;
};

// "a + ' ' + b" compared with "c + ' ' + d" as text, without building either.
int compareJoined(const QString& a, const QString& b, const QString& c, const QString& d) {
    const qsizetype left = a.size() + 1 + b.size();
    const qsizetype right = c.size() + 1 + d.size();
    auto at = [](const QString& head, const QString& tail, qsizetype i) {
        if (i < head.size())
            return head[i];
        if (i == head.size())
            return QChar(u' ');
        return tail[i - head.size() - 1];
    };
    const qsizetype n = std::min(left, right);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = at(a, b, i);
        const QChar y = at(c, d, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return left < right ? -1 : left > right ? 1 : 0;
}

// Larger amounts first; an empty amount after every amount.
int compareDescending(const std::optional<data::Money>& x, const std::optional<data::Money>& y) {
    if (x.has_value() != y.has_value())
        return x.has_value() ? -1 : 1;
    if (!x || *x == *y)
        return 0;
    return *x > *y ? -1 : 1;
}

} // namespace

DayBook loadDayBook(const data::Database& db, int fyid, const QDate& from, const QDate& to,
                    const std::function<void(qint64 done, qint64 total)>& progress) {
    DayBook book;
    book.from = from;
    book.to = to;
    if (!from.isValid() || !to.isValid() || from > to)
        return book;

    // The ten kinds' names, read once; a voucher whose kind has no row is left out by the join.
    QHash<int, KindNames> kinds;
    {
        data::Statement k = db.prepare(QStringLiteral("SELECT TranType, Name, short FROM TranType"));
        while (k.next())
            kinds.insert(k.intAt(0), {k.textAt(1), k.textAt(2)});
    }

    // The lines in date order straight from the date index; the order within a day is made below. A
    // voucher's fields are read once and shared by its lines.
    data::Statement q = db.prepare(QStringLiteral(
        "SELECT T.TranNo, T.TranDate, T.TranType, T.DocNo, T.FYID, T.Cancel, "
        "S.AccCode, S.AccName, S.\"Desc\", S.Debit, S.Credit, S.Serial "
        "FROM Transactions T "
        "JOIN SubTransactions S ON S.TranNo = T.TranNo "
        "JOIN TranType K ON K.TranType = T.TranType "
        "WHERE T.FYID = ?1 AND T.TranDate >= ?2 AND T.TranDate <= ?3 AND T.Cancel = 0 "
        "AND (S.Debit <> 0 OR S.Credit <> 0) "
        "ORDER BY T.TranDate"));
    q.bind(1, fyid).bind(2, data::toIsoDate(from)).bind(3, data::toIsoDate(to));

    // Lines keep their voucher's place in the day (its rank among the day's vouchers by short reference),
    // worked out below once per voucher rather than once per comparison of lines.
    struct LineKey {
        qint64 serial;
        size_t voucher; // index into voucherKeys
    };
    struct VoucherKey {
        QString shortName;
        QString docNo;   // the voucher number as text, as the reference shows it
        size_t rank = 0; // place within its day
    };
    std::vector<LineKey> keys;
    std::vector<VoucherKey> voucherKeys;
    std::vector<size_t> dayStarts; // first voucher of each day, in voucherKeys
    DayBookRow voucher;            // the fields of the last voucher read
    size_t voucherKey = 0;         // its entry in voucherKeys
    QHash<qint64, size_t> dayVouchers; // the day's vouchers met so far, should a voucher's lines come apart
    QString dateText;
    QHash<qint64, QString> accountNames; // the same name text is kept once
    while (q.next()) {
        const qint64 tranNo = q.int64At(0);
        if (tranNo != voucher.tranNo || book.rows.empty()) {
            voucher.tranNo = tranNo;
            const QString text = q.textAt(1);
            if (text != dateText || dayStarts.empty()) {
                dateText = text;
                voucher.tranDate = data::fromIsoDate(text);
                if (progress)
                    progress(from.daysTo(voucher.tranDate), from.daysTo(to) + 1);
                dayStarts.push_back(voucherKeys.size());
                dayVouchers.clear();
            }
            voucher.tranType = q.intAt(2);
            const KindNames names = kinds.value(voucher.tranType);
            const QString docNo = QString::number(q.int64At(3));
            voucher.tranRefLong = names.longName + QStringLiteral(" No. ") + docNo;
            voucher.tranRefShort = names.shortName + u' ' + docNo;
            voucher.fyid = q.intAt(4);
            voucher.cancel = q.boolAt(5);
            voucher.desc.clear();
            const auto seen = dayVouchers.constFind(tranNo);
            if (seen != dayVouchers.cend()) {
                voucherKey = seen.value();
            } else {
                voucherKey = voucherKeys.size();
                voucherKeys.push_back({names.shortName, docNo});
                dayVouchers.insert(tranNo, voucherKey);
            }
        }
        DayBookRow r = voucher;
        r.accCode = q.int64At(6);
        QString name = q.textAt(7);
        QString& known = accountNames[r.accCode];
        if (known != name)
            known = std::move(name);
        r.accName = known;
        QString desc = q.textAt(8);
        if (desc != voucher.desc)
            voucher.desc = std::move(desc);
        r.desc = voucher.desc; // a voucher's lines mostly share its description
        r.debit = q.optMoneyAt(9);
        r.credit = q.optMoneyAt(10);
        if (r.debit)
            book.debitTotal += *r.debit;
        if (r.credit)
            book.creditTotal += *r.credit;
        keys.push_back({q.int64At(11), voucherKey});
        book.rows.push_back(std::move(r));
    }
    dayStarts.push_back(voucherKeys.size());

    // Each day's vouchers by the short reference as text ("SV 10" before "SV 9").
    std::vector<size_t> byRef;
    for (size_t d = 0; d + 1 < dayStarts.size(); ++d) {
        byRef.clear();
        for (size_t v = dayStarts[d]; v < dayStarts[d + 1]; ++v)
            byRef.push_back(v);
        std::sort(byRef.begin(), byRef.end(), [&](size_t a, size_t b) {
            const VoucherKey& x = voucherKeys[a];
            const VoucherKey& y = voucherKeys[b];
            const int c = compareJoined(x.shortName, x.docNo, y.shortName, y.docNo);
            return c != 0 ? c < 0 : a < b;
        });
        for (size_t i = 0; i < byRef.size(); ++i)
            voucherKeys[byRef[i]].rank = i;
    }

    // Within each day: by the voucher's place, then debits (largest first), then credits (largest first),
    // then the order of entry.
    std::vector<size_t> order(book.rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto less = [&](size_t i, size_t j) {
        const size_t ri = voucherKeys[keys[i].voucher].rank;
        const size_t rj = voucherKeys[keys[j].voucher].rank;
        if (ri != rj)
            return ri < rj;
        const DayBookRow& a = book.rows[i];
        const DayBookRow& b = book.rows[j];
        if (const int d = compareDescending(a.debit, b.debit))
            return d < 0;
        if (const int c = compareDescending(a.credit, b.credit))
            return c < 0;
        return keys[i].serial < keys[j].serial;
    };
    for (size_t begin = 0; begin < order.size();) {
        size_t end = begin + 1;
        while (end < order.size() && book.rows[end].tranDate == book.rows[begin].tranDate)
            ++end;
        std::sort(order.begin() + qsizetype(begin), order.begin() + qsizetype(end), less);
        begin = end;
    }
    // Put the rows in that order in place, cycle by cycle, rather than into a second copy of the day book.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        DayBookRow held = std::move(book.rows[start]);
        size_t at = start;
        while (order[at] != start) {
            const size_t from = order[at];
            book.rows[at] = std::move(book.rows[from]);
            order[at] = at;
            at = from;
        }
        book.rows[at] = std::move(held);
        order[at] = at;
    }
    return book;
}

} // namespace vouchers
