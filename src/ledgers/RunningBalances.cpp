#include "ledgers/RunningBalances.h"

#include "ledgers/LedgerRule.h"

#include <algorithm>
#include <vector>

namespace ledgers {

namespace {

// How often (in lines) the stop request is looked at.
constexpr qint64 kStopCheckEvery = 4096;

struct Change {
    qint64 serial;
    qint64 balanceCents;
    Side side;
};

bool stopRequested(const std::atomic<bool>* stop) {
    return stop && stop->load(std::memory_order_relaxed);
}

} // namespace

RunningBalancesResult updateRunningBalances(const data::Database& db, int fyid,
                                            const std::atomic<bool>* stop) {
    RunningBalancesResult result;
    // The write lock is taken before the lines are read: nothing can change them between the read and the
    // write.
    data::Transaction transaction(db, data::Transaction::Kind::Immediate);

    data::Statement read = db.prepare(
        QStringLiteral("SELECT s.Serial, s.AccCode, s.Debit, s.Credit, s.Balance, s.Status "
                       "FROM Transactions AS t JOIN SubTransactions AS s ON s.TranNo = t.TranNo WHERE ") +
        sql::countedVoucher(u"t", 1) + QStringLiteral(" AND ") + sql::hasAmount(u"s") +
        QStringLiteral(" ORDER BY s.AccCode, t.TranDate, s.Serial"));
    read.bind(1, fyid);

    std::vector<Change> changes;
    bool first = true;
    qint64 account = 0;
    RunningBalance running;
    while (read.next()) {
        if (++result.lines % kStopCheckEvery == 0 && stopRequested(stop)) {
            result.stopped = true;
            return result;
        }
        const qint64 accCode = read.int64At(1);
        if (first || accCode != account) {
            running = RunningBalance();
            account = accCode;
            first = false;
        }
        running.add(read.optMoneyAt(2), read.optMoneyAt(3));
        const qint64 cents = running.balance().cents();
        const Side side = running.side();
        // A line that already holds its values is left alone: a second update writes nothing.
        const bool same = !read.isNull(4) && read.int64At(4) == cents && read.textAt(5) == sideText(side);
        if (!same)
            changes.push_back({read.int64At(0), cents, side});
    }
    if (stopRequested(stop)) {
        result.stopped = true;
        return result;
    }

    // Written in the order of the rows in the table, so that each page is visited once rather than once per
    // account that has a line on it.
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.serial < b.serial; });
    data::Statement write =
        db.prepare(QStringLiteral("UPDATE SubTransactions SET Balance = ?1, Status = CASE ?2 WHEN 0 THEN "
                                  "'Debit' ELSE 'Credit' END WHERE Serial = ?3"));
    qint64 n = 0;
    for (const Change& c : changes) {
        if (++n % kStopCheckEvery == 0 && stopRequested(stop)) {
            result.stopped = true;
            return result;
        }
        write.reset();
        write.bind(1, c.balanceCents).bind(2, c.side == Side::Debit ? 0 : 1).bind(3, c.serial);
        write.exec();
    }
    transaction.commit();
    result.written = static_cast<qint64>(changes.size());
    return result;
}

} // namespace ledgers
