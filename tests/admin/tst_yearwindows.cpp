/*
 * Drives the financial-years window and the clear-transactions window through their widgets
 * against a fresh test database, then checks both the screen and the stored rows. YearsWindow logs
 * in, opens the years window with a fixed clock and waits until it is active, so clicks, focus and
 * keys reach it. Each slot builds its own TestDb, whose login year is 2024-25, and may add years
 * or vouchers before opening a window. Messages go to FakeMessages, which records them and answers
 * scripted questions; EnterOnBoxes instead presses Enter on the real box. Results are read back
 * through YearStore and direct SQL counts.
 */
#include "AdminBook.h"
#include "EnterOnBoxes.h"
#include "FakeMessages.h"
#include "LongWorkWatch.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "admin/ClearTransactions.h"
#include "admin/FinancialYears.h"
#include "admin/YearStore.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QCursor>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace admin;
using namespace testbook;

namespace {

// The financial years window on a test database, shown and active.
struct YearsWindow {
    // The clock is pinned to 10 March 2025, so Add proposes that day for both dates. qFatal stops
    // the run here, because every later click and focus check needs the active window.
    explicit YearsWindow(TestDb& t, int userId = 1) : state(t.login(userId)), window(state) {
        window.setClock([] { return QDate(2025, 3, 10); });
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the financial years window did not become active");
    }
    // Children are looked up by object name on each call, so every helper sees the widget the
    // window holds at that moment.
    QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
    QListWidget* list() { return child<QListWidget>(&window, "FYList"); }
    QDateEdit* start() { return child<QDateEdit>(&window, "FYDate0"); }
    QDateEdit* end() { return child<QDateEdit>(&window, "FYDate1"); }
    QLineEdit* abbreviation() { return child<QLineEdit>(&window, "FYAbbreviation"); }
    // FID is a hidden line edit holding the number of the year on screen; during Add it holds the
    // number the new year will get.
    QString fid() { return child<QLineEdit>(&window, "FID")->text(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QStringList labels() {
        QStringList l;
        for (int i = 0; i < list()->count(); ++i)
            l << list()->item(i)->text();
        return l;
    }
    // Browsing and locked each need the list and Add to agree, so a state where only one of them
    // is enabled satisfies neither check.
    bool browsing() { return list()->isEnabled() && button("AddBttn")->isEnabled(); }
    bool locked() { return !list()->isEnabled() && !button("AddBttn")->isEnabled(); }

    // Members are built in declaration order, not in initialiser order: state must stay above
    // window, which is given state when it is built.
    LoginState state;
    FakeMessages messages;
    FinancialYears window;
};

// Counts every stored year in all FinancialYear rows, whatever their dates.
int yearCount(const TestDb& t) {
    return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FinancialYear")).toInt();
}

} // namespace

class TestYearWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The added 2023-24 year gets number 2, yet it is listed first and shown first because the
    // list is ordered by label; its number 2 appears in FID.
    void opensOnTheFirstYearByLabel() {
        TestDb t; // 2024-25
        YearStore(t.db()).addYear(QDate(2023, 7, 1), QDate(2024, 6, 30), 1);
        YearsWindow w(t);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Financial Years"));
        QCOMPARE(child<QLabel>(&w.window, "Heading")->text(), QStringLiteral("Financial Years"));
        QCOMPARE(w.button("AddBttn")->toolTip(), QStringLiteral("Add New Financial Year"));
        QCOMPARE(w.labels(), (QStringList{"2023-24", "2024-25"}));
        QCOMPARE(w.start()->date(), QDate(2023, 7, 1));
        QCOMPARE(w.end()->date(), QDate(2024, 6, 30));
        QCOMPARE(w.abbreviation()->text(), QStringLiteral("2023-24"));
        QCOMPARE(w.abbreviation()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(w.abbreviation()->isReadOnly());
        QCOMPARE(w.fid(), QStringLiteral("2"));
        QVERIFY(!child<QLineEdit>(&w.window, "FID")->isVisible());
        QVERIFY(w.browsing());
        // No start or end can be chosen outside 1 July 2000 .. 30 June 2030.
        for (QDateEdit* d : {w.start(), w.end()}) {
            QCOMPARE(d->minimumDate(), QDate(2000, 7, 1));
            QCOMPARE(d->maximumDate(), QDate(2030, 6, 30));
        }

        // Choosing a year shows it without locking anything.
        w.list()->setCurrentRow(1);
        QCOMPARE(w.start()->date(), QDate(2024, 7, 1));
        // Row 1 is the TestDb's own year, so FID switches to the login year's number.
        QCOMPARE(w.fid(), QString::number(t.fyid()));
        QVERIFY(w.browsing());
        QVERIFY(!w.window.editing());
    }

    // Add proposes today for both dates and FID shows the next number, 2. Save stores the year and
    // its opening-balance voucher, dated the day before the start (30 June 2025) and added by the
    // logged-in user 1.
    void addsAYearWithItsOpeningBalanceVoucher() {
        TestDb t;
        YearsWindow w(t);
        w.click("AddBttn");
        QVERIFY(w.window.adding());
        QVERIFY(w.locked());
        QVERIFY(w.button("SaveBttn")->isEnabled());
        QCOMPARE(w.start()->date(), QDate(2025, 3, 10)); // both dates today
        QCOMPARE(w.end()->date(), QDate(2025, 3, 10));
        QCOMPARE(w.fid(), QStringLiteral("2"));

        w.start()->setDate(QDate(2025, 7, 1));
        w.end()->setDate(QDate(2026, 6, 30));
        w.click("SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        // Stored together at once: the window is ready again without waiting.
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
        // After the save, Save and Cancel are still enabled, while the list and Add are unlocked
        // again.
        QVERIFY(w.button("SaveBttn")->isEnabled() && w.button("CancelBttn")->isEnabled());
        QCOMPARE(w.labels(), (QStringList{"2024-25", "2025-26"}));
        QCOMPARE(w.abbreviation()->text(), QStringLiteral("2025-26"));
        QCOMPARE(w.fid(), QStringLiteral("2"));
        // The new year is selected, in row 1 after the existing 2024-25.
        QCOMPARE(w.list()->currentRow(), 1);
        const auto h = YearStore(t.db()).openingBalanceHeader(2);
        QVERIFY(h);
        QCOMPARE(h->tranDate, QDate(2025, 6, 30));
        QCOMPARE(h->userAdded, 1);
    }

    // On Add, the list is reordered by year number: year 1 (2024-25) comes before year 2
    // (2023-24). The saved year 3 is then appended as row 2, and that order holds until the window
    // is closed. Reopening sorts the list by label again.
    void afterAddTheListFollowsTheNumbersUntilTheWindowCloses() {
        TestDb t;                                                            // 2024-25 is year 1
        YearStore(t.db()).addYear(QDate(2023, 7, 1), QDate(2024, 6, 30), 1); // year 2
        {
            YearsWindow w(t);
            QCOMPARE(w.labels(), (QStringList{"2023-24", "2024-25"}));
            w.click("AddBttn");
            QCOMPARE(w.labels(), (QStringList{"2024-25", "2023-24"}));
            // No row is selected while adding, since year 3 does not exist yet.
            QCOMPARE(w.list()->currentRow(), -1); // the new year is not listed yet
            QCOMPARE(w.fid(), QStringLiteral("3"));
            w.start()->setDate(QDate(2022, 7, 1));
            w.end()->setDate(QDate(2023, 6, 30));
            w.click("SaveBttn");
            QCOMPARE(w.labels(), (QStringList{"2024-25", "2023-24", "2022-23"}));
            QCOMPARE(w.list()->currentRow(), 2);
            QCOMPARE(w.abbreviation()->text(), QStringLiteral("2022-23"));
            // Choosing another year keeps the order.
            w.list()->setCurrentRow(0);
            QCOMPARE(w.start()->date(), QDate(2024, 7, 1));
            QCOMPARE(w.labels(), (QStringList{"2024-25", "2023-24", "2022-23"}));
        }
        // Opened again, the window lists the years by their label.
        YearsWindow again(t);
        QCOMPARE(again.labels(), (QStringList{"2022-23", "2023-24", "2024-25"}));
    }

    // Each row reaches end == start in its own way. Add proposes today for both dates, and for the
    // existing year the end is set to its start.
    void saveRefusesAnEndNotAfterTheStart_data() {
        QTest::addColumn<bool>("adding");
        QTest::newRow("new year") << true;
        QTest::newRow("existing year") << false;
    }
    void saveRefusesAnEndNotAfterTheStart() {
        QFETCH(bool, adding);
        TestDb t;
        YearsWindow w(t);
        if (adding)
            w.click("AddBttn"); // both dates the same day
        else
            w.end()->setDate(w.start()->date());
        const QDate start = w.start()->date();
        w.click("SaveBttn");
        // A refused Save shows one information box and keeps the adding state, the lock and both
        // dates, so the user can correct them.
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Invalid Date"));
        QCOMPARE(w.messages.lastText(),
                 QStringLiteral("The ending date should be greater than the beginning date."));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        // Nothing is written and the window does not change.
        QCOMPARE(yearCount(t), 1);
        // The existing year still ends on 30 June 2025 in the database.
        QCOMPARE(YearStore(t.db()).year(t.fyid())->end, QDate(2025, 6, 30));
        QVERIFY(w.locked());
        QCOMPARE(w.window.adding(), adding);
        QCOMPARE(w.start()->date(), start);

        // One day later is accepted.
        w.end()->setDate(start.addDays(1));
        w.click("SaveBttn");
        QCOMPARE(w.messages.count(), 1);
        QVERIFY(w.browsing());
        QCOMPARE(yearCount(t), adding ? 2 : 1);
    }

    // The reason of a refused Starting Date shows over the Ending Date box; a click there, delivered to the
    // window on top at that point as the screen delivers it, reaches Ending Date, and the digits typed next
    // go into it, not into Starting Date.
    void aClickUnderTheRefusalReachesTheEndingDate() {
        TestDb t;
        YearsWindow w(t);
        const QDate start = w.start()->date();
        w.start()->setFocus();
        QTRY_VERIFY(w.start()->hasFocus());
        // Selecting all the text makes the typed digits replace the whole date, not insert into
        // it.
        w.start()->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01072031"));
        auto* startBox = qobject_cast<ui::DateBox*>(w.start());
        QVERIFY(startBox->refusal().startsWith(QStringLiteral("01-07-2031 is not among the dates this box takes")));
        QLabel* note = startBox->refusalNote();
        QVERIFY(note && note->isVisible());
        QCOMPARE(w.start()->date(), start);

        // Both rectangles are in screen coordinates, so their overlap is where a real click on the
        // covered end box would land.
        const QRect noteArea(note->mapToGlobal(QPoint(0, 0)), note->size());
        const QRect endArea(w.end()->mapToGlobal(QPoint(0, 0)), w.end()->size());
        QVERIFY(noteArea.intersects(endArea)); // the note covers the box the user clicks
        const QPoint at = noteArea.intersected(endArea).center();
        // The click goes to the top-level window found at that point, through its window handle
        // and in local coordinates. It is delivered as the screen would deliver it, not straight
        // to the end box.
        QWidget* top = QApplication::topLevelAt(at);
        QVERIFY(top);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, top->mapFromGlobal(at));
        QTRY_VERIFY(w.end()->hasFocus());
        // The note is hidden once the end box has focus.
        QVERIFY(!note->isVisible()); // out of the way of what is typed there

        const QDate end = w.end()->date();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(w.start()->date(), start);
        QVERIFY(qobject_cast<ui::DateBox*>(w.end())->isTyping());
        QCOMPARE(w.end()->text().left(3), QStringLiteral("05-")); // the day being typed
        // A single digit leaves the end box typing: its text begins 05- but its date stays as it
        // was until the date is whole.
        QCOMPARE(w.end()->date(), end); // taken once the date is whole
    }

    // A line of 100 is added to the year's opening-balance voucher, so the test can check that
    // moving the start keeps the voucher's number and its lines.
    void changingADateLocksTheListAndAddUntilSaved() {
        TestDb t;
        t.addAccountWithParents(kCash, QStringLiteral("Cash"), 20);
        YearStore store(t.db());
        const qint64 header = store.openingBalanceHeader(t.fyid())->tranNo;
        t.db().run(
            QStringLiteral(
                "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?1, ?2, 'Cash', 100)"),
            {header, kCash});
        YearsWindow w(t);
        // Changing one date enters editing and locks the list and Add before any save.
        w.start()->setDate(QDate(2024, 4, 1));
        QVERIFY(w.window.editing());
        QVERIFY(w.locked());
        w.end()->setDate(QDate(2025, 3, 31));
        w.click("SaveBttn");
        QVERIFY(w.browsing());
        QCOMPARE(w.abbreviation()->text(), QStringLiteral("2024-25"));
        // The opening-balance voucher moved to the day before the new start and kept its line.
        const auto h = store.openingBalanceHeader(t.fyid());
        QCOMPARE(h->tranNo, header);
        // The new start is 1 April 2024, so the voucher moves to 31 March 2024.
        QCOMPARE(h->tranDate, QDate(2024, 3, 31));
        QCOMPARE(
            t.db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM SubTransactions WHERE TranNo = ?1"), {header})
                .toInt(),
            1);
        QCOMPARE(store.year(t.fyid())->start, QDate(2024, 4, 1));
        // The login state is not changed: the new dates apply at the next login.
        QCOMPARE(w.state.FYStart, QDate(2024, 7, 1));
    }

    // Four rows cover adding or changing, closed by Cancel or by the close box. Both ways must
    // reject the dialog and leave the year, its start and the voucher count unchanged.
    void cancelAndTheCloseBoxDropWhatWasNotSaved_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("new year, Cancel") << true << false;
        QTest::newRow("new year, close box") << true << true;
        QTest::newRow("changed year, Cancel") << false << false;
        QTest::newRow("changed year, close box") << false << true;
    }
    void cancelAndTheCloseBoxDropWhatWasNotSaved() {
        QFETCH(bool, adding);
        QFETCH(bool, byCloseBox);
        TestDb t;
        const int vouchers = t.rowCount(QStringLiteral("Transactions"));
        YearsWindow w(t);
        if (adding)
            w.click("AddBttn");
        w.start()->setDate(QDate(2025, 7, 1));
        w.end()->setDate(QDate(2026, 6, 30));
        if (byCloseBox)
            w.window.close();
        else
            w.click("CancelBttn");
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.window.result(), int(QDialog::Rejected));
        // Still one year and one voucher count: the unsaved 2025-26 was neither stored nor given a
        // voucher.
        QCOMPARE(yearCount(t), 1);
        QCOMPARE(YearStore(t.db()).year(t.fyid())->start, QDate(2024, 7, 1));
        QCOMPARE(t.rowCount(QStringLiteral("Transactions")), vouchers);
    }

    // With a year numbered 255 already stored, Add refuses with one information box and stays in
    // browsing.
    void addRefusesPastTheLastYearNumber() {
        TestDb t;
        t.db().run(
            QStringLiteral("INSERT INTO FinancialYear VALUES (255, '2025-07-01', '2026-06-30', '2025-26')"));
        YearsWindow w(t);
        w.click("AddBttn");
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Cannot Add"));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
    }

    // A clock of 5 January 2031 lies past the pickers' 30 June 2030 maximum. Add proposes that
    // maximum for both dates instead, and shows no message.
    void addOutsideThePickersRangeProposesADayInside() {
        TestDb t;
        YearsWindow w(t);
        w.window.setClock([] { return QDate(2031, 1, 5); });
        w.click("AddBttn");
        QCOMPARE(w.start()->date(), QDate(2030, 6, 30));
        QCOMPARE(w.end()->date(), QDate(2030, 6, 30));
        QCOMPARE(w.messages.count(), 0);
    }

    // ------------------------------------------------------------------------------ clear transactions

    void clearingAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void clearingAsksFirst() {
        QFETCH(bool, yes);
        TestDb t;
        addCashAndSales(t);
        // A second year with its own sale shows that clearing touches only the logged-in year.
        const int other = YearStore(t.db()).addYear(QDate(2025, 7, 1), QDate(2026, 6, 30), 1);
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        t.addVoucher(kSale, 1, QDate(2025, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}}, true, false, other);
        FakeMessages messages;
        messages.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        LoginState state = t.login();
        ClearTransactions window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Clear Transactions"));
        QCOMPARE(child<QLabel>(&window, "Heading")->text(), QStringLiteral("Clear Transactions"));
        QCOMPARE(child<QLabel>(&window, "Note1")->text(),
                 QStringLiteral(
                     "You can use this utility to clear all the transactions in your software. This will let "
                     "you start you software from scratch."));
        QCOMPARE(
            child<QLabel>(&window, "Note2")->text(),
            QStringLiteral(
                "It is strongly advised that you take back-up of your latest data, to save yourself from "
                "any mis-happenning."));
        QTest::mouseClick(child<QPushButton>(&window, "ClearBttn"), Qt::LeftButton);

        // Exactly one question is asked, without Cancel and without an icon, and No is its
        // default.
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.last().question);
        QVERIFY(!messages.last().withCancel);
        QCOMPARE(messages.last().icon, ui::Icon::None);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Confirmation"));
        QCOMPARE(messages.last().defaultAnswer, ui::Answer::No);
        QCOMPARE(messages.lastText(),
                 QStringLiteral(
                     "Are you sure, you want to clear your transactions? This is an irreversible process and "
                     "you would not be able to recover your transactions once cleared."));
        // Counts the vouchers stored for one year number.
        auto vouchers = [&](int fyid) {
            return t.db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {fyid})
                .toInt();
        };
        // The login year holds two vouchers before clearing: a Yes leaves one, a No leaves both.
        // The other year always keeps its two.
        QCOMPARE(vouchers(t.fyid()), yes ? 1 : 2);
        QCOMPARE(vouchers(other), 2);
        // Yes accepts and closes the window; No leaves it open.
        QCOMPARE(window.isVisible(), !yes);
        if (yes)
            QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // Nothing brings a cleared year back, so the question on the screen answers No to Enter: the year's
    // vouchers and their lines all stay, and the window stays open.
    void enterOnTheQuestionClearsNothing() {
        TestDb t;
        addCashAndSales(t);
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        t.addVoucher(kSale, 2, QDate(2024, 8, 2), {{kCash, 250, {}}, {kSales, {}, 250}});
        LoginState state = t.login();
        ClearTransactions window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        {
            // EnterOnBoxes is scoped to the click, so it sees only the one confirmation box.
            EnterOnBoxes enter;
            QTest::mouseClick(child<QPushButton>(&window, "ClearBttn"), Qt::LeftButton);
            QCOMPARE(enter.seen.size(), 1);
            QCOMPARE(enter.seen[0].title, QStringLiteral("Confirmation"));
            QCOMPARE(enter.seen[0].text, QString::fromLatin1(ClearTransactions::kConfirmText));
            QCOMPARE(enter.seen[0].defaultButton, int(QMessageBox::No));
        }
        QCOMPARE(t.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {t.fyid()})
                     .toInt(),
                 3);
        QCOMPARE(t.rowCount(QStringLiteral("SubTransactions")), 4);
        QVERIFY(window.isVisible());
    }

    // The year is cleared as long work: the window says what it does, with the busy cursor, and both are gone
    // when it closes.
    void clearingSaysWhatItDoesWhileItRuns() {
        TestDb t;
        addCashAndSales(t);
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        FakeMessages messages;
        messages.answer(ui::Answer::Yes);
        LoginState state = t.login();
        ClearTransactions window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        LongWorkWatch watch;
        // clearTransactions is called directly, and the scripted Yes answers its question.
        window.clearTransactions();
        QCOMPARE(watch.seen(), LongWorkWatch::said(QStringLiteral("Clear Transactions"),
                                                   QStringLiteral("Clearing Transactions, Please Wait ......")));
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(t.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {t.fyid()})
                     .toInt(),
                 1);
        // After the clear, the year holds one voucher and no lines at all.
        QCOMPARE(t.rowCount(QStringLiteral("SubTransactions")), 0);
    }

    // The trigger aborts any Transactions row of type 11, so the clear fails inside the database
    // after the user has said Yes.
    void aFailedClearKeepsTheWindowOpenAndTheVouchers() {
        TestDb t;
        addCashAndSales(t);
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, 100, {}}, {kSales, {}, 100}});
        t.db().exec(
            QStringLiteral("CREATE TRIGGER test_refuse BEFORE INSERT ON Transactions WHEN NEW.TranType = 11 "
                           "BEGIN SELECT RAISE(ABORT, 'test'); END;"));
        FakeMessages messages;
        messages.answer(ui::Answer::Yes);
        LoginState state = t.login();
        ClearTransactions window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.clearTransactions();
        // The error is the second box, after the question. The test checks only the start of its
        // text, which says that nothing was cleared.
        QCOMPARE(messages.count(), 2); // the question, then the database's refusal
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
        // Nothing was typed in this window: the box says what the failed clear kept.
        QVERIFY2(messages.lastText().startsWith(
                     QStringLiteral("The books could not be read or changed. Nothing was cleared: every voucher "
                                    "of the year is still in the books.\n\n")),
                 qPrintable(messages.lastText()));
        // A failed clear still restores the cursor and keeps the window open. Both vouchers and
        // both lines stay.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(window.isVisible());
        QCOMPARE(t.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FYID = ?1"), {t.fyid()})
                     .toInt(),
                 2);
        QCOMPARE(t.rowCount(QStringLiteral("SubTransactions")), 2);
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot in
// order.
QTEST_MAIN(TestYearWindows)
#include "tst_yearwindows.moc"
