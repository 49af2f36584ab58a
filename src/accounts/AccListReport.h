#pragma once

// The chart of accounts report "AccList" (preview "Chart of Accounts"), printed by the three "Chart"
// buttons of the chart window: the whole chart, one main type, or one sub type under its main type. Main
// types print as shaded bands, sub types under them, accounts under those; a main type without sub types
// and a sub type without accounts print their line with nothing under it. The rows are read once, when
// the report opens, so each print shows the chart as it is then.

#include <QString>

#include <optional>
#include <vector>

#include "accounts/ChartStore.h"
#include "data/LoginState.h"
#include "report/ReportLayout.h"

class QWidget;

namespace accounts {

// Which part of the chart a print shows; a missing code means the window shows no such row.
struct ChartSelection {
    enum class Scope { WholeChart, MainType, SubType };
    Scope scope = Scope::WholeChart;
    std::optional<int> typeId;
    std::optional<int> level2Id;

    static ChartSelection wholeChart() { return {}; }
    static ChartSelection mainType(std::optional<int> typeId) { return {Scope::MainType, typeId, std::nullopt}; }
    static ChartSelection subType(std::optional<int> typeId, std::optional<int> level2Id) {
        return {Scope::SubType, typeId, level2Id};
    }
};

// The report layout, with the business name at the top and the printing user in the page footer.
report::ReportLayout accListLayout(const QString& businessName, const QString& userName);

// The rows of the selection: main types, each with its sub types, each with its accounts, by code. A
// selection that needs a code it does not have gives no rows.
std::vector<ChartTreeMainType> accListTree(const ChartStore& store, const ChartSelection& selection);
// The report's row tree: fields typeid, type, natureid; level2id, l2accname; acccode, accname.
report::ReportRow accListRows(const std::vector<ChartTreeMainType>& tree);

// The print of a "Chart" button: reads the rows and shows the report modally. A main type or sub type
// print with no such row shown answers with a message instead; a database error is shown and nothing
// prints.
void printAccList(QWidget* parent, const LoginState& state, const ChartSelection& selection);

} // namespace accounts
