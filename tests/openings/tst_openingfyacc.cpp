// The balance import window over an open opening balances window: the years list, the two refusals, the
// confirmation, the lines added, the refresh one second later, importing twice, a write that fails, and a
// refresh that fails after the lines were written.
#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "LockAtNextCommit.h"
#include "LongWorkWatch.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/LineGrid.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesAcc.h"
#include "openings/OpeningFYAcc.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include <sqlite3.h>

using data::Money;
using namespace openings;
using namespace testbook;

namespace {

constexpr qint64 kCapital = 30101001;
const char* const kImportButtons[] = {"CA", "SaveBttn", "CancelBttn", "PrintBill", "ImportBal"};

// Last year (2024-25) with vouchers; the login is in this year (2025-26), whose opening balances already
// hold one line.
struct Fixture {
    // The pauses before the refresh and before a print, a twentieth of the real ones: the tests wait for
    // what follows them.
    ui::ScopedDelays delays{dividedDelays(ui::delays(), 20)};
    TestDb t;
    int lastYear = 0;
    int thisYear = 0;
    LoginState state;
    FakeMessages messages;
    RecordingHost host;
    std::unique_ptr<OpeningBalancesAcc> w;
    std::unique_ptr<OpeningFYAcc> dialog;

    Fixture() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kCapital, QStringLiteral("Capital"), 30);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        lastYear = t.fyid();
        thisYear = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        const QDate d(2024, 10, 1);
        t.addVoucher(kSale, 1, d, {{kCash, 120000, std::nullopt}, {kSales, std::nullopt, 120000}});
        t.addVoucher(kGJ, 1, d, {{kBank, 30000, std::nullopt}, {kCapital, std::nullopt, 30000}});
        t.addVoucher(kGJ, 2, d, {{kCash, std::nullopt, 20000}, {kBank, 20000, std::nullopt}});
        state = t.login();
        state.FYID = thisYear;
        state.FYStart = QDate(2025, 7, 1);
        state.FYEnd = QDate(2026, 6, 30);
        saveOpeningBalances(t.db(), voucher(), {{0, kCapital, "Capital", {}, std::nullopt, cents(5000)}});
    }
    ~Fixture() {
        dialog.reset();
        w.reset();
    }
    qint64 voucher() const { return openingVoucherOf(t.db(), thisYear); }
    int storedLines() const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {voucher()})
            .toInt();
    }

    void open() {
        w = std::make_unique<OpeningBalancesAcc>(state, &host);
        w->show();
        dialog = std::make_unique<OpeningFYAcc>(state, w.get());
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qFatal("the import window did not become active");
    }
    QComboBox* years() const { return child<QComboBox>(dialog.get(), "FinYearList"); }
    void choose(const QString& text) { years()->setEditText(text); }
    void importNow() { QTest::mouseClick(child<QPushButton>(dialog.get(), "ImportBttn"), Qt::LeftButton); }
    bool importButtonsEnabled(bool enabled) const {
        for (const char* name : kImportButtons) {
            if (child<QPushButton>(w.get(), name)->isEnabled() != enabled)
                return false;
        }
        return true;
    }
    accounts::LineGridModel* model() const { return w->grid()->lineModel(); }
    QString total(const char* box) const { return child<QLineEdit>(w.get(), box)->text(); }
};

} // namespace

class TestOpeningFYAcc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowTexts() {
        Fixture f;
        f.open();
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Import Opening Balances"));
        QCOMPARE(child<QLabel>(f.dialog.get(), "NoteLbl")->text(),
                 QStringLiteral(
                     "NOTE: This will import all accounts balances from a previous year selected, "
                     "irrespective of whether their opening balances have already been entered or not."));
        QCOMPARE(child<QLabel>(f.dialog.get(), "Label1")->text(),
                 QStringLiteral("Select Financial Year to Import Balances from"));
        QCOMPARE(f.years()->count(), 2);
        QCOMPARE(f.years()->itemText(0), QStringLiteral("2024-25"));
        QCOMPARE(f.years()->itemText(1), QStringLiteral("2025-26"));
        QCOMPARE(f.years()->currentText(), QString());
    }

    // The refusals and the answer No change nothing and leave the window open.
    void refusals_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing chosen") << ""
                                        << "Financial Year"
                                        << "Select correct financial year.";
        QTest::newRow("no such year") << "2019-20"
                                      << "Financial Year"
                                      << "Select correct financial year.";
        QTest::newRow("the logged-in year")
            << "2025-26"
            << "Financial Year"
            << "Opening balances cannot be imported to the same financial year.";
        QTest::newRow("answered No") << "2024-25"
                                     << "Import Confirmation"
                                     << "Are you sure, you want to import accounts balances?";
    }
    void refusals() {
        QFETCH(QString, typed);
        Fixture f;
        f.open();
        f.choose(typed);
        f.importNow();
        QCOMPARE(f.messages.count(), 1);
        QTEST(f.messages.lastTitle(), "title");
        QTEST(f.messages.lastText(), "text");
        QCOMPARE(f.messages.last().question, QTest::currentDataTag() == QByteArray("answered No"));
        if (!f.messages.last().question)
            QCOMPARE(f.messages.last().icon, ui::Icon::Information);
        QVERIFY(!f.dialog->refreshTimer()->isActive()); // nothing to come
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.storedLines(), 1);
        QVERIFY(f.importButtonsEnabled(true));
    }

    // Yes: one line per balance-sheet account with lines last year, added after the line already there;
    // the opening balances window is held meanwhile, and refreshed a second later without blank rows.
    void importThenRefresh() {
        Fixture f;
        f.open();
        QVERIFY(f.model()->acceptText(1, 0, QString::number(kBank))); // unsaved: goes with the refresh
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        {
            // The balances are summed and written as long work, which says what it does.
            LongWorkWatch watch;
            f.importNow();
            QCOMPARE(watch.seen(), LongWorkWatch::said(QStringLiteral("Import Opening Balances"),
                                                       QStringLiteral("Importing Balances, Please Wait ......")));
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(f.storedLines(), 4);
        QCOMPARE(f.dialog->importedLines(), 3);
        QVERIFY(f.importButtonsEnabled(false));
        QVERIFY(child<QPushButton>(f.w.get(), "ExcelBttn")->isEnabled());
        QVERIFY(!f.w->grid()->isEnabled());
        QVERIFY(f.dialog->refreshTimer()->isActive());

        QTRY_VERIFY(!f.dialog->isVisible());
        QVERIFY(f.importButtonsEnabled(true));
        QVERIFY(f.w->grid()->isEnabled());
        QCOMPARE(f.model()->rowCount(), 4);
        QCOMPARE(f.model()->cellText(0, 0), QString::number(kCapital));
        // Cash 1200 - 200 = 1000 debit; bank 300 + 200 = 500 debit; capital 300 credit.
        QCOMPARE(f.model()->cellText(1, 0), QString::number(kCash));
        QCOMPARE(f.model()->cellText(1, 3), QStringLiteral("1000.00"));
        QCOMPARE(f.model()->cellText(2, 3), QStringLiteral("500.00"));
        QCOMPARE(f.model()->cellText(3, 4), QStringLiteral("300.00"));
        QCOMPARE(f.model()->cellText(3, 3), QString());
        QCOMPARE(f.total("DTot"), QStringLiteral("1500.00"));
        QCOMPARE(f.total("CTot"), QStringLiteral("350.00"));
        QCOMPARE(f.messages.count(), 1);

        // Save brings the blank rows back.
        QTest::mouseClick(child<QPushButton>(f.w.get(), "SaveBttn"), Qt::LeftButton);
        QCOMPARE(f.model()->rowCount(), 504);
    }

    // Importing the same year again adds every line again; the totals grow by the same amounts.
    void importingTwiceDoubles() {
        Fixture f;
        for (int round = 1; round <= 2; ++round) {
            f.open();
            f.choose(QStringLiteral("2024-25"));
            f.messages.answer(ui::Answer::Yes);
            f.importNow();
            QTRY_VERIFY(!f.dialog->isVisible());
            QCOMPARE(f.storedLines(), 1 + 3 * round);
            QCOMPARE(f.total("DTot"), QStringLiteral("%1.00").arg(1500 * round));
            QCOMPARE(f.total("CTot"), QStringLiteral("%1.00").arg(50 + 300 * round));
        }
    }

    // A second press while the refresh waits does not write the lines again.
    void oneImportPerConfirmation() {
        Fixture f;
        f.open();
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        f.messages.answer(ui::Answer::Yes);
        f.importNow();
        f.dialog->importBalances();
        QCOMPARE(f.storedLines(), 4);
        QTRY_VERIFY(!f.dialog->isVisible());
        QCOMPARE(f.storedLines(), 4);
    }

    // A year without balance-sheet lines adds nothing; the window is still refreshed and closes.
    void emptyYear() {
        Fixture f;
        const int empty = f.t.addYear(QDate(2026, 7, 1), QDate(2027, 6, 30));
        Q_UNUSED(empty);
        f.open();
        f.choose(QStringLiteral("2026-27"));
        f.messages.answer(ui::Answer::Yes);
        f.importNow();
        QTRY_VERIFY(!f.dialog->isVisible());
        QCOMPARE(f.storedLines(), 1);
        QCOMPARE(f.model()->rowCount(), 1);
    }

    // A line that cannot be written: none is written, the error is shown, the import window stays open and
    // the opening balances window goes on as it was, unsaved changes included.
    void failedWriteChangesNothing() {
        Fixture f;
        f.t.db().exec(QStringLiteral("CREATE TRIGGER refuse_capital BEFORE INSERT ON SubTransactions "
                                     "WHEN NEW.AccCode = 30101001 AND NEW.\"Desc\" = '' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        f.open();
        QVERIFY(f.model()->acceptText(1, 0, QString::number(kBank)));
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        f.importNow();
        QCOMPARE(f.storedLines(), 1);
        QCOMPARE(f.messages.count(), 2);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Database Error"));
        QVERIFY(!f.t.db().inTransaction());
        QVERIFY(!f.dialog->refreshTimer()->isActive()); // nothing to come
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.importButtonsEnabled(true));
        QVERIFY(f.w->grid()->isEnabled());
        QCOMPARE(f.model()->lineCount(), 2);
        QCOMPARE(f.model()->rowCount(), 504);
    }

    // Last year's cash passes the largest amount the books hold: the window names the account and says that
    // nothing was imported, nothing is written, and both windows go on as they were.
    void balancePastTheLargestIsRefusedAloud() {
        Fixture f;
        constexpr qint64 big = 4'444'444'444'444'444'444LL;
        for (int i = 0; i < 3; ++i)
            f.t.addVoucher(kGJ, 10 + i, QDate(2024, 11, 1), {{kCash, big, std::nullopt}, {kCapital, std::nullopt, big}},
                           true, false, f.lastYear);
        f.open();
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        f.importNow();
        QCOMPARE(f.messages.count(), 2);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Financial Year"));
        QVERIFY(f.messages.lastText().startsWith(
            QStringLiteral("The closing balance of account 20101001 (Cash) in the chosen year is larger than the "
                           "largest amount the books hold, 92,233,720,368,547,758.07")));
        QCOMPARE(f.storedLines(), 1);
        QVERIFY(!f.t.db().inTransaction());
        QVERIFY(!f.dialog->refreshTimer()->isActive());
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.importButtonsEnabled(true));
        QCOMPARE(f.model()->lineCount(), 1);
    }

    // The lines are written, and another program holds the books before the window reads them back: the
    // window shows the imported lines under its own, as the books hold them, so that a Save keeps them
    // rather than deleting them; the box says the import stays and what Save does now.
    void importShownWhenTheRefreshCannotRead() {
        Fixture f;
        f.open();
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        // The window's connection waits a fifth of a second: the product's five would only slow the test.
        sqlite3_busy_timeout(f.t.db().handle(), 200);
        AnotherProgramsLock other;
        {
            // The import commits on the connection of its own that its long work opens.
            LockAtNextCommit lock(f.t.path(), other);
            f.importNow();
            QVERIFY2(lock.taken(), qPrintable(other.error()));
        }
        QTRY_VERIFY(!f.dialog->isVisible());
        QCOMPARE(f.messages.count(), 2);
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        const QString text = f.messages.lastText();
        QVERIFY2(saysTheChangeStays(text, kImportShownUnderTheLines), qPrintable(text));

        // The line stored before and the three imported, with their amounts, as a refresh would show them.
        QVERIFY(f.importButtonsEnabled(true));
        QVERIFY(f.w->grid()->isEnabled());
        QCOMPARE(f.model()->lineCount(), 4);
        const qint64 codes[] = {kCapital, kCash, kBank, kCapital};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(f.model()->cellText(row, 0), QString::number(codes[row]));
        QCOMPARE(f.model()->cellText(1, 3), QStringLiteral("1000.00"));
        QCOMPARE(f.total("DTot"), QStringLiteral("1500.00"));
        QCOMPARE(f.total("CTot"), QStringLiteral("350.00"));

        // Once the books are free, Save stores those four lines once: the import is neither lost nor doubled.
        QVERIFY2(other.release(), qPrintable(other.error()));
        QTest::mouseClick(child<QPushButton>(f.w.get(), "SaveBttn"), Qt::LeftButton);
        QCOMPARE(f.storedLines(), 4);
        QCOMPARE(f.total("DTot"), QStringLiteral("1500.00"));
        QCOMPARE(f.total("CTot"), QStringLiteral("350.00"));
    }

    // Closing the import window while its refresh waits refreshes at once.
    void closingEarlyStillRefreshes() {
        Fixture f;
        f.open();
        f.choose(QStringLiteral("2024-25"));
        f.messages.answer(ui::Answer::Yes);
        f.importNow();
        QVERIFY(f.importButtonsEnabled(false));
        f.dialog->reject();
        QVERIFY(f.importButtonsEnabled(true));
        QCOMPARE(f.model()->rowCount(), 4);
    }
};

QTEST_MAIN(TestOpeningFYAcc)
#include "tst_openingfyacc.moc"
