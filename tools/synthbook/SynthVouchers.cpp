/*
 * Builds a synthetic book for benchmarks: a fresh product database, a seeded chart, jobs,
 * opening-balance lines and a year of balanced vouchers. Every value comes from one Rng, so the
 * same options give the same rows. generateVouchers checks its inputs, plans the line counts and
 * which vouchers carry the busy account, then inserts jobs, opening lines and vouchers in that
 * order. createSynthBook runs generateChart and generateVouchers inside a single transaction.
 * chargeBusyJob and bookLogin work on a book that already exists.
 */
#include "synthbook/SynthVouchers.h"

#include "synthbook/SynthBook.h"

#include "data/DatabaseFile.h"
#include "data/Dates.h"
#include "data/YearWriter.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace synthbook {

namespace {

// splitmix64: tiny, fast, and the same on every platform and standard library (the standard
// distributions are not), which is what "same seed, same book" needs.
class Rng {
public:
    // The state is the seed multiplied and offset, not the seed itself.
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (the modulo bias is irrelevant here).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(1, 3) gives 1, 2 or 3.
    qint64 between(qint64 lo, qint64 hi) { return lo + static_cast<qint64>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

private:
    std::uint64_t state_;
};

const std::array<const char*, 20> kNames = {"Ahmed Traders", "Blue Line Ltd", "City Stationers", "Delta Supplies",
                                            "Eastern Paper", "Falcon Print", "Green Office", "Harbour Books",
                                            "Indus Furniture", "Jade Packaging", "Karim & Sons", "Lotus Ink",
                                            "Metro Toner", "North Star", "Orient Files", "Pearl Desk Co.",
                                            "Quick Copy", "Royal Pens", "Sunrise Labels", "Tariq Brothers"};
// The first half of each voucher's description; the second half is a name from kNames.
const std::array<const char*, 8> kLineWords = {"Goods as per invoice", "Cash paid", "Cash received", "Cheque deposited",
                                               "Transfer", "Adjustment", "Freight", "Discount allowed"};
// The nine voucher kinds.
const std::array<int, 9> kKinds = {21, 25, 27, 28, 31, 35, 37, 38, 41};

// An account code and its main type's NatureID, or 0 when the LEFT JOIN finds no main type.
struct Account {
    qint64 code;
    int nature;
};

// Cuts `total` cents into `parts` amounts of at least one cent each.
std::vector<qint64> split(Rng& rng, qint64 total, int parts) {
    // Draws parts - 1 cut points in 1..total-1, adds 0 and total, sorts them, and takes the
    // differences. For example, total 100 and cuts 30, 70 give 30, 40, 30. With parts = 1 there
    // are no cuts and the result is {total}. The totals here are at least 100 cents.
    std::vector<qint64> cuts;
    cuts.reserve(parts + 1);
    cuts.push_back(0);
    for (int i = 1; i < parts; ++i)
        cuts.push_back(rng.between(1, total - 1));
    cuts.push_back(total);
    std::sort(cuts.begin(), cuts.end());
    std::vector<qint64> out;
    for (int i = 0; i < parts; ++i)
        out.push_back(std::max<qint64>(1, cuts[i + 1] - cuts[i]));
    // Duplicated cuts can give a part of 0, made 1 above: take the cents back from the largest part.
    qint64 sum = 0;
    for (qint64 v : out)
        sum += v;
    *std::max_element(out.begin(), out.end()) -= sum - total;
    return out;
}

} // namespace

VoucherBook generateVouchers(const data::Database& db, const VoucherOptions& o) {
    Rng rng(o.seed);
    VoucherBook book;
    book.fyid = o.fyid;
    {
        data::Statement st = db.prepare(
            QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd FROM FinancialYear WHERE FYID = ?1"));
        st.bind(1, o.fyid);
        // An unknown FYID throws before anything is written.
        if (!st.next())
            throw std::invalid_argument("no such financial year");
        book.yearStart = st.dateAt(0);
        book.yearEnd = st.dateAt(1);
    }
    // The year's lowest TranNo of the opening-balance kind; 0 when there is none.
    const qint64 openingTranNo =
        db.scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE FYID = ?1 AND TranType = ?2 ORDER BY TranNo LIMIT 1"),
                  {o.fyid, data::kOpeningBalanceKind})
            .toLongLong();
    if (openingTranNo == 0)
        throw std::invalid_argument("the year has no opening-balance voucher");

    std::vector<Account> accounts;
    {
        // Ordered by AccCode, so picks by index are repeatable.
        data::Statement st = db.prepare(QStringLiteral(
            "SELECT a.AccCode, COALESCE(t.NatureID, 0) FROM AccLevel3 a LEFT JOIN AccLevel1 t ON t.TypeID = a.Level1ID "
            "ORDER BY a.AccCode"));
        while (st.next())
            accounts.push_back({st.int64At(0), st.intAt(1)});
    }
    // otherAccount draws among all accounts except the busy one, so at least two others must
    // exist.
    if (accounts.size() < 3)
        throw std::invalid_argument("the chart needs at least three accounts");
    book.accounts = static_cast<int>(accounts.size());
    // The busy account is the first account of nature 20, or the lowest code when there is none.
    auto busyIt = std::find_if(accounts.begin(), accounts.end(), [](const Account& a) { return a.nature == 20; });
    if (busyIt == accounts.end())
        busyIt = accounts.begin();
    book.busyAccount = busyIt->code;
    const size_t busyIndex = static_cast<size_t>(busyIt - accounts.begin());
    std::vector<qint64> balanceSheet;
    for (const Account& a : accounts)
        if (a.nature < 40 && a.code != book.busyAccount)
            balanceSheet.push_back(a.code);
    // When every balance-sheet candidate was filtered out, the account after the busy one stands
    // in.
    if (balanceSheet.empty())
        balanceSheet.push_back(accounts[(busyIndex + 1) % accounts.size()].code);
    // Draws from size - 1 slots and shifts indexes at or past the busy one up by one. Each other
    // account is equally likely and the busy account is never returned. For example, with 5
    // accounts and busyIndex 2, a draw of 2 gives index 3 and a draw of 3 gives index 4.
    auto otherAccount = [&]() {
        size_t i = static_cast<size_t>(rng.below(int(accounts.size()) - 1));
        if (i >= busyIndex)
            ++i;
        return accounts[i].code;
    };

    const int openingLines = std::max(0, o.openingLines);
    // The first opening pair always debits the busy account, which uses one of its lines.
    const int busyOnOpening = openingLines > 0 ? 1 : 0;
    // For example, 1000 lines with 100 opening lines leave 900, enough for at most 450 vouchers.
    const qint64 newLines = qint64(o.lines) - openingLines;
    if (o.vouchers <= 0 || newLines < 2 * qint64(o.vouchers))
        throw std::invalid_argument("every voucher needs at least two lines");
    // The busy account gets one opening line plus at most one line per voucher.
    if (o.busyAccountLines - busyOnOpening > o.vouchers || o.busyAccountLines < busyOnOpening)
        throw std::invalid_argument("the busy account cannot have that many lines");

    // Lines per voucher: as even as the totals allow, then shuffled in pairs so that the total stays exact.
    std::vector<int> counts(static_cast<size_t>(o.vouchers), static_cast<int>(newLines / o.vouchers));
    for (qint64 i = 0; i < newLines % o.vouchers; ++i)
        ++counts[static_cast<size_t>(i)];
    // vouchers / 2 random transfers of one line. A line moves only when the receiver has fewer
    // than 8 lines and the giver more than 2, so the sum is unchanged and no voucher drops below
    // 2.
    for (int i = 0; i < o.vouchers / 2; ++i) {
        const size_t a = static_cast<size_t>(rng.below(o.vouchers));
        const size_t b = static_cast<size_t>(rng.below(o.vouchers));
        if (a != b && counts[a] < 8 && counts[b] > 2) {
            ++counts[a];
            --counts[b];
        }
    }
    // Which vouchers carry a line of the busy account: the first of a seeded shuffle.
    std::vector<int> order(static_cast<size_t>(o.vouchers));
    for (int i = 0; i < o.vouchers; ++i)
        order[static_cast<size_t>(i)] = i;
    // A Fisher–Yates shuffle, so the busy vouchers are the first busyAccountLines - busyOnOpening
    // entries of a random order.
    for (int i = o.vouchers - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(rng.below(i + 1))]);
    std::vector<bool> busy(static_cast<size_t>(o.vouchers), false);
    for (int i = 0; i < o.busyAccountLines - busyOnOpening; ++i)
        busy[static_cast<size_t>(order[static_cast<size_t>(i)])] = true;

    // A fixed time for the added and edited columns, so the rows do not depend on the clock.
    const QString stamp = QStringLiteral("2024-07-01 09:00:00");

    // Jobs.
    std::vector<qint64> jobIds;
    {
        data::Statement job = db.prepare(QStringLiteral(
            "INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, EstimatedCost, ValueofWork, Status) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        // Job dates are drawn from the first to the last day of the year, inclusive.
        const int days = static_cast<int>(book.yearStart.daysTo(book.yearEnd));
        for (int j = 1; j <= o.jobs; ++j) {
            job.reset();
            // JobNo is 1..jobs as text; both amounts are whole units written with ".00"; Status is
            // true for about one job in three.
            job.bind(1, QString::number(j))
                .bind(2, book.yearStart.addDays(rng.below(days + 1)))
                .bind(3, QStringLiteral("Printing order %1").arg(j))
                .bind(4, QString::fromLatin1(kNames[static_cast<size_t>(rng.below(int(kNames.size())))]))
                .bind(5, QString::number(rng.between(1000, 500000)) + QStringLiteral(".00"))
                .bind(6, QString::number(rng.between(1000, 500000)) + QStringLiteral(".00"))
                .bind(7, rng.below(3) == 0)
                .exec();
            jobIds.push_back(db.lastInsertId());
        }
        book.jobs = o.jobs;
    }

    data::Statement header = db.prepare(QStringLiteral(
        "INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, "
        "UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
        "VALUES (?1, ?2, ?3, ?4, ?5, '', ?6, ?7, 1, ?8, 1, ?8, ?9, ?10)"));
    data::Statement line = db.prepare(QStringLiteral(
        "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
        "VALUES (?1, ?2, (SELECT AccName FROM AccLevel3 WHERE AccCode = ?2), ?3, ?4, ?5, 0, '')"));
    auto writeLine = [&](qint64 tranNo, qint64 acc, const QString& desc, qint64 amount, bool debit) {
        line.reset();
        line.bind(1, tranNo).bind(2, acc).bind(3, desc);
        // The side without an amount holds 0 or Null, as both occur in real books.
        const bool nullOther = rng.below(3) == 0;
        if (debit) {
            line.bind(4, amount);
            nullOther ? line.bind(5, nullptr) : line.bind(5, qint64(0));
        } else {
            nullOther ? line.bind(4, nullptr) : line.bind(4, qint64(0));
            line.bind(5, amount);
        }
        line.exec();
        // Counts opening lines as well as voucher lines.
        ++book.lines;
    };

    // The opening balances: pairs of equal debit and credit lines on balance-sheet accounts, the busy
    // account first; an odd last line carries no amount.
    for (int i = 0; i < openingLines; i += 2) {
        // Each pair shares one amount, so the opening voucher's debits and credits match pair by
        // pair.
        const qint64 amount = rng.between(10000, 50000000);
        const qint64 first = i == 0 ? book.busyAccount : balanceSheet[static_cast<size_t>(rng.below(int(balanceSheet.size())))];
        writeLine(openingTranNo, first, QStringLiteral("Opening Balance"), amount, true);
        if (i + 1 < openingLines)
            writeLine(openingTranNo, balanceSheet[static_cast<size_t>(rng.below(int(balanceSheet.size())))],
                      QStringLiteral("Opening Balance"), amount, false);
    }

    // The year's vouchers, in date order, numbered per kind.
    std::array<qint64, 100> nextDocNo{};
    const qint64 days = book.yearStart.daysTo(book.yearEnd) + 1;
    std::vector<QString> dayText(static_cast<size_t>(days));
    for (qint64 d = 0; d < days; ++d)
        dayText[static_cast<size_t>(d)] = data::toIsoDate(book.yearStart.addDays(d));
    for (int v = 0; v < o.vouchers; ++v) {
        const size_t vi = static_cast<size_t>(v);
        const bool isBusy = busy[vi];
        // The busy account is the cash account: its vouchers are mostly cash payments and receipts.
        const int kind = isBusy ? std::array<int, 4>{27, 37, 37, 41}[static_cast<size_t>(rng.below(4))]
                                : kKinds[static_cast<size_t>(rng.below(int(kKinds.size())))];
        const qint64 docNo = ++nextDocNo[static_cast<size_t>(kind)];
        const int n = counts[vi];
        // About one voucher in ten gets a large total.
        const qint64 total = rng.below(10) == 0 ? rng.between(10000000, 500000000) : rng.between(100, 5000000);
        // Between 1 and n - 1 debit lines, so each side has at least one line; this needs n ≥ 2.
        const int debits = 1 + rng.below(n - 1);
        // Every N-th voucher (for example v = 9, 19, … when the setting is 10) is unposted or
        // cancelled, unless it carries the busy account; busy vouchers are always posted and never
        // cancelled.
        const bool unposted = !isBusy && o.unpostedEvery > 0 && v % o.unpostedEvery == o.unpostedEvery - 1;
        const bool cancelled = !isBusy && o.cancelledEvery > 0 && v % o.cancelledEvery == o.cancelledEvery - 1;
        // A voucher gets a job about one time in five when jobs exist; the second draw happens
        // only when the first one hits.
        const qint64 jobId = rng.below(5) == 0 && !jobIds.empty() ? jobIds[static_cast<size_t>(rng.below(int(jobIds.size())))] : 0;
        const QString desc = QStringLiteral("%1 - %2").arg(QString::fromLatin1(kLineWords[static_cast<size_t>(rng.below(int(kLineWords.size())))]),
                                                          QString::fromLatin1(kNames[static_cast<size_t>(rng.below(int(kNames.size())))]));
        header.reset();
        header.bind(1, docNo)
            .bind(2, dayText[static_cast<size_t>(qint64(v) * days / o.vouchers)])
            .bind(3, desc)
            .bind(4, kind)
            .bind(5, total)
            .bind(6, jobId)
            .bind(7, o.fyid)
            .bind(8, stamp)
            .bind(9, cancelled)
            .bind(10, !unposted)
            .exec();
        const qint64 tranNo = db.lastInsertId();
        // Both sides split the same total, so every voucher balances.
        const std::vector<qint64> dr = split(rng, total, debits);
        const std::vector<qint64> cr = split(rng, total, n - debits);
        // The busy account takes the cash side: debit for receipts, credit for payments, either for journals.
        const bool busyDebit = kind == 37 || (kind == 41 && rng.below(2) == 0);
        for (int i = 0; i < n; ++i) {
            const bool isDebit = i < debits;
            const qint64 amount = isDebit ? dr[static_cast<size_t>(i)] : cr[static_cast<size_t>(i - debits)];
            // The busy account takes the first debit line or the first credit line; every other
            // line gets a random other account.
            const bool busyLine = isBusy && (busyDebit ? i == 0 : i == debits);
            writeLine(tranNo, busyLine ? book.busyAccount : otherAccount(), desc, amount, isDebit);
        }
        ++book.vouchers;
    }
    return book;
}

// Makes sure the lowest JobID has at least `lines` counted ledger lines, then returns that JobID.
qint64 chargeBusyJob(const data::Database& db, int fyid, int lines) {
    const qint64 job = db.scalar(QStringLiteral("SELECT MIN(JobID) FROM Jobs")).toLongLong();
    if (job == 0)
        throw std::invalid_argument("the book has no job");
    // The job ledger's lines of a voucher: with an amount, on an income-statement account.
    const QString counted = QStringLiteral(
        "FROM Transactions AS t JOIN TranType AS k ON k.TranType = t.TranType "
        "JOIN SubTransactions AS s ON s.TranNo = t.TranNo JOIN AccLevel3 AS a ON a.AccCode = s.AccCode "
        "JOIN AccLevel1 AS l ON l.TypeID = a.Level1ID "
        "WHERE t.FYID = ?1 AND t.Posted = 1 AND t.Cancel = 0 AND (s.Debit <> 0 OR s.Credit <> 0) "
        "AND l.NatureID >= 40 AND t.JobID = ?2");
    qint64 have = db.scalar(QStringLiteral("SELECT COUNT(*) ") + counted, {fyid, job}).toLongLong();
    // When the job already has enough lines, nothing is written.
    if (have >= lines)
        return job;
    data::Transaction tx(db);
    std::vector<qint64> chosen;
    {
        data::Statement st = db.prepare(QStringLiteral("SELECT t.TranNo, COUNT(*) ") + counted +
                                        QStringLiteral(" GROUP BY t.TranNo ORDER BY t.TranNo"));
        // Binding JobID 0 selects vouchers with no job, taken whole in TranNo order until the
        // count is reached. The total can overshoot: needing 10 with 4 already there, vouchers of
        // 3 and 5 lines are both taken, giving 12.
        st.bind(1, fyid).bind(2, qint64(0));
        while (have < lines && st.next()) {
            chosen.push_back(st.int64At(0));
            have += st.int64At(1);
        }
    }
    data::Statement charge = db.prepare(QStringLiteral("UPDATE Transactions SET JobID = ?1 WHERE TranNo = ?2"));
    for (const qint64 tranNo : chosen) {
        charge.reset();
        charge.bind(1, job).bind(2, tranNo).exec();
    }
    tx.commit();
    return job;
}

// Reads schema.sql and reference.sql from dbDir as UTF-8; a file that cannot be opened throws
// runtime_error naming it.
data::Database createEmptyBook(const QString& path, const QString& dbDir) {
    auto read = [](const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("cannot read " + file).toStdString());
        return QString::fromUtf8(f.readAll());
    };
    data::createProductDatabase(path, read(dbDir + QStringLiteral("/schema.sql")),
                                read(dbDir + QStringLiteral("/reference.sql")), QDate(2025, 1, 15));
    return data::openProductDatabase(path);
}

VoucherBook createSynthBook(const QString& path, const QString& dbDir, int accounts, const VoucherOptions& vouchers) {
    data::Database db = createEmptyBook(path, dbDir);
    // In SQLite, a negative cache_size is in KiB, so this asks for a 64 MiB page cache.
    db.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    // Chart and vouchers share this transaction, so generateChart finds one open and does not open
    // its own.
    data::Transaction tx(db);
    generateChart(db, accounts, vouchers.seed);
    VoucherOptions o = vouchers;
    // Uses the first financial year by FYID, replacing any fyid in the caller's options.
    o.fyid = db.scalar(QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    VoucherBook book = generateVouchers(db, o);
    tx.commit();
    return book;
}

// Fills a LoginState for user 1 in the first financial year; the state keeps a pointer to db, so
// db must outlive it.
LoginState bookLogin(data::Database& db) {
    LoginState state;
    state.VRELconn = &db;
    {
        data::Statement st = db.prepare(QStringLiteral(
            "SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear ORDER BY FYID LIMIT 1"));
        st.next();
        state.FYID = st.intAt(0);
        state.FYStart = st.dateAt(1);
        state.FYEnd = st.dateAt(2);
    }
    state.VRELUser = 1;
    state.UName = QStringLiteral("Administrator");
    // The business name and the currency symbol are read from BusinessInfo.
    state.BizName = db.scalar(QStringLiteral("SELECT name FROM BusinessInfo")).toString();
    state.CurrencySymbol = db.scalar(QStringLiteral("SELECT ccode FROM BusinessInfo")).toString();
    return state;
}

} // namespace synthbook
