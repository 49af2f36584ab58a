/*
 * Tests the job rules without a window: checkJob's refusals and the order they come in, JobStore's
 * writes and reads on a fresh TestDb, and the text formatting used by the grid. saveChecks runs
 * each data row through both checkJob and JobStore::save, so the store is held to the same
 * refusals and writes nothing when it refuses. The formatting tests pin jobAmountText, typedDate
 * and jobDateText on typed texts. The last test fills a JobsModel directly to check its captions,
 * cell texts and rowOf.
 */
#include "TestDb.h"

#include "accounts/JobStore.h"
#include "accounts/JobsModel.h"

#include <QTest>

using namespace accounts;

// Declares Job as a metatype so it can be a column of QTest's data tables.
Q_DECLARE_METATYPE(accounts::Job)

namespace {

// Builds a job that passes every check. Its amounts and completion date are texts, stored exactly
// as typed.
Job validJob(const QString& no = QStringLiteral("101")) {
    Job j;
    j.jobNo = no;
    j.jobDate = QDate(2025, 1, 10);
    j.jobDesc = QStringLiteral("Repaint the warehouse");
    j.customerName = QStringLiteral("Harbour Stores");
    j.estimatedCost = QStringLiteral("12,500");
    j.valueofWork = QStringLiteral("15000.5");
    j.completionDate = QStringLiteral("31-05-2025");
    return j;
}

int jobCount(const TestDb& t) { return t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt(); }

} // namespace

class TestJobStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The save checks, in their order, as a table: what is typed, and the refusal (or none).
    void saveChecks_data() {
        // The focus column holds a JobField as an int. Accepted rows put 0 there, and their focus
        // is never compared.
        QTest::addColumn<Job>("job");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<int>("focus");

        const QString notNumeric = QStringLiteral("Job No. must be a numeric figure.");
        // A refused job number changes nothing else: the focus stays where it is.
        const int keepFocus = static_cast<int>(JobField::None);
        // Starts from validJob and applies one change, so each row differs from a valid job only
        // in what it tests.
        const auto with = [](auto change) {
            Job j = validJob();
            change(j);
            return j;
        };
        QTest::newRow("valid") << validJob() << QString() << 0;
        QTest::newRow("leading zeros kept") << validJob(QStringLiteral("0042")) << QString() << 0;
        // Accepted numbers here are one to eight ASCII digits, leading zeros included. The rows
        // below refuse everything else and keep the focus where it is.
        QTest::newRow("eight digits") << validJob(QStringLiteral("12345678")) << QString() << 0;
        QTest::newRow("empty job no") << validJob(QString()) << notNumeric << keepFocus;
        QTest::newRow("letter") << validJob(QStringLiteral("12a")) << notNumeric << keepFocus;
        QTest::newRow("decimal point") << validJob(QStringLiteral("1.5")) << notNumeric << keepFocus;
        QTest::newRow("sign") << validJob(QStringLiteral("-3")) << notNumeric << keepFocus;
        QTest::newRow("blank inside") << validJob(QStringLiteral(" 12")) << notNumeric << keepFocus;
        QTest::newRow("nine digits") << validJob(QStringLiteral("123456789")) << notNumeric << keepFocus;
        QTest::newRow("arabic-indic digits") << validJob(QString::fromUtf8("\u0661\u0662")) << notNumeric << keepFocus;
        // The job number is checked first, even when another box is wrong too.
        QTest::newRow("job no before lengths")
            << with([](Job& j) { j.jobNo = QStringLiteral("x"); j.remarks = QString(300, u'r'); }) << notNumeric << keepFocus;
        QTest::newRow("no job date") << with([](Job& j) { j.jobDate = QDate(); })
                                     << QStringLiteral("The job date is not a valid date. Choose the date of the job.")
                                     << static_cast<int>(JobField::JobDate);
        QTest::newRow("description over 250")
            << with([](Job& j) { j.jobDesc = QString(251, u'd'); })
            << QStringLiteral("Job Description can hold at most 250 characters; it has 251. Shorten it to save.")
            << static_cast<int>(JobField::JobDesc);
        // 250 characters is still accepted and 251 is refused, so the limit is inclusive.
        QTest::newRow("description at 250") << with([](Job& j) { j.jobDesc = QString(250, u'd'); }) << QString() << 0;
        // Limits count characters as a reader sees them: an emoji outside the basic plane is one.
        QTest::newRow("description at 250 with an emoji")
            << with([](Job& j) { j.jobDesc = QString(249, u'd') + QStringLiteral("\U0001F3E6"); }) << QString() << 0;
        // The emoji takes two UTF-16 code units. The previous row's text has a size of 251 yet
        // counts as 250 characters; here 250 letters plus the emoji count as 251, the number the
        // message reports.
        QTest::newRow("description over 250 with emoji")
            << with([](Job& j) { j.jobDesc = QString(250, u'd') + QStringLiteral("\U0001F3E6"); })
            << QStringLiteral("Job Description can hold at most 250 characters; it has 251. Shorten it to save.")
            << static_cast<int>(JobField::JobDesc);
        QTest::newRow("telephone over 100")
            << with([](Job& j) { j.telephone = QString(101, u'5'); })
            << QStringLiteral("Telephone can hold at most 100 characters; it has 101. Shorten it to save.")
            << static_cast<int>(JobField::Telephone);
        // The message reports the real count, 260, not just that the text is too long.
        QTest::newRow("amount text over 250")
            << with([](Job& j) { j.valueofWork = QString(260, u'9'); })
            << QStringLiteral("Value of Job can hold at most 250 characters; it has 260. Shorten it to save.")
            << static_cast<int>(JobField::ValueofWork);
        // Contact is checked before Remarks, so its message wins even though both boxes are over
        // their limits.
        QTest::newRow("first long box wins")
            << with([](Job& j) { j.contact = QString(101, u'c'); j.remarks = QString(251, u'r'); })
            << QStringLiteral("Contact can hold at most 100 characters; it has 101. Shorten it to save.")
            << static_cast<int>(JobField::Contact);
        // The customer's name has no limit; amounts and dates are not validated, only kept as typed.
        QTest::newRow("long customer name") << with([](Job& j) { j.customerName = QString(1000, u'n'); }) << QString() << 0;
        QTest::newRow("words as amounts and dates") << with([](Job& j) {
            j.estimatedCost = QStringLiteral("approx. 5000");
            j.completionDate = QStringLiteral("end of May");
        }) << QString() << 0;
    }
    void saveChecks() {
        QFETCH(Job, job);
        QFETCH(QString, message);
        QFETCH(int, focus);
        // checkJob returns an empty optional when the job is accepted. A refusal carries a title,
        // a message and the field to focus.
        const auto refusal = checkJob(job);
        if (message.isEmpty()) {
            // On failure, the unexpected refusal's message is printed.
            QVERIFY2(!refusal, qPrintable(refusal ? refusal->message : QString()));
        } else {
            QVERIFY(refusal);
            QCOMPARE(refusal->title, QStringLiteral("Cannot Save"));
            QCOMPARE(refusal->message, message);
            QCOMPARE(static_cast<int>(refusal->focus), focus);
        }

        // The store makes the same checks and writes nothing when one fails.
        TestDb t;
        // A new TestDb for each row keeps the counts of different rows apart.
        const JobSaveResult saved = JobStore(t.db()).save(job);
        QCOMPARE(saved.ok(), message.isEmpty());
        QCOMPARE(jobCount(t), message.isEmpty() ? 1 : 0);
        // The read-back must equal the input job with only the new id filled in, so every field
        // makes the round trip unchanged.
        if (saved.ok())
            QCOMPARE(*JobStore(t.db()).job(saved.jobId), [&] { Job j = job; j.jobId = saved.jobId; return j; }());
    }

    // The job date is stored as yyyy-MM-dd text and the completed flag as Status 1. The other
    // texts are stored exactly as typed.
    void storesTheTypedTextsAsTheyAre() {
        TestDb t;
        JobStore store(t.db());
        Job j = validJob(QStringLiteral("0042"));
        j.estimatedCost = QStringLiteral("approx. 5000");
        j.valueofWork = QStringLiteral("1,234.50");
        j.completionDate = QStringLiteral("end of May");
        j.address = QStringLiteral("12 Quay Road\nPort Town");
        j.completed = true;
        const JobSaveResult r = store.save(j);
        QVERIFY(r.ok());
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT JobNo FROM Jobs")).toString(), QStringLiteral("0042"));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT EstimatedCost FROM Jobs")).toString(), QStringLiteral("approx. 5000"));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT ValueofWork FROM Jobs")).toString(), QStringLiteral("1,234.50"));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT JobDate FROM Jobs")).toString(), QStringLiteral("2025-01-10"));
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Status FROM Jobs")).toInt(), 1);
        // An empty box is an empty text, not Null, so joined texts of the job stay whole.
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT JobNo || ' (' || Remarks || ')' FROM Jobs")).toString(),
                 QStringLiteral("0042 ()"));
    }

    // Saving a job that already has an id updates that row. The id is kept, the count stays at 2
    // and the first job's remarks are untouched.
    void updatesTheShownJobOnly() {
        TestDb t;
        JobStore store(t.db());
        const qint64 first = store.save(validJob(QStringLiteral("1"))).jobId;
        const qint64 second = store.save(validJob(QStringLiteral("2"))).jobId;
        Job edited = *store.job(second);
        edited.remarks = QStringLiteral("Delivered late");
        edited.completed = true;
        const JobSaveResult r = store.save(edited);
        QVERIFY(r.ok());
        QCOMPARE(r.jobId, second);
        QCOMPARE(jobCount(t), 2);
        QCOMPARE(*store.job(second), edited);
        QCOMPARE(store.job(first)->remarks, QString());

        // A job that is no longer stored is refused, not added again.
        t.db().run(QStringLiteral("DELETE FROM Jobs WHERE JobID = ?1"), {second});
        // Once its row is deleted, saving the same edited job is refused with Record Not Found and
        // no row is inserted, so the count stays at 1.
        const JobSaveResult gone = store.save(edited);
        QVERIFY(!gone.ok());
        QCOMPARE(gone.refusal->title, QStringLiteral("Record Not Found"));
        QCOMPARE(jobCount(t), 1);
    }

    // Numbers sort by value: 9, 9, 10, 0042 (as 42), 100. As text the order would be 0042, 10,
    // 100, 9, 9.
    void listsByJobNumberAsANumber() {
        TestDb t;
        JobStore store(t.db());
        for (const char* no : {"10", "9", "0042", "9", "100"})
            QVERIFY(store.save(validJob(QString::fromLatin1(no))).ok());
        QStringList order;
        std::vector<qint64> ids;
        for (const Job& j : store.jobs()) {
            order << j.jobNo;
            ids.push_back(j.jobId);
        }
        QCOMPARE(order, (QStringList{"9", "9", "10", "0042", "100"}));
        // Two jobs may share a number: both are listed, in the order they were added.
        QVERIFY(ids[0] < ids[1]);
    }

    void typedAmounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Numbers are grouped by thousands and shown with two decimals, negatives go in
        // parentheses, and text that is not such an amount, such as "1.234" or words, comes back
        // as typed. One cent past the largest amount also comes back as typed, ungrouped.
        QTest::newRow("plain") << "15000" << "15,000.00";
        QTest::newRow("grouped") << "12,500.5" << "12,500.50";
        QTest::newRow("blanks around") << "  300 " << "300.00";
        QTest::newRow("negative") << "-300" << "(300.00)";
        QTest::newRow("words") << "approx. 5000" << "approx. 5000";
        QTest::newRow("three decimals") << "1.234" << "1.234";
        QTest::newRow("the largest amount") << "92233720368547758.07" << "92,233,720,368,547,758.07";
        QTest::newRow("past the largest amount") << "92233720368547758.08" << "92233720368547758.08";
        QTest::newRow("empty") << "" << "";
    }
    void typedAmounts() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(jobAmountText(typed), shown);
    }

    void typedDates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        // Dates are read day first, with dashes, slashes or dots. Two-digit years land in 2025 for
        // 25 and 1995 for 95; 31 February and mixed separators give no date.
        QTest::newRow("day first dashes") << "31-05-2025" << QDate(2025, 5, 31);
        QTest::newRow("day first slashes short") << "1/6/2025" << QDate(2025, 6, 1);
        QTest::newRow("dots two-digit year") << "31.05.25" << QDate(2025, 5, 31);
        QTest::newRow("two-digit year of the last century") << "01-02-95" << QDate(1995, 2, 1);
        QTest::newRow("iso") << "2025-05-31" << QDate(2025, 5, 31);
        QTest::newRow("month name") << "31 May 2025" << QDate(2025, 5, 31);
        QTest::newRow("month first") << "May 31, 2025" << QDate(2025, 5, 31);
        QTest::newRow("short month") << "3 Jun 2025" << QDate(2025, 6, 3);
        QTest::newRow("no such day") << "31-02-2025" << QDate();
        QTest::newRow("mixed separators") << "31-05/2025" << QDate();
        QTest::newRow("words") << "end of May" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void typedDates() {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        const auto d = typedDate(typed);
        QCOMPARE(d.value_or(QDate()), date);
        // jobDateText rewrites a date it can read into the given format and returns any other text
        // unchanged.
        QCOMPARE(jobDateText(typed, QStringLiteral("dd-MM-yyyy")),
                 date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : typed);
    }

    void gridShowsFormatsAndTheStatus() {
        // The model is filled directly with two jobs; no database is involved.
        JobsModel model;
        Job done = validJob(QStringLiteral("7"));
        done.jobId = 5;
        done.completed = true;
        Job open = validJob(QStringLiteral("8"));
        open.jobId = 6;
        open.valueofWork = QStringLiteral("to be agreed");
        open.completionDate = QStringLiteral("end of May");
        open.remarks = QStringLiteral("two\nlines");
        model.setJobs({done, open});
        QCOMPARE(model.columnCount(), 8);
        // The captions are compared with their leading blanks exactly as written.
        const QStringList captions{"  Job No.",       " Job Date",   "Description", "Customer",
                                   "   Value of Job", "Completion Date", "     Status", "Remarks"};
        for (int c = 0; c < 8; ++c)
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), captions[c]);
        const auto cell = [&](int r, int c) { return model.data(model.index(r, c)).toString(); };
        QCOMPARE(cell(0, JobsModel::JobNoCol), QStringLiteral("7"));
        // The grid shows dates as dd-MM-yyyy and 15000.5 as 15,000.50. An open job's status is
        // empty, and a line break in the remarks is shown as a space.
        QCOMPARE(cell(0, JobsModel::JobDateCol), QStringLiteral("10-01-2025"));
        QCOMPARE(cell(0, JobsModel::ValueCol), QStringLiteral("15,000.50"));
        QCOMPARE(cell(0, JobsModel::CompletionCol), QStringLiteral("31-05-2025"));
        QCOMPARE(cell(0, JobsModel::StatusCol), QStringLiteral("Completed"));
        QCOMPARE(cell(1, JobsModel::ValueCol), QStringLiteral("to be agreed"));
        QCOMPARE(cell(1, JobsModel::CompletionCol), QStringLiteral("end of May"));
        QCOMPARE(cell(1, JobsModel::StatusCol), QString());
        QCOMPARE(cell(1, JobsModel::RemarksCol), QStringLiteral("two lines"));
        QCOMPARE(model.rowOf(open.jobId), 1);
        // rowOf gives -1 for an id that is not in the list.
        QCOMPARE(model.rowOf(99), -1);
    }
};

// QTEST_GUILESS_MAIN suffices because these tests create no widgets.
QTEST_GUILESS_MAIN(TestJobStore)
#include "tst_jobstore.moc"
