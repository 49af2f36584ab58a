/*
 * Builds and prints the chart of accounts report. accListTree takes the part of the chart the
 * selection asks for from the ChartStore, and accListRows turns that tree into a three-level row
 * tree keyed by the lower-case field names. accListLayout binds its fields by those same names: a
 * group band per main type, a group per sub type, and a detail line per account. printAccList
 * checks the selection first, then reads the rows under guardDb, and shows the preview only if
 * that read succeeded.
 */
#include "accounts/AccListReport.h"

#include "report/ReportFrame.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"

namespace accounts {

namespace {

using report::kLeft;

// Field names of the rows, as the layout binds them (lower case, so the rows' exact-key look-up hits).
const QString kTypeId = QStringLiteral("typeid");
const QString kType = QStringLiteral("type");
const QString kNatureId = QStringLiteral("natureid");
const QString kLevel2Id = QStringLiteral("level2id");
const QString kL2AccName = QStringLiteral("l2accname");
const QString kAccCode = QStringLiteral("acccode");
const QString kAccName = QStringLiteral("accname");
const QString kLevel1Id = QStringLiteral("level1id");

// Indents of the three levels, so that codes of one level line up down the page (mm).
constexpr double kMainCodeX = 2;
constexpr double kMainNameX = 20;
constexpr double kSubCodeX = 8;
constexpr double kSubNameX = 26;
// Account codes start at 26 mm, where sub-type names start, so each account's code lines up under
// its sub type's name.
constexpr double kAccCodeX = 26;
constexpr double kAccNameX = 50;

} // namespace

report::ReportLayout accListLayout(const QString& businessName, const QString& userName) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("AccList");
    l.previewTitle = QStringLiteral("Chart of Accounts");
    // Every field that runs to the right edge takes its width from w, so the layout follows the
    // page's content width.
    const double w = l.contentWidth();

    l.reportHeader = frame::reportHeader(w, businessName, QStringLiteral("Chart of Accounts"), {},
                                         QStringLiteral("RptLbl"));
    l.pageHeader.name = QStringLiteral("Section2");

    // Names of up to 255 characters break into lines and the row grows, so a long name is never cut.
    report::ReportGroup& main = l.addGroup(QStringLiteral("Section6"), 10, QStringLiteral("Section7"), 0);
    // The shaded band behind each main type: full content width, 7 mm high from 2 mm down, under
    // the code and name set at 2.5 mm.
    main.header.addBand({0, 2, w, 7}).named(QStringLiteral("Shape1")).pen(0);
    // The code field spans from kMainCodeX to kMainNameX (2 to 20 mm, so 18 mm wide), ending
    // exactly where the name field begins.
    main.header.addField(kTypeId, {kMainCodeX, 2.5, kMainNameX - kMainCodeX, 6}).named(QStringLiteral("typeid")).bold().size(10);
    // The name runs from 20 mm to 1 mm short of the right edge, and grow() lets a long name wrap
    // instead of being cut.
    main.header.addField(kType, {kMainNameX, 2.5, w - kMainNameX - 1, 6}).named(QStringLiteral("type")).bold().size(10).grow();

    report::ReportGroup& sub = l.addGroup(QStringLiteral("Section8"), 6.5, QStringLiteral("Section9"), 0);
    sub.header.addField(kLevel2Id, {kSubCodeX, 1, kSubNameX - kSubCodeX, 5}).named(QStringLiteral("level2id")).bold().size(9);
    sub.header.addField(kL2AccName, {kSubNameX, 1, w - kSubNameX, 5}).named(QStringLiteral("l2accname")).bold().size(9).grow();

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 4.8;
    l.detail.addField(kAccCode, {kAccCodeX, 0, kAccNameX - kAccCodeX, 4.8}).named(QStringLiteral("acccode")).size(9);
    l.detail.addField(kAccName, {kAccNameX, 0, w - kAccNameX, 4.8}).named(QStringLiteral("accname")).size(9).grow();

    l.pageFooter = frame::pageFooter(w, userName);
    l.reportFooter.name = QStringLiteral("Section5");
    return l;
}

std::vector<ChartTreeMainType> accListTree(const ChartStore& store, const ChartSelection& selection) {
    // Each scope that needs a code it lacks gives an empty tree without querying the store, so the
    // report then has no rows.
    switch (selection.scope) {
    case ChartSelection::Scope::WholeChart:
        return store.wholeChart();
    case ChartSelection::Scope::MainType:
        return selection.typeId ? store.mainTypeChart(*selection.typeId) : std::vector<ChartTreeMainType>{};
    case ChartSelection::Scope::SubType:
        return selection.typeId && selection.level2Id ? store.subTypeChart(*selection.typeId, *selection.level2Id)
                                                      : std::vector<ChartTreeMainType>{};
    }
    // Reached only for a Scope value outside the three enumerators; it also gives an empty tree.
    return {};
}

// The root carries no fields; its children are main types, theirs are sub types, and theirs are
// accounts. Each level reserves room for its known count first. Sub type rows repeat their typeid,
// and account rows carry both level ids.
report::ReportRow accListRows(const std::vector<ChartTreeMainType>& tree) {
    report::ReportRow root;
    root.children.reserve(tree.size());
    for (const ChartTreeMainType& m : tree) {
        report::ReportRow& main = root.addChild(
            {{kTypeId, m.row.typeId}, {kType, m.row.name}, {kNatureId, m.row.natureId}});
        main.children.reserve(m.subTypes.size());
        for (const ChartTreeSubType& s : m.subTypes) {
            report::ReportRow& sub = main.addChild(
                {{kLevel2Id, s.row.level2Id}, {kL2AccName, s.row.name}, {kTypeId, s.row.typeId}});
            sub.children.reserve(s.accounts.size());
            for (const ChartAccount& a : s.accounts) {
                sub.addChild({{kAccCode, a.accCode}, {kAccName, a.name}, {kLevel1Id, a.level1Id},
                              {kLevel2Id, a.level2Id}});
            }
        }
    }
    return root;
}

void printAccList(QWidget* parent, const LoginState& state, const ChartSelection& selection) {
    using Scope = ChartSelection::Scope;
    const QString title = QStringLiteral("Cannot Print");
    // A missing typeId is reported first, so a sub type print missing both codes shows the main
    // type message.
    if (selection.scope != Scope::WholeChart && !selection.typeId) {
        ui::inform(parent, title, QStringLiteral("There is no main account type to print."));
        return;
    }
    if (selection.scope == Scope::SubType && !selection.level2Id) {
        ui::inform(parent, title, QStringLiteral("There is no sub account type to print."));
        return;
    }
    report::ReportRow rows;
    // The rows are read once, before the preview opens, through a ChartStore made on the login's
    // database. guardDb gives false when the read fails, and then nothing is shown.
    const bool read = ui::guardDb(parent, [&] { rows = accListRows(accListTree(ChartStore(state.db()), selection)); });
    if (!read)
        return;
    report::showPreview(parent, accListLayout(state.BizName, state.UName), rows);
}

} // namespace accounts
