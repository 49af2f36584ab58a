/*
 * Tests the voucher save rules against a fresh database fixture for each test function or data
 * row: the order in which checkSave reports the first failed check, refusing totals past the
 * largest Money amount, the user-facing messages, when saving asks to unpost, the job list offered
 * to a voucher, the proposed next voucher number and the parsing of typed numbers. Most tests
 * start from form(), which fills a SaveForm that passes every check, then change only the fields a
 * row is about. Each data row's expected result is stored as an int, and the test casts the
 * returned enum to int before comparing.
 */
#include "TestBook.h"
#include "TestDb.h"

#include "data/Money.h"
#include "vouchers/VoucherStore.h"
#include "vouchers/VoucherWindowRules.h"

#include <QTest>

#include <limits>

using data::Money;
using namespace vouchers;
using namespace testbook;

namespace {

// Turns whole currency units into Money by way of cents, so rs(100) is 10000 cents.
Money rs(qint64 units) { return Money::fromCents(units * 100); }

} // namespace

// Each slot builds its own TestDb, so vouchers, years and jobs added in one test or row never
// affect another.
class TestVoucherWindowRules : public QObject {
    Q_OBJECT

private:
    // The fixture's year runs from 1 July 2024 to 30 June 2025; general journal vouchers 1..5 exist.
    SaveForm form(const TestDb& t) const {
        // The baseline passes every check: number 6 is the first free general journal number after
        // 1..5, 15 January 2025 lies inside the year, no job is given and both totals are 10000
        // cents.
        SaveForm f;
        f.tranType = kGJ;
        // The year bounds come from the fixture, so the before-year and after-year checks compare
        // against the fixture's own dates.
        f.fyid = t.fyid();
        f.yearStart = t.yearStart();
        f.yearEnd = t.yearEnd();
        f.docNoText = QStringLiteral("6");
        f.tranDate = QDate(2025, 1, 15);
        f.debitTotal = rs(100);
        f.creditTotal = rs(100);
        return f;
    }

private Q_SLOTS:
    // Rows are ordered by the check they expect, so reading them top to bottom gives the order in
    // which checkSave tries its checks.
    void checksRunInOrder_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("shownDocNo"); // 0: a new voucher
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("jobListed");
        QTest::addColumn<qint64>("debitCents");
        QTest::addColumn<qint64>("creditCents");
        // Kept as an int so the column can hold any SaveCheck value; the test compares it with
        // int(got).
        QTest::addColumn<int>("expected");

        // before is the day ahead of the year's first day and after is the day past its last day,
        // so each lies just outside the year.
        const QDate in(2025, 1, 15), before(2024, 6, 30), after(2025, 7, 1);
        const QString badJob = QStringLiteral("no such job");
        using C = SaveCheck;
        // Each row breaks the expected check and every check after it: only the first one is reported.
        QTest::newRow("new voucher with a number in use, before the year, bad job, unequal")
            << "3" << qint64(0) << before << badJob << false << qint64(10000) << qint64(9000) << int(C::NumberInUse);
        // The voucher being edited may keep its own number, but moving it onto another existing
        // number of the same kind and year is refused.
        QTest::newRow("saved 5 renumbered to 3, which exists") << "3" << qint64(5) << in << QString() << true
                                                               << qint64(0) << qint64(0) << int(C::NumberInUse);
        QTest::newRow("before the year, empty number, bad job, unequal")
            << "" << qint64(0) << before << badJob << false << qint64(10000) << qint64(9000) << int(C::BeforeYear);
        // 1 July 2025 is one day past the year's end of 30 June 2025.
        QTest::newRow("after the year, empty number") << "" << qint64(0) << after << badJob << false << qint64(1)
                                                      << qint64(2) << int(C::AfterYear);
        // With the date fixed, the empty number is the earliest failing check; the bad job and the
        // 1 versus 2 cent totals are never reached.
        QTest::newRow("empty number, bad job, unequal") << "" << qint64(0) << in << badJob << false << qint64(1)
                                                        << qint64(2) << int(C::NumberNotNumeric);
        QTest::newRow("pasted text as number") << "1a" << qint64(0) << in << QString() << true << qint64(0)
                                               << qint64(0) << int(C::NumberNotNumeric);
        QTest::newRow("signed number") << "-7" << qint64(0) << in << QString() << true << qint64(0) << qint64(0)
                                       << int(C::NumberNotNumeric);
        // Eleven digits is refused while the ten-digit row further down passes, which sets the
        // limit at ten digits.
        QTest::newRow("eleven digits") << "12345678901" << qint64(0) << in << QString() << true << qint64(0)
                                       << qint64(0) << int(C::NumberNotNumeric);
        QTest::newRow("unknown job, unequal") << "6" << qint64(0) << in << badJob << false << qint64(10000)
                                              << qint64(9000) << int(C::UnknownJob);
        QTest::newRow("debits 100, credits 90") << "6" << qint64(0) << in << QString() << true << qint64(10000)
                                                << qint64(9000) << int(C::TotalsDiffer);
        // 10000 against 10001 cents shows that a single cent of difference is enough to refuse.
        QTest::newRow("one cent apart") << "6" << qint64(0) << in << QString() << true << qint64(10000)
                                        << qint64(10001) << int(C::TotalsDiffer);
        // A job text passes when jobListed is set; the same kind of text with jobListed false
        // gives UnknownJob.
        QTest::newRow("listed job, equal") << "6" << qint64(0) << in << QStringLiteral("7 (Fit-out)") << true
                                           << qint64(10000) << qint64(10000) << int(C::Passed);
        // The first and last days of the year are both accepted, so the year bounds are inclusive.
        QTest::newRow("first day of the year") << "6" << qint64(0) << QDate(2024, 7, 1) << QString() << true
                                               << qint64(0) << qint64(0) << int(C::Passed);
        QTest::newRow("last day of the year") << "6" << qint64(0) << QDate(2025, 6, 30) << QString() << true
                                              << qint64(0) << qint64(0) << int(C::Passed);
        QTest::newRow("no lines: both totals zero") << "6" << qint64(0) << in << QString() << true << qint64(0)
                                                    << qint64(0) << int(C::Passed);
        QTest::newRow("saved 5 kept as 5") << "5" << qint64(5) << in << QString() << true << qint64(0) << qint64(0)
                                           << int(C::Passed);
        // "05" is read as 5, so the voucher's own number is matched by value and not by text.
        QTest::newRow("saved 5 kept as 05") << "05" << qint64(5) << in << QString() << true << qint64(0)
                                            << qint64(0) << int(C::Passed);
        QTest::newRow("saved 5 renumbered to a free 9") << "9" << qint64(5) << in << QString() << true << qint64(0)
                                                        << qint64(0) << int(C::Passed);
        QTest::newRow("ten digits") << "9999999999" << qint64(0) << in << QString() << true << qint64(0)
                                    << qint64(0) << int(C::Passed);
    }
    // Seeds general journal vouchers 1..5 plus the same numbers in other kinds and years, then
    // runs checkSave once on the row's form.
    void checksRunInOrder() {
        QFETCH(QString, number);
        QFETCH(qint64, shownDocNo);
        QFETCH(QDate, date);
        QFETCH(QString, job);
        QFETCH(bool, jobListed);
        QFETCH(qint64, debitCents);
        QFETCH(qint64, creditCents);
        QFETCH(int, expected);

        TestDb t;
        // shown stays 0 when shownDocNo is 0, which makes the form a new voucher; otherwise it
        // takes the database key of the voucher with that number.
        qint64 shown = 0;
        for (qint64 n = 1; n <= 5; ++n) {
            // addVoucher returns the transaction key, which is not the same thing as the voucher
            // number n passed in.
            const qint64 tranNo = t.addVoucher(kGJ, n, QDate(2025, 1, 1), {});
            if (n == shownDocNo)
                shown = tranNo;
        }
        // The same numbers in another kind and in another year do not count.
        t.addVoucher(kSale, 6, QDate(2025, 1, 1), {});
        // addYear returns the new year's id, which is passed as the last argument to addVoucher.
        const int other = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        t.addVoucher(kGJ, 6, QDate(2025, 8, 1), {}, true, false, other);
        // General journal 9 exists only in the other year, which is why renumbering to 9 passes.
        t.addVoucher(kGJ, 9, QDate(2025, 8, 1), {}, true, false, other);

        SaveForm f = form(t);
        // shownTranNo takes the database key, not the voucher number, so the number-in-use check
        // can leave out the voucher being edited.
        f.shownTranNo = shown;
        f.docNoText = number;
        f.tranDate = date;
        f.jobText = job;
        f.jobListed = jobListed;
        f.debitTotal = Money::fromCents(debitCents);
        f.creditTotal = Money::fromCents(creditCents);
        const SaveCheck got = checkSave(t.db(), f);
        QCOMPARE(int(got), expected);
    }

    // The totals are the lines' exact sums: a side past the largest amount is refused before the totals are
    // compared, since two such totals cannot be shown to agree and neither can be stored.
    void totalsPastTheLargestAmount_data() {
        QTest::addColumn<QList<qint64>>("debits");
        QTest::addColumn<QList<qint64>>("credits");
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("expected");
        // The cent amounts are built from the qint64 limit, so any single line still fits in
        // Money.
        const qint64 max = std::numeric_limits<qint64>::max();
        const QList<qint64> three{kBigLine, kBigLine, kBigLine};
        using C = SaveCheck;
        // Three kBigLine lines add up past the largest amount on each side, which these
        // expectations rely on.
        QTest::newRow("three large lines a side") << three << three << QString() << int(C::TotalPastLargest);
        // A single max line fits, so only the debit side overflows; overflow on either side is
        // enough to refuse.
        QTest::newRow("debits past, credits fit") << three << QList<qint64>{max} << QString()
                                                  << int(C::TotalPastLargest);
        QTest::newRow("credits past, debits fit") << QList<qint64>{max} << three << QString()
                                                  << int(C::TotalPastLargest);
        // A negative side that runs past the smallest amount is refused as well, not only a
        // positive one.
        QTest::newRow("negative credits past")
            << QList<qint64>{} << QList<qint64>{-kBigLine, -kBigLine, -kBigLine} << QString()
            << int(C::TotalPastLargest);
        // UnknownJob is checked before TotalPastLargest, so a bad job hides an overflowing total.
        QTest::newRow("an unknown job is told first") << three << three << QStringLiteral("no such job")
                                                      << int(C::UnknownJob);
        // kBigLine + (max - kBigLine) adds up to exactly max, so a side equal to the largest
        // amount is accepted and equals the debit side.
        QTest::newRow("the largest amount a side")
            << QList<qint64>{max} << QList<qint64>{kBigLine, max - kBigLine} << QString() << int(C::Passed);
        // max + max - max runs past the limit partway through and ends at max; only the final
        // exact sum counts, so it passes.
        QTest::newRow("past and back within")
            << QList<qint64>{max, max, -max} << QList<qint64>{max} << QString() << int(C::Passed);
        // Both sides fit but differ, so the ordinary totals check is the one that fails.
        QTest::newRow("within, unequal") << QList<qint64>{max} << QList<qint64>{kBigLine} << QString()
                                         << int(C::TotalsDiffer);
    }
    void totalsPastTheLargestAmount() {
        QFETCH(QList<qint64>, debits);
        QFETCH(QList<qint64>, credits);
        QFETCH(QString, job);
        QFETCH(int, expected);
        TestDb t;
        SaveForm f = form(t);
        f.jobText = job;
        // jobListed is true exactly when there is no job text, so only the row with a job text
        // hits UnknownJob.
        f.jobListed = job.isEmpty();
        // The baseline's 100-unit totals are cleared before the row's lines are summed into each
        // side.
        f.debitTotal = {};
        for (qint64 d : debits)
            f.debitTotal += Money::fromCents(d);
        f.creditTotal = {};
        for (qint64 c : credits)
            f.creditTotal += Money::fromCents(c);
        QCOMPARE(int(checkSave(t.db(), f)), expected);
    }

    void messagesAreTheProducts() {
        QCOMPARE(saveCheckMessage(SaveCheck::NumberInUse),
                 QStringLiteral("This Vocuher No. already exists. Saving this would create duplicate values."));
        QCOMPARE(saveCheckMessage(SaveCheck::BeforeYear),
                 QStringLiteral("Transaction date cannot be before starting date of financial year."));
        QCOMPARE(saveCheckMessage(SaveCheck::AfterYear),
                 QStringLiteral("Transaction date cannot be after ending date of financial year."));
        QCOMPARE(saveCheckMessage(SaveCheck::NumberNotNumeric), QStringLiteral("Serial number must be a numeric figure."));
        QCOMPARE(saveCheckMessage(SaveCheck::UnknownJob),
                 QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference."));
        QCOMPARE(saveCheckMessage(SaveCheck::TotalsDiffer), QStringLiteral("Totals of debits and credits must be equal."));
        // The figure is the largest qint64 count of cents, 9223372036854775807, written as
        // currency with two decimals.
        QCOMPARE(saveCheckMessage(SaveCheck::TotalPastLargest),
                 QStringLiteral("The lines of this voucher add up past the largest amount the books can "
                                "hold, 92,233,720,368,547,758.07, so the voucher was not saved and nothing in "
                                "the books has changed. Its lines are still on the screen: lower or remove "
                                "amounts until the debit and credit totals are within that amount, then save "
                                "again."));
        // Passed has no message, so an empty string means there is nothing to show.
        QVERIFY(saveCheckMessage(SaveCheck::Passed).isEmpty());
        // deleteQuestion places the voucher number it is given into the sentence.
        QCOMPARE(text::deleteQuestion(12),
                 QStringLiteral("Are you sure, you want to delete this Voucher No. 12? Deleting this voucher will remove "
                                "all the ledger entries in accounts relating to this transaction."));
    }

    // Only row 5 expects the unpost question: a saved and posted voucher, a user without the post
    // right and no posting on save. A new voucher or automatic posting avoids it.
    void saveCases_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("posted");
        QTest::addColumn<bool>("mayPost");
        QTest::addColumn<bool>("autoPost");
        QTest::addColumn<bool>("asks");
        QTest::newRow("1 new voucher, posted, no post right") << true << true << false << false << false;
        QTest::newRow("2 saved, not posted") << false << false << false << false << false;
        QTest::newRow("3 saved, posted, may post") << false << true << true << false << false;
        QTest::newRow("4 saved, posted, no post right, posting on save") << false << true << false << true << false;
        QTest::newRow("5 saved, posted, no post right, no posting on save") << false << true << false << false << true;
    }
    void saveCases() {
        QFETCH(bool, adding);
        QFETCH(bool, posted);
        QFETCH(bool, mayPost);
        QFETCH(bool, autoPost);
        QFETCH(bool, asks);
        // Only whether the result is ConfirmUnpost is checked; the other SaveCase values are not
        // told apart.
        QCOMPARE(saveCase(adding, posted, mayPost, autoPost) == SaveCase::ConfirmUnpost, asks);
    }

    void jobChoicesOfferOpenJobsAndTheVouchersOwn() {
        TestDb t;
        // Inserts one job with Status bound from done and returns the new row's id for comparing
        // with the choices.
        auto addJob = [&](const QString& no, const QString& desc, bool done) {
            t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, Status) VALUES (?1, '2025-01-01', ?2, ?3)"),
                       {no, desc, done});
            return t.db().lastInsertId();
        };
        const qint64 ten = addJob(QStringLiteral("10"), QStringLiteral("Shop fit-out"), false);
        const qint64 nine = addJob(QStringLiteral("9"), QStringLiteral("Roof"), false);
        const qint64 done = addJob(QStringLiteral("4"), QStringLiteral("Paint"), true);
        const qint64 noDesc = addJob(QStringLiteral("11"), QString(), false);

        // With no extra id only jobs not done are offered. Job 9 comes before job 10, so the sort
        // is numeric, and the label is the number with the description in brackets, giving "11 ()"
        // when there is no description.
        const std::vector<JobChoice> open = voucherJobChoices(t.db());
        const std::vector<JobChoice> expectedOpen{{nine, QStringLiteral("9 (Roof)")},
                                                  {ten, QStringLiteral("10 (Shop fit-out)")},
                                                  {noDesc, QStringLiteral("11 ()")}};
        QCOMPARE(open, expectedOpen);

        // Passing a done job's id adds that job to the list; here it comes first, making four
        // choices.
        const std::vector<JobChoice> withDone = voucherJobChoices(t.db(), done);
        QCOMPARE(withDone.size(), std::size_t(4));
        QCOMPARE(withDone.front(), (JobChoice{done, QStringLiteral("4 (Paint)")}));
        // An open job asked for again is listed once.
        QCOMPARE(voucherJobChoices(t.db(), ten).size(), std::size_t(3));
    }

    // The proposal follows the highest number of the kind in the year, and is never a number cut to ten
    // digits: after 9999999999 there is none.
    void proposedNumbers_data() {
        // Each row seeds one general journal voucher with the highest number (none when it is 0)
        // and expects highest + 1, for example 41 gives 42.
        QTest::addColumn<qint64>("highest"); // 0: no voucher of the kind in the year
        QTest::addColumn<qint64>("proposed"); // 0: none
        QTest::newRow("first of the year") << qint64(0) << qint64(1);
        QTest::newRow("after 41") << qint64(41) << qint64(42);
        QTest::newRow("nine digits to ten") << qint64(999999999) << qint64(1000000000);
        QTest::newRow("the last number") << qint64(9999999998) << qint64(9999999999);
        // After 9999999999 the next number would need eleven digits, so no number is proposed and
        // value_or gives 0.
        QTest::newRow("after the last number") << qint64(9999999999) << qint64(0);
    }
    void proposedNumbers() {
        QFETCH(qint64, highest);
        QFETCH(qint64, proposed);
        TestDb t;
        // Adds the cash account that the balanced seed lines post to.
        t.addAccountWithParents(kCash, QStringLiteral("Cash"), 20);
        if (highest > 0)
            t.addVoucher(kGJ, highest, t.yearStart(), {{kCash, 100, std::nullopt}, {kCash, std::nullopt, 100}});
        // Another kind, and the same kind in another year, do not count.
        t.addVoucher(kSale, 9999999999, t.yearStart(), {{kCash, 100, std::nullopt}, {kCash, std::nullopt, 100}});
        // The next year starts the day after this year ends, and its 9999999999 voucher must not
        // stop the proposal in this year.
        const int next = t.addYear(t.yearEnd().addDays(1), t.yearEnd().addYears(1));
        t.addVoucher(kGJ, 9999999999, t.yearEnd().addDays(2), {{kCash, 100, std::nullopt}, {kCash, std::nullopt, 100}}, true,
                     false, next);
        // The optional is empty when no number can be proposed; value_or(0) matches the rows' use
        // of 0 for none.
        const std::optional<qint64> got = proposedDocNo(t.db(), kGJ, t.fyid());
        QCOMPARE(got.value_or(0), proposed);
    }

    void parseDocNoTakesOnlyDigits() {
        // Leading zeros are allowed, so "0042" parses to 42.
        QCOMPARE(parseDocNo(QStringLiteral("0042")), std::optional<qint64>(42));
        QCOMPARE(parseDocNo(QStringLiteral("9999999999")), std::optional<qint64>(9999999999LL));
        // An empty text gives no number rather than zero.
        QVERIFY(!parseDocNo(QString()));
        // A space, a decimal point or a plus sign each makes the text refused, since only digits
        // are taken.
        QVERIFY(!parseDocNo(QStringLiteral(" 4")));
        QVERIFY(!parseDocNo(QStringLiteral("4.0")));
        QVERIFY(!parseDocNo(QStringLiteral("+4")));
        QVERIFY(!parseDocNo(QStringLiteral("\u0664"))); // an Arabic-Indic four is a digit to Qt, not to the box
    }
};

// Runs the suite without a GUI application, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestVoucherWindowRules)
#include "tst_voucherwindowrules.moc"
