/*
 * Tests the chart-of-accounts store at its three levels (main types, sub types and accounts) and
 * the browser model built from its rows, each against a fresh TestDb. Each slot seeds rows through
 * TestDb helpers or direct SQL, builds a ChartStore on that database and checks what it proposes,
 * refuses, writes, deletes or groups. Data-driven slots pair a _data table with a body that
 * QFETCHes each column. The save and delete slots also count table rows afterwards, so a refusal
 * is shown to leave the tables unchanged. No state is shared between slots, so they can run in any
 * order.
 */
#include "TestDb.h"

#include "accounts/ChartBrowserModel.h"
#include "accounts/ChartStore.h"

#include <QTest>

using namespace accounts;

namespace {

// NatureIDs passed to TestDb when seeding main types; the trailing comments give the code ranges
// the tests below expect the store to report for these natures.
constexpr int kNonCurrentAssets = 10; // 100..199
constexpr int kCurrentAssets = 20;    // 200..299
constexpr int kNonCurrentLiabilities = 33; // 400..449

// Turns a comma list such as "100, 101" into {100, 101}; an empty string gives an empty list
// because empty parts are skipped, so table cells with no codes seed nothing.
QList<qint64> codes(const QString& list) {
    QList<qint64> out;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(part.trimmed().toLongLong());
    return out;
}


} // namespace

// QTest runs each private slot as a test, and each named *_data slot feeds rows to the slot of the
// same name without the suffix.
class TestChartStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- proposals --------------------------------------------------------------------------------

    void proposesMainTypeCodes_data() {
        // The proposal is always one above the highest remaining code of the nature, never a
        // filled gap, and it is empty once the highest code reaches the range end.
        QTest::addColumn<int>("natureId");
        QTest::addColumn<QString>("existing");  // main type codes of that nature
        QTest::addColumn<QString>("deleted");   // removed again before the proposal
        QTest::addColumn<int>("expected");      // -1: nothing proposed
        QTest::newRow("first code is StartAt") << kNonCurrentAssets << "" << "" << 100;
        // Highest of 100, 101 and 105 is 105, so 106 follows even though 102 to 104 are free.
        QTest::newRow("highest plus one") << kNonCurrentAssets << "100,101,105" << "" << 106;
        // After 101 is deleted the highest left is 103, so 104 is proposed and 101 is not reused.
        QTest::newRow("gap below is not filled") << kNonCurrentAssets << "100,101,102,103" << "101" << 104;
        // Deleting the top code 102 leaves 101 as highest, so 102 is proposed again.
        QTest::newRow("after a deleted highest") << kNonCurrentAssets << "100,101,102" << "102" << 102;
        QTest::newRow("up to EndAt") << kNonCurrentAssets << "198" << "" << 199;
        // Because 199 already exists nothing is proposed, although 101 to 198 are free.
        QTest::newRow("at EndAt nothing") << kNonCurrentAssets << "100,199" << "" << -1;
        QTest::newRow("other range, EndAt - 1") << kNonCurrentLiabilities << "448" << "" << 449;
        QTest::newRow("other range, at EndAt") << kNonCurrentLiabilities << "449" << "" << -1;
    }
    void proposesMainTypeCodes() {
        QFETCH(int, natureId);
        QFETCH(QString, existing);
        QFETCH(QString, deleted);
        QFETCH(int, expected);
        TestDb t;
        for (qint64 c : codes(existing))
            t.addMainType(int(c), QStringLiteral("Type"), natureId);
        // A main type of another nature never counts.
        t.addMainType(250, QStringLiteral("Stock"), kCurrentAssets);
        // Deletes go straight to AccLevel1 by SQL and skip the store's delete checks, so only the
        // rows that remain shape the proposal.
        for (qint64 c : codes(deleted))
            t.db().run(QStringLiteral("DELETE FROM AccLevel1 WHERE TypeID = ?1"), {c});
        ChartStore store(t.db());
        // Only the two nature IDs used in the table are mapped to titles; any other ID would look
        // up the liabilities nature.
        const auto nature = ChartStore::natureByTitle(store.natures(),
                                                      natureId == kNonCurrentAssets ? QStringLiteral("Non-Current Assets")
                                                                                    : QStringLiteral("Non-Current Liabilities"));
        QVERIFY(nature);
        // An empty optional becomes -1 so it can be compared with the table's "nothing proposed"
        // value.
        const std::optional<int> proposal = store.proposeMainTypeCode(*nature);
        QCOMPARE(proposal.value_or(-1), expected);
    }

    void rangeLabelHasTwoBlanksAroundTheNumbers() {
        TestDb t;
        ChartStore store(t.db());
        const auto nature = ChartStore::natureByTitle(store.natures(), QStringLiteral("Current Assets"));
        QVERIFY(nature);
        // Exact text with two blanks on both sides of each number; a single blank would fail the
        // comparison.
        QCOMPARE(ChartStore::rangeLabel(*nature), QStringLiteral("(Value From  200  To  299)"));
        // The nature list is in NatureID order.
        const auto natures = store.natures();
        // The check only needs ascending NatureID between neighbours, which is what std::is_sorted
        // tests with this comparator.
        QVERIFY(std::is_sorted(natures.begin(), natures.end(),
                               [](const Nature& a, const Nature& b) { return a.natureId < b.natureId; }));
    }

    // A sub type code is the main type code times 100 plus a two-digit serial from 01 to 99, e.g.
    // main type 101 gives 10101 first.
    void proposesSubTypeCodes_data() {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<int>("expected");
        QTest::newRow("first sub type") << 101 << "" << "" << 10101;
        QTest::newRow("first of main type 999") << 999 << "" << "" << 99901;
        QTest::newRow("after 10101..10105") << 101 << "10101,10102,10103,10104,10105" << "" << 10106;
        // Deleting 10103 leaves 10105 as the highest, so 10106 is proposed and the gap stays.
        QTest::newRow("gap of a deleted code stays") << 101 << "10101,10102,10103,10104,10105" << "10103" << 10106;
        // The highest of 10108, 10109 and 10110 is 10110, giving 10111.
        QTest::newRow("numeric order") << 101 << "10108,10109,10110" << "" << 10111;
        QTest::newRow("10109 then 10110") << 101 << "10109" << "" << 10110;
        // With 10199 present the serial is at 99, so nothing is proposed although 02 to 98 are
        // free.
        QTest::newRow("limit 99 with free serials") << 101 << "10101,10199" << "" << -1;
    }
    void proposesSubTypeCodes() {
        QFETCH(int, typeId);
        QFETCH(QString, existing);
        QFETCH(QString, deleted);
        QFETCH(int, expected);
        TestDb t;
        t.addMainType(typeId, QStringLiteral("Type"), typeId == 999 ? 65 : kNonCurrentAssets);
        t.addMainType(102, QStringLiteral("Next type"), kNonCurrentAssets);
        // Sub type 10250 has serial 50 under main type 102; if it were counted for main type 101
        // the "first sub type" row would not get 10101.
        t.addSubType(10250, QStringLiteral("Sub of another type"), 102);
        for (qint64 c : codes(existing))
            t.addSubType(c, QStringLiteral("Sub"), typeId);
        for (qint64 c : codes(deleted))
            t.db().run(QStringLiteral("DELETE FROM AccLevel2 WHERE Level2ID = ?1"), {c});
        // The store is built as a temporary on the same database and asked only for the given main
        // type.
        QCOMPARE(ChartStore(t.db()).proposeSubTypeCode(typeId).value_or(-1), expected);
    }

    // An account code is the sub type code times 1000 plus a three-digit serial from 001 to 999,
    // so sub type 10101 starts at 10101001.
    void proposesAccountCodes_data() {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("first account") << "" << "" << qint64(10101001);
        QTest::newRow("highest plus one") << "10101001,10101002" << "" << qint64(10101003);
        QTest::newRow("deleted in the middle") << "10101001,10101002,10101003" << "10101002" << qint64(10101004);
        // The top code 10101003 is deleted, leaving 10101002 as highest, so 10101003 comes back.
        QTest::newRow("after a deleted highest") << "10101001,10101002,10101003" << "10101003" << qint64(10101003);
        QTest::newRow("numeric order") << "10101009,10101010" << "" << qint64(10101011);
        QTest::newRow("998 gives 999") << "10101998" << "" << qint64(10101999);
        // 10101999 uses the last serial, so the proposal is empty despite free serials below it.
        QTest::newRow("limit 999") << "10101001,10101999" << "" << qint64(-1);
    }
    void proposesAccountCodes() {
        QFETCH(QString, existing);
        QFETCH(QString, deleted);
        QFETCH(qint64, expected);
        TestDb t;
        t.addMainType(101, QStringLiteral("Type"), kNonCurrentAssets);
        t.addSubType(10101, QStringLiteral("Sub"), 101);
        t.addSubType(10102, QStringLiteral("Next sub"), 101);
        // This account sits under sub type 10102 with a higher code than any in the table, so it
        // shows that only accounts of sub type 10101 count.
        t.addAccount(10102500, QStringLiteral("Account of the next sub type"));
        for (qint64 c : codes(existing))
            t.addAccount(c, QStringLiteral("Account"));
        for (qint64 c : codes(deleted))
            t.db().run(QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = ?1"), {c});
        // Every row asks for sub type 10101 and expects an account code within it or -1.
        QCOMPARE(ChartStore(t.db()).proposeAccountCode(10101).value_or(-1), expected);
    }

    // --- save checks ------------------------------------------------------------------------------

    void mainTypeSaveRefusals_data() {
        // True when the Add button was pressed; false means the save renames the row named by
        // current.
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("current"); // 0: no row shown
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: passes
        // The ChartField the refusal sends the cursor to, cast to int; 0 in passing rows, where it
        // is not compared.
        QTest::addColumn<int>("focus");
        const QString nca = QStringLiteral("Non-Current Assets");
        const QString ncl = QStringLiteral("Non-Current Liabilities");
        const int name = int(ChartField::MainName), code = int(ChartField::MainCode), nat = int(ChartField::Nature);
        // The checks run in a fixed order; rows with several wrong boxes show which message wins,
        // e.g. "nature before code" has every box empty yet expects the nature message.
        QTest::newRow("save without add, no row") << false << 0 << "" << "" << "" << "Click on Add Button before adding record." << name;
        QTest::newRow("no nature") << true << 0 << "" << "102" << "X" << "Select correct nature of account type to save." << nat;
        QTest::newRow("nature not listed") << true << 0 << "Assets" << "102" << "X" << "Select correct nature of account type to save." << nat;
        // The nature title must match a listed nature exactly; a lower-case spelling is refused
        // like an unknown one.
        QTest::newRow("nature in other case") << true << 0 << "non-current assets" << "102" << "X" << "Select correct nature of account type to save." << nat;
        QTest::newRow("nature before code") << true << 0 << "" << "" << "" << "Select correct nature of account type to save." << nat;
        QTest::newRow("empty code") << true << 0 << nca << "" << "X" << "Enter main type code to save." << code;
        QTest::newRow("two digits") << true << 0 << nca << "10" << "X" << "Give 3 digit main type code to save." << code;
        QTest::newRow("four digits") << true << 0 << nca << "1020" << "X" << "Give 3 digit main type code to save." << code;
        // "099" has three digits but a leading zero, so it counts as not a three-digit code.
        QTest::newRow("leading zero") << true << 0 << nca << "099" << "X" << "Give 3 digit main type code to save." << code;
        QTest::newRow("not digits") << true << 0 << nca << "1a2" << "X" << "Give 3 digit main type code to save." << code;
        QTest::newRow("code before name") << true << 0 << nca << "10" << "" << "Give 3 digit main type code to save." << code;
        // Range is checked after format: 399 is three digits but below the 400 start of
        // Non-Current Liabilities.
        QTest::newRow("below range") << true << 0 << ncl << "399" << "X"
                                     << "Value of main type code for this account type nature must be from 400 to 449" << code;
        QTest::newRow("above range") << true << 0 << nca << "200" << "X"
                                     << "Value of main type code for this account type nature must be from 100 to 199" << code;
        // Both ends of the range are accepted, 449 here and 400 in the next row.
        QTest::newRow("range ends pass") << true << 0 << ncl << "449" << "X" << "" << 0;
        QTest::newRow("range start passes") << true << 0 << ncl << "400" << "X" << "" << 0;
        QTest::newRow("empty name") << true << 0 << nca << "102" << "" << "Enter main account type to save." << name;
        QTest::newRow("blank name") << true << 0 << nca << "102" << "   " << "Enter main account type to save." << name;
        // A name of only a zero-width space counts as empty, as blanks do.
        QTest::newRow("zero-width space") << true << 0 << nca << "102" << "\u200B" << "Enter main account type to save." << name;
        // 101 is seeded by the slot below, so adding it again is refused.
        QTest::newRow("existing code") << true << 0 << nca << "101" << "X"
                                       << "A main account type is already present with the same code. Give a different code." << code;
        // Not adding, with row 101 current and its own code in the box, passes; the duplicate-code
        // check does not fire against the row being renamed.
        QTest::newRow("rename current") << false << 101 << nca << "101" << "Renamed" << "" << 0;
        QTest::newRow("new code passes") << true << 0 << nca << "102" << "Buildings" << "" << 0;
    }
    void mainTypeSaveRefusals() {
        QFETCH(bool, adding);
        QFETCH(int, current);
        QFETCH(QString, nature);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, focus);
        TestDb t;
        t.addMainType(101, QStringLiteral("Fixed Assets"), kNonCurrentAssets);
        ChartStore store(t.db());
        // Fields are given in the order adding, current row, nature title, code text, name;
        // current 0 becomes no row.
        MainTypeEdit edit{adding, current ? std::optional<int>(current) : std::nullopt, nature, code, name};
        const int before = t.rowCount(QStringLiteral("AccLevel1"));
        const ChartSaveResult result = store.saveMainType(edit);
        if (message.isEmpty()) {
            // On failure the refusal message is printed, which shows which check fired.
            QVERIFY2(result.ok(), qPrintable(result.refusal ? result.refusal->message : QString()));
            // A passing save reports the code that was typed, parsed as a number.
            QCOMPARE(result.code, code.toLongLong());
            return;
        }
        QVERIFY(!result.ok());
        QCOMPARE(result.refusal->title, QStringLiteral("Cannot Save"));
        QCOMPARE(result.refusal->message, message);
        QCOMPARE(int(result.refusal->focus), focus);
        // A refusal must write nothing: the row count is unchanged and the seeded row keeps its
        // name.
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel1")), before);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Type FROM AccLevel1 WHERE TypeID = 101")).toString(),
                 QStringLiteral("Fixed Assets"));
    }

    void mainTypeSaveWritesTheRow() {
        TestDb t;
        ChartStore store(t.db());
        // Adds main type 200 under Current Assets through the store alone, with no rows seeded
        // first.
        QVERIFY(store.saveMainType({true, std::nullopt, QStringLiteral("Current Assets"), QStringLiteral("200"),
                                    QStringLiteral("Stock in Trade")})
                    .ok());
        const auto m = store.mainType(200);
        QVERIFY(m);
        QCOMPARE(m->name, QStringLiteral("Stock in Trade"));
        QCOMPARE(m->natureId, kCurrentAssets);
        // A save without Add renames only: code and nature stay, whatever the boxes hold.
        QVERIFY(store.saveMainType({false, 200, QStringLiteral("Current Assets"), QStringLiteral("200"),
                                    QStringLiteral("Inventories")})
                    .ok());
        // The rename must update row 200 in place and not insert a second row.
        QCOMPARE(store.mainTypes().size(), std::size_t(1));
        QCOMPARE(store.mainType(200)->name, QStringLiteral("Inventories"));
        QCOMPARE(store.mainType(200)->natureId, kCurrentAssets);
    }

    // Sub type saves always send the cursor to the sub type name, so the table has no focus
    // column.
    void subTypeSaveRefusals_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("save without add, no row") << false << 0 << "" << "" << "Click on Add Button before adding record.";
        // An empty code box while adding stands for "no code could be proposed", and this limit
        // message is checked before the name.
        QTest::newRow("at the limit") << true << 0 << "" << "Anything"
                                      << "You have added maximum number of sub account types in the selected main account type.";
        QTest::newRow("limit before name") << true << 0 << "" << ""
                                           << "You have added maximum number of sub account types in the selected main account type.";
        QTest::newRow("empty name") << true << 0 << "10102" << "" << "Enter sub account type to save.";
        QTest::newRow("blank name") << true << 0 << "10102" << " " << "Enter sub account type to save.";
        // A word joiner alone counts as an empty name.
        QTest::newRow("word joiner") << true << 0 << "10102" << "\u2060" << "Enter sub account type to save.";
        // 10201 belongs to main type 102, not to the selected main type 101.
        QTest::newRow("code of another main type") << true << 0 << "10201" << "X"
                                                   << "The sub account code does not belong to the selected main account type.";
        QTest::newRow("passes") << true << 0 << "10102" << "Land" << "";
        QTest::newRow("rename passes") << false << 10101 << "10101" << "Renamed" << "";
    }
    void subTypeSaveRefusals() {
        QFETCH(bool, adding);
        QFETCH(int, current);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        TestDb t;
        t.addMainType(101, QStringLiteral("Fixed Assets"), kNonCurrentAssets);
        t.addSubType(10101, QStringLiteral("Buildings"), 101);
        ChartStore store(t.db());
        const ChartSaveResult r =
            store.saveSubType({adding, current ? std::optional<int>(current) : std::nullopt, 101, code, name});
        if (message.isEmpty()) {
            QVERIFY(r.ok());
            // A passing save must link the row to main type 101 and store the typed name under the
            // reported code.
            QCOMPARE(t.db().scalar(QStringLiteral("SELECT TypeID FROM AccLevel2 WHERE Level2ID = ?1"), {r.code}).toInt(), 101);
            QCOMPARE(t.db().scalar(QStringLiteral("SELECT L2AccName FROM AccLevel2 WHERE Level2ID = ?1"), {r.code}).toString(), name);
            return;
        }
        QVERIFY(!r.ok());
        QCOMPARE(r.refusal->title, QStringLiteral("Cannot Save"));
        QCOMPARE(r.refusal->message, message);
        QCOMPARE(r.refusal->focus, ChartField::SubName);
        // Only the seeded sub type 10101 is left after any refusal.
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel2")), 1);
    }

    void accountSaveRefusals_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        // A save without Add and no current row refuses without moving the cursor; every other
        // refusal here points at the account name.
        const int unchanged = int(ChartField::Unchanged), name = int(ChartField::AccountName);
        QTest::newRow("save without add, no row") << false << qint64(0) << "" << "" << "Click on Add Button before adding record." << unchanged;
        QTest::newRow("at the limit") << true << qint64(0) << "" << "Cash"
                                      << "You have added maximum number of accounts in the selected sub account type." << name;
        QTest::newRow("empty name") << true << qint64(0) << "10101002" << "" << "Enter account name to save." << name;
        // A byte order mark followed by a blank counts as an empty name.
        QTest::newRow("byte order mark and a blank")
            << true << qint64(0) << "10101002" << QString(QChar(0xFEFF)) + u' ' << "Enter account name to save." << name;
        QTest::newRow("passes") << true << qint64(0) << "10101002" << "Cash at Bank" << "" << 0;
        // Renames the seeded account 10101001 in place.
        QTest::newRow("rename passes") << false << qint64(10101001) << "10101001" << "Petty Cash" << "" << 0;
    }
    void accountSaveRefusals() {
        QFETCH(bool, adding);
        QFETCH(qint64, current);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, focus);
        TestDb t;
        // Seeds main type 101 of this nature, sub type 10101 under it and the account itself, one
        // row per table.
        t.addAccountWithParents(10101001, QStringLiteral("Cash in Hand"), kNonCurrentAssets);
        ChartStore store(t.db());
        const ChartSaveResult r =
            store.saveAccount({adding, current ? std::optional<qint64>(current) : std::nullopt, 101, 10101, code, name});
        if (message.isEmpty()) {
            QVERIFY(r.ok());
            const auto acc = store.account(r.code);
            QVERIFY(acc);
            QCOMPARE(acc->name, name);
            // Both parent links are filled, so the start-up clean-up never takes the account.
            QCOMPARE(acc->level1Id, 101);
            QCOMPARE(acc->level2Id, 10101);
            return;
        }
        // Refusals leave the single seeded account and its name unchanged.
        QVERIFY(!r.ok());
        QCOMPARE(r.refusal->message, message);
        QCOMPARE(int(r.refusal->focus), focus);
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel3")), 1);
        QCOMPARE(store.account(10101001)->name, QStringLiteral("Cash in Hand"));
    }

    // --- deletes ----------------------------------------------------------------------------------

    void deleteRefusals_data() {
        // Each row tests one level's check and delete methods with the same code.
        QTest::addColumn<QString>("level");  // main, sub, account
        QTest::addColumn<qint64>("code");    // 0: the level shows no row
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("no main type") << "main" << qint64(0) << "No Main Account Type" << "There is no main account type to be deleted.";
        // Code 150 is never seeded, so it is refused as if no row were shown.
        QTest::newRow("main type gone") << "main" << qint64(150) << "No Main Account Type" << "There is no main account type to be deleted.";
        QTest::newRow("main type with sub types") << "main" << qint64(101) << "Cannot Delete"
            << "There have been sub account types present in this main account type. Delete them before deleting it.";
        QTest::newRow("no sub type") << "sub" << qint64(0) << "No Sub Account Type" << "There is no sub account type to be deleted.";
        QTest::newRow("sub type with accounts") << "sub" << qint64(10101) << "Cannot Delete"
            << "There have been accounts present in this sub account type. Delete them before deleting it.";
        QTest::newRow("no account") << "account" << qint64(0) << "No Account Found" << "There is no account to be deleted.";
        // Any ledger line on the account blocks the delete: posted in the current year here,
        // unposted or cancelled in another year in the next two rows.
        QTest::newRow("posted line") << "account" << qint64(10101001) << "Cannot Delete"
            << "There have been ledger entries recorded for the selected account, Cash in Hand.";
        QTest::newRow("unposted line of another year") << "account" << qint64(10101002) << "Cannot Delete"
            << "There have been ledger entries recorded for the selected account, Director's Loan.";
        QTest::newRow("cancelled line of another year") << "account" << qint64(10101003) << "Cannot Delete"
            << "There have been ledger entries recorded for the selected account, Bank.";
    }
    void deleteRefusals() {
        QFETCH(QString, level);
        QFETCH(qint64, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash in Hand"), kNonCurrentAssets);
        t.addAccount(10101002, QStringLiteral("Director's Loan"));
        t.addAccount(10101003, QStringLiteral("Bank"));
        t.addAccount(10101004, QStringLiteral("Unused"));
        // Only 10101001 to 10101003 get voucher lines; 10101004 has none.
        t.addVoucher(41, 1, QDate(2024, 8, 1), {{10101001, 1000, std::nullopt}});
        // A second financial year is added and its ID passed to the next two vouchers, so their
        // lines lie outside the default year.
        const int other = t.addYear(QDate(2023, 7, 1), QDate(2024, 6, 30));
        t.addVoucher(41, 5, QDate(2023, 9, 1), {{10101002, 500, std::nullopt}}, /*posted*/ false, /*cancelled*/ false, other);
        t.addVoucher(41, 6, QDate(2023, 9, 2), {{10101003, std::nullopt, 500}}, /*posted*/ false, /*cancelled*/ true, other);
        ChartStore store(t.db());
        std::optional<ChartRefusal> check, done;
        if (level == QLatin1String("main")) {
            // Code 0 checks with no row; a delete is only tried for a real code.
            check = store.checkDeleteMainType(code ? std::optional<int>(int(code)) : std::nullopt);
            if (code)
                done = store.deleteMainType(int(code));
        } else if (level == QLatin1String("sub")) {
            check = store.checkDeleteSubType(code ? std::optional<int>(int(code)) : std::nullopt);
            if (code)
                done = store.deleteSubType(int(code));
        } else {
            check = store.checkDeleteAccount(code ? std::optional<qint64>(code) : std::nullopt);
            if (code)
                done = store.deleteAccount(code);
        }
        // Every table row expects a refusal from the check.
        QVERIFY(check);
        QCOMPARE(check->title, title);
        QCOMPARE(check->message, message);
        if (code) {
            // The delete itself makes the same checks and writes nothing.
            QVERIFY(done);
            QCOMPARE(done->message, message);
        }
        // Whatever was tried, the seeded main type, sub type and four accounts must all remain.
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel1")), 1);
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel2")), 1);
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel3")), 4);
    }

    void deletesRowsWithoutChildren() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), kNonCurrentAssets);
        ChartStore store(t.db());
        // An empty optional means no refusal, both for the check and for the delete that follows.
        QVERIFY(!store.checkDeleteAccount(10101001));
        // Deletes run from the bottom up, since a sub type or main type with children is refused.
        QVERIFY(!store.deleteAccount(10101001));
        QVERIFY(!store.deleteSubType(10101));
        QVERIFY(!store.deleteMainType(101));
        // All three tables are empty afterwards.
        QCOMPARE(t.rowCount(QStringLiteral("AccLevel1")) + t.rowCount(QStringLiteral("AccLevel2")) +
                     t.rowCount(QStringLiteral("AccLevel3")),
                 0);
        // A deleted code is not proposed again once a higher one exists, but the first code comes back
        // when the parent is empty (nothing higher is left).
        QCOMPARE(store.proposeSubTypeCode(101).value_or(-1), 10101);
    }

    // --- the chart report's rows ------------------------------------------------------------------

    void chartTreeGroupsLevels() {
        // Rows are seeded out of code order so the tree must sort them itself.
        TestDb t;
        t.addMainType(200, QStringLiteral("Current"), kCurrentAssets);
        t.addMainType(101, QStringLiteral("Fixed"), kNonCurrentAssets);
        t.addMainType(102, QStringLiteral("Empty main"), kNonCurrentAssets);
        t.addSubType(10102, QStringLiteral("Vehicles"), 101);
        t.addSubType(10101, QStringLiteral("Land"), 101);
        t.addSubType(20001, QStringLiteral("Empty sub"), 200);
        t.addSubType(20002, QStringLiteral("Cash"), 200);
        t.addAccount(10102002, QStringLiteral("Van"));
        t.addAccount(10102001, QStringLiteral("Car"));
        t.addAccount(10101001, QStringLiteral("Plot"));
        t.addAccount(20002001, QStringLiteral("Till"));
        ChartStore store(t.db());

        // Expected nesting: main types by TypeID, each with sub types by Level2ID, each with
        // accounts by code; empty main and sub types are kept.
        const auto whole = store.wholeChart();
        QCOMPARE(whole.size(), std::size_t(3));
        QCOMPARE(whole[0].row.typeId, 101);
        QCOMPARE(whole[1].row.typeId, 102);
        QVERIFY(whole[1].subTypes.empty());
        QCOMPARE(whole[2].row.typeId, 200);
        QCOMPARE(whole[0].subTypes.size(), std::size_t(2));
        QCOMPARE(whole[0].subTypes[0].row.level2Id, 10101);
        // Second sub type of 101 is 10102, holding Car (10102001) before Van (10102002).
        QCOMPARE(whole[0].subTypes[1].accounts.size(), std::size_t(2));
        QCOMPARE(whole[0].subTypes[1].accounts[0].name, QStringLiteral("Car"));
        QCOMPARE(whole[2].subTypes[0].row.name, QStringLiteral("Empty sub"));
        QVERIFY(whole[2].subTypes[0].accounts.empty());
        QCOMPARE(whole[2].subTypes[1].accounts[0].accCode, qint64(20002001));

        // Only main type 101 with both its sub types; Land has its one account Plot.
        const auto one = store.mainTypeChart(101);
        QCOMPARE(one.size(), std::size_t(1));
        QCOMPARE(one[0].subTypes.size(), std::size_t(2));
        QCOMPARE(one[0].subTypes[0].accounts.size(), std::size_t(1));

        // Only sub type 10102 under its main type Fixed, with both its accounts.
        const auto sub = store.subTypeChart(101, 10102);
        QCOMPARE(sub.size(), std::size_t(1));
        QCOMPARE(sub[0].row.name, QStringLiteral("Fixed"));
        QCOMPARE(sub[0].subTypes.size(), std::size_t(1));
        QCOMPARE(sub[0].subTypes[0].row.level2Id, 10102);
        QCOMPARE(sub[0].subTypes[0].accounts.size(), std::size_t(2));
        // An unknown main type gives an empty tree rather than a refusal.
        QVERIFY(store.mainTypeChart(150).empty());
    }

    // --- the chart browser ------------------------------------------------------------------------

    void browserSearch_data() {
        // The filter matches the typed text against codes and names at all three levels,
        // case-insensitively, and treats %, _, quote and backslash as plain characters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // account codes, in order
        // Every listed account has "10" somewhere in its code; the orphan 10199001 is not in the
        // rows at all.
        QTest::newRow("code digits 10") << "10" << "10101001,10101002,10102001,20101001,20101002,21001001";
        QTest::newRow("account code part") << "1002" << "10101002,20101002";
        QTest::newRow("account name, other case") << "cash" << "10101001";
        QTest::newRow("sub type name lists its accounts") << "Vehicles" << "10102001";
        // Both main type names contain "Current", so all three accounts under them match.
        QTest::newRow("main type name lists its accounts") << "Current" << "20101001,20101002,21001001";
        QTest::newRow("quote as typed") << "Director's" << "20101002";
        // The percent sign matches only the literal text in "5% Bonds".
        QTest::newRow("percent as typed") << "5%" << "21001001";
        // Underscore matches only the literal text in "Account A_B", not any one character.
        QTest::newRow("underscore as typed") << "A_B" << "10101002";
        // The C++ literal is a single backslash, found only in "Path C:\Data".
        QTest::newRow("backslash as typed") << "\\" << "20101001";
        // Matches the joined "code  name" text shown in the account column.
        QTest::newRow("two blanks join code and name") << "10101001  Cash" << "10101001";
        QTest::newRow("no match") << "zzz" << "";
    }
    void browserSearch() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TestDb t;
        // Parents made by this helper get the default names checked at the accL2 and accL1 lines
        // below.
        t.addAccountWithParents(10101001, QStringLiteral("Cash in Hand"), kNonCurrentAssets);
        t.addAccount(10101002, QStringLiteral("Account A_B"));
        t.addSubType(10102, QStringLiteral("Vehicles"), 101);
        t.addAccount(10102001, QStringLiteral("Van"));
        t.addMainType(201, QStringLiteral("Current Items"), kCurrentAssets);
        t.addSubType(20101, QStringLiteral("Loans"), 201);
        t.addAccount(20101001, QStringLiteral("Path C:\\Data"));
        t.addAccount(20101002, QStringLiteral("Director's Loan"));
        t.addMainType(210, QStringLiteral("Current Investments"), kCurrentAssets);
        t.addSubType(21001, QStringLiteral("Bonds"), 210);
        t.addAccount(21001001, QStringLiteral("5% Bonds"));
        // An account whose sub type is missing is not listed.
        t.db().run(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (10199001, 'Orphan 10', 101, 10199)"));

        // Six accounts are expected; the orphan inserted above is not among them.
        const auto rows = ChartStore(t.db()).browserRows();
        QCOMPARE(rows.size(), std::size_t(6));
        // Each level's text is its code, two blanks and its name.
        QCOMPARE(rows[0].accL3, QStringLiteral("10101001  Cash in Hand"));
        QCOMPARE(rows[0].accL2, QStringLiteral("10101  Sub type 10101"));
        QCOMPARE(rows[0].accL1, QStringLiteral("101  Type 101"));

        ChartBrowserModel model;
        model.setRows(rows);
        model.setFilter(text);
        QStringList got;
        for (int r = 0; r < model.rowCount(); ++r)
            got << model.index(r, ChartBrowserModel::AccCodeCol).data().toString();
        QCOMPARE(got.join(QLatin1Char(',')), expected);
        // Emptying the text shows every account again.
        model.setFilter(QString());
        QCOMPARE(model.rowCount(), 6);
    }
};

// Runs the slots with a non-GUI application object, which is enough for the store and the model.
QTEST_GUILESS_MAIN(TestChartStore)
#include "tst_chartstore.moc"
