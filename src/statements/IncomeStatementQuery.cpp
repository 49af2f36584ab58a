/*
 * Computes the income statement's figures over a period from the main types' totals. It also
 * checks the window's period choice and turns it into the dates that are counted.
 */
#include "statements/IncomeStatementQuery.h"

#include <map>

namespace statements {

// Section totals keep their signs, so income of 1,000 and expenses of −400 net to 600.
MoneySum IncomeStatementFigures::net() const {
    MoneySum total;
    for (const IncomeStatementSection& s : sections)
        total += s.total();
    return total;
}

IncomeStatementFigures incomeStatementFigures(const data::Database& db, int fyid, const DateLimits& limits) {
    const std::map<int, TypeTotals> totals = totalsByMainType(db, fyid, limits);
    std::map<int, std::vector<IncomeStatementType>> typesOfNature;
    for (const MainType& m : mainTypes(db)) {
        // A main type without a nature is left out of every section.
        if (!m.natureId)
            continue;
        const auto found = totals.find(m.typeId);
        typesOfNature[*m.natureId].push_back(
            {m.typeId, m.type, *m.natureId, found == totals.end() ? MoneySum() : found->second.result()});
    }
    IncomeStatementFigures figures;
    figures.sections =
        groupBySectionAndNature(db, kIncomeSection, kExpensesSection, std::move(typesOfNature));
    return figures;
}

bool isValidPeriod(const IncomePeriodChoice& choice) {
    // "To &date" and "&Upto" always pass.
    return choice.period != IncomePeriod::FromTo || choice.from <= choice.to;
}

DateLimits limitsOf(const IncomePeriodChoice& choice) {
    switch (choice.period) {
    case IncomePeriod::ToDate:
        return {};
    case IncomePeriod::Upto:
        return {std::nullopt, choice.upto};
    case IncomePeriod::FromTo:
        return {choice.from, choice.to};
    }
    return {};
}

} // namespace statements
