#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "FullDisk.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/PrintLedgers.h"
#include "ui/Delays.h"
#include "ui/LongWork.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <sqlite3.h>

using ledgers::PrintLedgers;
using namespace testbook;

namespace {

const QDate kToday(2024, 10, 20);   // inside the test year 2024-07-01 .. 2025-06-30
constexpr qint64 kPetty = 20102001; // another sub type of the cash main type

// The stored balance and side of every line, in line order.
QStringList stored(const TestDb& t) {
    QStringList out;
    data::Statement st =
        t.db().prepare("SELECT AccCode, Balance, Status FROM SubTransactions ORDER BY Serial");
    while (st.next())
        out << QStringLiteral("%1 %2 %3").arg(st.int64At(0)).arg(st.textAt(1), st.textAt(2));
    return out;
}

// A book of its own for a test that holds it locked or fills its disk: one sale whose running balances are
// still to be stored.
void addOneSaleToUpdate(TestDb& u) {
    u.addAccountWithParents(kCash, "Cash in hand", 20);
    u.addAccountWithParents(kSales, "Sales", 40);
    u.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 12550, 0}, {kSales, 0, 12550}});
    u.db().run("UPDATE SubTransactions SET Balance = 0, Status = ''");
}

QStringList groupCodes(const report::ReportRow& root) {
    QStringList out;
    for (const report::ReportRow& g : root.children)
        out << g.value("acccode").toString();
    return out;
}

} // namespace

class TestPrintLedgers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kBank, "Bank", 20);
        t.addAccountWithParents(kPetty, "Petty cash", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        t.addAccountWithParents(kRent, "Rent", 55);
        t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 12550, 0, "Counter sale"}, {kSales, 0, 12550}});
        t.addVoucher(27, 1, QDate(2024, 8, 5), {{kCash, 0, 12550, "Rent"}, {kRent, 12550, 0}});
        t.addVoucher(41, 1, QDate(2024, 9, 5), {{kBank, 70000, 0}, {kSales, 0, 70000}});
        t.addVoucher(41, 2, QDate(2024, 11, 5), {{kPetty, 0, 2000}, {kBank, 2000, 0}});
        t.addVoucher(31, 2, QDate(2024, 8, 6), {{kCash, 99900, 0}, {kSales, 0, 99900}}, /*posted*/ false);
        state = t.login();
    }

    void init() { messages.clear(); }

    // The wait labels show first; 200 ms later the update runs off the window's thread, the running balances
    // are stored, and the choices replace the labels.
    void updatesThenShowsTheChoices() {
        PrintLedgers w(state, nullptr, kToday);
        QCOMPARE(w.windowTitle(), QString("Print Accounts Ledgers"));
        QVERIFY(!w.WaitLbl->isHidden());
        QCOMPARE(w.WaitLbl->text(), QString("Updating Ledgers, Please Wait ......"));
        QCOMPARE(w.WaitLbl2->text(), QString("(This may take a few minutes.)"));
        QVERIFY(w.LFrame->isHidden());
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), ui::delays().ledgerUpdateMs);
        QCOMPARE(ui::Delays().ledgerUpdateMs, 200);
        QVERIFY(!w.isReady());

        QSignalSpy finished(&w, &PrintLedgers::updateFinished);
        QVERIFY(finished.wait(5000));
        QVERIFY(w.isReady());
        QVERIFY(w.WaitLbl->isHidden());
        QVERIFY(w.WaitLbl2->isHidden());
        QVERIFY(!w.LFrame->isHidden());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(messages.count(), 0);
        const QStringList s = stored(t);
        QVERIFY(s.contains(QString("%1 12550 Debit").arg(kCash)));
        QVERIFY(s.contains(QString("%1 0 Debit").arg(kCash))); // back to exactly 0
        QVERIFY(s.contains(QString("%1 82550 Credit").arg(kSales)));
        QVERIFY(s.contains(QString("%1 0 ").arg(kCash))); // the unposted line keeps what it held
        QCOMPARE(w.updateResult().lines, qint64(8));

        // Load: the default period, off; "All Accounts" chosen.
        QCOMPARE(w.LedgerDt0->date(), kToday);
        QCOMPARE(w.LedgerDt1->date(), kToday);
        QVERIFY(!w.PeriodOpt->isChecked());
        QVERIFY(!w.LedgerDt0->isEnabled());
        QVERIFY(w.LedgerOpt[0]->isChecked());
        QVERIFY(!w.NewPageOpt->isChecked());
        w.PeriodOpt->click();
        QVERIFY(w.LedgerDt0->isEnabled() && w.LedgerDt1->isEnabled());
    }

    // Every control is found by the name the product gives it, with its caption.
    void controlsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const QList<QPair<const char*, const char*>> controls = {
            {"Label1", "Print Accounts Ledgers"},
            {"WaitLbl", "Updating Ledgers, Please Wait ......"},
            {"WaitLbl2", "(This may take a few minutes.)"},
            {"LedgerOpt0", "All Accounts"},
            {"LedgerOpt1", "Main Account Type"},
            {"LedgerOpt2", "Range"},
            {"SubTypeOpt", "Sub Type"},
            {"Label3", "From"},
            {"Label2", "To"},
            {"PeriodOpt", "For Period From"},
            {"Label4", "To"},
            {"NewPageOpt", "Start Printing of Every Ledger on New Page"},
            {"PrintBttn", "Print"},
        };
        for (const auto& [name, caption] : controls)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption);
    }
    void controlsByName() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        PrintLedgers w(state, nullptr, kToday);
        w.Timer1->stop();
        const QWidget* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), caption);
    }

    // When the choices appear, the chosen option has the focus: the keyboard works at once.
    void choicesTakeTheFocus() {
        PrintLedgers w(state, nullptr, kToday);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy finished(&w, &PrintLedgers::updateFinished);
        QVERIFY(finished.wait(5000));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.LedgerOpt[0]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.PeriodOpt));
    }

    // While the update waits for the database (here: another connection holds the write lock), the window
    // goes on handling events and painting its wait labels; the update ends once the lock is free.
    void staysResponsiveWhileUpdating() {
        t.db().exec("BEGIN IMMEDIATE");
        PrintLedgers w(state, nullptr, kToday);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return w.isUpdating(); }, 10000));
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 10000);
        QVERIFY(w.isUpdating());
        QVERIFY(w.WaitLbl->isVisible());
        QVERIFY(!w.LFrame->isVisible());
        t.db().exec("ROLLBACK");
        QVERIFY(QTest::qWaitFor([&] { return w.isReady(); }, 5000));
        QVERIFY(w.LFrame->isVisible());
        QCOMPARE(messages.count(), 0);
        w.reject();
    }

    // An update that fails writes nothing, says so, and closes the window: its ledgers would print stale
    // balances.
    void failedUpdateClosesTheWindow() {
        t.db().run("UPDATE SubTransactions SET Balance = 0, Status = ''");
        const QStringList before = stored(t);
        t.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON SubTransactions WHEN NEW.Status = 'Credit' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        {
            PrintLedgers w(state, nullptr, kToday);
            QSignalSpy finished(&w, &PrintLedgers::updateFinished);
            QVERIFY(finished.wait(5000));
            QVERIFY(!w.isReady());
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QString("Database Error"));
            QVERIFY(messages.lastText().contains("refused"));
        }
        t.db().exec("DROP TRIGGER refuse");
        QCOMPARE(stored(t), before);
    }

    // However the window fails before it can be used, it goes the same way: another program's lock met as it
    // reads its lists, or a full disk met as the update writes, each close it with nothing written, and the
    // box says so and how to try again, not that anything typed is still there.
    void failureBeforeUseClosesTheWindow_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("happened");
        QTest::newRow("another program's lock as it opens")
            << false << QStringLiteral("Another program, such as Sterrow or a second Corvane, is using the books");
        QTest::newRow("full disk in the update") << true << QStringLiteral("The disk that holds the books is full");
    }
    void failureBeforeUseClosesTheWindow() {
        QFETCH(bool, fullDisk);
        QFETCH(QString, happened);
        TestDb u;
        addOneSaleToUpdate(u);
        const QStringList before = stored(u);
        LoginState s = u.login();
        std::optional<FullDisk> full;
        AnotherProgramsLock other;
        if (fullDisk) {
            full.emplace();
        } else {
            // The window's connection waits a fifth of a second: the product's five would only slow the test.
            sqlite3_busy_timeout(u.db().handle(), 200);
            QVERIFY2(other.take(u.path()), qPrintable(other.error()));
        }
        {
            PrintLedgers w(s, nullptr, kToday);
            QSignalSpy finished(&w, &PrintLedgers::updateFinished);
            QVERIFY(finished.wait(10000));
            QVERIFY(!w.isReady());
            QVERIFY(!w.isUpdating());
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QString("Database Error"));
            const QString text = messages.lastText();
            QVERIFY2(text.startsWith(happened), qPrintable(text));
            QVERIFY2(text.contains(". Nothing in the books was changed, and this window closes now: open it "
                                   "again to try once more.\n\n"),
                     qPrintable(text));
            QVERIFY2(!text.contains("typed") && !text.contains("still on the screen"), qPrintable(text));
        }
        full.reset();
        if (!fullDisk)
            QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(stored(u), before);
    }

    // Another program holds the books for longer than the wait, from before the window opens: the window
    // waits for it once, for the wait every other window takes, and not once for each of the lists and the
    // update it reads; its box says that wait and gives one thing to do.
    void anotherProgramsLockIsWaitedForOnce() {
        TestDb u;
        addOneSaleToUpdate(u);
        const QStringList before = stored(u);
        LoginState s = u.login();
        AnotherProgramsLock other;
        QVERIFY2(other.take(u.path()), qPrintable(other.error()));
        const qint64 wait = data::kBusyTimeout.count();
        {
            QElapsedTimer clock;
            clock.start();
            PrintLedgers w(s, nullptr, kToday);
            QSignalSpy finished(&w, &PrintLedgers::updateFinished);
            QVERIFY(finished.wait(int(4 * wait)));
            const qint64 waited = clock.elapsed();
            QCOMPARE(w.result(), int(QDialog::Rejected));
            // One wait and the window's short pause before its update; a second wait would double it.
            QVERIFY2(waited >= wait && waited < wait * 3 / 2,
                     qPrintable(QStringLiteral("the box came after %1 ms, the wait is %2 ms").arg(waited).arg(wait)));
            QCOMPARE(messages.count(), 1);
            const QString text = messages.lastText();
            QVERIFY2(text.startsWith(QStringLiteral("Another program, such as Sterrow or a second Corvane, is "
                                                    "using the books and did not finish within %1. Nothing in "
                                                    "the books was changed, and this window closes now: open "
                                                    "it again to try once more.\n\nDetail: ")
                                         .arg(data::busyWaitInWords())),
                     qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("Try again")), qPrintable(text));
        }
        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(stored(u), before);
    }

    // Closed before the update starts: nothing runs and nothing is written.
    void closedBeforeTheUpdate() {
        t.db().run("UPDATE SubTransactions SET Balance = 0, Status = ''");
        const QStringList before = stored(t);
        {
            PrintLedgers w(state, nullptr, kToday);
            w.reject();
            QVERIFY(!w.Timer1->isActive()); // nothing left to start the update
            QCoreApplication::processEvents();
            QVERIFY(!w.isUpdating());
        }
        QCOMPARE(stored(t), before);
    }

    void optionStates_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("mainList");
        QTest::addColumn<bool>("subTypeOpt");
        QTest::addColumn<bool>("codes");
        QTest::newRow("All Accounts") << 0 << false << false << false;
        QTest::newRow("Main Account Type") << 1 << true << true << false;
        QTest::newRow("Range") << 2 << false << false << true;
    }
    void optionStates() {
        QFETCH(int, option);
        QFETCH(bool, mainList);
        QFETCH(bool, subTypeOpt);
        QFETCH(bool, codes);
        PrintLedgers w(state, nullptr, kToday);
        // From a main type with a sub type ticked and chosen.
        w.LedgerOpt[1]->click();
        w.MainList->setEditText(w.MainList->itemText(0));
        w.SubTypeOpt->click();
        QVERIFY(w.SubList->isEnabled());
        w.SubList->setEditText(w.SubList->itemText(0));

        w.LedgerOpt[size_t(option)]->click();
        QCOMPARE(w.MainList->isEnabled(), mainList);
        QCOMPARE(w.SubTypeOpt->isEnabled(), subTypeOpt);
        QVERIFY(!w.SubList->isEnabled());
        for (QWidget* box : {static_cast<QWidget*>(w.CodeFrom), static_cast<QWidget*>(w.CodeTo),
                             static_cast<QWidget*>(w.AccFrom), static_cast<QWidget*>(w.AccTo)})
            QCOMPARE(box->isEnabled(), codes);
        if (option == 1) {
            // The tick stays as it was; the sub-type list waits for the next click.
            QVERIFY(w.SubTypeOpt->isChecked());
            QVERIFY(!w.MainList->currentText().isEmpty());
        } else {
            QVERIFY(!w.SubTypeOpt->isChecked());
            QVERIFY(w.MainList->currentText().isEmpty());
            QVERIFY(w.SubList->currentText().isEmpty());
        }
        w.reject();
    }

    // The main types show with their nature; choosing one offers its sub types only, and every change of the
    // main type's text empties the sub type's.
    void mainTypeOffersItsSubTypes() {
        PrintLedgers w(state, nullptr, kToday);
        w.LedgerOpt[1]->click();
        QCOMPARE(w.MainList->count(), 3);
        const int cashType = w.MainList->findText("Type 201 (", Qt::MatchStartsWith);
        QVERIFY(cashType >= 0);
        w.MainList->setEditText(w.MainList->itemText(cashType));
        QCOMPARE(w.SubList->count(), 2);
        QCOMPARE(w.SubList->itemText(0), QString("Sub type 20101"));
        QCOMPARE(w.SubList->itemText(1), QString("Sub type 20102"));
        w.SubTypeOpt->click();
        w.SubList->setEditText("Sub type 20102");
        w.MainList->setEditText(w.MainList->itemText(cashType) + "x");
        QVERIFY(w.SubList->currentText().isEmpty());
        QCOMPARE(w.SubList->count(), 2); // a text that matches no type leaves the list as it was
        const int salesType = w.MainList->findText("Type 501 (", Qt::MatchStartsWith);
        w.MainList->setEditText(w.MainList->itemText(salesType));
        QCOMPARE(w.SubList->count(), 1);
        QCOMPARE(w.SubList->itemText(0), QString("Sub type 50101"));
        w.reject();
    }

    // The three refusals, in order, with their focus; nothing is printed.
    void refusals_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("subType");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("subText");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString type = "Select Account Type";
        const QString code = "Select Account Code";
        QTest::newRow("sub type not matched, main type valid")
            << 1 << true << "Type 201"
            << "Nothing" << QString() << QString() << type
            << "Select correct sub account type to print ledgers." << QString();
        QTest::newRow("sub type empty")
            << 1 << true << "Type 201" << QString() << QString() << QString() << type
            << "Select correct sub account type to print ledgers." << QString();
        QTest::newRow("main type not matched")
            << 1 << false << "Type 999 (x)" << QString() << QString() << QString() << type
            << "Select correct main account type to print ledgers." << QString();
        QTest::newRow("range without a start") << 2 << false << QString() << QString() << QString()
                                               << "20101001" << code << "Select account code to start from."
                                               << "CodeFrom";
        QTest::newRow("range without an end") << 2 << false << QString() << QString() << "20101001"
                                              << QString() << code << "Select account code to end at."
                                              << "CodeTo";
        QTest::newRow("range with an unknown end") << 2 << false << QString() << QString() << "20101001"
                                                   << "20101999" << code << "Select account code to end at."
                                                   << "CodeTo";
    }
    void refusals() {
        QFETCH(int, option);
        QFETCH(bool, subType);
        QFETCH(QString, mainText);
        QFETCH(QString, subText);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        PreviewRecorder previews;
        PrintLedgers w(state, nullptr, kToday);
        QVERIFY(QTest::qWaitFor([&] { return w.isReady(); }, 5000));
        w.LedgerOpt[size_t(option)]->click();
        if (!mainText.isEmpty()) {
            // A main type named by the start of its text stands for the whole text.
            const int i = w.MainList->findText(mainText, Qt::MatchStartsWith);
            w.MainList->setEditText(i >= 0 ? w.MainList->itemText(i) : mainText);
        }
        if (subType)
            w.SubTypeOpt->click();
        w.SubList->setEditText(subText);
        w.CodeFrom->setText(from);
        w.CodeTo->setText(to);
        w.setFocus();
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), title);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        if (!focus.isEmpty())
            QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), focus);
        w.reject();
    }

    // Print shows "Account Ledgers" over the rows of the choice; the window stays for another print.
    void printsTheChoice_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<QString>("subText");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("all accounts")
            << 0 << QString() << QString() << QString() << QString()
            << QStringList{"20101001", "20101002", "20102001", "50101001", "75101001"};
        QTest::newRow("main type") << 1 << "Type 201" << QString() << QString() << QString()
                                   << QStringList{"20101001", "20101002", "20102001"};
        QTest::newRow("sub type") << 1 << "Type 201"
                                  << "Sub type 20102" << QString() << QString() << QStringList{"20102001"};
        QTest::newRow("range") << 2 << QString() << QString() << "20101002"
                               << "50101001" << QStringList{"20101002", "20102001", "50101001"};
        QTest::newRow("range upside down") << 2 << QString() << QString() << "50101001"
                                           << "20101002" << QStringList{};
    }
    void printsTheChoice() {
        QFETCH(int, option);
        QFETCH(QString, mainText);
        QFETCH(QString, subText);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, codes);
        PreviewRecorder previews;
        PrintLedgers w(state, nullptr, kToday);
        w.setClock([] { return QDate(2025, 2, 3); });
        QVERIFY(QTest::qWaitFor([&] { return w.isReady(); }, 5000));
        w.LedgerOpt[size_t(option)]->click();
        if (!mainText.isEmpty())
            w.MainList->setEditText(
                w.MainList->itemText(w.MainList->findText(mainText, Qt::MatchStartsWith)));
        if (!subText.isEmpty()) {
            w.SubTypeOpt->click();
            w.SubList->setEditText(subText);
        }
        w.CodeFrom->setText(from);
        w.CodeTo->setText(to);
        size_t shownGroups = 99;
        previews.whileOpen = [&] { shownGroups = w.MultiLedgersQry().children.size(); };
        w.PrintBttn->click();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(previews.count(), 1);
        // The rows are there while the report shows, and released when it closes.
        QCOMPARE(shownGroups, size_t(codes.size()));
        QVERIFY(w.MultiLedgersQry().children.empty());
        QCOMPARE(previews.lastLayout().name, QString("AccLedgerMulti"));
        QCOMPARE(previews.lastLayout().previewTitle, QString("Account Ledgers"));
        QCOMPARE(groupCodes(previews.lastRoot()), codes);
        QCOMPARE(previews.lastContext().date, QDate(2025, 2, 3));
        // Printing again works, with the rows read afresh.
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 2);
        QCOMPARE(groupCodes(previews.lastRoot()), codes);
        w.reject();
    }

    // The period, the caption and the page breaks reach the report; the running balances are the stored ones.
    void printsThePeriod() {
        PreviewRecorder previews;
        PrintLedgers w(state, nullptr, kToday);
        w.setClock([] { return QDate(2025, 2, 3); });
        QVERIFY(QTest::qWaitFor([&] { return w.isReady(); }, 5000));
        w.PrintBttn->click();
        report::Pages pages = previews.lastPages();
        QVERIFY(pages.pages[0].findText("Ledger For The Period Ended On  February 03, 2025"));
        QVERIFY(!pages.pages[0].findNamed("BBF1"));

        w.PeriodOpt->click();
        w.LedgerDt0->setDate(QDate(2024, 8, 1));
        w.LedgerDt1->setDate(QDate(2024, 12, 31));
        w.NewPageOpt->click();
        w.PrintBttn->click();
        pages = previews.lastPages();
        QCOMPARE(pages.count(), 5);
        QVERIFY(
            pages.pages[0].findText("Ledger For The Period From  August 01, 2024  To  December 31, 2024"));
        QCOMPARE(pages.pages[0].findNamed("BBF2")->text, QString("125.50"));
        const report::ReportRow& cash = previews.lastRoot().children.front();
        QCOMPARE(cash.children.size(), size_t(1));
        QCOMPARE(cash.children[0].value("balance").value<data::Money>(), data::Money());
        QCOMPARE(cash.children[0].value("status").toString(), QString("Debit"));
        QCOMPARE(cash.value("clbalance").value<data::Money>(), data::Money());
        w.reject();
    }

    // Print reads the lines and lays the report out off the window's thread: the busy cursor shows, the windows
    // keep painting, and once it has taken a moment a window says what is being done and holds the user back,
    // so that a second click on Print starts nothing. Another program's lock makes it take that moment here.
    void printShowsItsWorkAndHoldsTheUserBack() {
        TestDb u;
        addOneSaleToUpdate(u);
        LoginState s = u.login();
        ui::Delays quick = ui::delays();
        quick.longWorkWordsMs = 20;
        const ui::ScopedDelays delays(quick);
        PreviewRecorder previews;
        PrintLedgers w(s, nullptr, kToday);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(QTest::qWaitFor([&] { return w.isReady(); }, 5000));
        PaintCounter paints(&w);
        AnotherProgramsLock other;
        QVERIFY2(other.take(u.path(), std::chrono::milliseconds(1500)), qPrintable(other.error()));

        QStringList seen;
        bool looked = false;
        int paintsBefore = -1;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* waiting = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(ui::kLongWorkWindowName) && top->isVisible())
                    waiting = top;
            if (looked || !waiting || !waiting->windowHandle() || !waiting->windowHandle()->isExposed())
                return;
            if (paintsBefore < 0) {
                paintsBefore = paints.count;
                w.update();
                return;
            }
            looked = true;
            if (paints.count == paintsBefore)
                seen << QStringLiteral("the window was not painted");
            if (QApplication::activeModalWidget() != waiting)
                seen << QStringLiteral("the waiting window is not the active modal window");
            if (!QGuiApplication::overrideCursor() || QGuiApplication::overrideCursor()->shape() != Qt::WaitCursor)
                seen << QStringLiteral("no busy cursor");
            auto* text = waiting->findChild<QLabel*>(QString::fromLatin1(ui::kLongWorkTextName));
            if (!text || text->text() != QStringLiteral("Preparing Ledgers, Please Wait ......"))
                seen << QStringLiteral("text ") + (text ? text->text() : QString());
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                              w.PrintBttn->mapTo(&w, w.PrintBttn->rect().center()));
        });
        look.start(5);
        w.PrintBttn->click();
        look.stop();
        QVERIFY2(looked, "the waiting window did not show while Print worked");
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
        QCOMPARE(previews.count(), 1);
        QCOMPARE(messages.count(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(previews.lastRoot().children.size(), size_t(2));
        QVERIFY(w.MultiLedgersQry().children.empty());
    }

    // The account ledger window's "Print Multiple Ledgers" opens this window, with no right tested.
    void openedFromTheAccountLedger() {
        LoginState operatorState = t.login(t.addOperator("Olga", "pw"));
        t.setRefused(operatorState.VRELUser, 240, true);
        RecordingHost host;
        ledgers::AccLedgers ledger(operatorState, &host, nullptr, kToday);
        ledger.MultiBttn->click();
        QCOMPARE(host.shown, QStringList{"PrintLedgers"});
        QCOMPARE(messages.count(), 0);
    }

private:
    // The window's pause before its update, a twentieth of the real one.
    ui::ScopedDelays delays{dividedDelays(ui::delays(), 20)};
    TestDb t;
    LoginState state;
    FakeMessages messages;
};

QTEST_MAIN(TestPrintLedgers)
#include "tst_printledgers.moc"
