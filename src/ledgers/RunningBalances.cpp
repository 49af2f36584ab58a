#include "ledgers/RunningBalances.h"

#include "ledgers/LedgerRule.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ledgers {

namespace {

// How often (in lines) the stop request is looked at.
constexpr qint64 kStopCheckEvery = 4096;

struct Change {
    qint64 serial;
    std::optional<qint64> balanceCents; // none: past the largest amount, stored as its side alone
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

    // The lines are read as the engine finds them and put in ledger order here: sorting a year's lines in
    // memory costs a fraction of what the engine's sorter does. The date comes as the number yyyymmdd and the
    // stored side as 0 (Debit), 1 (Credit) or 2 (anything else), so that no text is made per line.
    struct Line {
        qint64 accCode;
        int date;
        qint64 serial;
        qint64 debit;
        qint64 credit;
        qint64 balance;
        bool noBalance; // Null stored
        int side;       // the stored side: 0 Debit, 1 Credit, 2 anything else
    };
    std::vector<Line> lines;
    {
        data::Statement read = db.prepare(
            QStringLiteral("SELECT s.AccCode, CAST(substr(t.TranDate, 1, 4) || substr(t.TranDate, 6, 2) || "
                           "substr(t.TranDate, 9, 2) AS INTEGER), s.Serial, s.Debit, s.Credit, s.Balance, "
                           "s.Balance IS NULL, CASE s.Status WHEN 'Debit' THEN 0 WHEN 'Credit' THEN 1 ELSE 2 END "
                           "FROM Transactions AS t JOIN SubTransactions AS s ON s.TranNo = t.TranNo WHERE ") +
            sql::countedVoucher(u"t", 1) + QStringLiteral(" AND ") + sql::hasAmount(u"s"));
        read.bind(1, fyid);
        while (read.next()) {
            if (++result.lines % kStopCheckEvery == 0 && stopRequested(stop)) {
                result.stopped = true;
                return result;
            }
            // Null amounts count as 0.
            lines.push_back({read.int64At(0), read.intAt(1), read.int64At(2), read.int64At(3),
                             read.int64At(4), read.int64At(5), read.boolAt(6), read.intAt(7)});
        }
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        if (a.accCode != b.accCode)
            return a.accCode < b.accCode;
        if (a.date != b.date)
            return a.date < b.date;
        return a.serial < b.serial;
    });

    std::vector<Change> changes;
    bool first = true;
    qint64 account = 0;
    // Counted exactly: a running balance may pass the largest amount the column holds, and come back under it.
    data::MoneySum running;
    for (const Line& line : lines) {
        if (first || line.accCode != account) {
            running = data::MoneySum();
            account = line.accCode;
            first = false;
        }
        running += Money::fromCents(line.debit);
        running -= Money::fromCents(line.credit);
        const Side side = running.isNegative() ? Side::Credit : Side::Debit;
        std::optional<qint64> cents;
        if (const std::optional<Money> balance = running.abs().value())
            cents = balance->cents();
        // A line that already holds its values is left alone: a second update writes nothing.
        const bool sameBalance = cents ? !line.noBalance && line.balance == *cents : line.noBalance;
        const bool same = sameBalance && line.side == (side == Side::Debit ? 0 : 1);
        if (!same)
            changes.push_back({line.serial, cents, side});
    }
    if (stopRequested(stop)) {
        result.stopped = true;
        return result;
    }

    if (changes.empty()) {
        transaction.commit();
        return result;
    }
    // The new values go into a table of this connection's own, in the order of the lines in the table, and
    // one statement writes them all: one statement per line would cost several times as much.
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.serial < b.serial; });
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.RunningBalanceChanges; "
                           "CREATE TEMP TABLE RunningBalanceChanges "
                           "(Serial INTEGER PRIMARY KEY, Balance INTEGER, Side INTEGER NOT NULL)"));
    {
        data::Statement add = db.prepare(QStringLiteral(
            "INSERT INTO temp.RunningBalanceChanges (Serial, Balance, Side) VALUES (?1, ?2, ?3)"));
        qint64 n = 0;
        for (const Change& c : changes) {
            if (++n % kStopCheckEvery == 0 && stopRequested(stop)) {
                result.stopped = true;
                return result;
            }
            add.reset();
            add.bind(1, c.serial).bind(3, c.side == Side::Debit ? 0 : 1);
            c.balanceCents ? add.bind(2, *c.balanceCents) : add.bind(2, nullptr);
            add.exec();
        }
    }
    if (stopRequested(stop)) {
        result.stopped = true;
        return result;
    }
    db.exec(QStringLiteral("UPDATE SubTransactions SET "
                           "Balance = (SELECT c.Balance FROM temp.RunningBalanceChanges AS c WHERE c.Serial "
                           "= SubTransactions.Serial), "
                           "Status = (SELECT CASE c.Side WHEN 0 THEN 'Debit' ELSE 'Credit' END FROM "
                           "temp.RunningBalanceChanges AS c "
                           "WHERE c.Serial = SubTransactions.Serial) "
                           "WHERE Serial IN (SELECT Serial FROM temp.RunningBalanceChanges); "
                           "DROP TABLE temp.RunningBalanceChanges"));
    // A window closed while the last statement ran still writes nothing: the transaction is rolled back.
    if (stopRequested(stop)) {
        result.stopped = true;
        return result;
    }
    transaction.commit();
    result.written = static_cast<qint64>(changes.size());
    return result;
}

} // namespace ledgers
