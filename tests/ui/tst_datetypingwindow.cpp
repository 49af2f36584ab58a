#include "DateTyping.h"
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "WorkbookCatch.h"
#include "accounts/JobStore.h"
#include "accounts/Jobs.h"
#include "accounts/LineGrid.h"
#include "ui/DateBox.h"
#include "admin/FinancialYears.h"
#include "admin/YearStore.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/PrintLedgers.h"
#include "statements/BalanceSheet.h"
#include "statements/IncomeStatement.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/PrintVouchers.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace datetyping;

namespace {

// After an action stopped by a refused date: the focus is back in the box, which shows `shown` with its
// whole text selected (typing replaces it) and the reason under it.
void verifySentBackTo(QDateEdit* box, const QDate& shown, const QString& reason) {
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->date(), shown);
    QTRY_COMPARE(editOf(box)->selectedText(), shown.toString(QStringLiteral("dd-MM-yyyy")));
    auto* note = qobject_cast<ui::DateBox*>(box)->refusalNote();
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), reason);
}

// A report window with date boxes, opened on a book whose one voucher (10-01-2025) lies inside the period
// its boxes show, so that its action, once run, shows or prints a row.
struct ReportWindow {
    std::unique_ptr<QWidget> window;
    QDateEdit* box = nullptr;       // the date typed into: the period's start, or the one date
    QAbstractButton* on = nullptr;  // the option that lets the box be typed into; none when always on
    QAbstractButton* off = nullptr; // the option that switches the box off again
    QHash<QString, QPushButton*> buttons;
    std::function<bool()> ready = [] { return true; };
    std::function<QString()> shown; // what the window shows that its action would change
};

const QDate kReportToday(2025, 1, 15);

QString rowCountOf(const QTableView* grid) {
    return QString::number(grid->model()->rowCount());
}

void showPeriod(QDateEdit* from, QDateEdit* to) {
    from->setDate(QDate(2024, 7, 1));
    to->setDate(QDate(2025, 1, 31));
}

ReportWindow openReportWindow(const QString& name, LoginState& state) {
    using namespace testbook;
    ReportWindow r;
    if (name == QLatin1String("day book")) {
        auto* w = new vouchers::DailyJournal(state, nullptr, nullptr, kReportToday);
        showPeriod(w->LedgerDt0, w->LedgerDt1);
        r.box = w->LedgerDt0;
        r.buttons = {{QStringLiteral("Display"), w->ViewBttn}, {QStringLiteral("Print"), w->PrintBttn}};
        r.shown = [w] { return rowCountOf(w->GJGrid); };
        r.window.reset(w);
    } else if (name == QLatin1String("account ledger")) {
        auto* w = new ledgers::AccLedgers(state, nullptr, nullptr, kReportToday);
        w->ACodeTxt->setText(QString::number(kCash));
        showPeriod(w->LedgerDt0, w->LedgerDt1);
        r.box = w->LedgerDt0;
        r.on = r.off = w->DateOpt;
        r.buttons = {{QStringLiteral("Display"), w->ViewBttn},
                     {QStringLiteral("Print"), w->PrintBttn},
                     {QStringLiteral("Excel"), w->ExcelBttn}};
        r.shown = [w] { return rowCountOf(w->LedgerGrid); };
        r.window.reset(w);
    } else if (name == QLatin1String("ledger printing")) {
        auto* w = new ledgers::PrintLedgers(state, nullptr, kReportToday);
        showPeriod(w->LedgerDt0, w->LedgerDt1);
        r.box = w->LedgerDt0;
        r.on = r.off = w->PeriodOpt;
        r.buttons = {{QStringLiteral("Print"), w->PrintBttn}};
        r.ready = [w] { return w->isReady(); };
        r.shown = [] { return QString(); };
        r.window.reset(w);
    } else if (name == QLatin1String("accounts balances")) {
        // The balances are computed as the window opens: a later computation shows the voucher the test
        // adds afterwards in the totals.
        auto* w = new ledgers::AccBalances(state, nullptr, nullptr, kReportToday);
        showPeriod(w->BalDt0, w->BalDt1);
        r.box = w->BalDt0;
        r.buttons = {{QStringLiteral("Display"), w->ViewBttn},
                     {QStringLiteral("Print"), w->PrintBttn},
                     {QStringLiteral("Excel"), w->ExcelBttn}};
        r.shown = [w] { return w->TotalDr->text(); };
        r.window.reset(w);
    } else if (name == QLatin1String("balance sheet")) {
        // The sheet is built at once and previewed a moment later (Timer2).
        auto* w = new statements::BalanceSheet(state, nullptr, kReportToday);
        r.box = w->DateOn;
        r.on = w->Period1;
        r.off = w->Period0;
        r.buttons = {{QStringLiteral("View"), w->PreviewBttn}};
        r.shown = [w] { return w->Timer2->isActive() ? QStringLiteral("built") : QString(); };
        r.window.reset(w);
    } else if (name == QLatin1String("income statement")) {
        auto* w = new statements::IncomeStatement(state, nullptr, kReportToday);
        r.box = w->DateUpto;
        r.on = w->Period1;
        r.off = w->Period0;
        r.buttons = {{QStringLiteral("View"), w->PreviewBttn}};
        r.shown = [] { return QString(); };
        r.window.reset(w);
    } else if (name == QLatin1String("voucher search")) {
        auto* w = new vouchers::FindVoucher(*vouchers::findKind(kGJ), state, nullptr, nullptr, kReportToday);
        showPeriod(w->Dt0, w->Dt1);
        r.box = w->Dt0;
        r.on = r.off = w->SelectOpt[vouchers::FindVoucher::ByPeriod];
        r.buttons = {{QStringLiteral("Find"), w->FindBttn}};
        r.shown = [w] { return rowCountOf(w->TranGrid); };
        r.window.reset(w);
    } else if (name == QLatin1String("voucher printing")) {
        auto* w = new vouchers::PrintVouchers(state, nullptr, kReportToday);
        w->TypeOpt.value(kGJ)->click();
        showPeriod(w->DateFrom, w->DateTo);
        r.box = w->DateFrom;
        r.on = w->Selection[1];
        r.off = w->Selection[0];
        r.buttons = {{QStringLiteral("Print"), w->PreviewBttn}};
        r.shown = [] { return QString(); };
        r.window.reset(w);
    } else {
        qFatal("no report window %s", qPrintable(name));
    }
    return r;
}

// A click on an option's square or circle, as the user chooses it (a click beyond its text does nothing).
void choose(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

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
        const LoginState state = t.login(1);
        admin::FinancialYears window(state); // it keeps a reference to the login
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

    // A date typed into the voucher's date box and refused (31-11 is no day) stops Save and Print however
    // they are asked for. With the mouse, the click on the button takes the focus from the box, which
    // refuses the date only then: the click must not go on to save the date the box showed before.
    void aRefusedDateStopsTheVoucherWindow_data() {
        QTest::addColumn<bool>("storedVoucher");
        QTest::addColumn<QString>("action");
        for (const bool stored : {true, false}) {
            const char* voucher = stored ? "stored voucher" : "new voucher";
            for (const char* action : {"click Save", "Ctrl+S", "click Print"})
                QTest::addRow("%s, %s", voucher, action) << stored << QString::fromLatin1(action);
        }
    }
    void aRefusedDateStopsTheVoucherWindow() {
        QFETCH(bool, storedVoucher);
        QFETCH(QString, action);
        using namespace testbook;
        const QDate nov12(2026, 11, 12);
        TestDb t{nov12};
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        const QString edited = QStringLiteral("2026-11-12 08:00:00");
        qint64 stored = 0;
        if (storedVoucher) {
            stored =
                t.addVoucher(kGJ, 1, nov12, {{kCash, 10000, std::nullopt}, {kSales, std::nullopt, 10000}},
                             true, false, 0, QStringLiteral("Stored"));
            t.db().run(QStringLiteral("UPDATE Transactions SET TimeEdited = ?1"), {edited});
        }
        LoginState state = t.login();
        FakeMessages messages;
        RecordingHost host;
        PreviewRecorder previews;
        vouchers::VoucherWindow window(state, &host, *vouchers::findKind(kGJ));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* date = child<QDateEdit>(&window, "TrDate");
        auto* desc = child<QLineEdit>(&window, "Desc");
        if (storedVoucher) {
            QTest::mouseClick(child<QPushButton>(&window, "PrevBttn"), Qt::LeftButton);
            QCOMPARE(window.shownTranNo(), stored);
        } else {
            window.grid()->setLines(
                {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(10000), std::nullopt},
                 {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(10000)}});
            date->setDate(nov12);
        }
        desc->setText(QStringLiteral("Changed"));
        const QString docNo = child<QLineEdit>(&window, "DocNo")->text();
        const auto count = [&] {
            return t.db()
                .scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE TranType = ?1"), {kGJ})
                .toInt();
        };

        place(date, QStringLiteral("click:0"));
        type(QStringLiteral("3111"));
        if (action == QLatin1String("Ctrl+S"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        else
            QTest::mouseClick(child<QPushButton>(
                                  &window, action.endsWith(QLatin1String("Save")) ? "SaveBttn" : "PrintBill"),
                              Qt::LeftButton);

        // Nothing stored, nothing to print; the window stays on the same voucher with what was typed.
        QCOMPARE(messages.count(), 0);
        QCOMPARE(count(), storedVoucher ? 1 : 0);
        if (storedVoucher) {
            const QVariant timeEdited = t.db().scalar(
                QStringLiteral("SELECT TimeEdited FROM Transactions WHERE TranNo = ?1"), {stored});
            QCOMPARE(timeEdited.toString(), edited);
            QCOMPARE(window.shownTranNo(), stored);
        }
        QCOMPARE(window.addingVoucher(), !storedVoucher);
        QVERIFY(!window.savePending());
        QVERIFY(!window.printTimer()->isActive());
        QCOMPARE(child<QLineEdit>(&window, "DocNo")->text(), docNo);
        QCOMPARE(desc->text(), QStringLiteral("Changed"));
        QCOMPARE(window.grid()->lines().size(), std::size_t(2));
        verifySentBackTo(date, nov12, QStringLiteral("31-11-2026 is not a date."));
        if (QTest::currentTestFailed())
            return;

        // A day that exists, typed over the selected date, is then saved as the user meant.
        type(QStringLiteral("3011"));
        QTest::mouseClick(child<QPushButton>(&window, "SaveBttn"), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(count(), 1);
        const QVariant saved = t.db().scalar(
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ?1 AND \"Desc\" = 'Changed'"),
            {kGJ});
        QCOMPARE(saved.toDate(), QDate(2026, 11, 30));
        QCOMPARE(previews.count(), 0);
    }

    // The financial years window: a start date changed, then an end date typed that does not exist (31-06)
    // and the Save button clicked. Nothing is stored; the user is back in the end date's box.
    void aRefusedDateStopsTheFinancialYearsSave() {
        TestDb t; // the year 2024-25: 01-07-2024 to 30-06-2025
        FakeMessages messages;
        const LoginState state = t.login(1);
        admin::FinancialYears window(state); // it keeps a reference to the login
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* startBox = child<QDateEdit>(&window, "FYDate0");
        auto* endBox = child<QDateEdit>(&window, "FYDate1");
        place(startBox, QStringLiteral("click:0"));
        type(QStringLiteral("01082024"));
        QCOMPARE(startBox->date(), QDate(2024, 8, 1));
        place(endBox, QStringLiteral("click:0"));
        type(QStringLiteral("3106"));
        QTest::mouseClick(child<QPushButton>(&window, "SaveBttn"), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        const auto stored = admin::YearStore(t.db()).year(t.fyid());
        QVERIFY(stored);
        QCOMPARE(stored->start, QDate(2024, 7, 1));
        QCOMPARE(stored->end, QDate(2025, 6, 30));
        QCOMPARE(startBox->date(), QDate(2024, 8, 1)); // the change waits to be saved or cancelled
        verifySentBackTo(endBox, QDate(2025, 6, 30), QStringLiteral("31-06-2025 is not a date."));
    }

    // The job card window: the job's date typed as 31-02, then Save or Job Card clicked. Nothing is stored
    // or printed; the user is back in the date box.
    void aRefusedDateStopsTheJobCardWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save") << "SaveBttn";
        QTest::newRow("Job Card") << "JobCard";
    }
    void aRefusedDateStopsTheJobCardWindow() {
        QFETCH(QString, button);
        TestDb t;
        accounts::JobStore store(t.db());
        accounts::Job job;
        job.jobNo = QStringLiteral("7");
        job.jobDate = QDate(2025, 1, 10);
        job.jobDesc = QStringLiteral("Repaint the warehouse");
        job.customerName = QStringLiteral("Harbour Stores");
        const qint64 id = store.save(job).jobId;
        const LoginState state = t.login();
        FakeMessages messages;
        PreviewRecorder previews;
        accounts::Jobs window(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.currentJobId(), std::optional<qint64>(id));
        child<QLineEdit>(&window, "DelRef")->setText(QStringLiteral("DN 12"));
        auto* date = child<QDateEdit>(&window, "TrDate");
        place(date, QStringLiteral("click:0"));
        type(QStringLiteral("3102"));
        QTest::mouseClick(child<QPushButton>(&window, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(previews.count(), 0);
        QCOMPARE(store.job(id)->deliveryRefDate, QString());
        QCOMPARE(window.currentJobId(), std::optional<qint64>(id));
        verifySentBackTo(date, QDate(2025, 1, 10), QStringLiteral("31-02-2025 is not a date."));
    }

    // A date refused as the user clicked away to another record (a voucher, a job, a year being added) that
    // has the same date: the refusal was about the record left, and the Save of the one now shown goes ahead.
    void aRefusalStaysWithItsRecord_data() {
        QTest::addColumn<QString>("move");
        QTest::newRow("voucher window, to a stored voucher") << "voucher Prev";
        QTest::newRow("voucher window, to a new voucher") << "voucher Add";
        QTest::newRow("job card, to another job") << "job row";
        QTest::newRow("financial years, Add") << "year Add";
    }
    void aRefusalStaysWithItsRecord() {
        QFETCH(QString, move);
        using namespace testbook;
        // A new voucher, a new job and the boxes of the stored ones all show this day.
        const QDate day = QDate::currentDate();
        TestDb t{day};
        LoginState state = t.login();
        FakeMessages messages;
        RecordingHost host;
        std::unique_ptr<QWidget> window;
        QDateEdit* date = nullptr;
        QString typed; // a day that does not exist in the month the box shows
        std::function<void()> moveAway;
        std::function<void()> save;
        std::function<bool()> saved;

        if (move.startsWith(QLatin1String("voucher"))) {
            t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
            t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
            const qint64 stored =
                t.addVoucher(kGJ, 1, day, {{kCash, 10000, std::nullopt}, {kSales, std::nullopt, 10000}}, true,
                             false, 0, QStringLiteral("Stored"));
            state = t.login();
            auto* w = new vouchers::VoucherWindow(state, &host, *vouchers::findKind(kGJ));
            window.reset(w);
            date = child<QDateEdit>(w, "TrDate");
            typed = QStringLiteral("3111");
            const bool toStored = move == QLatin1String("voucher Prev");
            if (!toStored) {
                window->show();
                QVERIFY(QTest::qWaitForWindowActive(window.get()));
                QTest::mouseClick(child<QPushButton>(w, "PrevBttn"), Qt::LeftButton);
                QCOMPARE(w->shownTranNo(), stored);
            }
            moveAway = [w, toStored] {
                QTest::mouseClick(child<QPushButton>(w, toStored ? "PrevBttn" : "AddBttn"), Qt::LeftButton);
            };
            save = [w, toStored] {
                if (toStored)
                    child<QLineEdit>(w, "Desc")->setText(QStringLiteral("Changed"));
                else
                    w->grid()->setLines(
                        {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(500), std::nullopt},
                         {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(500)}});
                QTest::mouseClick(child<QPushButton>(w, "SaveBttn"), Qt::LeftButton);
            };
            saved = [&t, stored, toStored] {
                if (toStored)
                    return t.db()
                               .scalar(QStringLiteral("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?1"),
                                       {stored})
                               .toString() == QLatin1String("Changed");
                return t.db()
                           .scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE TranType = ?1"),
                                   {kGJ})
                           .toInt() == 2;
            };
        } else if (move == QLatin1String("job row")) {
            accounts::JobStore store(t.db());
            for (const char* no : {"7", "8"}) {
                accounts::Job job;
                job.jobNo = QString::fromLatin1(no);
                job.jobDate = day;
                job.jobDesc = QStringLiteral("Repaint the warehouse");
                store.save(job);
            }
            state = t.login();
            auto* w = new accounts::Jobs(state);
            window.reset(w);
            date = child<QDateEdit>(w, "TrDate");
            typed = QStringLiteral("3111");
            auto* grid = child<QTableView>(w, "Grid");
            moveAway = [w, grid] {
                const int other = grid->currentIndex().row() == 0 ? 1 : 0;
                const QModelIndex cell = grid->model()->index(other, 0);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                QCOMPARE(grid->currentIndex().row(), other);
                QVERIFY(w->currentJobId());
            };
            save = [w] {
                child<QLineEdit>(w, "DelRef")->setText(QStringLiteral("DN 12"));
                QTest::mouseClick(child<QPushButton>(w, "SaveBttn"), Qt::LeftButton);
            };
            saved = [&t] {
                return t.db()
                           .scalar(
                               QStringLiteral("SELECT count(*) FROM Jobs WHERE DeliveryRefDate = 'DN 12'"))
                           .toInt() == 1;
            };
        } else {
            // Add proposes the day the year shown starts on.
            auto* w = new admin::FinancialYears(state);
            window.reset(w);
            w->setClock([&t] { return t.yearStart(); });
            date = child<QDateEdit>(w, "FYDate0");
            QCOMPARE(date->date(), t.yearStart());
            typed = QStringLiteral("31%1").arg(t.yearStart().addMonths(-1).month(), 2, 10, QLatin1Char('0'));
            moveAway = [w] { QTest::mouseClick(child<QPushButton>(w, "AddBttn"), Qt::LeftButton); };
            save = [w, &t] {
                child<QDateEdit>(w, "FYDate1")->setDate(t.yearEnd());
                QTest::mouseClick(child<QPushButton>(w, "SaveBttn"), Qt::LeftButton);
            };
            saved = [&t] { return t.rowCount(QStringLiteral("FinancialYear")) == 2; };
        }
        if (!window->isVisible()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        QCOMPARE(date->date(), move == QLatin1String("year Add") ? t.yearStart() : day);

        place(date, QStringLiteral("click:0"));
        type(typed);
        moveAway();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!date->hasFocus());
        QCOMPARE(date->date(), move == QLatin1String("year Add") ? t.yearStart() : day);
        save();
        QCOMPARE(messages.count(), 0);
        QVERIFY(saved());
        QVERIFY(!date->hasFocus());
    }

    // The report windows: a period's date typed as 31-11 (no day) and the action's button clicked. The
    // window neither shows, prints nor exports anything for the date the box showed before; the user is back
    // in the box. With the box switched off by its option after the refusal, the window does not read its
    // date and the action runs.
    void aRefusedDateStopsTheReportWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("switchedOff");
        const QList<QPair<const char*, QStringList>> actions = {
            {"day book", {"Display", "Print"}}, {"account ledger", {"Display", "Print", "Excel"}},
            {"ledger printing", {"Print"}},     {"accounts balances", {"Display", "Print", "Excel"}},
            {"balance sheet", {"View"}},        {"income statement", {"View"}},
            {"voucher search", {"Find"}},       {"voucher printing", {"Print"}}};
        for (const auto& [window, buttons] : actions)
            for (const QString& button : buttons)
                QTest::addRow("%s, %s", window, qPrintable(button))
                    << QString::fromLatin1(window) << button << false;
        for (const auto& [window, button] :
             QList<QPair<const char*, const char*>>{{"account ledger", "Display"},
                                                    {"ledger printing", "Print"},
                                                    {"balance sheet", "View"},
                                                    {"income statement", "View"},
                                                    {"voucher search", "Find"},
                                                    {"voucher printing", "Print"}})
            QTest::addRow("%s, box switched off, %s", window, button)
                << QString::fromLatin1(window) << QString::fromLatin1(button) << true;
    }
    void aRefusedDateStopsTheReportWindows() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, switchedOff);
        using namespace testbook;
        TestDb t{kReportToday}; // the year 2024-25
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addVoucher(kGJ, 1, QDate(2025, 1, 10),
                     {{kCash, 10000, std::nullopt}, {kSales, std::nullopt, 10000}});
        LoginState state = t.login();
        FakeMessages messages;
        PreviewRecorder previews;
        WorkbookCatch workbooks;
        ReportWindow r = openReportWindow(window, state);
        r.window->show();
        QVERIFY(QTest::qWaitForWindowActive(r.window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(r.ready(), 10000);
        if (r.on)
            choose(r.on);
        QVERIFY(r.box->isEnabled());
        t.addVoucher(kGJ, 2, QDate(2025, 1, 12), {{kCash, 2500, std::nullopt}, {kSales, std::nullopt, 2500}});
        const QString before = r.shown();
        const QDate shown = r.box->date();

        place(r.box, QStringLiteral("click:0"));
        type(QStringLiteral("3111"));
        if (switchedOff) {
            choose(r.off);
            QVERIFY(!r.box->isEnabled());
        }
        QPushButton* action = r.buttons.value(button);
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton);
        const auto acted = [&] {
            return r.shown() != before || previews.count() > 0 || !workbooks.opened.isEmpty();
        };
        if (switchedOff) {
            QTRY_VERIFY_WITH_TIMEOUT(acted(), 10000);
            QCOMPARE(messages.count(), 0);
            return;
        }
        verifySentBackTo(r.box, shown, QStringLiteral("31-11-%1 is not a date.").arg(shown.year()));
        QVERIFY(!acted());
        QCOMPARE(messages.count(), 0);
    }
};

QTEST_MAIN(TestDateTypingWindow)
#include "tst_datetypingwindow.moc"
