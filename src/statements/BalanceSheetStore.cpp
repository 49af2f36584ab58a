/*
 * Turns the main types' totals into the balance sheet's figures and passes them through TempBS.
 * balanceSheetFigures sorts each main type by its nature's section: types of income-statement
 * sections only add to the profit, types of the two sides become rows, and types of any other
 * section or without a known nature are dropped. rebuild writes those rows and reads them back as
 * sides in one transaction, then puts back the figures the Balance column could not hold;
 * readTempBS groups the table's rows by nature and side.
 */
#include "statements/BalanceSheetStore.h"

#include <algorithm>
#include <map>

namespace statements {

BalanceSheetFigures balanceSheetFigures(const data::Database& db, int fyid, const std::optional<QDate>& on) {
    // No start day: the count runs from the year's beginning up to `on`, or over the whole year
    // when `on` is empty.
    const std::map<int, TypeTotals> totals = totalsByMainType(db, fyid, DateLimits{std::nullopt, on});
    std::map<int, int> sectionOfNature;
    // emplace keeps the first section when a NatureID appears twice.
    for (const Nature& n : natures(db))
        sectionOfNature.emplace(n.natureId, n.fsid);

    BalanceSheetFigures figures;
    std::vector<BalanceSheetRow> typeRows;
    for (const MainType& m : mainTypes(db)) {
        // A main type without a nature, or whose nature is not listed, has no section and is
        // skipped.
        const auto section = m.natureId ? sectionOfNature.find(*m.natureId) : sectionOfNature.end();
        if (section == sectionOfNature.end())
            continue;
        const auto found = totals.find(m.typeId);
        const MoneySum result = found == totals.end() ? MoneySum() : found->second.result();
        // Every income-statement type counts here, whatever its sign: income raises the profit and
        // expenses lower it.
        if (section->second >= kIncomeSection) {
            figures.profit += result;
        } else if (section->second == kAssetsSide || section->second == kLiabilitiesSide) {
            // Side 1 shows debits minus credits, side 2 credits minus debits.
            typeRows.push_back(
                {m.typeId, *m.natureId, m.type, section->second == kAssetsSide ? -result : result});
        }
    }
    figures.rows.reserve(typeRows.size() + 1);
    // The profit row is written even when the profit is zero, and it goes first.
    figures.rows.push_back({kProfitTypeId, kProfitNatureId, kProfitRowName, figures.profit});
    for (BalanceSheetRow& r : typeRows)
        figures.rows.push_back(std::move(r));
    return figures;
}

std::vector<BalanceSheetSide> BalanceSheetStore::rebuild(int fyid, const std::optional<QDate>& on) const {
    data::Transaction tx(db_);
    const BalanceSheetFigures figures = balanceSheetFigures(db_, fyid, on);
    db_.run(QStringLiteral("DELETE FROM TempBS"));
    data::Statement insert = db_.prepare(
        QStringLiteral("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (?1, ?2, ?3, ?4)"));
    for (const BalanceSheetRow& r : figures.rows) {
        // One prepared statement serves every row; reset clears the previous execution before
        // rebinding.
        insert.reset();
        insert.bind(1, r.typeId).bind(2, r.natureId).bind(3, r.type).bind(4, r.balance.clamped()).exec();
    }
    // Read back before the commit, so the sides are exactly the rows this transaction wrote.
    std::vector<BalanceSheetSide> sides = readTempBS();
    tx.commit();
    // The column held the figures that pass the largest amount as that amount; the report shows them whole.
    for (BalanceSheetSide& side : sides) {
        for (BalanceSheetNature& nature : side.natures) {
            for (BalanceSheetRow& row : nature.rows) {
                // Only figures that did not fit are looked up; a row read back at the largest
                // amount gets its full figure back, matched by TypeID and NatureID.
                const auto written =
                    std::find_if(figures.rows.begin(), figures.rows.end(), [&](const BalanceSheetRow& r) {
                        return r.typeId == row.typeId && r.natureId == row.natureId && !r.balance.fits();
                    });
                if (written != figures.rows.end())
                    row.balance = written->balance;
            }
        }
    }
    return sides;
}

std::vector<BalanceSheetSide> BalanceSheetStore::readTempBS() const {
    std::map<int, std::vector<BalanceSheetRow>> rowsOfNature;
    data::Statement st =
        db_.prepare(QStringLiteral("SELECT TypeID, NatureID, Type, Balance FROM TempBS ORDER BY TypeID"));
    // Keyed by NatureID; because of ORDER BY TypeID each nature's rows arrive by TypeID, which
    // puts profit row 9999 last in nature 30.
    while (st.next())
        rowsOfNature[st.intAt(1)].push_back({st.intAt(0), st.intAt(1), st.textAt(2), st.moneyAt(3)});
    // Only natures of the two balance-sheet sides are grouped into the result.
    return groupBySectionAndNature(db_, kAssetsSide, kLiabilitiesSide, std::move(rowsOfNature));
}

} // namespace statements
