/*
 * Drives the four admin windows, PostingOption, VouchPrintOpt, CompanyInfo and CurrencySettings,
 * as a user would: it finds child widgets by object name, sets their values and clicks SaveBttn or
 * CancelBttn. It then checks the dialog result, the raw BusinessInfo and Currencies columns, and
 * the LoginState passed to the window. Save tests go on to something that reads that LoginState
 * later, such as a new VoucherWindow or a voucher printed through printOne. This shows a change
 * takes effect without a new login. Cancel tests show that neither the database nor LoginState
 * moves. FakeMessages counts message boxes, so a count of zero means the path raised no error.
 */
#include "AdminBook.h"
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "admin/BusinessStore.h"
#include "admin/CompanyInfo.h"
#include "admin/CurrencySettings.h"
#include "admin/PostingOption.h"
#include "admin/VouchPrintOpt.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"
#include "vouchers/VoucherWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace admin;
using namespace testbook;

namespace {

// These are the same quoted identifiers as in the store test, spliced into SQL with arg because
// they cannot be bound.
const QString kSymbolColumn = QStringLiteral("\"CCode\u00A0\u00A0\"");
const QString kNameColumn = QStringLiteral("\"Curency\u00A0\u00A0\"");

QVariant businessValue(const TestDb& t, const QString& column) {
    return t.db().scalar(QStringLiteral("SELECT %1 FROM BusinessInfo").arg(column));
}

// Unlike the store test's helper, this one returns the text at once, since every use here compares
// strings.
QString currencyValue(const TestDb& t, const QString& column, int serial) {
    return t.db()
        .scalar(QStringLiteral("SELECT %1 FROM Currencies WHERE Serial = ?1").arg(column), {serial})
        .toString();
}

// Finds the QPushButton by object name and left-clicks it, so the window's own save or cancel
// handling runs.
void click(QWidget* window, const char* button) {
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

// Prints one voucher of the kind as the voucher window does after a save, and returns the preview.
struct PrintedVoucher {
    QString layout;
    QStringList texts;
};
// Takes the next document number for the kind as COUNT(*) + 1 of its Transactions, so repeated
// calls in one test add separate vouchers. Each voucher has two balanced lines of 10000 on kCash
// and kSales. PreviewRecorder captures the preview that printVouchers produces, and exactly one
// preview must appear or the test stops with qFatal.
PrintedVoucher printOne(TestDb& t, LoginState& state, int tranType) {
    const qint64 docNo =
        t.db()
            .scalar(QStringLiteral("SELECT COUNT(*) + 1 FROM Transactions WHERE TranType = ?1"), {tranType})
            .toLongLong();
    const qint64 tranNo = t.addVoucher(tranType, docNo, QDate(2025, 1, 10),
                                       {{kCash, 10000, std::nullopt, QStringLiteral("line one")},
                                        {kSales, std::nullopt, 10000, QStringLiteral("line two")}});
    PreviewRecorder previews;
    vouchers::printVouchers(nullptr, state, *vouchers::findKind(tranType),
                            vouchers::VoucherPrintCriteria::oneVoucher(tranNo));
    if (previews.count() != 1)
        qFatal("the voucher was not printed once");
    // Returns the layout name and the texts of page 0 only.
    return {previews.lastLayout().name, previews.lastPages().pages.at(0).texts()};
}

} // namespace

class TestBusinessWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // -------------------------------------------------------------------------------- posting

    void postingSaveReachesTheNextNewVoucher_data() {
        // stored is the preference before the window opens; the test flips it, so each row checks
        // one direction of the change.
        QTest::addColumn<bool>("stored");
        QTest::newRow("switch on") << false;
        QTest::newRow("switch off") << true;
    }
    void postingSaveReachesTheNextNewVoucher() {
        QFETCH(bool, stored);
        FakeMessages messages;
        TestDb t(QDate::currentDate());
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        // The preference is saved before login so that LoginState.AutoPost starts from it.
        savePostingPreference(t.db(), stored);
        LoginState state = t.login();
        QCOMPARE(state.AutoPost, stored);

        PostingOption window(state);
        QCOMPARE(window.windowTitle(), QStringLiteral("Voucher Posting Preferences"));
        auto* check = child<QCheckBox>(&window, "OptCheck");
        QCOMPARE(check->text(), QStringLiteral("Automatically post vouchers, when saved."));
        QCOMPARE(check->isChecked(), stored);
        check->setChecked(!stored);
        click(&window, "SaveBttn");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // After Save, both the posting column and AutoPost hold the flipped value.
        QCOMPARE(businessValue(t, "posting").toBool(), !stored);
        QCOMPARE(state.AutoPost, !stored);

        // Without a new login, the next new voucher starts as the preference says.
        RecordingHost host;
        // A fresh general journal window sets its PostOpt box from AutoPost in the same
        // LoginState.
        vouchers::VoucherWindow voucher(state, &host, *vouchers::findKind(kGJ));
        QCOMPARE(child<QCheckBox>(&voucher, "PostOpt")->isChecked(), !stored);
        QCOMPARE(messages.count(), 0);
    }

    void postingCancelChangesNothing() {
        TestDb t;
        LoginState state = t.login();
        PostingOption window(state);
        auto* check = child<QCheckBox>(&window, "OptCheck");
        // The seeded posting preference is on, so the box starts checked.
        QVERIFY(check->isChecked());
        check->setChecked(false);
        click(&window, "CancelBttn");
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(businessValue(t, "posting").toInt(), 1);
        QVERIFY(state.AutoPost);
    }

    // ------------------------------------------------------------------------------- printing

    void printingWindowShowsTheNineKinds() {
        TestDb t;
        // SV (index 2) and GJV (index 8) are cleared before login, so only those two boxes must
        // start unchecked.
        t.db().run(QStringLiteral("UPDATE BusinessInfo SET SV = 0, GJV = 0"));
        LoginState state = t.login();
        VouchPrintOpt window(state);
        QCOMPARE(window.windowTitle(), QStringLiteral("Voucher Printing Preferences"));
        const QStringList kinds = {
            "Purchase Voucher",     "Purchase Return Voucher", "Sale Voucher",
            "Sale Return Voucher",  "Cash Payment Voucher",    "Cash Receipt Voucher",
            "Bank Payment Voucher", "Bank Receipt Voucher",    "General Journal Voucher"};
        for (int i = 0; i < 9; ++i) {
            // Labels and boxes are named Label1(i) and OptCheck(i), with i in printPreferences()
            // order.
            QCOMPARE(child<QLabel>(&window, qPrintable(QStringLiteral("Label1(%1)").arg(i)))->text(),
                     kinds[i]);
            auto* box = child<QCheckBox>(&window, qPrintable(QStringLiteral("OptCheck(%1)").arg(i)));
            QCOMPARE(box->text(),
                     QStringLiteral("Display description for every account in printed voucher "));
            QCOMPARE(box->isChecked(), i != 2 && i != 8);
        }
    }

    void clearingTheJournalBoxPrintsJournalsWithTheSecondLayout() {
        FakeMessages messages;
        TestDb t;
        addCashAndSales(t);
        LoginState state = t.login();
        // With GJV set, a journal prints with the first layout.
        QCOMPARE(printOne(t, state, kGJ).layout, vouchers::kFirstLayoutName);

        VouchPrintOpt window(state);
        // OptCheck(8) is the General Journal Voucher box.
        child<QCheckBox>(&window, "OptCheck(8)")->setChecked(false);
        click(&window, "SaveBttn");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(businessValue(t, "GJV").toInt(), 0);
        QVERIFY(!state.GJVType);
        // printsFirstLayout reads the LoginState flags, so after the save only the kGJ kind
        // switches to the second layout.
        for (const vouchers::VoucherKind& kind : vouchers::voucherKinds())
            QCOMPARE(vouchers::printsFirstLayout(kind, state), kind.tranType != kGJ);

        // The next print follows at once; the other kinds keep their layout.
        QCOMPARE(printOne(t, state, kGJ).layout, vouchers::kSecondLayoutName);
        QCOMPARE(printOne(t, state, kSale).layout, vouchers::kFirstLayoutName);
        QCOMPARE(messages.count(), 0);
    }

    void printingCancelChangesNothing() {
        TestDb t;
        LoginState state = t.login();
        VouchPrintOpt window(state);
        for (int i = 0; i < 9; ++i)
            child<QCheckBox>(&window, qPrintable(QStringLiteral("OptCheck(%1)").arg(i)))->setChecked(false);
        click(&window, "CancelBttn");
        // Every box was cleared, yet after Cancel all nine columns still read as set.
        PrintPreferences all;
        all.fill(true);
        QCOMPARE(readPrintPreferences(t.db()), all);
        QVERIFY(state.PVType && state.SVType && state.GJVType && state.BRVType);
    }

    // ------------------------------------------------------------------------------ company setup

    void companyBoxesCarryTheirLimits_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("limit");
        // These are the same limits as businessFields(), with one data row per box named after its
        // label.
        const int limits[] = {100, 150, 100, 100, 100, 100, 100, 100, 200};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(qPrintable(businessFields()[i].label.toString())) << i << limits[i];
    }
    void companyBoxesCarryTheirLimits() {
        QFETCH(int, box);
        QFETCH(int, limit);
        TestDb t;
        LoginState state = t.login();
        CompanyInfo window(state);
        auto* info = child<QLineEdit>(&window, qPrintable(QStringLiteral("Info(%1)").arg(box)));
        // The box starts with the stored value, and typedPastTheLimit must return an empty string
        // at the limit.
        QCOMPARE(characterLimit(info), limit);
        QCOMPARE(info->text(), readBusinessDetails(t.db())[box]);
        QCOMPARE(typedPastTheLimit(info, limit), QString());
        // setText with limit + 20 characters is cut to the limit; for example, 120 x's in a
        // 100-character box leave 100.
        info->setText(QString(limit + 20, u'x'));
        QCOMPARE(info->text().size(), limit);
    }

    void companySaveReachesTheNextReport_data() {
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("telephoneLine");
        // These rows match businessTelephoneLine: the fax part appears only when fax is non-empty,
        // even if it is one character.
        QTest::newRow("no fax") << ""
                                << "Tel: 021 555 0100";
        QTest::newRow("one-character fax") << "7"
                                           << "Tel: 021 555 0100   Fax: 7";
    }
    void companySaveReachesTheNextReport() {
        QFETCH(QString, fax);
        QFETCH(QString, telephoneLine);
        FakeMessages messages;
        TestDb t;
        addCashAndSales(t);
        LoginState state = t.login();
        CompanyInfo window(state);
        QCOMPARE(window.windowTitle(), QStringLiteral("Company Setup"));
        // The order matches the Info(i) boxes and BusinessDetails indices; the apostrophe in the
        // name checks that the text is bound.
        const QString values[] = {"Harbour Traders' Co.", "7 Dock Road",           "021 555 0100", fax,
                                  "harbour.example",      "books@harbour.example", "N-1",          "G-2",
                                  "Ship chandlery"};
        for (int i = 0; i < 9; ++i)
            child<QLineEdit>(&window, qPrintable(QStringLiteral("Info(%1)").arg(i)))->setText(values[i]);
        click(&window, "SaveBttn");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const BusinessDetails stored = readBusinessDetails(t.db());
        for (int i = 0; i < 9; ++i)
            QCOMPARE(stored[i], values[i]);
        QCOMPARE(state.BizName, QStringLiteral("Harbour Traders' Co."));
        QCOMPARE(state.BizAdd, QStringLiteral("7 Dock Road"));
        QCOMPARE(state.BizTel, telephoneLine);
        QCOMPARE(state.BizEMail, QStringLiteral("E-Mail: books@harbour.example"));

        // The printed voucher shows the new name and telephone line, taken from LoginState without
        // a new login.
        const QStringList printed = printOne(t, state, kGJ).texts;
        QVERIFY(printed.contains(QStringLiteral("Harbour Traders' Co.")));
        QVERIFY(printed.contains(telephoneLine));
        QCOMPARE(messages.count(), 0);
    }

    void companyEmptyNameIsStored() {
        TestDb t;
        LoginState state = t.login();
        CompanyInfo window(state);
        // An empty name is stored as '' and not NULL, and BizName becomes empty too.
        child<QLineEdit>(&window, "Info(0)")->clear();
        click(&window, "SaveBttn");
        QCOMPARE(businessValue(t, "name").toString(), QString());
        QVERIFY(!businessValue(t, "name").isNull());
        QCOMPARE(state.BizName, QString());
    }

    void companyCancelChangesNothing() {
        TestDb t;
        LoginState state = t.login();
        const BusinessDetails before = readBusinessDetails(t.db());
        // BizTel is captured before the window opens, so clearing the fax box (Info(3)) and
        // cancelling must leave it unrebuilt.
        const QString bizTel = state.BizTel;
        CompanyInfo window(state);
        child<QLineEdit>(&window, "Info(0)")->setText(QStringLiteral("Other"));
        child<QLineEdit>(&window, "Info(3)")->clear();
        click(&window, "CancelBttn");
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(readBusinessDetails(t.db()), before);
        QCOMPARE(state.BizName, QStringLiteral("Crescent Office Supplies"));
        QCOMPARE(state.BizTel, bizTel);
    }

    // ----------------------------------------------------------------------------------- currency

    void currencyWindowShowsTheStoredCountrysCurrency() {
        TestDb t;
        LoginState state = t.login();
        CurrencySettings window(state);
        QCOMPARE(window.windowTitle(), QStringLiteral("Currency Settings"));
        auto* list = child<QComboBox>(&window, "CountryList");
        // The seeded country is Pakistan, serial 26, and the combo shows it as the current item.
        QCOMPARE(list->currentText(), QStringLiteral("Pakistan"));
        QCOMPARE(list->itemText(0), QStringLiteral("Australia")); // by country name
        QCOMPARE(child<QLineEdit>(&window, "CName")->text(), QStringLiteral("Pakistani Rupees"));
        QCOMPARE(child<QLineEdit>(&window, "CSymbol")->text(), QStringLiteral("Rs."));
        // CSerial shows the picked country's Currencies serial as text, and chosenSerial returns
        // the same value as an int.
        QCOMPARE(child<QLineEdit>(&window, "CSerial")->text(), QStringLiteral("26"));
        QCOMPARE(window.chosenSerial(), std::optional<int>(26));
    }

    void pickingACountryReplacesTypedValues() {
        TestDb t;
        LoginState state = t.login();
        CurrencySettings window(state);
        auto* list = child<QComboBox>(&window, "CountryList");
        auto* name = child<QLineEdit>(&window, "CName");
        auto* symbol = child<QLineEdit>(&window, "CSymbol");
        // Picking a country overwrites whatever was typed; Japan is serial 16 with Yen and ¥.
        name->setText(QStringLiteral("typed"));
        symbol->setText(QStringLiteral("T"));
        list->setCurrentIndex(list->findText(QStringLiteral("Japan")));
        QCOMPARE(name->text(), QStringLiteral("Yen"));
        QCOMPARE(symbol->text(), QStringLiteral("¥"));
        QCOMPARE(window.chosenSerial(), std::optional<int>(16));
    }

    void symbolTakesAtMostThreeCharacters() {
        TestDb t;
        LoginState state = t.login();
        CurrencySettings window(state);
        // The window is shown and activated so that keyClicks arrive as real key events, which the
        // length limit filters.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* symbol = child<QLineEdit>(&window, "CSymbol");
        QCOMPARE(characterLimit(symbol), 3);
        QCOMPARE(characterLimit(child<QLineEdit>(&window, "CName")), 100);
        symbol->setFocus();
        symbol->clear();
        // Four keys are typed and the fourth is dropped at the limit of 3.
        QTest::keyClicks(symbol, QStringLiteral("ABCD"));
        QCOMPARE(symbol->text(), QStringLiteral("ABC"));
        QCOMPARE(typedPastTheLimit(symbol, 3), QString());
    }

    // The flag after an emoji is one character: a symbol of a letter, an emoji and a flag fits and is stored
    // whole, and a fourth character goes, never half of the flag.
    void symbolKeepsAWholeFlagAfterAnEmoji() {
        FakeMessages messages;
        TestDb t;
        LoginState state = t.login();
        // The symbol is R, an emoji and a flag made of two regional indicators. That is 7 UTF-16
        // units (1 + 2 + 4), but 3 characters as the box counts them.
        const QString symbol = QStringLiteral("R\U0001F3E6\U0001F1F5\U0001F1F0");
        {
            CurrencySettings window(state);
            auto* box = child<QLineEdit>(&window, "CSymbol");
            box->clear();
            // The clipboard holds a second flag after the symbol, which makes a fourth character.
            // Pasting must drop that whole flag and keep the first three intact.
            QGuiApplication::clipboard()->setText(symbol + QStringLiteral("\U0001F1F5\U0001F1F0"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), symbol);
            click(&window, "SaveBttn");
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QCOMPARE(businessValue(t, "ccode").toString(), symbol);
        // Both ccode and the Pakistan row (serial 26) store all 7 UTF-16 units.
        QCOMPARE(currencyValue(t, kSymbolColumn, 26), symbol);
        QCOMPARE(messages.count(), 0);
    }

    void currencySaveWritesBothRowsAndTheLoginState() {
        FakeMessages messages;
        TestDb t;
        addCashAndSales(t);
        LoginState state = t.login();
        {
            CurrencySettings window(state);
            auto* list = child<QComboBox>(&window, "CountryList");
            // United Kingdom is serial 38. The edited name and symbol go into that row, while
            // cserial stays 26 and the Pakistan row keeps Rs.
            list->setCurrentIndex(list->findText(QStringLiteral("United Kingdom")));
            child<QLineEdit>(&window, "CName")->setText(QStringLiteral("Queen's Pounds"));
            child<QLineEdit>(&window, "CSymbol")->setText(QStringLiteral("GB'"));
            click(&window, "SaveBttn");
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("United Kingdom"));
        QCOMPARE(businessValue(t, "currencyname").toString(), QStringLiteral("Queen's Pounds"));
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("GB'"));
        QCOMPARE(businessValue(t, "cserial").toInt(), 26); // left as it was
        QCOMPARE(currencyValue(t, kNameColumn, 38), QStringLiteral("Queen's Pounds"));
        QCOMPARE(currencyValue(t, kSymbolColumn, 38), QStringLiteral("GB'"));
        QCOMPARE(currencyValue(t, kSymbolColumn, 26), QStringLiteral("Rs."));
        QCOMPARE(state.CurrencyName, QStringLiteral("Queen's Pounds"));
        QCOMPARE(state.CurrencySymbol, QStringLiteral("GB'"));

        // The next printed voucher shows the symbol over its amounts and the name before its words.
        const QStringList printed = printOne(t, state, kGJ).texts;
        // The page texts are joined with | so that one search covers them all; the symbol appears
        // in parentheses.
        QVERIFY(printed.join(u'|').contains(QStringLiteral("(GB')")));
        QVERIFY(printed.join(u'|').contains(QStringLiteral("Queen's Pounds")));

        // The edited currency is what the country proposes from now on.
        CurrencySettings again(state);
        auto* list = child<QComboBox>(&again, "CountryList");
        QCOMPARE(list->currentText(), QStringLiteral("United Kingdom"));
        list->setCurrentIndex(list->findText(QStringLiteral("France")));
        list->setCurrentIndex(list->findText(QStringLiteral("United Kingdom")));
        QCOMPARE(child<QLineEdit>(&again, "CSymbol")->text(), QStringLiteral("GB'"));
        QCOMPARE(messages.count(), 0);
    }

    void aStoredCountryOutsideTheListKeepsItsCurrency() {
        TestDb t;
        // The country has no Currencies row, so the combo shows it as its current text and the
        // fields take the stored name and symbol. chosenSerial is then empty, so Save writes only
        // BusinessInfo.
        t.db().run(QStringLiteral("UPDATE BusinessInfo SET country = 'Atlantis', currencyname = 'Crowns', "
                                  "ccode = 'AC'"));
        LoginState state = t.login();
        CurrencySettings window(state);
        auto* list = child<QComboBox>(&window, "CountryList");
        QCOMPARE(list->currentText(), QStringLiteral("Atlantis"));
        QCOMPARE(child<QLineEdit>(&window, "CName")->text(), QStringLiteral("Crowns"));
        QCOMPARE(child<QLineEdit>(&window, "CSymbol")->text(), QStringLiteral("AC"));
        QVERIFY(!window.chosenSerial());
        child<QLineEdit>(&window, "CSymbol")->setText(QStringLiteral("AC$"));
        // A snapshot of every symbol and name, compared again after Save.
        const QString currenciesBefore =
            t.db()
                .scalar(QStringLiteral("SELECT group_concat(%1 || %2, '|') FROM Currencies")
                            .arg(kSymbolColumn, kNameColumn))
                .toString();
        click(&window, "SaveBttn");
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("Atlantis"));
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("AC$"));
        QCOMPARE(t.db()
                     .scalar(QStringLiteral("SELECT group_concat(%1 || %2, '|') FROM Currencies")
                                 .arg(kSymbolColumn, kNameColumn))
                     .toString(),
                 currenciesBefore);
        QCOMPARE(state.CurrencySymbol, QStringLiteral("AC$"));
    }

    void currencyCancelChangesNothing() {
        TestDb t;
        LoginState state = t.login();
        CurrencySettings window(state);
        auto* list = child<QComboBox>(&window, "CountryList");
        // Japan is picked before Cancel, so a cancel that still saved would change the country and
        // symbol.
        list->setCurrentIndex(list->findText(QStringLiteral("Japan")));
        click(&window, "CancelBttn");
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("Pakistan"));
        QCOMPARE(businessValue(t, "ccode").toString(), QStringLiteral("Rs."));
        QCOMPARE(state.CurrencySymbol, QStringLiteral("Rs."));
        QCOMPARE(state.CurrencyName, QStringLiteral("Pakistani Rupees"));
    }

    void aFailedSaveLeavesTheLoginStateAndKeepsTheWindowOpen() {
        FakeMessages messages;
        TestDb t;
        LoginState state = t.login();
        // The trigger is created after login so the window loads normally and only Save fails. The
        // failure shows as one message box, and the window stays visible. Neither the database nor
        // LoginState changes.
        t.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Currencies BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END"));
        CurrencySettings window(state);
        window.show();
        auto* list = child<QComboBox>(&window, "CountryList");
        list->setCurrentIndex(list->findText(QStringLiteral("Japan")));
        click(&window, "SaveBttn");
        QCOMPARE(messages.count(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(businessValue(t, "country").toString(), QStringLiteral("Pakistan"));
        QCOMPARE(state.CurrencySymbol, QStringLiteral("Rs."));
    }
};

// QTEST_MAIN provides a full application, which the widgets, the clipboard and window activation
// need.
QTEST_MAIN(TestBusinessWindows)
#include "tst_businesswindows.moc"
