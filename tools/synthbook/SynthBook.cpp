/*
 * Fills an empty chart of accounts with main types, sub types and accounts, all drawn from one
 * SeededRandom seeded once. generateChart reads the natures with their code ranges and visits them
 * in turn. Each visit takes the next free main type code from that nature's range, adds between 3
 * and 12 sub types under it, and adds between 5 and 45 accounts under each sub type, stopping as
 * soon as the requested count is reached. The order of the draws fixes every later code and name,
 * so reordering calls to between or pick changes the whole chart.
 */
#include "SynthBook.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace synthbook {

namespace {

// splitmix64: small, fast, and the same sequence on every platform (the standard distributions are not).
class SeededRandom {
public:
    // The state starts at the seed itself; even a seed of 0 gives usable output, because next adds
    // the step before mixing.
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from lo to hi, both included.
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // Indexes by next() % N, so the array must not be empty.
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& items) { return items[next() % N]; }

private:
    // The only state: each next advances it by a fixed step, so the n-th output depends only on
    // the seed and n.
    std::uint64_t state_;
};

// One FSNature row, plus how many main type codes of its range are taken: startAt + used is the
// next free TypeID, and the nature is full once that passes endAt.
struct ChartNature {
    int id;
    int startAt;
    int endAt;
    int used = 0;
};

// Main type names by the position of their nature in the reference list (assets first, taxation last).
constexpr std::array<std::array<const char*, 4>, 11> kGroups = {{
    {"Property", "Plant and Machinery", "Vehicles", "Long Term Investments"},
    {"Stock in Trade", "Trade Debtors", "Advances and Prepayments", "Cash and Bank"},
    {"Share Capital", "Reserves", "Retained Earnings", "Partners' Capital"},
    {"Long Term Loans", "Lease Liabilities", "Deferred Liabilities", "Debentures"},
    {"Trade Creditors", "Accrued Expenses", "Short Term Borrowings", "Taxes Payable"},
    {"Sales", "Service Income", "Export Sales", "Commission Income"},
    {"Other Income", "Rental Income", "Profit on Investments", "Sundry Income"},
    {"Purchases", "Direct Costs", "Freight Inwards", "Factory Overheads"},
    {"Salaries and Wages", "Administration", "Selling and Distribution", "Repairs and Maintenance"},
    {"Bank Charges", "Interest on Loans", "Lease Charges", "Exchange Loss"},
    {"Income Tax", "Deferred Tax", "Withholding Tax", "Prior Year Tax"}}};

// Twenty names, more than the 12 sub types a main type can hold, so consecutive picks taken modulo
// 20 never repeat within one main type.
constexpr std::array<const char*, 20> kSubGroups = {
    "Head Office", "Branch North", "Branch South", "Local", "Imported", "Current", "Long Term", "Short Term",
    "Staff", "Directors", "Customers", "Suppliers", "Government", "Banks", "Utilities", "Repairs",
    "Travelling", "Communication", "Insurance", "Miscellaneous"};

constexpr std::array<const char*, 24> kFirst = {
    "Al-Noor", "Crescent", "Summit", "Harbour", "Evergreen", "Northwind", "Bluebell", "Granite", "Silverline",
    "Meadow", "Pioneer", "Orchard", "Falcon", "Riverside", "Sterling", "Maple", "Horizon", "Kingfisher",
    "Lakeside", "Oakwood", "Beacon", "Cedar", "Phoenix", "Sunrise"};

constexpr std::array<const char*, 16> kSecond = {
    "Traders", "Enterprises", "Textiles", "Motors", "Foods", "Pharma", "Builders", "Electronics",
    "Industries", "Logistics", "Stores", "Printers", "Chemicals", "Steel", "Agencies", "Associates"};

// Names that a search must find as typed.
constexpr std::array<const char*, 6> kAwkward = {
    "Director's Loan", "5% Debentures", "Partner's Current Account", "Petty_Cash Float", "10% Bonds", "O'Brien & Sons"};

// About one draw in forty (between(1, 40) == 1) gives an awkward name plus the serial, with arg
// applied only to " %1" so a percent sign in the name is left alone. Otherwise the name reads like
// "Maple Foods 7". The two branches use different numbers of draws.
QString accountName(SeededRandom& rnd, int serial) {
    if (rnd.between(1, 40) == 1)
        return QString::fromLatin1(rnd.pick(kAwkward)) + QStringLiteral(" %1").arg(serial);
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(rnd.pick(kFirst)), QString::fromLatin1(rnd.pick(kSecond)))
        .arg(serial);
}

} // namespace

ChartSize generateChart(const data::Database& db, int accountCount, std::uint64_t seed) {
    SeededRandom rnd(seed);
    std::vector<ChartNature> natures;
    {
        // Ordering by NatureID fixes the order of visits, and so which kGroups row each nature
        // gets.
        data::Statement st = db.prepare(QStringLiteral("SELECT NatureID, StartAt, EndAt FROM FSNature ORDER BY NatureID"));
        while (st.next())
            natures.push_back({st.intAt(0), st.intAt(1), st.intAt(2)});
    }
    if (natures.empty())
        throw std::invalid_argument("the database holds no natures of account types");

    // Opens a transaction only when none is open; a caller's transaction is left for the caller to
    // commit.
    std::optional<data::Transaction> tx;
    if (!db.inTransaction())
        tx.emplace(db);
    data::Statement l1 = db.prepare(QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (?1, ?2, ?3)"));
    data::Statement l2 = db.prepare(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (?1, ?2, ?3)"));
    data::Statement l3 =
        db.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?1, ?2, ?3, ?4)"));

    ChartSize size;
    std::size_t n = 0;
    int fullNatures = 0;
    while (size.accounts < accountCount) {
        ChartNature& nature = natures[n++ % natures.size()];
        // fullNatures counts consecutive full natures; once it passes their number, a whole round
        // found no room. For example, with 3 natures all full, the fourth skip in a row throws.
        if (nature.startAt + nature.used > nature.endAt) {
            if (++fullNatures > static_cast<int>(natures.size()))
                throw std::invalid_argument("the natures' code ranges cannot hold that many accounts");
            continue;
        }
        fullNatures = 0;
        const int typeId = nature.startAt + nature.used++;
        // The name row comes from the nature's position in the vector (pointer difference) modulo
        // the 11 rows.
        const auto& groups = kGroups[static_cast<std::size_t>(&nature - natures.data()) % kGroups.size()];
        // Names cycle through the four entries of the row; from the fifth main type of a nature
        // on, a suffix is added. For example, used = 5 gives "Property 2" and used = 9 gives
        // "Property 3".
        QString group = QString::fromLatin1(groups[static_cast<std::size_t>(nature.used - 1) % groups.size()]);
        if (nature.used > static_cast<int>(groups.size()))
            group += QStringLiteral(" %1").arg((nature.used - 1) / static_cast<int>(groups.size()) + 1);
        l1.reset();
        l1.bind(1, typeId).bind(2, group).bind(3, nature.id).exec();
        ++size.mainTypes;

        const int subTypes = rnd.between(3, 12);
        // Sub type names start after this random offset: firstSub + 1, firstSub + 2, and so on,
        // wrapping modulo 20.
        const int firstSub = rnd.between(0, static_cast<int>(kSubGroups.size()) - 1);
        // Can stop partway through a main type, so the last main type may have fewer sub types
        // than were drawn.
        for (int s = 1; s <= subTypes && size.accounts < accountCount; ++s) {
            // For example, typeId 101 and s = 3 give Level2ID 10103.
            const qint64 level2Id = qint64(typeId) * 100 + s;
            l2.reset();
            // Sub type names do not repeat within their main type.
            const char* sub = kSubGroups[static_cast<std::size_t>(firstSub + s) % kSubGroups.size()];
            l2.bind(1, level2Id).bind(2, group + QStringLiteral(" - ") + QString::fromLatin1(sub)).bind(3, typeId).exec();
            ++size.subTypes;
            // The draw is always made, then capped by what remains: with 7 accounts left, a draw
            // of 30 gives 7.
            const int accounts = std::min(rnd.between(5, 45), accountCount - size.accounts);
            for (int a = 1; a <= accounts; ++a) {
                l3.reset();
                // AccCode is the sub type code times 1000 plus the serial, for example 10103 ×
                // 1000 + 12 = 10103012.
                l3.bind(1, level2Id * 1000 + a).bind(2, accountName(rnd, a)).bind(3, typeId).bind(4, level2Id).exec();
                ++size.accounts;
            }
        }
    }
    if (tx)
        tx->commit();
    return size;
}

} // namespace synthbook
