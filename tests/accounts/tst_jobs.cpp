/*
 * Tests the job card window through its widgets, each test against a fresh test database. A test
 * fills the Jobs table through JobStore, opens a Window that shows and activates the Jobs window,
 * then clicks buttons and types into boxes found by object name. It checks the shown fields, the
 * grid's model, the stored rows and the message boxes recorded by FakeMessages. The window moves
 * between browsing, where Add, the grid and JobCard are enabled, and adding, where all three are
 * disabled. Printing is checked through PreviewRecorder's layouts and pages, and one test
 * paginates jobCardLayout with jobCardRows directly, with no window.
 */
#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "LockAtNextCommit.h"
#include "PreviewRecorder.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "accounts/JobCardReport.h"
#include "accounts/JobStore.h"
#include "accounts/Jobs.h"
#include "accounts/JobsModel.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "ui/DbGuard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace accounts;

namespace {

// Counts the rows of the Jobs table itself, so a check sees what is stored and not what the grid
// happens to list.
int jobCount(const TestDb& t) { return t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt(); }

// Builds a job with the given number, a fixed job date of 10 January 2025, a customer name made
// from the description, and a value of work of "2500", which the grid shows as 2,500.00. The job
// passes the save checks as long as the number is numeric.
Job storedJob(const QString& no, const QString& desc, bool completed = false) {
    Job j;
    j.jobNo = no;
    j.jobDate = QDate(2025, 1, 10);
    j.jobDesc = desc;
    j.customerName = QStringLiteral("Customer of ") + desc;
    j.valueofWork = QStringLiteral("2500");
    j.completed = completed;
    return j;
}

// The job card window on a test database, shown and active so that focus behaves as on a screen.
struct Window {
    // The window must be active because several tests compare against the application's focus
    // widget. A window that never activates stops the whole run with qFatal rather than letting
    // those checks fail at random.
    explicit Window(TestDb& t) : state(t.login()), window(state) {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the jobs window did not become active");
    }
    // These helpers look widgets up by object name through child and only fix the widget type
    // expected. A wrong name or type is reported by child, not by the test body.
    QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(&window, name); }
    QPlainTextEdit* text(const char* name) { return child<QPlainTextEdit>(&window, name); }
    QTableView* grid() { return child<QTableView>(&window, "Grid"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Picking a row means setting the grid's current index on column 0. The window then shows that
    // job and makes it current, as later checks on DocNo and currentJobId rely on.
    void chooseRow(int row) {
        grid()->setCurrentIndex(grid()->model()->index(row, 0));
    }
    // browsing needs all three widgets enabled and addingState needs all three disabled. A window
    // with only some of them enabled passes neither check.
    bool browsing() {
        return button("AddBttn")->isEnabled() && grid()->isEnabled() && button("JobCard")->isEnabled();
    }
    bool addingState() {
        return !button("AddBttn")->isEnabled() && !grid()->isEnabled() && !button("JobCard")->isEnabled();
    }

    // Members are built in declaration order. The login state comes first because the window's
    // constructor takes it, and the message recorder is created before the window and destroyed
    // after it.
    LoginState state;
    FakeMessages messages;
    Jobs window;
};

} // namespace

class TestJobs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Job "12" is saved before job "3", yet "3" is shown first as row 0. Insertion order would put
    // "12" first, and so would text order ("1" sorts before "3"); only numeric order puts 3 ahead
    // of 12.
    void opensOnTheFirstJob() {
        TestDb t;
        JobStore store(t.db());
        store.save(storedJob(QStringLiteral("12"), QStringLiteral("Second")));
        Job first = storedJob(QStringLiteral("3"), QStringLiteral("First"), true);
        first.address = QStringLiteral("1 Quay Road\nPort Town");
        first.completionDate = QStringLiteral("end of May");
        store.save(first);
        Window w(t);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Job Card"));
        QCOMPARE(child<QLabel>(&w.window, "Heading")->text(), QStringLiteral("JOBS"));
        QCOMPARE(child<QGroupBox>(&w.window, "CustomerFrame")->title(), QStringLiteral("Customer"));
        QCOMPARE(child<QCheckBox>(&w.window, "CompleteOpt")->text(), QStringLiteral("Job Completed "));
        QVERIFY(!w.box("JobID")->isVisible());
        QVERIFY(w.browsing());
        // The doubled ampersand of the stored captions shows as one.
        bool orderCaption = false;
        // Passes when any label has the caption with its doubled ampersand and is the buddy of the
        // OrderNo box. This checks both the text and the link to the box.
        for (QLabel* l : w.window.findChildren<QLabel*>())
            orderCaption = orderCaption || (l->text() == QStringLiteral("Order No. && Date") && l->buddy() == w.box("OrderNo"));
        QVERIFY(orderCaption);

        QCOMPARE(w.grid()->model()->rowCount(), 2);
        QCOMPARE(w.box("DocNo")->text(), QStringLiteral("3"));
        QCOMPARE(w.text("Desc")->toPlainText(), QStringLiteral("First"));
        QCOMPARE(w.text("PartyAddress")->toPlainText(), QStringLiteral("1 Quay Road\nPort Town"));
        QCOMPARE(w.box("CompDate")->text(), QStringLiteral("end of May"));
        QCOMPARE(child<QDateEdit>(&w.window, "TrDate")->date(), QDate(2025, 1, 10));
        QVERIFY(child<QCheckBox>(&w.window, "CompleteOpt")->isChecked());
        // Column 6 is the status and column 4 the value of work. The stored text "2500" is shown
        // grouped with two decimals.
        QCOMPARE(w.grid()->model()->index(0, 6).data().toString(), QStringLiteral("Completed"));
        QCOMPARE(w.grid()->model()->index(0, 4).data().toString(), QStringLiteral("2,500.00"));

        w.chooseRow(1);
        QCOMPARE(w.box("DocNo")->text(), QStringLiteral("12"));
        // Choosing row 1 changes the window's current job id to the model's job at that row. That
        // id is the job that Save and JobCard act on in the other tests.
        QCOMPARE(w.window.currentJobId(), w.window.model().job(1).jobId);
        QVERIFY(!child<QCheckBox>(&w.window, "CompleteOpt")->isChecked());
    }

    // The grid shows the job list's columns and nothing else: no column of row numbers before them; its
    // first column starts at the grid's left edge. At the window's opening size all the columns fit, with
    // the vertical scroll bar of a long list too: no horizontal scroll bar, and the last column reaches
    // the grid's right edge. The grid shows ten jobs at that size without a scroll bar.
    void gridShowsOnlyItsColumns_data() {
        // Ten jobs is the boundary under test. At 1 and 10 jobs the vertical scroll bar must be
        // hidden and at 60 it must be shown, following jobs > 10 below.
        QTest::addColumn<int>("jobs");
        QTest::newRow("one job") << 1;
        QTest::newRow("as many jobs as the grid shows") << 10;
        QTest::newRow("more jobs than the grid shows") << 60;
    }
    void gridShowsOnlyItsColumns() {
        QFETCH(int, jobs);
        TestDb t;
        JobStore store(t.db());
        for (int i = 1; i <= jobs; ++i)
            store.save(storedJob(QString::number(i), QStringLiteral("Job %1").arg(i)));
        Window w(t);
        QTableView* grid = w.grid();
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->verticalHeader()->width(), 0);
        // A viewport starting right at the frame width means nothing, such as a header of row
        // numbers, sits between the frame and the first column.
        QCOMPARE(grid->viewport()->x(), grid->frameWidth());
        QCOMPARE(grid->columnViewportPosition(0), 0);
        QCOMPARE(grid->horizontalHeader()->count(), int(JobsModel::ColumnCount));
        // The last column is needed to check that the columns fill the viewport's full width.
        const int last = JobsModel::ColumnCount - 1;
        // The layout follows in passes of posted events: the checks below hold once the scroll bar has come
        // or gone and the last column has reached the grid's right edge.
        QTRY_VERIFY_WITH_TIMEOUT(grid->verticalScrollBar()->isVisible() == (jobs > 10) &&
                                     grid->columnViewportPosition(last) + grid->columnWidth(last) ==
                                         grid->viewport()->width(),
                                 10000);
        // Once the wait has passed, each condition is asserted again on its own, so a failure
        // names the part that broke.
        QCOMPARE(grid->verticalScrollBar()->isVisible(), jobs > 10);
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        // A maximum of 0 shows the columns need no horizontal scrolling at all, not merely that
        // the bar is hidden.
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
    }

    // A job numbered 5 already exists. The test shows a second job with the same number is
    // accepted and listed, not refused as a duplicate.
    void addsAJob() {
        TestDb t;
        JobStore(t.db()).save(storedJob(QStringLiteral("5"), QStringLiteral("Existing")));
        Window w(t);
        w.click("AddBttn");
        QVERIFY(w.window.adding());
        QVERIFY(w.addingState());
        // Add puts the focus in the number box, empties the form and sets the job date to today.
        QCOMPARE(w.focus(), w.box("DocNo"));
        QVERIFY(w.box("DocNo")->text().isEmpty());
        QVERIFY(w.text("Desc")->toPlainText().isEmpty());
        QVERIFY(w.box("JobID")->text().isEmpty());
        QCOMPARE(child<QDateEdit>(&w.window, "TrDate")->date(), QDate::currentDate());
        QVERIFY(!child<QCheckBox>(&w.window, "CompleteOpt")->isChecked());

        // The job number must be numeric; a refusal keeps the new job pending.
        QTest::keyClicks(w.box("DocNo"), QStringLiteral("7b"));
        // Focus is moved to JobValue before its text is typed. After the refusal, the check that
        // the focus is not on DocNo then shows the window did not send it back.
        w.box("JobValue")->setFocus();
        QTest::keyClicks(w.box("JobValue"), QStringLiteral("to be agreed"));
        w.click("SaveBttn");
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Cannot Save"));
        QCOMPARE(w.messages.lastText(), QStringLiteral("Job No. must be a numeric figure."));
        QCOMPARE(w.messages.last().icon, ui::Icon::Information);
        // Nothing else changes: the focus is not sent back to the number.
        QVERIFY(w.focus() != w.box("DocNo"));
        QVERIFY(w.window.adding());
        QVERIFY(w.addingState());
        QCOMPARE(jobCount(t), 1);

        // setText replaces the refused "7b", where further keyClicks would add to it.
        w.box("DocNo")->setText(QStringLiteral("5"));
        QTest::keyClicks(w.text("Desc"), QStringLiteral("Second job with the same number"));
        w.box("PartyNameTxt")->setText(QStringLiteral("Harbour Stores"));
        child<QCheckBox>(&w.window, "CompleteOpt")->setChecked(true);
        // The messages are cleared so that a count of zero after this Save means this save raised
        // no message.
        w.messages.clear();
        w.click("SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
        QCOMPARE(jobCount(t), 2);
        // Two jobs share a number: both listed, in number order; the new one stays shown.
        QCOMPARE(w.grid()->model()->rowCount(), 2);
        // Both jobs have number 5. The new one is row 1, after the job stored earlier, and it
        // stays the current row after the save.
        QCOMPARE(w.grid()->model()->index(1, 0).data().toString(), QStringLiteral("5"));
        QCOMPARE(w.grid()->currentIndex().row(), 1);
        // The saved job is read back through a fresh JobStore by the window's current id, so the
        // checks are on the stored row. "to be agreed" is kept as typed and shown unformatted in
        // the grid.
        const Job saved = *JobStore(t.db()).job(*w.window.currentJobId());
        QCOMPARE(saved.jobDesc, QStringLiteral("Second job with the same number"));
        QCOMPARE(saved.valueofWork, QStringLiteral("to be agreed"));
        QCOMPARE(saved.jobDate, QDate::currentDate());
        QVERIFY(saved.completed);
        QCOMPARE(w.grid()->model()->index(1, 4).data().toString(), QStringLiteral("to be agreed"));
        QCOMPARE(w.grid()->model()->index(1, 6).data().toString(), QStringLiteral("Completed"));
    }

    // Saving while row 1 is shown updates job "2" in place, so the count stays at 2. The
    // completion date typed as 31/05/2025 is stored as typed, while the grid's column 5 shows it
    // as 31-05-2025.
    void savesTheShownJob() {
        TestDb t;
        JobStore store(t.db());
        store.save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
        const qint64 two = store.save(storedJob(QStringLiteral("2"), QStringLiteral("Two"))).jobId;
        Window w(t);
        w.chooseRow(1);
        w.text("Remarks")->setPlainText(QStringLiteral("Call before delivery"));
        w.box("CompDate")->setText(QStringLiteral("31/05/2025"));
        w.click("SaveBttn");
        QCOMPARE(w.messages.count(), 0);
        QCOMPARE(jobCount(t), 2);
        QCOMPARE(store.job(two)->remarks, QStringLiteral("Call before delivery"));
        QCOMPARE(store.job(two)->completionDate, QStringLiteral("31/05/2025"));
        QCOMPARE(w.window.currentJobId(), std::optional<qint64>(two));
        QCOMPARE(w.grid()->model()->index(1, 5).data().toString(), QStringLiteral("31-05-2025"));

        // A refused edit writes nothing.
        w.box("DocNo")->setText(QString());
        // An empty number fails the numeric check, so job two's stored number stays "2".
        w.click("SaveBttn");
        QCOMPARE(w.messages.lastText(), QStringLiteral("Job No. must be a numeric figure."));
        QCOMPARE(store.job(two)->jobNo, QStringLiteral("2"));
    }

    // A save that went through stays on the screen as stored when another program takes the books before the
    // list is read again: the saved job is the one shown and listed, the box says the save stays and what Save
    // and Add do, and a further Save changes that job, not the one shown before Add, nor stores it twice.
    void savedJobIsShownAsStoredWhenTheListCannotBeRead_data() {
        // The rows cover a new job among others, a first job into an empty list, and an edit of
        // the second of two listed jobs.
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("othersListed");
        QTest::newRow("a new job among others") << true << true;
        QTest::newRow("the first job") << true << false;
        QTest::newRow("a stored job changed") << false << true;
    }
    void savedJobIsShownAsStoredWhenTheListCannotBeRead() {
        QFETCH(bool, adding);
        QFETCH(bool, othersListed);
        TestDb t;
        JobStore store(t.db());
        if (othersListed) {
            store.save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
            store.save(storedJob(QStringLiteral("9"), QStringLiteral("Nine")));
        }
        // The stored list before the save, kept to prove at the end that no other job was touched.
        const std::vector<Job> before = store.jobs();
        Window w(t);
        if (adding) {
            w.click("AddBttn");
            w.box("DocNo")->setText(QStringLiteral("5"));
        } else {
            w.chooseRow(1);
        }
        w.text("Desc")->setPlainText(QStringLiteral("Saved before the lock"));

        // The window's connection waits a fifth of a second: the product's five would only slow the test.
        sqlite3_busy_timeout(t.db().handle(), 200);
        // The save runs inside the scope of LockAtNextCommit. taken() confirms that other got its
        // lock during that save; if it did not, other's error text is printed.
        AnotherProgramsLock other;
        {
            LockAtNextCommit lock(t.db(), other);
            w.messages.clear();
            w.click("SaveBttn");
            QVERIFY2(lock.taken(), qPrintable(other.error()));
        }
        // Exactly one message is raised: the database error box. Its text must say the change
        // stays, as kJobShownAsStored describes.
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(w.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        const QString text = w.messages.lastText();
        QVERIFY2(saysTheChangeStays(text, kJobShownAsStored), qPrintable(text));

        // The saved job is the one shown and chosen in the list.
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
        const std::optional<qint64> saved = w.window.currentJobId();
        QVERIFY(saved);
        // The grid's current row is the model's row for the saved id, so the list and the form
        // show the same job.
        QCOMPARE(w.grid()->currentIndex().row(), w.window.model().rowOf(*saved));
        QCOMPARE(w.text("Desc")->toPlainText(), QStringLiteral("Saved before the lock"));

        // Which, with the others, is what the books hold, in their order.
        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(jobCount(t), static_cast<int>(before.size()) + (adding ? 1 : 0));
        // The model's jobs equal the stored jobs in the same order, even though the list could not
        // be read again when the save went through.
        QCOMPARE(w.window.model().jobs(), store.jobs());
        QCOMPARE(store.job(*saved)->jobDesc, QStringLiteral("Saved before the lock"));

        // Save stores a further change to the same job, once.
        w.text("Remarks")->setPlainText(QStringLiteral("Stored again"));
        // The second Save raises no new message (the count stays 1) and adds no row. It updates
        // the same id and leaves every other job in before as it was, so the change did not land
        // on the job shown before Add.
        w.click("SaveBttn");
        QCOMPARE(w.messages.count(), 1);
        QCOMPARE(jobCount(t), static_cast<int>(before.size()) + (adding ? 1 : 0));
        QCOMPARE(store.job(*saved)->remarks, QStringLiteral("Stored again"));
        QCOMPARE(store.job(*saved)->jobDesc, QStringLiteral("Saved before the lock"));
        for (const Job& j : before) {
            if (j.jobId != *saved)
                QCOMPARE(*store.job(j.jobId), j);
        }
        QCOMPARE(w.window.currentJobId(), saved);
        QCOMPARE(w.window.model().jobs(), store.jobs());
    }

    // Cancel during an Add drops the typed number 99 without storing it, and shows job "1" again.
    void cancelDropsWhatWasNotSaved() {
        TestDb t;
        JobStore store(t.db());
        store.save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
        store.save(storedJob(QStringLiteral("2"), QStringLiteral("Two")));
        Window w(t);
        w.click("AddBttn");
        w.box("DocNo")->setText(QStringLiteral("99"));
        w.click("CancelBttn");
        QVERIFY(!w.window.adding());
        QVERIFY(w.browsing());
        QCOMPARE(jobCount(t), 2);
        QCOMPARE(w.box("DocNo")->text(), QStringLiteral("1"));

        // An unsaved edit of the shown job goes too; the first job becomes current.
        w.chooseRow(1);
        w.text("Desc")->setPlainText(QStringLiteral("Changed"));
        w.click("CancelBttn");
        // After an edit of row 1 is cancelled, row 0 becomes current and shows "One". The stored
        // description of job two is still "Two".
        QCOMPARE(w.grid()->currentIndex().row(), 0);
        QCOMPARE(w.text("Desc")->toPlainText(), QStringLiteral("One"));
        QCOMPARE(store.jobs()[1].jobDesc, QStringLiteral("Two"));
    }

    // The window is closed and destroyed inside the scope before the count is read, so anything
    // written on close or teardown would show up in the count.
    void closingDuringAnAddStoresNothing() {
        TestDb t;
        {
            Window w(t);
            w.click("AddBttn");
            w.box("DocNo")->setText(QStringLiteral("42"));
            w.window.close();
        }
        QCOMPARE(jobCount(t), 0);
    }

    // Esc does not close the window (and drop a job being typed); Enter in a box presses no button.
    void keysDoNotActByThemselves() {
        TestDb t;
        Window w(t);
        w.click("AddBttn");
        w.box("DocNo")->setText(QStringLiteral("42"));
        // Return and then Escape go to the number box during an Add. The window stays visible and
        // still adding, with nothing stored and no message.
        QTest::keyClick(w.box("DocNo"), Qt::Key_Return);
        QTest::keyClick(w.box("DocNo"), Qt::Key_Escape);
        QVERIFY(w.window.isVisible());
        QVERIFY(w.window.adding());
        QCOMPARE(jobCount(t), 0);
        QCOMPARE(w.messages.count(), 0);
    }

    // With no jobs at all, Save without Add is refused with a prompt to click Add. JobCard opens
    // no preview and shows Record Not Found instead.
    void anEmptyListHasNothingToSaveOrPrint() {
        TestDb t;
        Window w(t);
        PreviewRecorder previews;
        QCOMPARE(w.grid()->model()->rowCount(), 0);
        QCOMPARE(child<QDateEdit>(&w.window, "TrDate")->date(), QDate::currentDate());
        // A valid number is typed, so the only thing missing for a save is Add.
        w.box("DocNo")->setText(QStringLiteral("1"));
        w.click("SaveBttn");
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Cannot Save"));
        QCOMPARE(w.messages.lastText(), QStringLiteral("Click on Add Button before adding record."));
        QCOMPARE(jobCount(t), 0);
        w.click("JobCard");
        QCOMPARE(previews.count(), 0);
        QCOMPARE(w.messages.lastTitle(), QStringLiteral("Record Not Found"));
        QCOMPARE(w.messages.lastText(), QStringLiteral("There is no job to print a job card for."));
    }

    void boxesKeepTheirLimits() {
        TestDb t;
        Window w(t);
        w.click("AddBttn");
        // The limits are read after Add, when the boxes are editable. A limit of 8 on the number
        // matches the eight digits the save checks accept.
        QCOMPARE(characterLimit(w.box("DocNo")), 8);
        QCOMPARE(characterLimit(w.box("PartyTel")), 100);
        QCOMPARE(characterLimit(w.box("PartyContact")), 100);
        QCOMPARE(characterLimit(w.box("EstCost")), 250);
        QCOMPARE(characterLimit(w.box("CompDate")), 250);
        // The job date accepts only 1 January 2000 to 31 December 2030.
        auto* jobDate = child<QDateEdit>(&w.window, "TrDate");
        QCOMPARE(jobDate->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(jobDate->maximumDate(), QDate(2030, 12, 31));
        // A date before the minimum is clamped to 1 January 2000, not rejected.
        jobDate->setDate(QDate(1999, 12, 31));
        QCOMPARE(jobDate->date(), QDate(2000, 1, 1));
        w.text("Remarks")->setFocus();
        // Typing 260 characters into Remarks keeps 250. Setting 300 by code into Desc also ends at
        // 250, so the limit holds for text set by code, not only for keys.
        QTest::keyClicks(w.text("Remarks"), QString(260, u'r'));
        QCOMPARE(w.text("Remarks")->toPlainText().size(), 250);
        w.text("Desc")->setPlainText(QString(300, u'd'));
        QCOMPARE(w.text("Desc")->toPlainText().size(), 250);
        for (const char* name : {"Desc", "Remarks", "PartyAddress"})
            QCOMPARE(typedPastTheLimit(w.text(name), 250), QString());
        QCOMPARE(typedPastTheLimit(w.box("PartyContact"), 100), QString());
    }

    void textBoxesSelectAllOnFocus() {
        TestDb t;
        JobStore(t.db()).save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
        Window w(t);
        w.box("DocNo")->setFocus();
        // QTRY_COMPARE polls because the select-all may follow the focus change through later
        // events.
        QTRY_COMPARE(w.box("DocNo")->selectedText(), QStringLiteral("1"));
        w.text("Desc")->setFocus();
        QTRY_COMPARE(w.text("Desc")->textCursor().selectedText(), QStringLiteral("One"));
    }

    // The job card prints the shown job as stored, with the user after "Prepared By: ".
    void jobCardPrintsTheShownJob() {
        TestDb t;
        JobStore store(t.db());
        store.save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
        // The leading zeros of "0042" must survive onto the card. The number sorts as 42, after
        // job 1, so this job is row 1.
        Job j = storedJob(QStringLiteral("0042"), QStringLiteral("Repaint the warehouse"), true);
        j.orderRefDate = QStringLiteral("PO-778 of 2 Jan");
        j.expDeliveryDate = QStringLiteral("mid February");
        j.address = QStringLiteral("12 Quay Road\nPort Town");
        j.telephone = QStringLiteral("555-0101");
        j.contact = QStringLiteral("Mr. Lane");
        j.estimatedCost = QStringLiteral("12500");
        j.valueofWork = QStringLiteral("approx. 15000");
        j.jobIncharge = QStringLiteral("R. Singh");
        j.completionDate = QStringLiteral("28-02-2025");
        j.deliveryRefDate = QStringLiteral("DN 12 / 1 Mar");
        j.remarks = QStringLiteral("Two coats");
        const qint64 id = store.save(j).jobId;
        Window w(t);
        w.chooseRow(1);
        QCOMPARE(w.window.currentJobId(), std::optional<qint64>(id));
        // The description is changed but not saved. The card must still print the stored text, as
        // the JobDesc check below shows.
        w.text("Desc")->setPlainText(QStringLiteral("Typed but not saved"));

        PreviewRecorder previews;
        w.click("JobCard");
        QCOMPARE(previews.count(), 1);
        QCOMPARE(previews.lastLayout().name, QStringLiteral("JobCardRpt"));
        QCOMPARE(previews.lastLayout().previewTitle, QStringLiteral("Job Card"));
        const report::Pages pages = previews.lastPages();
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages[0];
        const auto named = [&](const char* name) {
            const report::PlacedItem* it = page.findNamed(QString::fromLatin1(name));
            return it ? it->text : QStringLiteral("<none>");
        };
        QCOMPARE(named("CoName"), w.state.BizName);
        QCOMPARE(named("CoAdd"), w.state.BizAdd);
        QCOMPARE(named("CoTel"), w.state.BizTel);
        QCOMPARE(named("CoEMail"), w.state.BizEMail);
        QCOMPARE(named("VLabel"), QStringLiteral("JOB CARD"));
        QCOMPARE(named("JobNo"), QStringLiteral("0042"));
        // Dates print as day/month/year with slashes: the job date 10 January 2025 as 10/01/2025,
        // and the typed completion date 28-02-2025 as 28/02/2025. The estimated cost "12500"
        // prints as 12,500.00, while "approx. 15000" stays as typed.
        QCOMPARE(named("JobDate"), QStringLiteral("10/01/2025"));
        QCOMPARE(named("JobDesc"), QStringLiteral("Repaint the warehouse")); // as stored
        QCOMPARE(named("orderrefdate"), QStringLiteral("PO-778 of 2 Jan"));
        QCOMPARE(named("ExpDeliverydate"), QStringLiteral("mid February"));
        QCOMPARE(named("JobIncharge"), QStringLiteral("R. Singh"));
        QCOMPARE(named("EstimatedCost"), QStringLiteral("12,500.00"));
        QCOMPARE(named("ValueofWork"), QStringLiteral("approx. 15000"));
        QCOMPARE(named("Status"), QStringLiteral("Completed"));
        QCOMPARE(named("CompletionDate"), QStringLiteral("28/02/2025"));
        QCOMPARE(named("DeliveryRefdate"), QStringLiteral("DN 12 / 1 Mar"));
        QCOMPARE(named("CustomerName"), QStringLiteral("Customer of Repaint the warehouse"));
        QCOMPARE(named("Address"), QStringLiteral("12 Quay Road\nPort Town"));
        QCOMPARE(named("Telephone"), QStringLiteral("555-0101"));
        QCOMPARE(named("Contact"), QStringLiteral("Mr. Lane"));
        QCOMPARE(named("Remarks"), QStringLiteral("Two coats"));
        // Captions are matched after line breaks are turned into spaces, so a caption wrapped over
        // two lines still counts as present.
        for (const char* caption : {"Job No.", "Date", "Job Description", "Order No & Date", "Exp. Delivery Date",
                                    "Job Incharge", "Estimated Cost", "Value of Job", "Job Status", "Completion Date",
                                    "Delivery Ref. No. & Date", "Party Name", "Address", "Telephone",
                                    "Contact Person", "Remarks"})
            QVERIFY2(page.texts().replaceInStrings(QStringLiteral("\n"), QStringLiteral(" ")).contains(QString::fromLatin1(caption)),
                     caption);
        // The date line carries today's date in dd/MM/yyyy, and the footer carries the logged-in
        // user's name.
        QCOMPARE(named("DateLbl"), QStringLiteral("Date ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(named("PrintByLbl"), QStringLiteral("Prepared By: ") + w.state.UName);
        // The job card has no page footer.
        QVERIFY(!page.findTextContaining(QStringLiteral("Page ")));
        QVERIFY(!page.findTextContaining(QStringLiteral("Printed By")));

        // An open job prints no status.
        w.chooseRow(0);
        w.click("JobCard");
        QCOMPARE(previews.count(), 2);
        QVERIFY(!previews.lastPages().pages[0].findNamed(QStringLiteral("Status")));
    }

    // printJobCard is called directly because the JobCard button is disabled while adding. During
    // an Add it opens no preview and shows no message.
    void jobCardWaitsWhileAdding() {
        TestDb t;
        JobStore(t.db()).save(storedJob(QStringLiteral("1"), QStringLiteral("One")));
        Window w(t);
        PreviewRecorder previews;
        w.click("AddBttn");
        w.window.printJobCard();
        QCOMPARE(previews.count(), 0);
        QCOMPARE(w.messages.count(), 0);
    }

    // Long texts make their boxes grow; nothing runs into the footer.
    void jobCardGrowsForLongTexts() {
        TestDb t;
        // The job has a 50-word description, eight address lines, 35 words of remarks and 60 order
        // references, each trimmed of its trailing separator.
        Job j = storedJob(QStringLiteral("1"), QStringLiteral("word ").repeated(50).trimmed());
        j.address = QStringLiteral("line\n").repeated(8).trimmed();
        j.remarks = QStringLiteral("remark ").repeated(35).trimmed();
        j.orderRefDate = QStringLiteral("ref ").repeated(60).trimmed();
        LoginState state = t.login();
        // A 150-character business address, cut from repeated text, forces the heading's address
        // to wrap.
        state.BizAdd = QStringLiteral("Plot 12, Block C, Main Boulevard, ").repeated(5).left(150);
        // The layout and the job's rows are paginated directly, with no window involved. All of it
        // must still fit on one page.
        const report::Pages pages = report::paginate(jobCardLayout(state), jobCardRows(j));
        QCOMPARE(pages.count(), 1);
        const report::Page& page = pages.pages[0];
        // The business's address breaks into lines above the title.
        const report::PlacedItem* businessAddress = page.findNamed(QStringLiteral("CoAdd"));
        QVERIFY(businessAddress->text.contains(u'\n'));
        // 0.01 allows for rounding in the placed rectangles' edges.
        QVERIFY(businessAddress->rect.bottom() <= page.findNamed(QStringLiteral("CoTel"))->rect.top() + 0.01);
        QVERIFY(page.findNamed(QStringLiteral("CoTel"))->rect.bottom() <= page.findNamed(QStringLiteral("VLabel"))->rect.top());
        const report::PlacedItem* remarks = page.findNamed(QStringLiteral("Remarks"));
        const report::PlacedItem* address = page.findNamed(QStringLiteral("Address"));
        const report::PlacedItem* footer = page.findNamed(QStringLiteral("PrintByLbl"));
        // Eight lines keep seven line breaks, because trimmed removed the last one.
        QVERIFY(address->text.count(u'\n') == 7);
        QVERIFY(address->rect.bottom() < remarks->rect.top());
        QVERIFY(remarks->rect.bottom() < footer->rect.top());
        // Wrapping may add breaks and move blanks, so both are removed before checking that all 60
        // "ref" words remain.
        QCOMPARE(QString(page.findNamed(QStringLiteral("orderrefdate"))->text).remove(u'\n').remove(u' '),
                 QStringLiteral("ref").repeated(60));
        // Every text stays inside the page's margins.
        const double right = 210 - 15 + 0.01;
        for (const report::PlacedItem& it : page.items)
            QVERIFY(it.rect.right() <= right);
    }
};

// QTEST_MAIN creates the full application object that the widgets need.
QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
