#include "statements/IncomeStatementQuery.h"

#include "data/Dates.h"

#include <map>

namespace statements {

namespace {

QString captionDate(const QDate& date) {
    return data::formatDate(date, QStringLiteral("mmmm dd, yyyy"));
}

} // namespace

Money IncomeStatementNature::total() const {
    Money total;
    for (const IncomeStatementType& t : types)
        total += t.diff;
    return total;
}

Money IncomeStatementSection::total() const {
    Money total;
    for (const IncomeStatementNature& n : natures)
        total += n.total();
    return total;
}

Money IncomeStatementFigures::net() const {
    Money total;
    for (const IncomeStatementSection& s : sections)
        total += s.total();
    return total;
}

IncomeStatementFigures incomeStatementFigures(const data::Database& db, int fyid, const DateLimits& limits) {
    const std::map<int, TypeTotals> totals = totalsByMainType(db, fyid, limits);
    std::map<int, std::vector<IncomeStatementType>> typesOfNature;
    for (const MainType& m : mainTypes(db)) {
        if (!m.natureId)
            continue;
        const auto found = totals.find(m.typeId);
        typesOfNature[*m.natureId].push_back(
            {m.typeId, m.type, *m.natureId, found == totals.end() ? Money() : found->second.result()});
    }
    IncomeStatementFigures figures;
    const std::vector<Nature> allNatures = natures(db);
    for (const Section& s : sections(db, kIncomeSection, kExpensesSection)) {
        IncomeStatementSection section{s, {}};
        for (const Nature& n : allNatures) {
            if (n.fsid != s.fsid)
                continue;
            const auto types = typesOfNature.find(n.natureId);
            section.natures.push_back(
                {n, types == typesOfNature.end() ? std::vector<IncomeStatementType>{} : types->second});
        }
        figures.sections.push_back(std::move(section));
    }
    return figures;
}

bool isValidPeriod(const IncomePeriodChoice& choice) {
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

QString incomePeriodCaption(const IncomePeriodChoice& choice, const QDate& today) {
    switch (choice.period) {
    case IncomePeriod::ToDate:
        return QStringLiteral("For The Period Ended On  ") + captionDate(today);
    case IncomePeriod::Upto:
        return QStringLiteral("For The Period Ended On  ") + captionDate(choice.upto);
    case IncomePeriod::FromTo:
        return QStringLiteral("For The Period From  ") + captionDate(choice.from) + QStringLiteral("  To  ") +
               captionDate(choice.to);
    }
    return {};
}

} // namespace statements
