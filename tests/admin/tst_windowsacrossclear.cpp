#include "FakeMessages.h"
#include "ShellFixture.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/LineGrid.h"
#include "admin/ClearTransactions.h"
#include "data/YearWriter.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/JobLedgers.h"
#include "openings/OpeningBalancesAcc.h"
#include "openings/OpeningFYAcc.h"
#include "shell/Parent.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/VoucherWindow.h"
#include "vouchers/VoucherWindowRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace testbook;

namespace {

// A year with vouchers and opening balances, open in the real main window on its own connection, so that
// the windows and the clear share one connection as in the program.
struct Book {
    // The main window builds its account list after a pause; a shorter one spares each case a second.
    ui::ScopedDelays delays{dividedDelays(ui::delays(), 20)};
    TestDb t{QDate::currentDate()};
    FakeMessages messages;
    std::unique_ptr<Parent> parent;
    qint64 jobId = 0;
    qint64 sale = 0;
    qint64 openingCashLine = 0;

    Book() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.db().run(
            QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, Status) VALUES ('4', ?1, 'Shop', 0)"),
            {t.yearStart()});
        jobId = t.db().lastInsertId();
        // Dated on the year's first day, which is never after today: every window's default period holds it.
        sale = t.addVoucher(kSale, 1, t.yearStart(), {{kCash, 5000, {}}, {kSales, {}, 5000}}, true, false, 0,
                            QStringLiteral("Sale"), static_cast<int>(jobId));
        t.db().run(
            QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                           "VALUES (?1, ?2, 'Cash in hand', 'Balance Brought Forward', 7000, NULL)"),
            {t.openingVoucher(), kCash});
        openingCashLine = t.db().lastInsertId();
        parent = loggedInParent(t, 1);
        parent->show();
        if (!QTest::qWaitForWindowActive(parent.get()))
            qFatal("the main window did not become active");
        // The ledger finds its account in the shared account list, which the main window loads after its
        // start.
        if (!QTest::qWaitFor([this] { return parent->AccListRst.isLoaded(); }, 10000))
            qFatal("the account list did not load");
    }

    int vouchers(int kind) const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE FYID = ?1 AND TranType = ?2"),
                    {t.fyid(), kind})
            .toInt();
    }
    int linesOf(qint64 tranNo) const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {tranNo})
            .toInt();
    }
    template <typename W> W* open(const char* name) {
        auto* w = qobject_cast<W*>(parent->showWindow(QString::fromLatin1(name)));
        if (!w)
            qFatal("the window %s did not open", name);
        return w;
    }
    // Administration > Clear Transactions, answered Yes, over the main window's connection.
    void clearYear() {
        messages.answer(ui::Answer::Yes);
        admin::ClearTransactions clear(*parent, parent.get());
        clear.clearTransactions();
        messages.clear();
    }
    bool databaseErrorShown() const {
        for (const FakeMessages::Shown& m : messages.shown())
            if (m.title == QLatin1String(ui::kDbErrorTitle))
                return true;
        return false;
    }
};

// The rows a window shows after a click on its Display.
int displayedRows(Book& b, const QString& window) {
    if (window == QLatin1String("DailyJournal")) {
        auto* w = b.open<vouchers::DailyJournal>("DailyJournal");
        w->LedgerDt0->setDate(b.t.yearStart().addDays(-1));
        w->LedgerDt1->setDate(b.t.yearEnd());
        QTest::mouseClick(w->ViewBttn, Qt::LeftButton);
        return w->GJGrid->model()->rowCount();
    }
    if (window == QLatin1String("AccLedgers")) {
        auto* w = b.open<ledgers::AccLedgers>("AccLedgers");
        w->ACodeTxt->setText(QString::number(kCash));
        QTest::mouseClick(w->ViewBttn, Qt::LeftButton);
        return w->LedgerGrid->model()->rowCount();
    }
    if (window == QLatin1String("JobLedgers")) {
        auto* w = b.open<ledgers::JobLedgers>("JobLedgers");
        w->JobList->setCurrentIndex(w->JobList->findData(b.jobId));
        QTest::mouseClick(w->ViewBttn, Qt::LeftButton);
        return w->LedgerGrid->model()->rowCount();
    }
    auto* w = b.open<ledgers::AccBalances>("AccBalances");
    QTest::mouseClick(w->ViewBttn, Qt::LeftButton);
    return static_cast<int>(w->balances().rows.size());
}

} // namespace

// Windows left open while the year's transactions are cleared in the same program: their next Save or
// Display finds the rows they showed gone and goes on in plain words, never with the database's error.
class TestWindowsAcrossClear : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Save in the opening balances window finds its voucher replaced by the clear: it stores nothing, says
    // so, keeps the typed lines and stores them into the year's new voucher at the next Save.
    void openingBalancesSaveIntoTheNewVoucher() {
        Book b;
        const qint64 oldVoucher = b.t.openingVoucher();
        auto* w = b.open<openings::OpeningBalancesAcc>("OpeningBalancesAcc");
        QCOMPARE(w->tranNo(), oldVoucher);
        // The stored line changed and a line added, not saved yet.
        const std::vector<accounts::GridLine> typed{
            {b.openingCashLine, kCash, QStringLiteral("Cash in hand"), {}, cents(9000), std::nullopt},
            {0, kBank, QStringLiteral("Bank"), {}, std::nullopt, cents(9000)}};
        w->grid()->setLines(typed);

        b.clearYear();
        const qint64 newVoucher = b.t.openingVoucher();
        QVERIFY(newVoucher != oldVoucher);

        QPushButton* save = child<QPushButton>(w, "SaveBttn");
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!b.databaseErrorShown());
        QCOMPARE(b.messages.count(), 1);
        QCOMPARE(b.messages.lastTitle(), QStringLiteral("Opening Balances"));
        QCOMPARE(b.messages.lastText(),
                 QString::fromLatin1(openings::OpeningBalancesAcc::kVoucherClearedText));
        QCOMPARE(b.linesOf(newVoucher), 0); // nothing stored before the user saves again
        QCOMPARE(w->grid()->lines(), typed);
        QCOMPARE(w->tranNo(), newVoucher);
        QVERIFY(save->isEnabled());

        b.messages.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(b.messages.count(), 0);
        QCOMPARE(b.vouchers(data::kOpeningBalanceKind), 1);
        QCOMPARE(
            b.t.db()
                .scalar(QStringLiteral("SELECT group_concat(AccCode || ':' || COALESCE(Debit, '') || ':' || "
                                       "COALESCE(Credit, ''), ' ') FROM SubTransactions WHERE TranNo = ?1"),
                        {newVoucher})
                .toString(),
            QStringLiteral("%1:9000: %2::9000").arg(kCash).arg(kBank));
    }

    // The balance import run from an opening balances window left open across the clear: the first press
    // imports nothing and says why, and moves the window to the year's new voucher; the next press imports
    // there.
    void importAfterAClear() {
        Book b;
        const int lastYear = b.t.addYear(b.t.yearStart().addYears(-1), b.t.yearStart().addDays(-1));
        b.t.addVoucher(kSale, 1, b.t.yearStart().addYears(-1), {{kCash, 4000, {}}, {kSales, {}, 4000}}, true,
                       false, lastYear);
        const QString lastYearLabel =
            b.t.db()
                .scalar(QStringLiteral("SELECT Abbreviation FROM FinancialYear WHERE FYID = ?1"), {lastYear})
                .toString();
        auto* w = b.open<openings::OpeningBalancesAcc>("OpeningBalancesAcc");
        b.clearYear();
        const qint64 newVoucher = b.t.openingVoucher();

        openings::OpeningFYAcc import(*b.parent, w, b.parent.get());
        import.show();
        child<QComboBox>(&import, "FinYearList")->setEditText(lastYearLabel);
        b.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(child<QPushButton>(&import, "ImportBttn"), Qt::LeftButton);
        QVERIFY(!b.databaseErrorShown());
        QCOMPARE(b.messages.count(), 2); // the question, then why nothing was imported
        QCOMPARE(b.messages.lastTitle(), QStringLiteral("Opening Balances"));
        QCOMPARE(b.messages.lastText(), QString::fromLatin1(openings::OpeningFYAcc::kVoucherClearedText));
        QCOMPARE(b.linesOf(newVoucher), 0);
        QCOMPARE(w->tranNo(), newVoucher);
        QVERIFY(w->grid()->isEnabled());
        QVERIFY(import.isVisible());

        b.messages.clear();
        b.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(child<QPushButton>(&import, "ImportBttn"), Qt::LeftButton);
        QCOMPARE(b.messages.count(), 1); // the question only
        QCOMPARE(b.linesOf(newVoucher), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!import.isVisible(), 10000);
        QCOMPARE(w->grid()->lines().size(), size_t(1));
    }

    // A voucher window open across the clear: a stored voucher it shows is gone and Save says so in the
    // window's own words; a new voucher being typed is saved into the cleared year.
    void voucherWindowSaveAfterAClear_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("salesAfter");
        QTest::newRow("stored voucher") << true << vouchers::text::kVoucherGone << 0;
        QTest::newRow("new voucher") << false << QString() << 1;
    }
    void voucherWindowSaveAfterAClear() {
        QFETCH(bool, stored);
        QFETCH(QString, message);
        QFETCH(int, salesAfter);
        Book b;
        if (stored) {
            b.parent->LedgerRef = b.sale;
            b.parent->LOpen = true;
        }
        auto* w = b.open<vouchers::VoucherWindow>("SaleVoucher");
        QCOMPARE(child<QLineEdit>(w, "TranNo")->text(), stored ? QString::number(b.sale) : QString());
        w->grid()->setLines({{0, kCash, QStringLiteral("Cash in hand"), {}, cents(300), std::nullopt},
                             {0, kSales, QStringLiteral("Sales"), {}, std::nullopt, cents(300)}});

        b.clearYear();
        QTest::mouseClick(child<QPushButton>(w, "SaveBttn"), Qt::LeftButton);
        QVERIFY(!b.databaseErrorShown());
        QCOMPARE(b.messages.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(b.messages.lastText(), message);
        QCOMPARE(b.vouchers(kSale), salesAfter);
    }

    // Display in a window that showed the year before the clear reads the cleared year: no rows, no message.
    void displayAfterAClear_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("day book") << "DailyJournal";
        QTest::newRow("account ledger") << "AccLedgers";
        QTest::newRow("job ledger") << "JobLedgers";
        QTest::newRow("trial balance") << "AccBalances";
    }
    void displayAfterAClear() {
        QFETCH(QString, window);
        Book b;
        QVERIFY(displayedRows(b, window) > 0);
        b.clearYear();
        QCOMPARE(displayedRows(b, window), 0);
        QCOMPARE(b.messages.count(), 0);
    }

    // A row shown before the clear opens a voucher that is gone: the voucher window comes up without it and
    // without an error, and the hand-over is not left pending.
    void drillDownFromAStaleRow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("day book") << "DailyJournal";
        QTest::newRow("account ledger") << "AccLedgers";
        QTest::newRow("job ledger") << "JobLedgers";
    }
    void drillDownFromAStaleRow() {
        QFETCH(QString, window);
        Book b;
        QVERIFY(displayedRows(b, window) > 0);
        QTableView* grid = nullptr;
        std::function<void()> openCurrentVoucher;
        if (window == QLatin1String("DailyJournal")) {
            auto* w = b.open<vouchers::DailyJournal>("DailyJournal");
            grid = w->GJGrid;
            openCurrentVoucher = [w] { w->openCurrentVoucher(); };
        } else if (window == QLatin1String("AccLedgers")) {
            auto* w = b.open<ledgers::AccLedgers>("AccLedgers");
            grid = w->LedgerGrid;
            openCurrentVoucher = [w] { w->openCurrentVoucher(); };
        } else {
            auto* w = b.open<ledgers::JobLedgers>("JobLedgers");
            grid = w->LedgerGrid;
            openCurrentVoucher = [w] { w->openCurrentVoucher(); };
        }
        int saleRow = -1;
        for (int row = 0; row < grid->model()->rowCount() && saleRow < 0; ++row)
            if (rowTexts(grid->model(), row).contains(QStringLiteral("SV 1")))
                saleRow = row;
        QVERIFY(saleRow >= 0);
        b.clearYear();
        grid->setCurrentIndex(grid->model()->index(saleRow, 0));
        openCurrentVoucher();
        QVERIFY(!b.databaseErrorShown());
        QVERIFY(!b.parent->LOpen);
        auto* voucher =
            qobject_cast<vouchers::VoucherWindow*>(b.parent->findWindow(QStringLiteral("SaleVoucher")));
        QVERIFY(voucher);
        QCOMPARE(child<QLineEdit>(voucher, "TranNo")->text(), QString());
    }
};

QTEST_MAIN(TestWindowsAcrossClear)
#include "tst_windowsacrossclear.moc"
