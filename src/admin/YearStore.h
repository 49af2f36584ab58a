#pragma once

// Financial years and the opening-balance voucher each of them owns.
//
// Every year has exactly one opening-balance voucher (data::kOpeningBalanceKind): number 1, dated the day
// before the year starts, "Opening Balance", amount 0, no words, no job, not cancelled, posted. Its lines are
// the year's opening balances. A year and its voucher are therefore always written together, in one
// transaction: adding a year adds its voucher, changing a year's dates rewrites the voucher's header (its
// lines stay), and clearing a year's transactions replaces every voucher of the year by a fresh, empty
// opening-balance voucher. Whatever fails half-way, the database never holds a year without its voucher.

#include "data/Database.h"
#include "vouchers/VoucherStore.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace admin {

// The year's start and end accept only these days.
inline const QDate kFirstYearDate(2000, 7, 1);
inline const QDate kLastYearDate(2030, 6, 30);
// Year numbers are held in a byte.
inline constexpr int kLastFyid = 255;

// One row of `FinancialYear`.
struct FinancialYearRow {
    int fyid = 0;
    QDate start;
    QDate end;
    QString abbreviation;

    friend bool operator==(const FinancialYearRow&, const FinancialYearRow&) = default;
};

// A refusal to show: a short title and the text.
struct YearRefusal {
    QString title;
    QString text;
};

// What Add proposes: the new year's number and the day both dates start on (today, or the nearest day
// the pickers accept when today lies outside their range).
struct NewYearProposal {
    int fyid = 0;
    QDate day;
};

// The checks of Save, in order; nothing when the dates may be stored.
std::optional<YearRefusal> checkYearDates(const QDate& start, const QDate& end);

class YearStore {
public:
    explicit YearStore(const data::Database& db) : db_(db) {}

    // Every year, ordered by its label.
    std::vector<FinancialYearRow> years() const;
    std::optional<FinancialYearRow> year(int fyid) const;

    // The number Add shows for a new year: the highest number plus one (not the count plus one).
    int nextFyid() const;
    // Add's proposal, or the reason it cannot add: the numbers have reached kLastFyid.
    std::optional<NewYearProposal> proposeNewYear(const QDate& today, YearRefusal* refusal = nullptr) const;

    // Adds a year with its opening-balance voucher in one transaction and returns its number. The number is
    // taken inside the transaction (the highest plus one), so two programs adding at once never collide.
    // The caller has run checkYearDates; throws DbError when a write fails, leaving nothing written.
    int addYear(const QDate& start, const QDate& end, int userId,
                const QDateTime& now = QDateTime::currentDateTime());

    // Changes a year's dates and label and rewrites its opening-balance voucher's header to the standard
    // values (number 1, the day before the start, "Opening Balance", posted, edited by `userId` now), in
    // one transaction. The voucher's lines and who created it stay. A year found without its voucher gets
    // one. Throws DbError when a write fails, leaving the year and its voucher as they were.
    void changeYear(int fyid, const QDate& start, const QDate& end, int userId,
                    const QDateTime& now = QDateTime::currentDateTime());

    // Deletes every voucher of the year (the opening-balance voucher included; lines go by the cascade)
    // and writes a fresh, empty opening-balance voucher dated the day before `yearStart`, in one
    // transaction: either both happen or neither does. `progress`, when given, is told the vouchers deleted
    // so far of all the year's.
    void clearYear(int fyid, const QDate& yearStart, int userId,
                   const QDateTime& now = QDateTime::currentDateTime(),
                   const std::function<void(qint64 done, qint64 total)>& progress = {});

    // The year's opening-balance voucher header (the first, should there be several).
    std::optional<vouchers::VoucherHeader> openingBalanceHeader(int fyid) const;

private:
    const data::Database& db_;
};

} // namespace admin
