/*
 * Exercises the admin store functions against a fresh TestDb for each test: business details,
 * posting and print preferences, the currency setting, per-user notes, the notice board and help
 * topics. Most tests call a save function, read the value back through the matching read function,
 * and also query the raw BusinessInfo or Currencies columns through businessValue and
 * currencyValue. That way a store that round-trips but writes the wrong column still fails. The
 * apply functions are checked on a LoginState from t.login(). The field and print-preference
 * tables are checked for order, because index i in each array is tied to a fixed column, window
 * box and LoginState member.
 */
#include "TestDb.h"
#include "admin/BusinessStore.h"
#include "admin/CurrencyStore.h"
#include "admin/HelpStore.h"
#include "admin/WelcomeStore.h"

#include <QTest>

using namespace admin;

namespace {

// The currency column names carry trailing no-break spaces, so they are kept as double-quoted SQL
// identifiers and spliced into queries with arg; a bare name would not match the column.
const QString kSymbolColumn = QStringLiteral("\"CCode\u00A0\u00A0\"");
const QString kNameColumn = QStringLiteral("\"Curency\u00A0\u00A0\"");

// The column name is spliced into the text rather than bound, because an SQL parameter can only
// stand for a value, not an identifier.
QVariant businessValue(const TestDb& t, const QString& column) {
    return t.db().scalar(QStringLiteral("SELECT %1 FROM BusinessInfo").arg(column));
}

// The column is spliced into the text while the serial is bound as ?1, so the query reads one
// Currencies row.
QVariant currencyValue(const TestDb& t, const QString& column, int serial) {
    return t.db().scalar(QStringLiteral("SELECT %1 FROM Currencies WHERE Serial = ?1").arg(column), {serial});
}

// The nine values are in field order and include an apostrophe, an ampersand, an at sign and
// double quotes, so a save that built SQL text from them instead of binding would corrupt the
// round trip.
BusinessDetails sampleDetails() {
    return {QStringLiteral("O'Brien & Sons"),
            QStringLiteral("12 Quay Street"),
            QStringLiteral("+1 555 0100"),
            QStringLiteral("+1 555 0101"),
            QStringLiteral("obrien.example"),
            QStringLiteral("ledger@obrien.example"),
            QStringLiteral("NTN-1"),
            QStringLiteral("GST-2"),
            QStringLiteral("Rope, \"twine\" and nets")};
}

} // namespace

class TestBusinessStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ----------------------------------------------------------------------------- business details

    void businessFieldsFollowTheWindowsBoxes() {
        // These are the expected labels and character limits, index for index; the window test
        // gives its Info(i) boxes the same limits.
        const QStringList labels = {"Business Name", "Address", "Phone(s)",         "Fax",     "Website",
                                    "E-Mail",        "N.T.N.",  "G.S.T. Regn. No.", "Deals In"};
        const int limits[] = {100, 150, 100, 100, 100, 100, 100, 100, 200};
        // The size is checked before the loop, so a table with a different length fails here
        // rather than inside the loop.
        QCOMPARE(int(businessFields().size()), 9);
        for (int i = 0; i < BusinessFieldCount; ++i) {
            QCOMPARE(businessFields()[i].label.toString(), labels[i]);
            QCOMPARE(businessFields()[i].limit, limits[i]);
        }
    }

    void detailsAreStoredAsTypedAndReadBack() {
        TestDb t;
        // The seeded row starts with a known name, which shows that the later comparison reflects
        // the save.
        const BusinessDetails before = readBusinessDetails(t.db());
        QCOMPARE(before[NameField], QStringLiteral("Crescent Office Supplies"));
        const BusinessDetails details = sampleDetails();
        saveBusinessDetails(t.db(), details);
        QCOMPARE(readBusinessDetails(t.db()), details);
        // Each box lands in its own column.
        QCOMPARE(businessValue(t, "name").toString(), details[NameField]);
        QCOMPARE(businessValue(t, "telephones").toString(), details[TelephonesField]);
        QCOMPARE(businessValue(t, "SalesTaxReg").toString(), details[SalesTaxRegField]);
        QCOMPARE(businessValue(t, "description").toString(), details[DescriptionField]);
        // The rest of the row stays as it was.
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("Rs."));
        QCOMPARE(businessValue(t, "posting").toInt(), 1);
    }

    void emptyDetailsAreStoredAsEmptyText() {
        TestDb t;
        // A default BusinessDetails holds null QStrings; the count query needs them stored as ''
        // rather than NULL, since NULL = '' is never true in SQL.
        saveBusinessDetails(t.db(), BusinessDetails{});
        QCOMPARE(t.db()
                     .scalar("SELECT COUNT(*) FROM BusinessInfo WHERE name = '' AND fax = '' AND email = ''")
                     .toInt(),
                 1);
        QCOMPARE(readBusinessDetails(t.db()), BusinessDetails{});
    }

    void telephoneLine_data() {
        QTest::addColumn<QString>("telephones");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("line");
        // The fax part is added only when fax is non-empty. An empty or null fax gives "Tel: "
        // plus the telephones. A fax of even one character adds three spaces and "Fax: ". With
        // empty telephones the result is "Tel: " + "" + "   Fax: 222", which puts four spaces
        // after the colon.
        QTest::newRow("no fax") << "0300 1234567"
                                << ""
                                << "Tel: 0300 1234567";
        QTest::newRow("null fax") << "0300 1234567" << QString() << "Tel: 0300 1234567";
        QTest::newRow("one-character fax") << "0300"
                                           << "9"
                                           << "Tel: 0300   Fax: 9";
        QTest::newRow("both") << "111"
                              << "222"
                              << "Tel: 111   Fax: 222";
        QTest::newRow("fax without telephones") << ""
                                                << "222"
                                                << "Tel:    Fax: 222";
    }
    void telephoneLine() {
        QFETCH(QString, telephones);
        QFETCH(QString, fax);
        QFETCH(QString, line);
        QCOMPARE(businessTelephoneLine(telephones, fax), line);
    }

    void detailsRebuildTheBusinessLinesOfTheLoginState() {
        TestDb t;
        LoginState state = t.login();
        BusinessDetails details = sampleDetails();
        // Fax is cleared so that BizTel holds only the telephone part, as businessTelephoneLine
        // builds it.
        details[FaxField].clear();
        applyBusinessDetails(state, details);
        QCOMPARE(state.BizName, QStringLiteral("O'Brien & Sons"));
        QCOMPARE(state.BizAdd, QStringLiteral("12 Quay Street"));
        // BizTel and BizEMail take their prefixes, while the name and address are copied as typed.
        QCOMPARE(state.BizTel, QStringLiteral("Tel: +1 555 0100"));
        QCOMPARE(state.BizEMail, QStringLiteral("E-Mail: ledger@obrien.example"));
    }

    // -------------------------------------------------------------------------------- preferences

    void postingPreferenceRoundTrip() {
        TestDb t;
        // The seeded posting column is 1, so the preference starts true.
        QVERIFY(readPostingPreference(t.db()));
        savePostingPreference(t.db(), false);
        QVERIFY(!readPostingPreference(t.db()));
        // The preference is stored as the integer 0 or 1 in the posting column.
        QCOMPARE(businessValue(t, "posting").toInt(), 0);
        savePostingPreference(t.db(), true);
        QCOMPARE(businessValue(t, "posting").toInt(), 1);
    }

    void clearingOnePrintPreferenceLeavesTheOthers_data() {
        QTest::addColumn<int>("cleared");
        // There is one data row per preference, named after its column, so a failure shows which
        // column was affected.
        for (int i = 0; i < kPrintPreferenceCount; ++i)
            QTest::newRow(qPrintable(printPreferences()[i].column.toString())) << i;
    }
    void clearingOnePrintPreferenceLeavesTheOthers() {
        QFETCH(int, cleared);
        TestDb t;
        PrintPreferences chosen;
        // The seeded row has all nine columns set, so all-true must read back before any save.
        chosen.fill(true);
        QCOMPARE(readPrintPreferences(t.db()), chosen);
        chosen[cleared] = false;
        savePrintPreferences(t.db(), chosen);
        QCOMPARE(readPrintPreferences(t.db()), chosen);
        // Only the cleared column may hold 0; a save that shifted indices, or wrote one value to
        // every column, fails here.
        for (int i = 0; i < kPrintPreferenceCount; ++i)
            QCOMPARE(businessValue(t, printPreferences()[i].column.toString()).toInt(), i == cleared ? 0 : 1);

        LoginState state = t.login();
        applyPrintPreferences(state, chosen);
        // The LoginState members are listed in printPreferences() order, so index i of
        // PrintPreferences must drive members[i].
        const bool members[] = {state.PVType,  state.PRVType, state.SVType,  state.SRVType, state.CPVType,
                                state.CRVType, state.BPVType, state.BRVType, state.GJVType};
        for (int i = 0; i < kPrintPreferenceCount; ++i)
            QCOMPARE(members[i], i != cleared);
    }

    void printPreferencesAreInTheWindowsOrder() {
        // This order ties PrintPreferences indices to BusinessInfo columns and LoginState members;
        // kindName is the label text of each row.
        const QStringList columns = {"PV", "PRV", "SV", "SRV", "CPV", "CRV", "BPV", "BRV", "GJV"};
        const QStringList kinds = {
            "Purchase Voucher",     "Purchase Return Voucher", "Sale Voucher",
            "Sale Return Voucher",  "Cash Payment Voucher",    "Cash Receipt Voucher",
            "Bank Payment Voucher", "Bank Receipt Voucher",    "General Journal Voucher"};
        for (int i = 0; i < kPrintPreferenceCount; ++i) {
            QCOMPARE(printPreferences()[i].column.toString(), columns[i]);
            QCOMPARE(printPreferences()[i].kindName.toString(), kinds[i]);
        }
    }

    // ----------------------------------------------------------------------------------- currency

    void countriesAreOrderedByName() {
        TestDb t;
        // The extra row's country sorts before the seeded ones while its symbol and name would
        // sort late. The first entry therefore shows that sorting is by country, and that symbol
        // and name come from the quoted columns.
        t.db().run(
            QStringLiteral("INSERT INTO Currencies (Serial, %1, %2, Country) VALUES (90, 'ZZ', 'Zeds', "
                           "'Afghanistan')")
                .arg(kSymbolColumn, kNameColumn));
        const std::vector<Currency> list = readCurrencies(t.db());
        QVERIFY(list.size() > 30);
        QCOMPARE(list.front().country, QStringLiteral("Afghanistan"));
        QCOMPARE(list.front().symbol, QStringLiteral("ZZ"));
        QCOMPARE(list.front().name, QStringLiteral("Zeds"));
        for (std::size_t i = 1; i < list.size(); ++i)
            QVERIFY(list[i - 1].country <= list[i].country);
        // The country is passed in lower case, so the match with the stored country ignores case;
        // an unknown country gives -1.
        const int pakistan = findCountry(list, QStringLiteral("pakistan"));
        QVERIFY(pakistan >= 0);
        QCOMPARE(list[pakistan].serial, 26);
        QCOMPARE(list[pakistan].symbol, QStringLiteral("Rs."));
        QCOMPARE(findCountry(list, QStringLiteral("Atlantis")), -1);
    }

    void currencyIsStoredInBothRowsAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        // The rows with quotes, a percent sign, an underscore and a backslash check that the text
        // is bound rather than spliced or used as a LIKE pattern. The empty row checks that an
        // empty symbol is stored as '' and not NULL.
        QTest::newRow("plain") << "Euros"
                               << "EUR";
        QTest::newRow("quote") << "King's Pounds"
                               << "K'£";
        QTest::newRow("double quote and percent") << "\"Crowns\" 100%"
                                                  << "%_\\";
        QTest::newRow("empty") << ""
                               << "";
    }
    void currencyIsStoredInBothRowsAsTyped() {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        TestDb t;
        // The serial is passed apart from the country text; it selects which Currencies row is
        // updated.
        const int serial = 9; // France
        saveCurrencySetting(t.db(), {QStringLiteral("France"), name, symbol}, serial);
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("France"));
        QCOMPARE(businessValue(t, "currencyname").toString(), name);
        QCOMPARE(businessValue(t, "ccode").toString(), symbol);
        QVERIFY(!businessValue(t, "ccode").isNull());
        QCOMPARE(currencyValue(t, kSymbolColumn, serial).toString(), symbol);
        QCOMPARE(currencyValue(t, kNameColumn, serial).toString(), name);
        // Only the chosen country's row changes, and the business keeps its currency serial.
        QCOMPARE(currencyValue(t, kSymbolColumn, 10).toString(), QStringLiteral("€"));
        QCOMPARE(businessValue(t, "cserial").toInt(), 26);
        const CurrencySetting read = readCurrencySetting(t.db());
        QCOMPARE(read.country, QStringLiteral("France"));
        QCOMPARE(read.name, name);
        QCOMPARE(read.symbol, symbol);
    }

    void aCountryOutsideTheListWritesOnlyTheBusinessRow() {
        TestDb t;
        const QString before = t.db()
                                   .scalar(QStringLiteral("SELECT group_concat(Serial || %1 || %2, '|') FROM "
                                                          "Currencies")
                                               .arg(kSymbolColumn, kNameColumn))
                                   .toString();
        // std::nullopt means there is no Currencies row to touch. The concatenation of every
        // serial, symbol and name must match the snapshot taken before the save exactly.
        saveCurrencySetting(t.db(),
                            {QStringLiteral("Atlantis"), QStringLiteral("Crowns"), QStringLiteral("AC")},
                            std::nullopt);
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("Atlantis"));
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("AC"));
        const QString after = t.db()
                                  .scalar(QStringLiteral("SELECT group_concat(Serial || %1 || %2, '|') FROM "
                                                         "Currencies")
                                              .arg(kSymbolColumn, kNameColumn))
                                  .toString();
        QCOMPARE(after, before);
    }

    void aFailedCurrencyRowLeavesTheBusinessRowAlone() {
        TestDb t;
        // The trigger aborts any update of Currencies. The business row still holds its old
        // country and symbol, which shows both writes share one transaction that is rolled back
        // whatever order they run in. inTransaction being false shows the transaction is closed
        // after the DbError.
        t.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Currencies BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(
            data::DbError,
            saveCurrencySetting(
                t.db(), {QStringLiteral("France"), QStringLiteral("Euros"), QStringLiteral("EUR")}, 9));
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("Pakistan"));
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("Rs."));
        QVERIFY(!t.db().inTransaction());
    }

    void currencyReachesTheLoginState() {
        TestDb t;
        LoginState state = t.login();
        applyCurrencySetting(state, {QStringLiteral("France"), QStringLiteral("Euros"), QStringLiteral("€")});
        QCOMPARE(state.CurrencyName, QStringLiteral("Euros"));
        QCOMPARE(state.CurrencySymbol, QStringLiteral("€"));
    }

    // ------------------------------------------------------------------------ notes and help topics

    void eachUserKeepsOwnNotes() {
        TestDb t;
        // A new operator's Notes column starts NULL, and readNotes returns a null QString for it.
        const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
        QCOMPARE(readNotes(t.db(), clerk), QString()); // Null reads as empty
        saveNotes(t.db(), 1, QStringLiteral("Administrator's note"));
        saveNotes(t.db(), clerk, QStringLiteral("Clerk's note"));
        QCOMPARE(readNotes(t.db(), 1), QStringLiteral("Administrator's note"));
        QCOMPARE(readNotes(t.db(), clerk), QStringLiteral("Clerk's note"));
        // Saving a null QString must store '' rather than NULL, as the raw column checks below
        // show; the other user's note is untouched.
        saveNotes(t.db(), clerk, QString());
        QCOMPARE(readNotes(t.db(), 1), QStringLiteral("Administrator's note"));
        QCOMPARE(t.db().scalar("SELECT Notes FROM Users WHERE UserID = ?1", {clerk}).toString(), QString());
        QVERIFY(!t.db().scalar("SELECT Notes FROM Users WHERE UserID = ?1", {clerk}).isNull());
    }

    void noticeBoardRoundTrip() {
        TestDb t;
        // The seeded notice board starts with a fixed greeting; the saved text has a quote and a
        // newline to check they are kept as typed.
        QVERIFY(readNoticeBoard(t.db()).startsWith(QStringLiteral("Welcome to Corvane.")));
        saveNoticeBoard(t.db(), QStringLiteral("Stock count on 'Friday'.\nAll hands."));
        QCOMPARE(readNoticeBoard(t.db()), QStringLiteral("Stock count on 'Friday'.\nAll hands."));
    }

    void everyHelpTopicIsThere() {
        TestDb t;
        // The seeded topic ids run from 1 to 7, each with a heading and markup-bearing matter; ids
        // 0 and 8 lie outside that range and give nullopt.
        for (int id = 1; id <= 7; ++id) {
            const std::optional<HelpTopic> topic = readHelpTopic(t.db(), id);
            QVERIFY2(topic, qPrintable(QString::number(id)));
            QCOMPARE(topic->id, id);
            QVERIFY(!topic->heading.isEmpty());
            QVERIFY(topic->matter.contains(QStringLiteral("<")));
        }
        QCOMPARE(readHelpTopic(t.db(), 7)->heading, QStringLiteral("The chart of accounts"));
        QVERIFY(!readHelpTopic(t.db(), 0));
        QVERIFY(!readHelpTopic(t.db(), 8));
    }
};

// The store functions touch only the database and LoginState, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestBusinessStore)
#include "tst_businessstore.moc"
