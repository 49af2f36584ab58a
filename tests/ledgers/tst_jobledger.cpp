/*
 * Drives the job ledger window, its model and its query against one test book that initTestCase
 * builds once: three jobs and a set of vouchers, of which only some may reach a job's ledger. Each
 * test logs in, builds a JobLedgers window and picks a job by its id through JobList. It then
 * presses View or Print, or calls display(). It reads the grid through gridLines and also reads
 * the total boxes and the labels. Message boxes go to a FakeMessages recorder that init() empties
 * before each test, and print previews go to a PreviewRecorder. The one test that adds its own job
 * deletes it again, so the three-job list that other tests count stays as built.
 */
#include "FakeMessages.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "ledgers/JobLedgerModel.h"
#include "ledgers/JobLedgerQuery.h"
#include "ledgers/JobLedgers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using ledgers::JobLedgerModel;
using ledgers::JobLedgers;
using namespace testbook;

namespace {

// A second expense account, of nature 50 (cost of sales), and a balance-sheet liability of nature 36.
constexpr qint64 kMaterials = 65101001;
constexpr qint64 kCreditor = 45101001;

// A line of a job ledger as the grid shows it: every column, joined by '|'.
QString gridLine(const QAbstractItemModel* model, int row) {
    // The cells come from rowTexts, and an empty cell stays an empty field, so "||" in an expected
    // line marks a blank debit or credit.
    return rowTexts(model, row).join(u'|');
}

// Every row of the model in order, so a whole ledger compares against one QStringList in a single
// QCOMPARE.
QStringList gridLines(const QAbstractItemModel* model) {
    QStringList lines;
    for (int r = 0; r < model->rowCount(); ++r)
        lines << gridLine(model, r);
    return lines;
}

} // namespace

// The database in t and the ids saved by initTestCase are shared by every test, so a test may read
// the book but must remove anything it adds.
class TestJobLedger : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests. The nature given to each account decides whether its lines are
    // income-statement lines: Sales (40), Rent (55) and Materials (50) are listed, while Cash (20)
    // and Creditors (36) are not, as the expected grids show.
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        t.addAccountWithParents(kRent, "Rent", 55);
        t.addAccountWithParents(kMaterials, "Materials", 50);
        t.addAccountWithParents(kCreditor, "Creditors", 36);
        // Jobs in number order: "7" before "12" before "15"; job 7 is completed and is still offered.
        shopJob = addJob("12", "Shop fit-out", "Mrs. Harlow", "Dan", "2500.00", "approx. 9000", false);
        signJob = addJob("7", "Signboard", "Bell & Co", "Ann", "300", "450", true);
        emptyJob = addJob("15", "Nothing yet", "", "", "", "", false);

        // The shop fit-out: a sale (its cash line is not an income-statement line), an expense on the same
        // day entered later but with a lower number, a loss in the end.
        sale = t.addVoucher(kSale, 5, QDate(2024, 8, 10),
                            {{kCash, 120000, 0, "Deposit"}, {kSales, std::nullopt, 120000, "Deposit"}}, true,
                            false, 0, "Deposit", shopJob);
        // Same date as the sale but added after it; the expected grid puts SV 5 before GJV 2, so
        // ties are ordered by entry, not by voucher number. The Creditors line is a balance-sheet
        // line and the Sales line of 0 and 0 has no amount, so only the Rent and Materials lines
        // show.
        journal = t.addVoucher(kGJ, 2, QDate(2024, 8, 10),
                               {{kRent, 150000, 0, "Site rent"},
                                {kMaterials, 320050, std::nullopt, "Timber"},
                                {kCreditor, 0, 470050, "Timber"},
                                {kSales, 0, 0, "No amount"}},
                               true, false, 0, "Costs", shopJob);
        // An expense line with more credits than debits (a refund) raises the profit.
        refund = t.addVoucher(kGJ, 3, QDate(2024, 9, 1),
                              {{kMaterials, std::nullopt, 5000, "Returned timber"}, {kCash, 5000, 0}}, true,
                              false, 0, "Refund", shopJob);
        // Left out: unposted, cancelled, another job, no job, and the job in another year.
        t.addVoucher(kSale, 6, QDate(2024, 9, 2), {{kCash, 777, 0}, {kSales, 0, 777}}, false, false, 0,
                     "Unposted", shopJob);
        t.addVoucher(kSale, 7, QDate(2024, 9, 3), {{kCash, 888, 0}, {kSales, 0, 888}}, true, true, 0,
                     "Cancelled", shopJob);
        // The completed job's only voucher. Its cash line drops out like the shop's, which leaves
        // one Sales line of 450.00.
        t.addVoucher(kSale, 8, QDate(2024, 9, 4), {{kCash, 45000, 0}, {kSales, 0, 45000, "Sign"}}, true,
                     false, 0, "Sign", signJob);
        t.addVoucher(kSale, 9, QDate(2024, 9, 5), {{kCash, 999, 0}, {kSales, 0, 999}}, true, false, 0,
                     "No job", 0);
        // A second year. The voucher below carries the shop job but belongs to nextYear, and both
        // the window and computeJobLedger read only the year of t.fyid().
        const int nextYear = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        t.addVoucher(kSale, 1, QDate(2025, 7, 2), {{kCash, 666, 0}, {kSales, 0, 666}}, true, false, nextYear,
                     "Next year", shopJob);
        // The chart's name changed after the vouchers were saved: the ledger shows the current one.
        t.db().run("UPDATE AccLevel3 SET AccName = 'Building materials' WHERE AccCode = ?1", {kMaterials});
    }

    // Qt runs init before every test function and every data row, so each row's message count
    // starts at 0.
    void init() { messages.clear(); }

    // The lines of each job: only income-statement lines, by date and then by order of entry, with the
    // running profit (credits minus debits, signed).
    void listsTheJobsIncomeStatementLines_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("totalDr");
        QTest::addColumn<QString>("totalCr");
        QTest::addColumn<QString>("profit");
        // The running profit is credits less debits. The deposit gives 1200.00, less rent 1500.00
        // gives (300.00), less timber 3200.50 gives (3500.50), and the 50.00 refund brings it to
        // (3450.50). The totals 4700.50 and 1250.00 give the same (3450.50). A Null side shows
        // blank and a 0 side shows 0.00.
        QTest::newRow("shop fit-out") << 0
                                      << QStringList{
                                             "10-08-24|SV 5|50101001|Sales|Deposit||1200.00|1200.00",
                                             "10-08-24|GJV 2|75101001|Rent|Site rent|1500.00|0.00|(300.00)",
                                             "10-08-24|GJV 2|65101001|Building materials|Timber|3200.50||(3500.50)",
                                             "01-09-24|GJV 3|65101001|Building materials|Returned timber||50.00|(3450.50)",
                                         }
                                      << "4700.50" << "1250.00" << "(3450.50)";
        // Job 7 is completed yet still offered and reported; only its one Sales line of 450.00
        // shows.
        QTest::newRow("completed job")
            << 1 << QStringList{"04-09-24|SV 8|50101001|Sales|Sign|0.00|450.00|450.00"} << "0.00"
            << "450.00"
            << "450.00";
        // A job with no vouchers still shows 0.00 totals and profit rather than blank boxes.
        QTest::newRow("job without lines") << 2 << QStringList{} << "0.00"
                                           << "0.00"
                                           << "0.00";
    }
    // The job column is an index into jobIds, not the job's number; the row in JobList is found by
    // the job id stored as its item data.
    void listsTheJobsIncomeStatementLines() {
        QFETCH(int, job);
        QFETCH(QStringList, lines);
        QFETCH(QString, totalDr);
        QFETCH(QString, totalCr);
        QFETCH(QString, profit);
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        const qint64 jobIds[] = {shopJob, signJob, emptyJob};
        const int index = w.JobList->findData(jobIds[job]);
        QVERIFY(index >= 0);
        w.JobList->setCurrentIndex(index);
        w.ViewBttn->click();
        QCOMPARE(messages.count(), 0);
        QCOMPARE(gridLines(w.LedgerGrid->model()), lines);
        QCOMPARE(w.TotalDr->text(), totalDr);
        QCOMPARE(w.TotalCr->text(), totalCr);
        QCOMPARE(w.Balance->text(), profit);
        // The label under the grid names the current row's voucher in full.
        QCOMPARE(w.TranType->text(), lines.isEmpty() ? QString()
                                     : job == 0      ? QString("Sale Voucher No. 5")
                                                     : QString("Sale Voucher No. 8"));
        // The query alone gives the same lines, and the profit is the credits less the debits.
        const ledgers::JobLedger ledger = ledgers::computeJobLedger(t.db(), jobIds[job], t.fyid());
        QCOMPARE(static_cast<int>(ledger.lines.size()), lines.size());
        QCOMPARE(ledger.profit(), ledger.totalCredit - ledger.totalDebit);
        // An empty ledger has no last line whose running profit could be compared, hence the
        // guard.
        if (!ledger.empty())
            QCOMPARE(ledger.lines.back().profit, ledger.profit());
    }

    // The captions keep their leading spaces exactly as stored; headerData must return them
    // untrimmed, one per column.
    void theGridCarriesTheCaptionsAsStored() {
        const QStringList captions = {"     Date",    "  Tran. No.",   "Account Code",   " Account Name",
                                      " Description", "        Debit", "        Credit", "  Profit / (Loss)"};
        JobLedgerModel model;
        for (int c = 0; c < JobLedgerModel::ColumnCount; ++c)
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), captions[c]);
    }

    // Each caption shows whole above its column; the description column takes the width that is left.
    void everyCaptionFitsItsColumn() {
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        w.show();
        // The header is measured only after the window is exposed, when the columns have their
        // shown widths.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QHeaderView* header = w.LedgerGrid->horizontalHeader();
        for (int c = 0; c < JobLedgerModel::ColumnCount; ++c) {
            // DescCol takes whatever width is left, so its size depends on the window and is not
            // checked.
            if (c == JobLedgerModel::DescCol)
                continue;
            // sectionSizeHint is the width the caption needs; when a column is too narrow, the
            // failure message names the caption and both widths.
            QVERIFY2(header->sectionSizeHint(c) <= header->sectionSize(c),
                     qPrintable(JobLedgerModel::caption(c) + " needs " +
                                QString::number(header->sectionSizeHint(c)) + ", has " +
                                QString::number(header->sectionSize(c))));
        }
    }

    // Checks the window's fixed texts, that JobList cannot be typed into, and that the jobs come
    // in number order with none picked and no rows shown.
    void theListOffersEveryJobToPickOnly() {
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        QCOMPARE(w.windowTitle(), QString("Job Ledgers"));
        QCOMPARE(w.Label5->text(), QString("Job Ledgers"));
        QCOMPARE(w.Label1->text(), QString("Job No. && Description"));
        QCOMPARE(w.TtlLbl->text(), QString("Totals"));
        QVERIFY(!w.JobList->isEditable());
        QCOMPARE(w.JobList->count(), 3);
        QCOMPARE(w.JobList->itemText(0), QString("7 (Signboard)"));
        QCOMPARE(w.JobList->itemText(1), QString("12 (Shop fit-out)"));
        QCOMPARE(w.JobList->itemText(2), QString("15 (Nothing yet)"));
        QCOMPARE(w.JobList->currentIndex(), -1);
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 0);
        // The boxes follow the job picked, with its texts as stored.
        w.JobList->setCurrentIndex(1);
        QCOMPARE(w.JobTxt[0]->text(), QString("Mrs. Harlow"));
        QCOMPARE(w.JobTxt[1]->text(), QString("Dan"));
        QCOMPARE(w.JobTxt[2]->text(), QString("2500.00"));
        QCOMPARE(w.JobTxt[3]->text(), QString("approx. 9000"));
        // Rows change only on display(); picking a job fills the boxes alone.
        w.display();
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 4);
        // Picking another job changes the boxes, not the rows shown.
        w.JobList->setCurrentIndex(0);
        QCOMPARE(w.JobTxt[0]->text(), QString("Bell & Co"));
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 4);
        // The Balance box also keeps the previous job's (3450.50) until the next display().
        QCOMPARE(w.Balance->text(), QString("(3450.50)"));
        w.display();
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 1);
    }

    // The same refusal is checked once for View and once for Print.
    void refusesWithoutAPickedJob_data() {
        QTest::addColumn<bool>("print");
        QTest::newRow("display") << false;
        QTest::newRow("print") << true;
    }
    void refusesWithoutAPickedJob() {
        QFETCH(bool, print);
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        w.show();
        w.activateWindow();
        // The window must be active and the focus must sit on ViewBttn, so the later focus check
        // proves that the refusal moves the focus to JobList.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.ViewBttn->setFocus();
        PreviewRecorder previews;
        // A real mouse click on the viewport of the window rather than click(), so focus and
        // events go as they would for a user.
        QTest::mouseClick(print ? w.PrintBttn : w.ViewBttn, Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Select Job"));
        QCOMPARE(messages.lastText(), QString("Select a valid job to view ledger."));
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // QTRY_VERIFY polls, since the focus may reach JobList only after pending events are
        // processed.
        QTRY_VERIFY(w.JobList->hasFocus());
        // No preview and no rows: the refusal stops both commands before anything is queried or
        // printed.
        QCOMPARE(previews.count(), 0);
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 0);
    }

    // Print with a job picked fills the grid as well; the report is caught by PreviewRecorder
    // rather than shown.
    void printShowsTheLandscapeReport() {
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        w.JobList->setCurrentIndex(w.JobList->findData(shopJob));
        PreviewRecorder previews;
        w.PrintBttn->click();
        QCOMPARE(previews.count(), 1);
        QCOMPARE(w.LedgerGrid->model()->rowCount(), 4);
        const report::ReportLayout& layout = previews.lastLayout();
        QCOMPARE(layout.name, QString("JobLedger"));
        QCOMPARE(layout.previewTitle, QString("Job Ledger"));
        QCOMPARE(layout.orientation, QPageLayout::Landscape);
        const report::Pages pages = previews.lastPages();
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages.front();
        QCOMPARE(page.findNamed("CoName")->text, s.BizName);
        // The heading joins the job's number and description as they appear in JobList.
        QCOMPARE(page.findNamed("LedgerAcc")->text, QString("Job Ledger -- 12 (Shop fit-out)"));
        QCOMPARE(page.findNamed("TtlLbl")->text, QString("Totals  Rs."));
        QCOMPARE(page.findNamed("PrintByLbl")->text, "Printed By: " + s.UName);
        QVERIFY(page.findText("Page  1  of  1"));
        // The sums carry separators; the final profit is the window's box, without them.
        QCOMPARE(page.findNamed("Function1")->text, QString("4,700.50"));
        QCOMPARE(page.findNamed("Function2")->text, QString("1,250.00"));
        QCOMPARE(page.findNamed("Total1")->text, QString("(3450.50)"));
        // Each line's running profit, in the report's format.
        QVERIFY(page.findText("(3,500.50)"));
        QVERIFY(page.findText("Building materials"));
        // Only income-statement lines reach the report; the Creditors line of GJV 2 stays out here
        // as in the grid.
        QVERIFY(!page.findText("Creditors"));
        // The report leaves the rows to the window.
        QCOMPARE(w.JobLedgerQry().lines.size(), size_t(4));
    }

    // A job with a long description: its heading breaks into lines above the column captions instead of
    // running off the page.
    void aLongJobHeadingBreaksIntoLines() {
        const QString desc = QString("Fit-out of the ground floor shop with counters, shelving, lighting, "
                                     "signage, flooring and a storeroom at the back, to the drawings of March");
        // Added inside the test, after initTestCase. Its rows are deleted right after printing and
        // before any check, so a failing check, which returns at once, cannot leave a fourth job
        // in the list that other tests count.
        const qint64 longJob = addJob("31", desc, "Mr. Quill", "Ann", "", "", false);
        t.addVoucher(kSale, 40, QDate(2024, 10, 1), {{kCash, 10000, 0}, {kSales, 0, 10000, "Part"}}, true, false,
                     0, "Part", longJob);
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        w.JobList->setCurrentIndex(w.JobList->findData(longJob));
        PreviewRecorder previews;
        w.PrintBttn->click();
        // The job's voucher is removed first, then the job itself.
        t.db().run("DELETE FROM Transactions WHERE JobID = ?1", {longJob});
        t.db().run("DELETE FROM Jobs WHERE JobID = ?1", {longJob});
        QCOMPARE(previews.count(), 1);
        const report::Page page = previews.lastPages().pages.front();
        const report::PlacedItem* heading = page.findNamed("LedgerAcc");
        QVERIFY(heading);
        QVERIFY(heading->text.contains(u'\n'));
        // Splitting both sides on any whitespace ignores where the breaks fall, yet still proves
        // that the heading keeps every word of the number and the description in order.
        QCOMPARE(heading->text.split(QRegularExpression("\\s+")),
                 ("Job Ledger -- 31 (" + desc + ")").split(QRegularExpression("\\s+")));
        const report::PlacedItem* dateCaption = page.findText("Date");
        QVERIFY(dateCaption);
        // The heading's box must end at or above the top of the Date caption, so the wrapped
        // heading never overlaps the captions.
        QVERIFY(heading->rect.bottom() <= dateCaption->rect.top());
    }

    void doubleClickOpensTheVoucherOfTheRow() {
        LoginState s = t.login();
        JobLedgers w(s, nullptr);
        QList<QPair<qint64, int>> opened;
        // The lambda stands in for how a row's voucher gets opened. It records the tranNo and
        // tranType it is given and checks that the window passes itself as the parent.
        w.setVoucherOpener([&](QWidget* from, qint64 tranNo, int tranType) {
            QCOMPARE(from, &w);
            opened.append({tranNo, tranType});
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An empty grid: nothing happens.
        w.openCurrentVoucher();
        QVERIFY(opened.isEmpty());
        w.JobList->setCurrentIndex(w.JobList->findData(shopJob));
        w.display();
        QTableView* grid = w.LedgerGrid;
        // Row 2 of the shop job is the GJV 2 Building materials line; the centre of its cell gives
        // the click point.
        const QRect cell = grid->visualRect(grid->model()->index(2, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // A single click makes the row current, and the label follows the current row.
        QCOMPARE(w.TranType->text(), QString("General Journal Voucher No. 2"));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.size(), 1);
        // The voucher is opened by its TranNo and kind, not by its document number 2.
        QCOMPARE(opened.front(), qMakePair(journal, kGJ));
        QCOMPARE(w.currentTranNo(), journal);
        QCOMPARE(w.currentTranType(), kGJ);
    }

    // Without an opener of its own, a row opens its voucher through OpenVoucherFromLedger, after the kind's
    // right to view saved vouchers.
    void doubleClickGoesThroughTheKindsRight() {
        // The new operator is refused right 64; the second round logs in with login(1) instead,
        // which is not refused here.
        const int op = t.addOperator("Clerk", "x");
        t.setRefused(op, 64, true); // view saved sale vouchers
        for (const bool refused : {true, false}) {
            messages.clear();
            LoginState s = t.login(refused ? op : 1);
            // RecordingHost records the names of the windows it is asked to show. With a host and
            // no opener set, openCurrentVoucher takes the OpenVoucherFromLedger path.
            RecordingHost host;
            JobLedgers w(s, &host);
            w.JobList->setCurrentIndex(w.JobList->findData(shopJob));
            w.display();
            w.LedgerGrid->setCurrentIndex(w.LedgerGrid->model()->index(0, 0)); // the sale voucher
            w.openCurrentVoucher();
            if (refused) {
                QCOMPARE(messages.count(), 1);
                QCOMPARE(messages.lastTitle(), QString("Not Allowed"));
                QVERIFY(host.shown.isEmpty());
            } else {
                QCOMPARE(messages.count(), 0);
                QCOMPARE(host.shown, QStringList({"SaleVoucher"}));
                // When the voucher opens, the sale's TranNo is left in the LedgerRef field of the
                // login state.
                QCOMPARE(s.LedgerRef, sale);
            }
        }
    }

private:
    // Inserts a job dated 2024-07-15 with its texts stored as given, empty ones included, and
    // completed saved as Status. It returns the new row's id, which JobList keeps as the item data
    // that findData looks up.
    qint64 addJob(const QString& no, const QString& desc, const QString& customer, const QString& incharge,
                  const QString& cost, const QString& value, bool completed) {
        t.db().run("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                   "ValueofWork, "
                   "Status) VALUES (?1, '2024-07-15', ?2, ?3, ?4, ?5, ?6, ?7)",
                   {no, desc, customer, incharge, cost, value, completed});
        return t.db().lastInsertId();
    }

    // One database for the whole class, filled in initTestCase.
    TestDb t;
    // Records message boxes instead of showing them; init() clears it before every test.
    FakeMessages messages;
    qint64 shopJob = 0;
    qint64 signJob = 0;
    qint64 emptyJob = 0;
    // The TranNos of the shop job's vouchers, compared with what a double-click opens and with
    // what LedgerRef holds.
    qint64 sale = 0;
    qint64 journal = 0;
    qint64 refund = 0;
};

// QTEST_MAIN creates a full application object, which the tests need because they show windows and
// send mouse events.
QTEST_MAIN(TestJobLedger)
#include "tst_jobledger.moc"
