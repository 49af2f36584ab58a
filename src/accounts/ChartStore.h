#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "data/Database.h"

namespace accounts {

// A nature of main account types (FSNature): it owns a range of three-digit main type codes.
struct Nature {
    int natureId = 0;
    QString title; // AccNatureTop
    int startAt = 0;
    int endAt = 0;
    int fsId = 0;
};

// One row of each level of the chart.
struct MainType {
    int typeId = 0;
    QString name; // Type
    int natureId = 0;
};

struct SubType {
    int level2Id = 0;
    QString name; // L2AccName
    int typeId = 0;
};

struct ChartAccount {
    qint64 accCode = 0;
    QString name; // AccName
    int level1Id = 0;
    int level2Id = 0;
};

// The box that takes the focus after a refusal.
enum class ChartField { Unchanged, Nature, MainCode, MainName, SubName, AccountName };

// A refusal of a save or a delete: what the message box shows, and where the focus goes.
struct ChartRefusal {
    QString title;
    QString message;
    ChartField focus = ChartField::Unchanged;
};

// What the chart window holds when Save is pressed on a level. `adding` is true while a new row of that
// level is pending; otherwise the save renames the current row (codes never change once saved).
struct MainTypeEdit {
    bool adding = false;
    std::optional<int> currentTypeId; // the row shown while not adding
    QString natureText;               // the text of the nature list
    QString codeText;                 // the main type code box
    QString name;
};

struct SubTypeEdit {
    bool adding = false;
    std::optional<int> currentLevel2Id;
    int typeId = 0;   // the current main type
    QString codeText; // the proposed code, empty at the limit
    QString name;
};

struct AccountEdit {
    bool adding = false;
    std::optional<qint64> currentAccCode;
    int typeId = 0;   // the current main type
    int level2Id = 0; // the current sub type
    QString codeText; // the proposed code, empty at the limit
    QString name;
};

// The outcome of a save: a refusal (nothing written) or the code of the saved row.
struct ChartSaveResult {
    std::optional<ChartRefusal> refusal;
    qint64 code = 0;
    bool ok() const { return !refusal; }
};

// The chart as the chart report prints it: main types, each with its sub types, each with its accounts.
// A main type without sub types, or a sub type without accounts, is there with no child rows.
struct ChartTreeSubType {
    SubType row;
    std::vector<ChartAccount> accounts;
};
struct ChartTreeMainType {
    MainType row;
    std::vector<ChartTreeSubType> subTypes;
};

// One account of the chart browser with its sub type and main type; the three texts are code and name
// joined by two blanks. Accounts whose sub type or main type is missing are not listed.
struct BrowserRow {
    qint64 accCode = 0;
    QString accL3;
    int typeId = 0;
    QString accL1;
    int level2Id = 0;
    QString accL2;
};

// The chart of accounts: its three levels, how new codes are proposed, the checks before a save or a
// delete, and the writes. Codes are the parent's highest plus one, never filling gaps, so a code once
// used never comes back. Every write keeps the parent links filled, since rows with an empty link are
// deleted at start-up.
class ChartStore {
public:
    explicit ChartStore(const data::Database& db) : db_(db) {}

    std::vector<Nature> natures() const;
    std::vector<MainType> mainTypes() const;
    std::vector<SubType> subTypes(int typeId) const;
    std::vector<ChartAccount> accounts(int level2Id) const;
    std::optional<MainType> mainType(int typeId) const;
    std::optional<ChartAccount> account(qint64 accCode) const;

    // The nature whose title is exactly that text.
    static std::optional<Nature> natureByTitle(const std::vector<Nature>& natures, const QString& title);
    // "(Value From  100  To  199)"
    static QString rangeLabel(const Nature& nature);

    // Proposals; empty at the limit (the nature's EndAt, serial 99, serial 999).
    std::optional<int> proposeMainTypeCode(const Nature& nature) const;
    std::optional<int> proposeSubTypeCode(int typeId) const;
    std::optional<qint64> proposeAccountCode(int level2Id) const;

    // The save checks in their order; the first failure, or nothing when all pass.
    std::optional<ChartRefusal> checkMainType(const MainTypeEdit& edit) const;
    std::optional<ChartRefusal> checkSubType(const SubTypeEdit& edit) const;
    std::optional<ChartRefusal> checkAccount(const AccountEdit& edit) const;

    // Checks and writes in one immediate transaction, so that what was checked still holds at the write.
    ChartSaveResult saveMainType(const MainTypeEdit& edit) const;
    ChartSaveResult saveSubType(const SubTypeEdit& edit) const;
    ChartSaveResult saveAccount(const AccountEdit& edit) const;

    // The checks before a delete (nothing to delete; children; voucher lines). An empty code means the
    // level shows no row.
    std::optional<ChartRefusal> checkDeleteMainType(std::optional<int> typeId) const;
    std::optional<ChartRefusal> checkDeleteSubType(std::optional<int> level2Id) const;
    std::optional<ChartRefusal> checkDeleteAccount(std::optional<qint64> accCode) const;

    // Deletes after the same checks, made again inside the transaction; returns the refusal when a
    // check no longer passes.
    std::optional<ChartRefusal> deleteMainType(int typeId) const;
    std::optional<ChartRefusal> deleteSubType(int level2Id) const;
    std::optional<ChartRefusal> deleteAccount(qint64 accCode) const;

    // The rows of the chart report: the whole chart, one main type, or one sub type under its main type.
    std::vector<ChartTreeMainType> wholeChart() const;
    std::vector<ChartTreeMainType> mainTypeChart(int typeId) const;
    std::vector<ChartTreeMainType> subTypeChart(int typeId, int level2Id) const;

    // Every account with its sub type and main type, by account code.
    std::vector<BrowserRow> browserRows() const;

private:
    std::vector<ChartTreeMainType> chartTree(std::optional<int> typeId, std::optional<int> level2Id) const;

    const data::Database& db_;
};

// The positions of the rows whose account, sub type or main type text contains the search text, ignoring
// case. The text is matched as typed: quotes, %, _ and \ are ordinary characters.
std::vector<int> filterBrowserRows(const std::vector<BrowserRow>& rows, const QString& text);

} // namespace accounts
