/*
 * Reads and writes the three-level chart of accounts: main types in AccLevel1, sub types in
 * AccLevel2 and accounts in AccLevel3, plus the natures whose ranges bound main type codes. Codes
 * nest by digits: a sub type code is its main type code times 100 plus a serial, and an account
 * code is its sub type code times 1000 plus a serial. The proposals, the save checks and the tree
 * grouping all rely on that nesting. Each save and delete runs its checks again inside a
 * transaction before writing. The report tree and the browser rows come from ordered queries that
 * are grouped in memory.
 */
#include "accounts/ChartStore.h"

#include "data/Text.h"

#include <QHash>

namespace accounts {

using data::Statement;
using data::Transaction;

namespace {

const QString kCannotSave = QStringLiteral("Cannot Save");
const QString kCannotDelete = QStringLiteral("Cannot Delete");
const QString kClickAdd = QStringLiteral("Click on Add Button before adding record.");

// A name that shows nothing (blanks, a zero-width space) is as good as no name: it would show as an empty line
// in every list.
bool isBlank(const QString& text) { return data::showsNothing(text); }


// A main type code is three digits between 100 and 999: a leading zero would give sub type and account
// codes that are one digit short and sort among other main types' codes.
bool isThreeDigitCode(const QString& text) { return text.size() == 3 && data::isPlainDigits(text) && text.at(0) != u'0'; }

// Text that isPlainDigits rejects after trimming, or that is longer than 12 characters, gives
// nothing. Twelve digits stay far below the qint64 limit, so toLongLong cannot overflow.
std::optional<qint64> parseCode(const QString& text) {
    const QString t = text.trimmed();
    if (!data::isPlainDigits(t) || t.size() > 12)
        return std::nullopt;
    return t.toLongLong();
}

// The key is bound as ?1; true when the query yields at least one row, and only that first row is
// fetched.
bool exists(const data::Database& db, const QString& sql, qint64 key) {
    Statement st = db.prepare(sql);
    st.bind(1, key);
    return st.next();
}

// The next code under a parent: the parent's digits, then child numbers from 1 to span - 1. Only the highest
// code of the parent counts, and only codes that carry the parent's digits, so a stray row can never push a
// proposal into another parent's codes. None when the last child number is taken.
std::optional<qint64> nextChildCode(const data::Database& db, const QString& highestSql, qint64 parent, qint64 span) {
    // Children of a parent take parent*span+1 through parent*span+span-1. For example, main type
    // 101 with span 100 gives 10101 to 10199, which are the BETWEEN bounds first and first + span
    // - 2. Rows outside those bounds never raise the maximum.
    const qint64 first = parent * span + 1;
    const QVariant highest = db.scalar(highestSql, {parent, first, first + span - 2});
    // MAX over no rows is NULL, so a parent with no child yet gets serial 1.
    if (highest.isNull())
        return first;
    const qint64 h = highest.toLongLong();
    // The highest child already has the last serial (99 or 999), so nothing is proposed; for
    // example, highest 10199 with span 100 leaves 10199 % 100 == 99.
    if (h % span == span - 1)
        return std::nullopt;
    return h + 1;
}

// Changes a row's name; a refusal when the row has gone from the chart meanwhile.
std::optional<ChartRefusal> rename(const data::Database& db, const QString& sql, const QString& name, qint64 key,
                                   const QString& goneText, ChartField field) {
    // Zero changed rows means no row has that key any more, which becomes the refusal with
    // goneText.
    db.run(sql, {name, key});
    if (db.changes() == 0)
        return ChartRefusal{kCannotSave, goneText, field};
    return std::nullopt;
}

// Deletes a row once its check passes, in one transaction, so that nothing the check read changes before the
// delete.
template <typename Check>
std::optional<ChartRefusal> deleteChecked(const data::Database& db, Check check, const QString& sql, qint64 key) {
    // A refusal returns before commit, so nothing is committed when the check fails.
    Transaction tx(db);
    if (auto refusal = check())
        return refusal;
    db.run(sql, {key});
    tx.commit();
    return std::nullopt;
}

// The sub type is in the chart under that main type, and the main type is there too.
bool subTypeUnder(const data::Database& db, int level2Id, int typeId) {
    // The join also requires the main type row to exist, so a sub type whose main type is gone
    // does not count.
    Statement st = db.prepare(QStringLiteral("SELECT 1 FROM AccLevel2 JOIN AccLevel1 ON AccLevel1.TypeID = AccLevel2.TypeID "
                                             "WHERE AccLevel2.Level2ID = ?1 AND AccLevel2.TypeID = ?2"));
    st.bind(1, level2Id).bind(2, typeId);
    return st.next();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Reading

std::vector<Nature> ChartStore::natures() const {
    std::vector<Nature> out;
    Statement st = db_.prepare(
        QStringLiteral("SELECT NatureID, AccNatureTop, StartAt, EndAt, FSID FROM FSNature ORDER BY NatureID"));
    // Rows come in NatureID order, and natureByTitle takes the first title that matches, so this
    // order decides which nature wins when two share a title.
    while (st.next())
        out.push_back({st.intAt(0), st.textAt(1), st.intAt(2), st.intAt(3), st.intAt(4)});
    return out;
}

std::vector<MainType> ChartStore::mainTypes() const {
    std::vector<MainType> out;
    Statement st = db_.prepare(QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
    while (st.next())
        out.push_back({st.intAt(0), st.textAt(1), st.intAt(2)});
    return out;
}

std::vector<SubType> ChartStore::subTypes(int typeId) const {
    std::vector<SubType> out;
    Statement st = db_.prepare(
        QStringLiteral("SELECT Level2ID, L2AccName, TypeID FROM AccLevel2 WHERE TypeID = ?1 ORDER BY Level2ID"));
    st.bind(1, typeId);
    while (st.next())
        out.push_back({st.intAt(0), st.textAt(1), st.intAt(2)});
    return out;
}

std::vector<ChartAccount> ChartStore::accounts(int level2Id) const {
    std::vector<ChartAccount> out;
    // Ordered by AccCode, which within one sub type is also the order of the serials, since codes
    // nest by digits.
    Statement st = db_.prepare(QStringLiteral(
        "SELECT AccCode, AccName, Level1ID, Level2ID FROM AccLevel3 WHERE Level2ID = ?1 ORDER BY AccCode"));
    st.bind(1, level2Id);
    while (st.next())
        out.push_back({st.int64At(0), st.textAt(1), st.intAt(2), st.intAt(3)});
    return out;
}

std::optional<MainType> ChartStore::mainType(int typeId) const {
    Statement st = db_.prepare(QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 WHERE TypeID = ?1"));
    st.bind(1, typeId);
    if (!st.next())
        return std::nullopt;
    return MainType{st.intAt(0), st.textAt(1), st.intAt(2)};
}

std::optional<ChartAccount> ChartStore::account(qint64 accCode) const {
    Statement st = db_.prepare(
        QStringLiteral("SELECT AccCode, AccName, Level1ID, Level2ID FROM AccLevel3 WHERE AccCode = ?1"));
    st.bind(1, accCode);
    if (!st.next())
        return std::nullopt;
    return ChartAccount{st.int64At(0), st.textAt(1), st.intAt(2), st.intAt(3)};
}

// The comparison is exact and case-sensitive against the nature list's text, and the first match
// in the vector wins.
std::optional<Nature> ChartStore::natureByTitle(const std::vector<Nature>& natures, const QString& title) {
    for (const Nature& n : natures) {
        if (n.title == title)
            return n;
    }
    return std::nullopt;
}

QString ChartStore::rangeLabel(const Nature& nature) {
    return QStringLiteral("(Value From  %1  To  %2)").arg(nature.startAt).arg(nature.endAt);
}

// ---------------------------------------------------------------------------------------------------
// Proposals: only the highest code of the parent counts, so gaps left by deleted rows stay empty.

std::optional<int> ChartStore::proposeMainTypeCode(const Nature& nature) const {
    // Main type codes do not nest under a parent code; the nature's StartAt..EndAt bounds them
    // instead. For example, a nature of 100 to 199 whose highest main type is 105 proposes 106,
    // and highest 199 proposes nothing.
    const QVariant highest =
        db_.scalar(QStringLiteral("SELECT MAX(TypeID) FROM AccLevel1 WHERE NatureID = ?1"), {nature.natureId});
    // No main type under this nature yet, so the range's first code is proposed.
    if (highest.isNull())
        return nature.startAt;
    const int h = highest.toInt();
    if (h >= nature.endAt)
        return std::nullopt;
    return h + 1;
}

std::optional<int> ChartStore::proposeSubTypeCode(int typeId) const {
    const std::optional<qint64> code = nextChildCode(
        db_, QStringLiteral("SELECT MAX(Level2ID) FROM AccLevel2 WHERE TypeID = ?1 AND Level2ID BETWEEN ?2 AND ?3"),
        typeId, 100);
    // The narrowing to int keeps a sub type code, which is at most 999 * 100 + 99 = 99999 for a
    // three-digit main type.
    return code ? std::optional<int>(static_cast<int>(*code)) : std::nullopt;
}

std::optional<qint64> ChartStore::proposeAccountCode(int level2Id) const {
    // With span 1000, sub type 10101 proposes 10101001 up to 10101999.
    return nextChildCode(
        db_, QStringLiteral("SELECT MAX(AccCode) FROM AccLevel3 WHERE Level2ID = ?1 AND AccCode BETWEEN ?2 AND ?3"),
        level2Id, 1000);
}

// ---------------------------------------------------------------------------------------------------
// Save checks, in the order the user meets them

std::optional<ChartRefusal> ChartStore::checkMainType(const MainTypeEdit& edit) const {
    // Not adding and no current row means Save was pressed with no row to rename.
    if (!edit.adding && !edit.currentTypeId)
        return ChartRefusal{kCannotSave, kClickAdd, ChartField::MainName};
    // The nature is looked up again by the list's text, so text that matches no nature's title is
    // refused here.
    const std::optional<Nature> nature = natureByTitle(natures(), edit.natureText);
    if (!nature)
        return ChartRefusal{kCannotSave, QStringLiteral("Select correct nature of account type to save."),
                            ChartField::Nature};
    if (edit.codeText.isEmpty())
        return ChartRefusal{kCannotSave, QStringLiteral("Enter main type code to save."), ChartField::MainCode};
    // For example, "099" and "1000" fail here, while "150" goes on to the range check.
    if (!isThreeDigitCode(edit.codeText))
        return ChartRefusal{kCannotSave, QStringLiteral("Give 3 digit main type code to save."), ChartField::MainCode};
    const int code = edit.codeText.toInt();
    // The code is checked against the chosen nature's range even on a rename, where the code
    // itself is not written.
    if (code < nature->startAt || code > nature->endAt)
        return ChartRefusal{kCannotSave,
                            QStringLiteral("Value of main type code for this account type nature must be from %1 to %2")
                                .arg(nature->startAt)
                                .arg(nature->endAt),
                            ChartField::MainCode};
    if (isBlank(edit.name))
        return ChartRefusal{kCannotSave, QStringLiteral("Enter main account type to save."), ChartField::MainName};
    // A code already in AccLevel1 passes only when it is the row being renamed; while adding, any
    // existing row with that code refuses.
    if (exists(db_, QStringLiteral("SELECT 1 FROM AccLevel1 WHERE TypeID = ?1"), code) &&
        (edit.adding || edit.currentTypeId != code))
        return ChartRefusal{kCannotSave,
                            QStringLiteral("A main account type is already present with the same code. Give a different code."),
                            ChartField::MainCode};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartStore::checkSubType(const SubTypeEdit& edit) const {
    if (!edit.adding && !edit.currentLevel2Id)
        return ChartRefusal{kCannotSave, kClickAdd, ChartField::SubName};
    // An empty code is what the window holds when the proposal found no room, hence the limit
    // message.
    if (edit.codeText.isEmpty())
        return ChartRefusal{
            kCannotSave,
            QStringLiteral("You have added maximum number of sub account types in the selected main account type."),
            ChartField::SubName};
    if (isBlank(edit.name))
        return ChartRefusal{kCannotSave, QStringLiteral("Enter sub account type to save."), ChartField::SubName};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartStore::checkAccount(const AccountEdit& edit) const {
    // No account row is shown, so the focus stays where it is.
    if (!edit.adding && !edit.currentAccCode)
        return ChartRefusal{kCannotSave, kClickAdd, ChartField::Unchanged};
    if (edit.codeText.isEmpty())
        return ChartRefusal{kCannotSave,
                            QStringLiteral("You have added maximum number of accounts in the selected sub account type."),
                            ChartField::AccountName};
    if (isBlank(edit.name))
        return ChartRefusal{kCannotSave, QStringLiteral("Enter account name to save."), ChartField::AccountName};
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// Saves

ChartSaveResult ChartStore::saveMainType(const MainTypeEdit& edit) const {
    // The checks run inside the transaction, so the duplicate-code check and the INSERT see the
    // same rows.
    Transaction tx(db_);
    if (auto refusal = checkMainType(edit))
        return {refusal, 0};
    const int code = edit.codeText.toInt();
    if (edit.adding) {
        // The dereference holds because checkMainType, in this same transaction, has just refused
        // any text that matches no nature.
        const Nature nature = *natureByTitle(natures(), edit.natureText);
        db_.run(QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (?1, ?2, ?3)"),
                {code, edit.name, nature.natureId});
    } else {
        // The code and the nature are fixed once saved: only the name changes.
        if (auto refusal = rename(db_, QStringLiteral("UPDATE AccLevel1 SET Type = ?1 WHERE TypeID = ?2"), edit.name,
                                  *edit.currentTypeId, QStringLiteral("This main account type is no longer in the chart."),
                                  ChartField::MainName))
            return {refusal, 0};
    }
    tx.commit();
    // On a rename the returned code is parsed from codeText, not taken from currentTypeId.
    return {std::nullopt, code};
}

ChartSaveResult ChartStore::saveSubType(const SubTypeEdit& edit) const {
    Transaction tx(db_);
    if (auto refusal = checkSubType(edit))
        return {refusal, 0};
    if (edit.adding) {
        const std::optional<qint64> code = parseCode(edit.codeText);
        // The proposed code is held as text, so its parent and serial are checked again. Under
        // main type 101, 10105 passes, while 10205 (another parent) and 10100 (serial 0) are
        // refused.
        if (!code || *code / 100 != edit.typeId || *code % 100 == 0)
            return {ChartRefusal{kCannotSave, QStringLiteral("The sub account code does not belong to the selected main account type."),
                                 ChartField::SubName},
                    0};
        // The main type may have been deleted since the code was proposed.
        if (!mainType(edit.typeId))
            return {ChartRefusal{kCannotSave, QStringLiteral("The selected main account type is no longer in the chart."),
                                 ChartField::SubName},
                    0};
        // Another save can take the proposed code between the proposal and this transaction;
        // adding again fetches a fresh proposal.
        if (exists(db_, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE Level2ID = ?1"), *code))
            return {ChartRefusal{kCannotSave,
                                 QStringLiteral("A sub account type with the code %1 has been added meanwhile. "
                                                "Cancel and add it again.")
                                     .arg(*code),
                                 ChartField::SubName},
                    0};
        db_.run(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (?1, ?2, ?3)"),
                {*code, edit.name, edit.typeId});
        tx.commit();
        return {std::nullopt, *code};
    }
    // A rename writes the name to the shown row, currentLevel2Id, and ignores codeText.
    if (auto refusal = rename(db_, QStringLiteral("UPDATE AccLevel2 SET L2AccName = ?1 WHERE Level2ID = ?2"), edit.name,
                              *edit.currentLevel2Id, QStringLiteral("This sub account type is no longer in the chart."),
                              ChartField::SubName))
        return {refusal, 0};
    tx.commit();
    return {std::nullopt, *edit.currentLevel2Id};
}

ChartSaveResult ChartStore::saveAccount(const AccountEdit& edit) const {
    Transaction tx(db_);
    if (auto refusal = checkAccount(edit))
        return {refusal, 0};
    if (edit.adding) {
        const std::optional<qint64> code = parseCode(edit.codeText);
        // Both links are checked: the account code's leading digits must be the sub type, and the
        // sub type's leading digits must be the main type. For example, 10105003 under 10105 under
        // 101 passes, and serial 000 is refused.
        if (!code || *code / 1000 != edit.level2Id || *code % 1000 == 0 || edit.level2Id / 100 != edit.typeId)
            return {ChartRefusal{kCannotSave, QStringLiteral("The account code does not belong to the selected sub account type."),
                                 ChartField::AccountName},
                    0};
        // The sub type and its main type must both still exist and still be linked, since either
        // may have been deleted after the proposal.
        if (!subTypeUnder(db_, edit.level2Id, edit.typeId))
            return {ChartRefusal{kCannotSave, QStringLiteral("The selected sub account type is no longer in the chart."),
                                 ChartField::AccountName},
                    0};
        if (exists(db_, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE AccCode = ?1"), *code))
            return {ChartRefusal{kCannotSave,
                                 QStringLiteral("An account with the code %1 has been added meanwhile. Cancel and add it again.")
                                     .arg(*code),
                                 ChartField::AccountName},
                    0};
        // Level1ID is written as the current main type, so the account carries both parent links.
        db_.run(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?1, ?2, ?3, ?4)"),
                {*code, edit.name, edit.typeId, edit.level2Id});
        tx.commit();
        return {std::nullopt, *code};
    }
    if (auto refusal = rename(db_, QStringLiteral("UPDATE AccLevel3 SET AccName = ?1 WHERE AccCode = ?2"), edit.name,
                              *edit.currentAccCode, QStringLiteral("This account is no longer in the chart."),
                              ChartField::AccountName))
        return {refusal, 0};
    tx.commit();
    return {std::nullopt, *edit.currentAccCode};
}

// ---------------------------------------------------------------------------------------------------
// Deletes

std::optional<ChartRefusal> ChartStore::checkDeleteMainType(std::optional<int> typeId) const {
    // A missing code and a code no longer in AccLevel1 give the same refusal, whose focus stays
    // unchanged.
    if (!typeId || !exists(db_, QStringLiteral("SELECT 1 FROM AccLevel1 WHERE TypeID = ?1"), *typeId))
        return ChartRefusal{QStringLiteral("No Main Account Type"),
                            QStringLiteral("There is no main account type to be deleted.")};
    // Only whether one child exists matters, so LIMIT 1 stops at the first.
    if (exists(db_, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE TypeID = ?1 LIMIT 1"), *typeId))
        return ChartRefusal{
            kCannotDelete,
            QStringLiteral("There have been sub account types present in this main account type. Delete them before deleting it.")};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartStore::checkDeleteSubType(std::optional<int> level2Id) const {
    if (!level2Id || !exists(db_, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE Level2ID = ?1"), *level2Id))
        return ChartRefusal{QStringLiteral("No Sub Account Type"),
                            QStringLiteral("There is no sub account type to be deleted.")};
    if (exists(db_, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Level2ID = ?1 LIMIT 1"), *level2Id))
        return ChartRefusal{
            kCannotDelete,
            QStringLiteral("There have been accounts present in this sub account type. Delete them before deleting it.")};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartStore::checkDeleteAccount(std::optional<qint64> accCode) const {
    // The account is read first so that the ledger refusal can name it.
    const std::optional<ChartAccount> acc = accCode ? account(*accCode) : std::nullopt;
    if (!acc)
        return ChartRefusal{QStringLiteral("No Account Found"), QStringLiteral("There is no account to be deleted.")};
    // Lines of every voucher count: every year, posted or not, cancelled or not.
    if (exists(db_, QStringLiteral("SELECT 1 FROM SubTransactions WHERE AccCode = ?1 LIMIT 1"), *accCode))
        return ChartRefusal{kCannotDelete,
                            QStringLiteral("There have been ledger entries recorded for the selected account, ") +
                                acc->name + QStringLiteral(".")};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartStore::deleteMainType(int typeId) const {
    // The check lambda runs inside deleteChecked's transaction, so a delete gives the same refusal
    // as the window's earlier check would if a sub type was added meanwhile.
    return deleteChecked(db_, [&] { return checkDeleteMainType(typeId); },
                         QStringLiteral("DELETE FROM AccLevel1 WHERE TypeID = ?1"), typeId);
}

std::optional<ChartRefusal> ChartStore::deleteSubType(int level2Id) const {
    return deleteChecked(db_, [&] { return checkDeleteSubType(level2Id); },
                         QStringLiteral("DELETE FROM AccLevel2 WHERE Level2ID = ?1"), level2Id);
}

std::optional<ChartRefusal> ChartStore::deleteAccount(qint64 accCode) const {
    return deleteChecked(db_, [&] { return checkDeleteAccount(accCode); },
                         QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = ?1"), accCode);
}

// ---------------------------------------------------------------------------------------------------
// The chart report's rows: each level in one ordered query, grouped here under its parent.

std::vector<ChartTreeMainType> ChartStore::wholeChart() const { return chartTree(std::nullopt, std::nullopt); }

std::vector<ChartTreeMainType> ChartStore::mainTypeChart(int typeId) const { return chartTree(typeId, std::nullopt); }

std::vector<ChartTreeMainType> ChartStore::subTypeChart(int typeId, int level2Id) const {
    return chartTree(typeId, level2Id);
}

// With typeId alone, the tree holds that one main type; with level2Id too, it holds only that sub
// type under it. Each level is read once and placed through hash maps from code to position, so no
// query runs per parent.
std::vector<ChartTreeMainType> ChartStore::chartTree(std::optional<int> typeId, std::optional<int> level2Id) const {
    std::vector<ChartTreeMainType> tree;
    QHash<int, std::size_t> mainAt;
    {
        Statement st = db_.prepare(typeId ? QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 WHERE TypeID = ?1")
                                          : QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
        if (typeId)
            st.bind(1, *typeId);
        while (st.next()) {
            // Maps the TypeID to its index in tree, which the sub type rows below use to find
            // their parent.
            mainAt.insert(st.intAt(0), tree.size());
            tree.push_back({MainType{st.intAt(0), st.textAt(1), st.intAt(2)}, {}});
        }
    }
    // No main type was read, so the lower levels could not be placed and are not queried.
    if (tree.empty())
        return tree;

    // The rows of a lower level in the chosen part of the chart: under the one sub type, under the one main
    // type, or all of them.
    const auto levelRows = [&](const QString& select, const QString& whereSubType, const QString& whereMainType,
                               const QString& order) {
        // The sub type filter takes precedence over the main type filter, and both bind ?1.
        Statement st = db_.prepare(select + (level2Id ? whereSubType : typeId ? whereMainType : QString()) + order);
        if (level2Id)
            st.bind(1, *level2Id);
        else if (typeId)
            st.bind(1, *typeId);
        return st;
    };

    struct SubPlace {
        std::size_t main;
        std::size_t sub;
    };
    QHash<int, SubPlace> subAt;
    {
        Statement st = levelRows(QStringLiteral("SELECT Level2ID, L2AccName, TypeID FROM AccLevel2"),
                                 QStringLiteral(" WHERE Level2ID = ?1"), QStringLiteral(" WHERE TypeID = ?1"),
                                 QStringLiteral(" ORDER BY Level2ID"));
        while (st.next()) {
            const auto m = mainAt.constFind(st.intAt(2));
            // A sub type whose main type was not read, either outside the chosen part or missing
            // from AccLevel1, is skipped.
            if (m == mainAt.constEnd())
                continue;
            auto& subs = tree[*m].subTypes;
            // Indexes are stored rather than pointers, because later push_backs into subs can move
            // the sub types, while indexes stay valid.
            subAt.insert(st.intAt(0), {*m, subs.size()});
            subs.push_back({SubType{st.intAt(0), st.textAt(1), st.intAt(2)}, {}});
        }
    }
    // With no sub type placed, no account could be placed either, so the accounts query is
    // skipped.
    if (subAt.isEmpty())
        return tree;
    {
        // Under one main type, accounts are chosen by their sub type's TypeID, not by their own
        // Level1ID, so they follow the sub type they hang under.
        Statement st = levelRows(QStringLiteral("SELECT AccCode, AccName, Level1ID, Level2ID FROM AccLevel3"),
                                 QStringLiteral(" WHERE Level2ID = ?1"),
                                 QStringLiteral(" WHERE Level2ID IN (SELECT Level2ID FROM AccLevel2 WHERE TypeID = ?1)"),
                                 QStringLiteral(" ORDER BY AccCode"));
        while (st.next()) {
            const auto s = subAt.constFind(st.intAt(3));
            // Accounts whose sub type was not placed are skipped, so no account appears without
            // its sub type row.
            if (s == subAt.constEnd())
                continue;
            tree[s->main].subTypes[s->sub].accounts.push_back(
                {st.int64At(0), st.textAt(1), st.intAt(2), st.intAt(3)});
        }
    }
    return tree;
}

// ---------------------------------------------------------------------------------------------------
// The chart browser

std::vector<BrowserRow> ChartStore::browserRows() const {
    std::vector<BrowserRow> out;
    // The inner joins drop accounts whose sub type or main type row is missing. A NULL name would
    // make the whole joined text NULL, which COALESCE prevents; for example, code 10101001 with
    // name Cash gives "10101001  Cash".
    Statement st = db_.prepare(QStringLiteral(
        "SELECT AccLevel3.AccCode, AccLevel3.AccCode || '  ' || COALESCE(AccLevel3.AccName, ''), "
        "AccLevel1.TypeID, AccLevel1.TypeID || '  ' || COALESCE(AccLevel1.Type, ''), "
        "AccLevel2.Level2ID, AccLevel2.Level2ID || '  ' || COALESCE(AccLevel2.L2AccName, '') "
        "FROM (AccLevel1 INNER JOIN AccLevel2 ON AccLevel1.TypeID = AccLevel2.TypeID) "
        "INNER JOIN AccLevel3 ON AccLevel2.Level2ID = AccLevel3.Level2ID "
        "ORDER BY AccLevel3.AccCode"));
    while (st.next())
        out.push_back({st.int64At(0), st.textAt(1), st.intAt(2), st.textAt(3), st.intAt(4), st.textAt(5)});
    return out;
}

// Positions come back in row order; an empty text matches every row, since every string contains
// the empty string.
std::vector<int> filterBrowserRows(const std::vector<BrowserRow>& rows, const QString& text) {
    std::vector<int> out;
    // Room is reserved for the case where every row matches.
    out.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BrowserRow& r = rows[i];
        // The codes are part of each text, so typed digits also match a code, and a match may also
        // span the two blanks between code and name.
        if (r.accL3.contains(text, Qt::CaseInsensitive) || r.accL2.contains(text, Qt::CaseInsensitive) ||
            r.accL1.contains(text, Qt::CaseInsensitive))
            out.push_back(static_cast<int>(i));
    }
    return out;
}

} // namespace accounts
