#pragma once

// The rows of the opening balances report (AOB): the lines of the year's opening-balance voucher grouped
// by main type and by sub type, with the sums, balance and side of every group. No widgets.

#include "data/Database.h"
#include "data/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace openings {

// The sums of a main type or sub type, exact also past the largest amount the books hold.
struct GroupBalance {
    std::optional<data::MoneySum> debits; // Null when every line's debit is empty
    std::optional<data::MoneySum> credits;
    data::MoneySum drs; // the same, empty as 0
    data::MoneySum crs;
    data::MoneySum diff; // drs - crs
    data::MoneySum bal;  // |diff|
    QString status;      // "Credit" when diff is negative, else "Debit" (zero included)

    static GroupBalance of(std::optional<data::MoneySum> debits, std::optional<data::MoneySum> credits);
    bool operator==(const GroupBalance&) const = default;
};

struct ReportLine {
    qint64 accCode = 0;
    QString accName; // the account's current name
    std::optional<data::Money> debit;
    std::optional<data::Money> credit;
    qint64 level2Id = 0;
};

struct ReportSubType {
    qint64 level2Id = 0;
    qint64 level1Id = 0;
    QString name;
    GroupBalance balance;
    std::vector<ReportLine> lines; // by account code
};

struct ReportMainType {
    qint64 level1Id = 0;
    QString type;
    GroupBalance balance;
    std::vector<ReportSubType> subTypes; // by code
};

// The main types (by code) having opening-balance lines in the year, each with its sub types, each with
// the lines of the voucher `tranNo` under it. The two group levels count every line of the year's
// opening-balance vouchers; lines whose account has no main type or no sub type row are left out of
// them, and a line is listed only under a sub type that has a group.
std::vector<ReportMainType> openingBalancesReport(const data::Database& db, int fyid, qint64 tranNo);

} // namespace openings
