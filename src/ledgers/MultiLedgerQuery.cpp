#include "ledgers/MultiLedgerQuery.h"

#include "data/DatabaseFile.h"
#include "data/Dates.h"
#include "ledgers/LedgerRule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace ledgers {

namespace {

// How often (in lines) the lines read are told.
constexpr qint64 kTellEvery = 4096;
// The most threads that read a year's lines at once.
constexpr int kMostParts = 4;
// How long a thread that reads a part of the lines waits for the books before the part is left to the first.
constexpr std::chrono::milliseconds kPartStartWait{200};

// The accounts of the choice, as a condition on AccLevel3 (alias a) whose values are bound from ?3 on.
QString accountCondition(const LedgerAccountChoice& choice) {
    switch (choice.kind) {
    case LedgerAccountChoice::Kind::AllAccounts:
        return {};
    case LedgerAccountChoice::Kind::MainType:
        return QStringLiteral("a.Level1ID = ?3");
    case LedgerAccountChoice::Kind::SubType:
        return QStringLiteral("a.Level2ID = ?3");
    case LedgerAccountChoice::Kind::Range:
        return QStringLiteral("a.AccCode >= ?3 AND a.AccCode <= ?4");
    }
    return {};
}

void bindChoice(data::Statement& st, const LedgerAccountChoice& choice) {
    switch (choice.kind) {
    case LedgerAccountChoice::Kind::AllAccounts:
        break;
    case LedgerAccountChoice::Kind::MainType:
    case LedgerAccountChoice::Kind::SubType:
        st.bind(3, choice.id);
        break;
    case LedgerAccountChoice::Kind::Range:
        st.bind(3, choice.codeFrom).bind(4, choice.codeTo);
        break;
    }
}

int dayNumber(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// A counted voucher of the year: its day (as yyyymmdd and as a date) and its reference, the kind's short name, a
// blank and the voucher number ("SV 12"); a null reference for a kind TranType does not know.
struct Voucher {
    qint64 tranNo = 0;
    int date = 0;
    QDate day;
    QString ref;
};

std::vector<Voucher> countedVouchers(const data::Database& db, const MultiLedgerRequest& request) {
    QHash<int, QString> shortNames;
    {
        data::Statement st = db.prepare(QStringLiteral("SELECT TranType, short FROM TranType"));
        while (st.next())
            shortNames.insert(st.intAt(0), st.textAt(1));
    }
    QString text = QStringLiteral("SELECT t.TranNo, t.TranDate, t.TranType, t.DocNo FROM Transactions AS t INDEXED BY ") +
                   QString::fromLatin1(kLedgerVoucherIndex) + QStringLiteral(" WHERE ") + sql::countedVoucher(u"t", 1);
    if (request.periodOn)
        text += QStringLiteral(" AND t.TranDate <= ?2");
    data::Statement st = db.prepare(text);
    st.bind(1, request.fyid);
    if (request.periodOn)
        st.bind(2, data::toIsoDate(std::max(request.from, request.to)));
    std::vector<Voucher> vouchers;
    while (st.next()) {
        Voucher& v = vouchers.emplace_back();
        v.tranNo = st.int64At(0);
        // The books hold a date as its ten characters yyyy-mm-dd, and a year's vouchers are many.
        const QByteArrayView date = st.utf8At(1);
        const auto digits = [&date](qsizetype from, qsizetype count) {
            int n = 0;
            for (qsizetype i = from; i < from + count && i < date.size(); ++i)
                n = n * 10 + (date[i] - '0');
            return n;
        };
        const int year = digits(0, 4);
        const int month = digits(5, 2);
        const int day = digits(8, 2);
        v.day = QDate(year, month, day);
        v.date = year * 10000 + month * 100 + day;
        if (const auto kind = shortNames.constFind(st.intAt(2)); kind != shortNames.cend()) {
            const QString number = QString::number(st.int64At(3));
            v.ref.reserve(kind.value().size() + 1 + number.size());
            v.ref.append(kind.value()).append(u' ').append(number);
        }
    }
    return vouchers;
}

// Whether the vouchers numbered first..last are most of the book's.
bool mostOfTheBook(const data::Database& db, qint64 first, qint64 last) {
    data::Statement st = db.prepare(QStringLiteral(
        "SELECT (SELECT min(TranNo) FROM Transactions), (SELECT max(TranNo) FROM Transactions)"));
    if (!st.next())
        return false;
    return 2 * (last - first + 1) >= st.int64At(1) - st.int64At(0) + 1;
}

// The texts a long read meets, each held once however many lines carry it (descriptions repeat down a ledger
// and across the lines of a voucher); the last one is looked at first.
class Texts {
public:
    const QString& of(QByteArrayView utf8) {
        if (last_ && utf8 == lastBytes_)
            return *last_;
        const QByteArray key = QByteArray::fromRawData(utf8.data(), utf8.size());
        auto it = known_.find(key);
        if (it == known_.end())
            it = known_.insert(QByteArray(utf8.data(), utf8.size()), QString::fromUtf8(utf8));
        lastBytes_ = it.key();
        last_ = &it.value();
        return *last_;
    }

private:
    QHash<QByteArray, QString> known_;
    QByteArray lastBytes_;
    const QString* last_ = nullptr;
};

// The last line with an amount within the period (or the year) of an account.
struct Closing {
    int date = 0;
    qint64 serial = 0;
    std::optional<data::MoneySum> balance;
    QString status;
    bool any = false;
};

// What the lines of the year tell about the chosen accounts (by their index in the list of codes): their
// opening balances, their closing lines and their listed lines.
struct Findings {
    std::vector<data::MoneySum> opening;
    std::vector<Closing> closing;
    std::vector<std::vector<MultiLedgerLine>> listed;

    explicit Findings(std::size_t accounts) : opening(accounts), closing(accounts), listed(accounts) {}

    // Adds what another part of the lines told.
    void add(Findings&& part) {
        for (std::size_t i = 0; i < opening.size(); ++i) {
            opening[i] += part.opening[i];
            const Closing& c = part.closing[i];
            if (c.any && (!closing[i].any || c.date > closing[i].date ||
                          (c.date == closing[i].date && c.serial > closing[i].serial)))
                closing[i] = c;
            if (listed[i].empty())
                listed[i] = std::move(part.listed[i]);
            else
                listed[i].insert(listed[i].end(), std::make_move_iterator(part.listed[i].begin()),
                                 std::make_move_iterator(part.listed[i].end()));
        }
    }
};

// How the lines are read, and what for.
struct Reading {
    const MultiLedgerRequest& request;
    const std::vector<qint64>& codes;    // the chosen accounts, in code order
    const std::vector<Voucher>& vouchers; // the year's counted vouchers, in number order
    QString statement;                    // the lines of vouchers ?1..?2 (and of lines ?5..?6, when scanned)
    bool scanned = false;                 // the lines are read as they are stored, in parts of line numbers
    std::atomic<qint64> linesRead{0};
};

// A part of the lines: those of the vouchers numbered first..last and, when scanned, numbered from..to.
struct Part {
    qint64 first = 0;
    qint64 last = 0;
    qint64 from = 0;
    qint64 to = 0;
};

// Reads a part of the lines over `db`; `tell` is called now and then on the thread that reads the first part.
Findings readLines(const data::Database& db, Reading& reading, const Part& part, const std::function<void()>& tell) {
    const MultiLedgerRequest& request = reading.request;
    const std::vector<qint64>& codes = reading.codes;
    const std::vector<Voucher>& vouchers = reading.vouchers;
    data::Statement st = db.prepare(reading.statement);
    st.bind(1, part.first).bind(2, part.last);
    if (reading.scanned)
        st.bind(5, part.from).bind(6, part.to);
    bindChoice(st, request.accounts);

    const int from = dayNumber(request.from);
    const int to = dayNumber(request.to);
    const QString debitText = sideText(Side::Debit);
    const QString creditText = sideText(Side::Credit);
    const QByteArray debitBytes = debitText.toUtf8();
    const QByteArray creditBytes = creditText.toUtf8();
    Texts descriptions;
    Texts otherSides;
    Findings found(codes.size());
    size_t at = 0;
    qint64 atCode = codes.front();
    std::size_t voucherAt = 0;
    qint64 read = 0;
    while (st.next()) {
        if (++read % kTellEvery == 0) {
            reading.linesRead += kTellEvery;
            if (tell)
                tell();
        }
        const qint64 code = st.int64At(0);
        if (code != atCode) {
            // Lines of a code the chart does not hold belong to no group.
            const auto account = std::lower_bound(codes.begin(), codes.end(), code);
            if (account == codes.end() || *account != code)
                continue;
            at = static_cast<size_t>(account - codes.begin());
            atCode = code;
        }
        // The lines come in voucher number order, or in it for each account: a line's voucher is mostly the last
        // line's or the next one, and is looked for from there.
        const qint64 tranNo = st.int64At(1);
        if (vouchers[voucherAt].tranNo != tranNo) {
            if (voucherAt + 1 < vouchers.size() && vouchers[voucherAt + 1].tranNo == tranNo) {
                ++voucherAt;
            } else {
                const auto first = vouchers[voucherAt].tranNo < tranNo
                                       ? vouchers.begin() + static_cast<std::ptrdiff_t>(voucherAt)
                                       : vouchers.begin();
                const auto voucher = std::lower_bound(first, vouchers.end(), tranNo,
                                                      [](const Voucher& v, qint64 n) { return v.tranNo < n; });
                if (voucher == vouchers.end() || voucher->tranNo != tranNo)
                    continue; // not a counted voucher of the year (or dated after the period)
                voucherAt = static_cast<std::size_t>(voucher - vouchers.begin());
            }
        }
        const Voucher& voucher = vouchers[voucherAt];
        const int date = voucher.date;
        const std::optional<Money> debit = st.optMoneyAt(4);
        const std::optional<Money> credit = st.optMoneyAt(5);
        if (date < from) {
            found.opening[at] += debit.value_or(Money());
            found.opening[at] -= credit.value_or(Money());
        }
        if (request.periodOn && (date < from || date > to))
            continue;
        if (debit.value_or(Money()).isZero() && credit.value_or(Money()).isZero())
            continue;
        const qint64 serial = st.int64At(2);
        const QByteArrayView side = st.utf8At(7);
        const bool debitOrCredit = side == debitBytes || side == creditBytes;
        const QString& status = side == debitBytes ? debitText : side == creditBytes ? creditText : otherSides.of(side);
        std::optional<data::MoneySum> balance = st.optMoneyAt(6);
        // A Null balance beside a side was past the largest amount when the running balances were stored.
        if (!balance && debitOrCredit)
            balance = pastLargestAmount();
        Closing& c = found.closing[at];
        if (!c.any || date > c.date || (date == c.date && serial > c.serial))
            c = {date, serial, balance, status, true};
        if (voucher.ref.isNull())
            continue; // a kind TranType does not know is not listed
        MultiLedgerLine& l = found.listed[at].emplace_back();
        l.tranNo = tranNo;
        l.tranDate = voucher.day;
        l.tranRefShort = voucher.ref;
        l.serial = serial;
        l.desc = descriptions.of(st.utf8At(3));
        l.debit = debit;
        l.credit = credit;
        l.balance = balance;
        l.status = status;
    }
    return found;
}

// The parts the lines are read in: one for a small year; for a large one, a part for each of a few threads.
std::vector<Part> partsOf(const data::Database& db, const Reading& reading) {
    const std::vector<Voucher>& vouchers = reading.vouchers;
    const std::size_t perPart = static_cast<std::size_t>(std::max(1, reading.request.vouchersPerPart));
    const std::size_t count = std::clamp<std::size_t>(
        (vouchers.size() + perPart - 1) / perPart, 1,
        static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 1, kMostParts)));
    std::vector<Part> parts;
    if (reading.scanned) {
        // Parts of the stored lines, by their numbers.
        data::Statement st = db.prepare(QStringLiteral(
            "SELECT (SELECT min(Serial) FROM SubTransactions), (SELECT max(Serial) FROM SubTransactions)"));
        st.next();
        const qint64 low = st.int64At(0);
        const qint64 high = st.int64At(1);
        const qint64 span = high - low + 1;
        for (std::size_t k = 0; k < count; ++k)
            parts.push_back({vouchers.front().tranNo, vouchers.back().tranNo,
                             low + span * static_cast<qint64>(k) / static_cast<qint64>(count),
                             low + span * static_cast<qint64>(k + 1) / static_cast<qint64>(count) - 1});
        return parts;
    }
    // Parts of the vouchers.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t first = vouchers.size() * k / count;
        const std::size_t end = vouchers.size() * (k + 1) / count;
        parts.push_back({vouchers[first].tranNo, vouchers[end - 1].tranNo, 0, 0});
    }
    return parts;
}

// The accounts with their listed lines in date and line order, and their opening and closing balances.
std::vector<MultiLedgerAccount> finished(std::vector<MultiLedgerAccount> accounts, Findings found) {
    for (size_t i = 0; i < accounts.size(); ++i) {
        MultiLedgerAccount& a = accounts[i];
        a.lines = std::move(found.listed[i]);
        std::sort(a.lines.begin(), a.lines.end(), [](const MultiLedgerLine& x, const MultiLedgerLine& y) {
            return x.tranDate != y.tranDate ? x.tranDate < y.tranDate : x.serial < y.serial;
        });
        const data::MoneySum& open = found.opening[i];
        a.opBalance = open.abs();
        a.opStatus = sideText(open.isNegative() ? Side::Credit : Side::Debit);
        if (found.closing[i].any && found.closing[i].balance) {
            a.clBalance = *found.closing[i].balance;
            a.clStatus = found.closing[i].status;
        } else {
            a.clBalance = a.opBalance;
            a.clStatus = a.opStatus;
        }
    }
    return accounts;
}

} // namespace

data::MoneySum pastLargestAmount() { return data::MoneySum(Money::largest()) + Money::fromCents(1); }

std::vector<MultiLedgerAccount> multiLedgerRows(const data::Database& db, const MultiLedgerRequest& request,
                                                const LinesRead& linesRead) {
    const QString condition = accountCondition(request.accounts);
    // The lines may be read over several connections at once: while this one holds its read, no other program
    // can commit a change, so that they all read the books as they stand now.
    std::optional<data::Transaction> snapshot;
    if (!db.inTransaction())
        snapshot.emplace(db, data::Transaction::Kind::Deferred);

    std::vector<MultiLedgerAccount> accounts;
    {
        QString text = QStringLiteral("SELECT a.AccCode, a.AccName FROM AccLevel3 AS a");
        if (!condition.isEmpty())
            text += QStringLiteral(" WHERE ") + condition;
        text += QStringLiteral(" ORDER BY a.AccCode");
        data::Statement st = db.prepare(text);
        bindChoice(st, request.accounts);
        while (st.next()) {
            MultiLedgerAccount& a = accounts.emplace_back();
            a.accCode = st.int64At(0);
            a.accountName = st.textAt(1);
        }
    }
    if (accounts.empty())
        return accounts;
    std::vector<qint64> codes;
    codes.reserve(accounts.size());
    for (const MultiLedgerAccount& a : accounts)
        codes.push_back(a.accCode);

    // The year's counted vouchers (up to the later of From and To with a period), in TranNo order: their day,
    // and the reference of those of a kind TranType knows. They are read from the index that carries them, and
    // the lines meet them in memory: the engine's join would look each line's voucher up in the index again.
    const std::vector<Voucher> vouchers = countedVouchers(db, request);
    if (vouchers.empty())
        return finished(std::move(accounts), Findings(accounts.size()));

    // The lines of the vouchers' span of numbers, in number order (by account first for a choice of accounts):
    // those dated before From make the opening balances, the last one within the period (or the year) with an
    // amount gives the closing balance, and the listed ones are put in date and line order per account after.
    // For a choice of accounts their lines are read through the account index. For every account the lines are
    // read as they are stored (each page once) when the year's vouchers make up most of the book, and through the
    // index of voucher numbers, which reads the year's lines alone, when the book holds other years besides.
    Reading reading{request, codes, vouchers, {}, false};
    reading.statement = QStringLiteral("SELECT s.AccCode, s.TranNo, s.Serial, s.\"Desc\", s.Debit, s.Credit, "
                                       "s.Balance, s.Status FROM SubTransactions AS s ");
    reading.scanned = condition.isEmpty() && mostOfTheBook(db, vouchers.front().tranNo, vouchers.back().tranNo);
    if (reading.scanned)
        reading.statement += QStringLiteral("NOT INDEXED WHERE s.Serial >= ?5 AND s.Serial <= ?6 AND ");
    else
        reading.statement += QStringLiteral("WHERE ");
    reading.statement += QStringLiteral("s.TranNo >= ?1 AND s.TranNo <= ?2");
    if (!condition.isEmpty())
        reading.statement +=
            QStringLiteral(" AND s.AccCode IN (SELECT a.AccCode FROM AccLevel3 AS a WHERE ") + condition + u')';

    // A large year's lines are read in parts at once, each by a thread of its own over a connection of its
    // own, while this thread reads the first and tells how far they all have come. This connection's read
    // keeps any other program from committing meanwhile, so that every part reads the books as they stand. A
    // part that cannot start at once (another program waits to commit, and holds new readers back until this
    // read ends) is read here afterwards: nothing waits on a lock the read itself holds.
    const std::vector<Part> parts = partsOf(db, reading);
    std::vector<std::optional<Findings>> partFindings(parts.size());
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < parts.size(); ++k)
        threads.emplace_back([&, k] {
            try {
                const data::Database own = data::openProductDatabase(db.path(), kPartStartWait);
                partFindings[k].emplace(readLines(own, reading, parts[k], {}));
            } catch (...) {
                partFindings[k].reset();
            }
        });
    const auto tell = [&] {
        if (linesRead)
            linesRead(reading.linesRead.load());
    };
    Findings found = readLines(db, reading, parts[0], tell);
    for (std::thread& t : threads)
        t.join();
    for (std::size_t k = 1; k < parts.size(); ++k)
        found.add(partFindings[k] ? std::move(*partFindings[k]) : readLines(db, reading, parts[k], tell));
    return finished(std::move(accounts), std::move(found));
}

} // namespace ledgers
