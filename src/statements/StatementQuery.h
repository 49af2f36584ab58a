#pragma once

// What the balance sheet and the income statement share: the year's counted lines summed by main account
// type, and the reference rows that group the types (statement sections FS and natures FSNature).
//
// A line counts by the ledger rule (LedgerRule.h): its voucher is of the working year, posted and not
// cancelled, whatever its kind; a Null amount counts as 0. A line joins its main type through its account
// (AccLevel3.Level1ID); a line of an account no longer in the chart belongs to no type. Every figure is a
// sum (data::MoneySum): a type's lines, and a section's types, may add up past the largest amount the books
// hold.

#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace statements {

using data::Money;
using data::MoneySum;

// FS.FSID of the statements' sections: the two sides of the balance sheet, then income and expenses.
inline constexpr int kAssetsSide = 1;
inline constexpr int kLiabilitiesSide = 2;
inline constexpr int kIncomeSection = 3;
inline constexpr int kExpensesSection = 4;

// The dates a statement counts, both included; an open end takes every voucher of the year on that side,
// also the opening-balance voucher dated before the year starts and vouchers dated after today.
struct DateLimits {
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// The counted debits and credits of one main type.
struct TypeTotals {
    MoneySum debit;
    MoneySum credit;
    MoneySum result() const { return credit - debit; } // credits minus debits: income positive
};

// Every main type with counted lines within the limits, by TypeID.
std::map<int, TypeTotals> totalsByMainType(const data::Database& db, int fyid, const DateLimits& limits);

struct Section {
    int fsid = 0;
    QString fsType;
};
struct Nature {
    int natureId = 0;
    QString title; // AccNatureTop
    int fsid = 0;
};
struct MainType {
    int typeId = 0;
    QString type;
    std::optional<int> natureId; // Null in a damaged chart: such a type is in no statement
};

// The sections with these FSIDs, by FSID.
std::vector<Section> sections(const data::Database& db, int firstFsid, int lastFsid);
// Every nature, by NatureID.
std::vector<Nature> natures(const data::Database& db);
// Every main type, by TypeID.
std::vector<MainType> mainTypes(const data::Database& db);

// A statement's rows as it prints them: its sections in FSID order, each with all of its natures in
// NatureID order (also a nature without rows), each with its rows. A Row tells its amount().
template <class Row> struct StatementNature {
    Nature nature;
    std::vector<Row> rows;
    MoneySum total() const {
        MoneySum sum;
        for (const Row& r : rows)
            sum += r.amount();
        return sum;
    }
};
template <class Row> struct StatementSection {
    Section section;
    std::vector<StatementNature<Row>> natures;
    MoneySum total() const {
        MoneySum sum;
        for (const StatementNature<Row>& n : natures)
            sum += n.total();
        return sum;
    }
};

// The sections firstFsid..lastFsid with their natures, each nature taking its rows from `rowsOfNature`
// (by NatureID); rows of a nature of no such section are left out.
template <class Row>
std::vector<StatementSection<Row>> groupBySectionAndNature(const data::Database& db, int firstFsid,
                                                           int lastFsid,
                                                           std::map<int, std::vector<Row>> rowsOfNature) {
    std::vector<StatementSection<Row>> grouped;
    const std::vector<Nature> allNatures = natures(db);
    for (const Section& s : sections(db, firstFsid, lastFsid)) {
        StatementSection<Row> section{s, {}};
        for (const Nature& n : allNatures) {
            if (n.fsid != s.fsid)
                continue;
            const auto rows = rowsOfNature.find(n.natureId);
            section.natures.push_back(
                {n, rows == rowsOfNature.end() ? std::vector<Row>{} : std::move(rows->second)});
        }
        grouped.push_back(std::move(section));
    }
    return grouped;
}

} // namespace statements
