#include "DateTyping.h"
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/LineGrid.h"
#include "admin/FinancialYears.h"
#include "admin/YearStore.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindow.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

using namespace datetyping;

// A window saves the date as the user typed it into its date box.
class TestDateTypingWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFinancialYearsWindowSavesTheTypedDates_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("startPlace");
        QTest::addColumn<QString>("startKeys");
        QTest::addColumn<QString>("endPlace");
        QTest::addColumn<QString>("endKeys");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // The year 2024-25 runs from 01-07-2024 to 30-06-2025; its end is typed over June's 30 days.
        QTest::newRow("a longer year, the day over June")
            << false << ""
            << ""
            << "dclick:0"
            << "31072025" << QDate(2024, 7, 1) << QDate(2025, 7, 31);
        QTest::newRow("a new year, typed after a single click")
            << true << "click:0"
            << "01072025"
            << "click:5"
            << "30062026" << QDate(2025, 7, 1) << QDate(2026, 6, 30);
        QTest::newRow("a new year, typed and left by Tab")
            << true << "click:3"
            << "01072025<Tab>"
            << "click:10"
            << "31032026<Tab>" << QDate(2025, 7, 1) << QDate(2026, 3, 31);
    }
    void theFinancialYearsWindowSavesTheTypedDates() {
        QFETCH(bool, adding);
        QFETCH(QString, startPlace);
        QFETCH(QString, startKeys);
        QFETCH(QString, endPlace);
        QFETCH(QString, endKeys);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        TestDb t; // the year 2024-25
        FakeMessages messages;
        admin::FinancialYears window(t.login(1));
        window.setClock([] { return QDate(2025, 4, 10); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (adding)
            QTest::mouseClick(child<QPushButton>(&window, "AddBttn"), Qt::LeftButton);
        auto* startBox = child<QDateEdit>(&window, "FYDate0");
        auto* endBox = child<QDateEdit>(&window, "FYDate1");
        if (!startPlace.isEmpty()) {
            place(startBox, startPlace);
            type(startKeys);
        }
        place(endBox, endPlace);
        type(endKeys);
        QTest::mouseClick(child<QPushButton>(&window, "SaveBttn"), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        const int fyid = adding ? 2 : t.fyid();
        const auto saved = admin::YearStore(t.db()).year(fyid);
        QVERIFY(saved);
        QCOMPARE(saved->start, start);
        QCOMPARE(saved->end, end);
    }

    // A general journal voucher dated 12-11-2026 whose date is typed over, then saved by the Save button or
    // by Ctrl+S with the cursor still in the date box.
    void theVoucherWindowSavesTheTypedDate_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byCtrlS");
        QTest::addColumn<QDate>("saved"); // none: nothing saved
        QTest::newRow("whole date, Save") << "31122026" << false << QDate(2026, 12, 31);
        QTest::newRow("day and month, Ctrl+S") << "3112" << true << QDate(2026, 12, 31);
        QTest::newRow("whole date, Ctrl+S") << "01022027" << true << QDate(2027, 2, 1);
        QTest::newRow("day 31 of November, Ctrl+S") << "31" << true << QDate();
    }

    void theVoucherWindowSavesTheTypedDate() {
        QFETCH(QString, keys);
        QFETCH(bool, byCtrlS);
        QFETCH(QDate, saved);
        using namespace testbook;
        TestDb t{QDate(2026, 11, 12)};
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        LoginState state = t.login();
        FakeMessages messages;
        RecordingHost host;
        vouchers::VoucherWindow window(state, &host, *vouchers::findKind(kGJ));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.grid()->setLines(
            {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(10000), std::nullopt},
             {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(10000)}});
        auto* date = child<QDateEdit>(&window, "TrDate");
        date->setDate(QDate(2026, 11, 12));
        place(date, QStringLiteral("dclick:0"));
        type(keys);
        if (byCtrlS)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        else
            QTest::mouseClick(child<QPushButton>(&window, "SaveBttn"), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        const QVariant stored =
            t.db().scalar(QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ?1"), {kGJ});
        if (saved.isValid()) {
            QCOMPARE(stored.toDate(), saved);
        } else {
            QVERIFY(stored.isNull());
            QCOMPARE(date->date(), QDate(2026, 11, 12));
        }
    }
};

QTEST_MAIN(TestDateTypingWindow)
#include "tst_datetypingwindow.moc"
