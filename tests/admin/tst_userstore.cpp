/*
 * Tests the user and rights stores: the login name check, adding users up to ten, renaming,
 * resetting and changing passwords, listing users, and the rights grid with its pending flips and
 * saving. Each test starts from a fresh TestDb. The helpers read Users and userrights directly, so
 * results are checked against what was stored and not only against what the stores report. The
 * rights tests pass RightsStore::rights into RightsModel, flip cells, then hand model.pending()
 * back to RightsStore::save. Operator columns in userrights are numbered one below the user id, so
 * user 2 owns Operator1 and user 4 owns Operator3.
 */
#include "TestDb.h"
#include "admin/RightsModel.h"
#include "admin/RightsStore.h"
#include "admin/UserStore.h"
#include "data/DatabaseFile.h"
#include "data/PasswordHash.h"
#include "data/Rights.h"

#include <QSignalSpy>
#include <QTest>

using namespace admin;

namespace {

// The Password column holds a hash, never the typed password, so callers compare it only for
// equality or prefix.
QString storedPassword(const TestDb& t, int userId) {
    return t.db().scalar(QStringLiteral("SELECT Password FROM Users WHERE UserID = ?1"), {userId}).toString();
}

// The column name is built from the user id minus one, so user 4 reads Operator3. The stored flag
// reads true when the right is refused.
bool refusedInTable(const TestDb& t, int rightId, int userId) {
    return t.db()
        .scalar(QStringLiteral("SELECT Operator%1 FROM userrights WHERE RightID = ?1").arg(userId - 1),
                {rightId})
        .toBool();
}

} // namespace

class TestUserStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---------------------------------------------------------------------------------------- users

    void loginNameMayNotBeBlank_data() {
        // Each row pairs a candidate name with whether checkLoginName should refuse it. Names made
        // only of whitespace or invisible characters are refused, and a name with any visible
        // character is accepted.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one letter") << "a" << false;
        QTest::newRow("a blank") << " " << true;
        QTest::newRow("blanks only") << "    " << true;
        QTest::newRow("a tab and blanks") << "\t  " << true;
        QTest::newRow("a name between blanks") << " a " << false;
        // Characters that show nothing, alone or together: the name would list as an empty line.
        QTest::newRow("zero-width space") << "\u200B" << true;
        QTest::newRow("zero-width non-joiner") << "\u200C" << true;
        QTest::newRow("zero-width joiner") << "\u200D" << true;
        QTest::newRow("word joiner") << "\u2060" << true;
        QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) << true; // a UTF-8 literal would lose it
        QTest::newRow("left-to-right mark") << "\u200E" << true;
        QTest::newRow("soft hyphen") << "\u00AD" << true;
        QTest::newRow("no-break space and ideographic space") << "\u00A0\u3000" << true;
        QTest::newRow("em space and zero-width space") << "\u2003\u200B" << true;
        QTest::newRow("Hangul filler") << "\u3164" << true;
        QTest::newRow("variation selector") << "\uFE0F" << true;
        // Characters outside the Basic Multilingual Plane are written with QStringLiteral and \U
        // escapes, so they become surrogate pairs in the QString.
        QTest::newRow("tag characters") << QStringLiteral("\U000E0067\U000E0062") << true;
        QTest::newRow("blank Braille pattern") << "\u2800" << true;
        // A visible character among them is a name.
        QTest::newRow("a letter after a zero-width space") << "\u200Ba" << false;
        QTest::newRow("an emoji") << QStringLiteral("\U0001F3E6") << false;
        QTest::newRow("a flag") << QStringLiteral("\U0001F1F5\U0001F1F0") << false;
        // A combining accent on its own, and the Arabic number sign, both count as names and are
        // accepted.
        QTest::newRow("an accent alone") << "\u0301" << false;
        QTest::newRow("Arabic number sign") << "\u0600" << false;
        QTest::newRow("a joined emoji") << QStringLiteral("\U0001F468\u200D\U0001F469") << false;
    }
    void loginNameMayNotBeBlank() {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The refusal is optional: empty means the name is accepted, and a value carries the
        // message title and text to show.
        const auto refusal = checkLoginName(name);
        QCOMPARE(refusal.has_value(), refused);
        if (refused) {
            QCOMPARE(refusal->title, QStringLiteral("Cannot Save"));
            QCOMPARE(refusal->text, QStringLiteral("Give login name to save record."));
        }
    }

    void aNewUserHasTheNextNumberAndTheEmptyPasswordsHash() {
        TestDb t;
        UserStore store(t.db());
        // The administrator is user 1, so the first added user gets 2.
        QCOMPARE(store.nextUserId(), std::optional<int>(2));
        const auto id = store.addUser(QStringLiteral("Clerk"));
        QCOMPARE(id, std::optional<int>(2));
        QCOMPARE(store.users(),
                 (std::vector<UserRow>{{1, QStringLiteral("Administrator")}, {2, QStringLiteral("Clerk")}}));
        // Never the password itself: a salted hash, which the empty password matches.
        const QString stored = storedPassword(t, 2);
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2_sha256$")));
        QVERIFY(data::passwordMatches(t.db(), 2, QString()));
        // A single blank does not match, so the empty-password check is exact and does not trim.
        QVERIFY(!data::passwordMatches(t.db(), 2, QStringLiteral(" ")));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Notes FROM Users WHERE UserID = 2")).toString(),
                 QString());
    }

    void atMostTenUsers() {
        TestDb t;
        UserStore store(t.db());
        // This adds users 2 to 9, eight more, giving nine in all before the tenth is added below.
        for (int i = 2; i <= 9; ++i)
            QCOMPARE(store.addUser(QStringLiteral("User %1").arg(i)), std::optional<int>(i));
        // With nine users, Add creates user 10.
        QVERIFY(store.canAddUser());
        QCOMPARE(store.nextUserId(), std::optional<int>(10));
        QCOMPARE(store.addUser(QStringLiteral("Tenth")), std::optional<int>(10));
        // With ten, it is refused and nothing is written.
        QVERIFY(!store.canAddUser());
        QVERIFY(!store.nextUserId());
        QVERIFY(!store.addUser(QStringLiteral("Eleventh")));
        QCOMPARE(store.userCount(), 10);
        QCOMPARE(tooManyUsersRefusal().title, QStringLiteral("Cannot Add"));
        QCOMPARE(tooManyUsersRefusal().text,
                 QStringLiteral("You have already created maximum number of user logins allowed."));
        // The refused add leaves no transaction open on the connection.
        QVERIFY(!t.db().inTransaction());
    }

    void twoUsersMayShareAName() {
        TestDb t;
        UserStore store(t.db());
        store.addUser(QStringLiteral("Sam"));
        store.addUser(QStringLiteral("Sam"));
        // The names are not unique, and each add still gets its own id, 2 and then 3, listed in id
        // order.
        QCOMPARE(store.users().size(), std::size_t(3));
        QCOMPARE(store.users()[1].userId, 2);
        QCOMPARE(store.users()[2].userId, 3);
    }

    void renameKeepsPasswordAndNotes() {
        TestDb t;
        UserStore store(t.db());
        const int op = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("secret"));
        t.db().run(QStringLiteral("UPDATE Users SET Notes = 'my notes' WHERE UserID = ?1"), {op});
        const QString hash = storedPassword(t, op);
        store.renameUser(op, QStringLiteral("Senior Clerk"));
        QCOMPARE(store.users()[1].userName, QStringLiteral("Senior Clerk"));
        QCOMPARE(storedPassword(t, op), hash);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Notes FROM Users WHERE UserID = ?1"), {op}).toString(),
                 QStringLiteral("my notes"));
        // Only users 1 and 2 exist, so renaming user 9 throws DbError rather than silently
        // changing nothing.
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.renameUser(9, QStringLiteral("nobody")));
    }

    void resetStoresTheHashOfTheEmptyPassword() {
        TestDb t;
        UserStore store(t.db());
        const int op = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("secret"));
        store.resetPassword(op);
        // Only the hash prefix is checked, because the salt makes the rest differ between runs.
        QVERIFY(storedPassword(t, op).startsWith(QStringLiteral("pbkdf2_sha256$")));
        QVERIFY(data::passwordMatches(t.db(), op, QString()));
        QVERIFY(!data::passwordMatches(t.db(), op, QStringLiteral("secret")));
        // The administrator's stays.
        QVERIFY(data::passwordMatches(t.db(), 1, QString()));
    }

    void changingAPassword_data() {
        // The result column holds the PasswordChange value as an int and is converted back in the
        // test.
        QTest::addColumn<int>("acting");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<int>("result");
        // user 2 "Clerk" has "Secret", user 3 "Other" has "other"
        const int changed = int(PasswordChange::Changed), wrong = int(PasswordChange::WrongOldPassword),
                  mismatch = int(PasswordChange::Mismatch), notAllowed = int(PasswordChange::NotAllowed);
        QTest::newRow("own password") << 2 << 2 << "Secret"
                                      << "new one"
                                      << "new one" << changed;
        QTest::newRow("empty new password") << 2 << 2 << "Secret"
                                            << ""
                                            << "" << changed;
        QTest::newRow("wrong case") << 2 << 2 << "secret"
                                    << "new"
                                    << "new" << wrong;
        QTest::newRow("trailing blank") << 2 << 2 << "Secret "
                                        << "new"
                                        << "new" << wrong;
        QTest::newRow("empty old") << 2 << 2 << ""
                                   << "new"
                                   << "new" << wrong;
        // The old password is wrong and the new and retyped ones differ, yet the result is
        // WrongOldPassword, so the old password is checked before the retyped one.
        QTest::newRow("wrong old before mismatch") << 2 << 2 << "bad"
                                                   << "a"
                                                   << "b" << wrong;
        QTest::newRow("mismatch") << 2 << 2 << "Secret"
                                  << "new"
                                  << "New" << mismatch;
        QTest::newRow("operator for another") << 2 << 3 << "other"
                                              << "x"
                                              << "x" << notAllowed;
        QTest::newRow("administrator for an operator") << 1 << 3 << "other"
                                                       << "x"
                                                       << "x" << changed;
        // Even the administrator must give the target's current password. Here the empty one does
        // not match user 3's "other".
        QTest::newRow("administrator needs the operator's old password") << 1 << 3 << ""
                                                                         << "x"
                                                                         << "x" << wrong;
        // The administrator starts with the empty password, so an empty old password is correct
        // here.
        QTest::newRow("administrator's own") << 1 << 1 << ""
                                             << "root"
                                             << "root" << changed;
    }
    void changingAPassword() {
        QFETCH(int, acting);
        QFETCH(int, target);
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, retyped);
        QFETCH(int, result);
        TestDb t;
        UserStore store(t.db());
        // These checks fix the ids 2 and 3 that the data rows use as acting and target users.
        QCOMPARE(t.addOperator(QStringLiteral("Clerk"), QStringLiteral("Secret")), 2);
        QCOMPARE(t.addOperator(QStringLiteral("Other"), QStringLiteral("other")), 3);
        const QString before = storedPassword(t, target);

        QCOMPARE(int(store.changePassword(acting, target, oldPassword, newPassword, retyped)), result);
        if (result == int(PasswordChange::Changed)) {
            // The stored value must differ from the plain new password, and both the hash check
            // and the database check must accept it.
            QVERIFY(storedPassword(t, target) != newPassword);
            QVERIFY(data::verifyPassword(newPassword, storedPassword(t, target)));
            QVERIFY(data::passwordMatches(t.db(), target, newPassword));
        } else {
            QCOMPARE(storedPassword(t, target), before); // nothing is written before every check passed
        }
    }

    void usersByNameForThePasswordWindow() {
        TestDb t;
        UserStore store(t.db());
        t.addOperator(QStringLiteral("Zed"), QString());
        t.addOperator(QStringLiteral("Amy"), QString());
        QStringList names;
        for (const UserRow& u : store.usersByName())
            names << u.userName;
        // The list is sorted by name and includes the administrator, while ids follow insertion
        // order (Zed is 2, Amy is 3).
        QCOMPARE(names, (QStringList{"Administrator", "Amy", "Zed"}));
    }

    // --------------------------------------------------------------------------------------- rights

    void operatorsAreListedByName() {
        TestDb t;
        t.addOperator(QStringLiteral("Zed"), QString());  // 2
        t.addOperator(QStringLiteral("Amy"), QString());  // 3
        t.addOperator(QStringLiteral("Mark"), QString()); // 4
        RightsStore store(t.db());
        // The administrator is left out, and the operators are sorted by name rather than by id.
        QCOMPARE(store.operators(),
                 (std::vector<UserRow>{
                     {3, QStringLiteral("Amy")}, {4, QStringLiteral("Mark")}, {2, QStringLiteral("Zed")}}));
    }

    void noOperatorsNoChange() {
        TestDb t;
        RightsStore store(t.db());
        QVERIFY(store.operators().empty());
        RightsModel model;
        model.setRights(store.rights());
        // With no operators, neither 0 nor the administrator's id 1 maps to a status column, so
        // neither flip is recorded.
        model.flip(0, 0); // nobody chosen
        model.flip(0, 1); // the administrator has no column
        QVERIFY(!model.hasPending());
    }

    void aStatusColumnBelongsToItsUser_data() {
        QTest::addColumn<int>("userId");
        QTest::addColumn<int>("column");
        // statusColumn returns the user id itself for users 2 to 10, and -1 for the administrator
        // and for any id above 10.
        QTest::newRow("administrator") << 1 << -1;
        QTest::newRow("first operator") << 2 << 2;
        QTest::newRow("user 4 edits Operator3") << 4 << 4;
        QTest::newRow("last operator") << 10 << 10;
        QTest::newRow("no such user") << 11 << -1;
    }
    void aStatusColumnBelongsToItsUser() {
        QFETCH(int, userId);
        QFETCH(int, column);
        QCOMPARE(RightsModel::statusColumn(userId), column);
    }

    void flipsShowAndStayPendingUntilSaved() {
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString()); // 2
        t.addOperator(QStringLiteral("Bob"), QString());                 // 3
        const int cid = t.addOperator(QStringLiteral("Cid"), QString()); // 4 -> Operator3
        t.setRefused(amy, 42, true);
        RightsStore store(t.db());
        RightsModel model;
        model.setRights(store.rights());
        // rowOf maps a right id to its grid row, so tests do not depend on the order of rights.
        const int row12 = model.rowOf(12);
        const int row42 = model.rowOf(42);
        // A refused cell shows "Not Allowed" and an allowed one shows an empty string.
        QCOMPARE(model.data(model.index(row42, RightsModel::statusColumn(amy))).toString(),
                 QStringLiteral("Not Allowed"));
        QCOMPARE(model.data(model.index(row12, RightsModel::statusColumn(cid))).toString(), QString());
        QCOMPARE(model.headerData(RightsModel::statusColumn(cid), Qt::Horizontal).toString(),
                 QStringLiteral("   Right Allowed Status"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Right Type"));

        // One flip emits exactly one dataChanged. For cid, user 4, its column is 4.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.flip(row12, cid);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].value<QModelIndex>().column(), 4);
        QCOMPARE(model.data(model.index(row12, 4)).toString(), QStringLiteral("Not Allowed"));
        // Flipping Amy's already refused right 42 shows it as allowed again, and this is also
        // pending.
        model.flip(row42, amy);
        QCOMPARE(model.data(model.index(row42, 2)).toString(), QString());
        // Nothing is stored before Save.
        QVERIFY(!refusedInTable(t, 12, cid));
        QVERIFY(refusedInTable(t, 42, amy));
        QCOMPARE(model.pending().size(), std::size_t(2));

        // One save writes the flips of both operators; Operator3 belongs to user 4.
        store.save(model.pending());
        QVERIFY(refusedInTable(t, 12, cid));
        QVERIFY(
            t.db().scalar(QStringLiteral("SELECT Operator3 FROM userrights WHERE RightID = 12")).toBool());
        QVERIFY(!refusedInTable(t, 42, amy));
        // After the save, the only refused flag across the nine operator columns is cid's on right
        // 12. Amy's flag on 42 was cleared, so the sum is 1.
        QCOMPARE(t.db()
                     .scalar(QStringLiteral(
                         "SELECT SUM(Operator1 + Operator2 + Operator3 + Operator4 + Operator5 + "
                         "Operator6 + Operator7 + Operator8 + Operator9) FROM userrights"))
                     .toInt(),
                 1);
    }

    void aDoubleFlipLeavesNothingToStore() {
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        RightsModel model;
        model.setRights(RightsStore(t.db()).rights());
        // A second flip of the same cell cancels the first. The pending entry is removed rather
        // than kept as a change to the same value, and column 2, Amy's, shows empty again.
        model.flip(0, amy);
        model.flip(0, amy);
        QVERIFY(!model.hasPending());
        QCOMPARE(model.data(model.index(0, 2)).toString(), QString());
    }

    void savingOnlyTheChangedFlagsKeepsChangesMadeMeanwhile() {
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        const int bob = t.addOperator(QStringLiteral("Bob"), QString());
        RightsStore store(t.db());
        RightsModel model;
        model.setRights(store.rights());
        model.flip(model.rowOf(12), amy);
        // Bob's refusal is written after the grid was read. save writes only Amy's pending cell,
        // so Bob's flag survives. Writing the whole grid back would clear it.
        t.setRefused(bob, 14, true); // another program, after the grid was read
        store.save(model.pending());
        QVERIFY(refusedInTable(t, 12, amy));
        QVERIFY(refusedInTable(t, 14, bob));
    }

    void aSavedRightAppliesAtTheNextCheck() {
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        // The operator's own connection, as their running program holds it.
        data::Database theirs = data::openProductDatabase(t.path());
        QVERIFY(!data::lookUpRight(theirs, amy, 180).refused);
        RightsStore store(t.db());
        // save takes entries of a right id and user id with the refused flag to store. Here right
        // 180 is refused to Amy.
        store.save({{{180, amy}, true}});
        const data::RightAnswer answer = data::lookUpRight(theirs, amy, 180);
        QVERIFY(answer.refused);
        QCOMPARE(
            answer.name,
            t.db().scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = 180")).toString());
        store.save({{{180, amy}, false}});
        QVERIFY(!data::lookUpRight(theirs, amy, 180).refused);
    }

    void aFailedSaveStoresNoFlag() {
        TestDb t;
        const int amy = t.addOperator(QStringLiteral("Amy"), QString());
        // The trigger aborts any update of right 180, so the second entry of the save fails after
        // the first was written.
        t.db().exec(
            QStringLiteral("CREATE TRIGGER test_refuse BEFORE UPDATE ON userrights WHEN NEW.RightID = 180 "
                           "BEGIN SELECT RAISE(ABORT, 'test'); END;"));
        RightsStore store(t.db());
        QVERIFY_THROWS_EXCEPTION(data::DbError, store.save({{{12, amy}, true}, {{180, amy}, true}}));
        // The flag for right 12 must be absent too, and no transaction may remain open, so a
        // failed save leaves the table as it was.
        QVERIFY(!refusedInTable(t, 12, amy));
        QVERIFY(!t.db().inTransaction());
    }
};

// No widgets are created, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestUserStore)
#include "tst_userstore.moc"
