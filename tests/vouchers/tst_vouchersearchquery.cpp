/*
 * Checks the voucher search: parsing typed numbers into a sign, whole digits and fraction digits,
 * the form checks that run before a search, and the search over stored vouchers with its criteria
 * joined by AND. One TestDb is filled once in initTestCase with general journal vouchers of kind
 * 41 numbered 1-5 and 12, plus rows that must never be listed, and the later slots only read it.
 * Each search test turns a SearchForm into criteria with searchCriteria, runs findVouchers for
 * kind 41 in the book's year, and compares the found voucher numbers in order.
 */
#include "TestBook.h"
#include "TestDb.h"

#include "vouchers/VoucherSearchQuery.h"

#include <QTest>

using namespace vouchers;

// Registers SearchForm so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(vouchers::SearchForm)

using namespace testbook;

namespace {

// Keeps the rows in the order findVouchers returned them, so a QCOMPARE against an expected list
// checks that order as well.
QList<qint64> docNos(const std::vector<FoundVoucher>& found) {
    QList<qint64> out;
    for (const FoundVoucher& v : found)
        out << v.docNo;
    return out;
}

// Renders a parse result as an optional minus, the whole digits, a bar, then the fraction digits,
// each kept exactly as typed; for example -3.5 gives "-3|5" and .75 gives "|75", while an empty
// optional gives "none".
QString plain(const std::optional<PlainDecimal>& n) {
    if (!n)
        return QStringLiteral("none");
    return (n->negative ? QStringLiteral("-") : QString()) + n->whole + u'|' + n->fraction;
}

} // namespace

class TestVoucherSearchQuery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all slots, so every test searches the same rows. Each general journal
    // voucher debits Rent and credits Cash with the same cents, so its amount is those cents:
    // 25050 is 250.50. Vouchers 2 and 4 share that amount and 1 and 12 share 150000, and the
    // descriptions hold a percent sign, a quote, an underscore and mixed case to test pattern
    // text.
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kRent, "Rent", 55);
        clerk = t.addOperator("Clerk", "pw");
        // Year 0 is passed here, and the search tests still find these vouchers under t.fyid().
        auto gj = [&](qint64 no, QDate date, const QString& desc, qint64 cents, bool posted, bool cancelled) {
            return t.addVoucher(41, no, date, {{kRent, cents, std::nullopt}, {kCash, std::nullopt, cents}}, posted,
                                cancelled, 0, desc);
        };
        gj(1, QDate(2024, 7, 10), "Office rent July", 150000, true, false);
        // Row key of voucher 2, read later by rowsCarryTheirFields and authorsOfAVoucher.
        second = gj(2, QDate(2024, 7, 15), "Rent deposit 10% refund", 25050, false, false);
        gj(3, QDate(2024, 7, 15), "O'Brien's invoice", 9999, true, true);
        gj(4, QDate(2024, 8, 1), "Salary_advance", 25050, false, true);
        gj(5, QDate(2024, 8, 1), "Petty cash 10 items", 10, true, false);
        gj(12, QDate(2024, 9, 1), "PARENT company charge", 150000, true, false);
        // Added by the clerk, changed last by the administrator.
        t.db().run("UPDATE Transactions SET UserAdded = ?1, TimeAdded = '2024-07-15 09:30:00', "
                   "TimeEdited = '2024-07-16 17:05:00' WHERE TranNo = ?2",
                   {clerk, second});
        // Never listed: another kind, another year, and a voucher whose adding user has no Users row.
        t.addVoucher(31, 1, QDate(2024, 7, 10), {{kCash, 150000, std::nullopt}, {kRent, std::nullopt, 150000}}, true,
                     false, 0, "Office rent July");
        const int next = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        t.addVoucher(41, 1, QDate(2025, 7, 10), {{kRent, 150000, std::nullopt}, {kCash, std::nullopt, 150000}}, true,
                     false, next, "Office rent July");
        const qint64 orphan = t.addVoucher(41, 20, QDate(2024, 7, 10), {{kRent, 100, std::nullopt}}, true, false, 0, "rent");
        t.db().run("UPDATE Transactions SET UserAdded = 9 WHERE TranNo = ?1", {orphan});
    }

    // Each row gives the parse as plain() renders it, then wholeNumberOf and exactAmountOf of that
    // parse. Blanks around the text are trimmed, one leading sign is allowed, and leading zeros
    // and trailing fraction zeros stay in the text; grouping commas, exponents, inner blanks and
    // digits outside ASCII fail the parse.
    void plainDecimals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QString>("whole");   // wholeNumberOf, or "none"
        QTest::addColumn<QString>("cents");   // exactAmountOf in cents, or "none"
        QTest::newRow("digits") << "12" << "12|" << "12" << "1200";
        QTest::newRow("blanks around") << "  12 " << "12|" << "12" << "1200";
        QTest::newRow("leading zeros") << "007" << "007|" << "7" << "700";
        // wholeNumberOf accepts a fraction made only of zeros, so 12.0 gives 12, while 250.5 has
        // no whole number.
        QTest::newRow("point zero") << "12.0" << "12|0" << "12" << "1200";
        QTest::newRow("one decimal") << "250.5" << "250|5" << "none" << "25050";
        // exactAmountOf accepts digits past the second only when they are zeros: 250.500 gives
        // 25050 cents, but 250.505 would need part of a cent and gives none.
        QTest::newRow("trailing zeros") << "250.500" << "250|500" << "none" << "25050";
        QTest::newRow("three decimals") << "250.505" << "250|505" << "none" << "none";
        QTest::newRow("point first") << ".75" << "|75" << "none" << "75";
        QTest::newRow("point last") << "4." << "4|" << "4" << "400";
        QTest::newRow("minus") << "-3.5" << "-3|5" << "none" << "-350";
        QTest::newRow("plus") << "+3" << "3|" << "3" << "300";
        // Nineteen digits still parse as text. The row expects no whole number even though the
        // value fits in qint64, and as cents it would be about 1.2e20, past qint64's largest value
        // of about 9.2e18.
        QTest::newRow("too large") << "1234567890123456789" << "1234567890123456789|" << "none" << "none";
        QTest::newRow("empty") << "" << "none" << "none" << "none";
        QTest::newRow("blank") << "   " << "none" << "none" << "none";
        QTest::newRow("point alone") << "." << "none" << "none" << "none";
        QTest::newRow("sign alone") << "-" << "none" << "none" << "none";
        QTest::newRow("letters") << "12a" << "none" << "none" << "none";
        QTest::newRow("two points") << "1.2.3" << "none" << "none" << "none";
        QTest::newRow("exponent") << "1e3" << "none" << "none" << "none";
        QTest::newRow("grouping") << "1,000" << "none" << "none" << "none";
        QTest::newRow("two signs") << "--1" << "none" << "none" << "none";
        QTest::newRow("currency sign") << "$5" << "none" << "none" << "none";
        QTest::newRow("inner blank") << "1 2" << "none" << "none" << "none";
        // Digits outside ASCII are refused, so only 0 to 9 count as digits.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << "none" << "none" << "none";
        QTest::newRow("quote") << "1'" << "none" << "none" << "none";
    }
    void plainDecimals() {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        QFETCH(QString, whole);
        QFETCH(QString, cents);
        const std::optional<PlainDecimal> n = parsePlainDecimal(text);
        QCOMPARE(plain(n), parsed);
        // A failed parse has nothing to convert; its rows give none for both conversions only to
        // fill the columns.
        if (!n)
            return;
        const std::optional<qint64> w = wholeNumberOf(*n);
        QCOMPARE(w ? QString::number(*w) : QString("none"), whole);
        const std::optional<data::Money> m = exactAmountOf(*n);
        QCOMPARE(m ? QString::number(m->cents()) : QString("none"), cents);
    }

    // checkSearch looks only at ticked criteria and checks number, then description, then amount,
    // returning the first failure. f is carried from row to row, and each step fixes the failure
    // before it to expose the next one.
    void checksRunInOrder_data() {
        QTest::addColumn<SearchForm>("form");
        QTest::addColumn<int>("check");
        SearchForm f;
        QTest::newRow("nothing checked, boxes ignored") << [] {
            SearchForm s;
            s.numberText = "x";
            s.amountText = "y";
            return s;
        }() << int(SearchCheck::Passed);
        f = {};
        f.byNumber = true;
        QTest::newRow("number empty") << f << int(SearchCheck::NumberNotNumeric);
        f.numberText = "12a";
        QTest::newRow("number with a letter") << f << int(SearchCheck::NumberNotNumeric);
        f.byDescription = true;
        f.byAmount = true;
        QTest::newRow("number first of three") << f << int(SearchCheck::NumberNotNumeric);
        f.numberText = "12";
        QTest::newRow("description second") << f << int(SearchCheck::DescriptionEmpty);
        // A single blank counts as a given description, so the description check passes and the
        // still empty amount text fails next.
        f.descriptionText = " ";
        QTest::newRow("amount third") << f << int(SearchCheck::AmountNotNumeric);
        f.amountText = "1,500.00";
        QTest::newRow("amount with grouping") << f << int(SearchCheck::AmountNotNumeric);
        // The check only asks whether the text parses, so a third decimal passes here even though
        // exactAmountOf refuses it; the amount 250.505 row shows such a search then finds nothing.
        f.amountText = "1500.005";
        QTest::newRow("amount with three decimals is a number") << f << int(SearchCheck::Passed);
        // Likewise 5.5 passes as a number, although as a criterion it matches no voucher.
        f.numberText = "5.5";
        QTest::newRow("a fraction is a number") << f << int(SearchCheck::Passed);
    }
    void checksRunInOrder() {
        QFETCH(SearchForm, form);
        QFETCH(int, check);
        QCOMPARE(int(checkSearch(form)), check);
    }

    // Each failure has its own fixed message, and Passed maps to an empty string.
    void checkMessages() {
        QCOMPARE(searchCheckMessage(SearchCheck::NumberNotNumeric), QString("Give correct voucher no. to find."));
        QCOMPARE(searchCheckMessage(SearchCheck::DescriptionEmpty), QString("Give a part of description to find."));
        QCOMPARE(searchCheckMessage(SearchCheck::AmountNotNumeric), QString("Give amount in numeric to find."));
        QCOMPARE(searchCheckMessage(SearchCheck::Passed), QString());
        QCOMPARE(kCannotFindTitle, QString("Cannot Find"));
    }

    // Every criterion alone and in combination, against the general journal vouchers 1-5 and 12.
    void criteriaCombineWithAnd_data() {
        QTest::addColumn<SearchForm>("form");
        QTest::addColumn<QList<qint64>>("found");
        // Each helper builds a form with one criterion ticked; the combined rows further down tick
        // more boxes on top of one of these.
        auto number = [](const QString& text) {
            SearchForm f;
            f.byNumber = true;
            f.numberText = text;
            return f;
        };
        auto period = [](QDate from, QDate to) {
            SearchForm f;
            f.byPeriod = true;
            f.from = from;
            f.to = to;
            return f;
        };
        auto desc = [](const QString& text) {
            SearchForm f;
            f.byDescription = true;
            f.descriptionText = text;
            return f;
        };
        auto amount = [](const QString& text) {
            SearchForm f;
            f.byAmount = true;
            f.amountText = text;
            return f;
        };
        auto posted = [](bool p) {
            SearchForm f;
            f.byPosted = true;
            f.postedChosen = p;
            return f;
        };
        auto cancelled = [](bool c) {
            SearchForm f;
            f.byCancel = true;
            f.cancelledChosen = c;
            return f;
        };
        // With no criterion every kind-41 voucher of the year is found, but not the kind-31
        // voucher, next year's voucher or voucher 20.
        QTest::newRow("no criterion") << SearchForm{} << QList<qint64>{1, 2, 3, 4, 5, 12};
        QTest::newRow("number 12") << number("12") << QList<qint64>{12};
        // Blanks are trimmed and 12.0 is the whole number 12; 5.5 has no whole number and -1
        // matches no stored number, so both rows find nothing.
        QTest::newRow("number 12.0") << number(" 12.0 ") << QList<qint64>{12};
        QTest::newRow("number 5.5") << number("5.5") << QList<qint64>{};
        QTest::newRow("number 99") << number("99") << QList<qint64>{};
        QTest::newRow("number -1") << number("-1") << QList<qint64>{};
        QTest::newRow("period") << period(QDate(2024, 7, 15), QDate(2024, 8, 1)) << QList<qint64>{2, 3, 4, 5};
        QTest::newRow("period of one day") << period(QDate(2024, 7, 10), QDate(2024, 7, 10)) << QList<qint64>{1};
        // A start after the end matches no date instead of being swapped.
        QTest::newRow("period reversed") << period(QDate(2024, 8, 1), QDate(2024, 7, 15)) << QList<qint64>{};
        // Matching ignores case: "rent" hits Office rent July, Rent deposit 10% refund and PARENT
        // company charge.
        QTest::newRow("description, any case") << desc("rent") << QList<qint64>{1, 2, 12};
        QTest::newRow("description with a percent sign") << desc("10%") << QList<qint64>{2};
        // % and _ are matched as the characters themselves, not as LIKE wildcards: % alone finds
        // only voucher 2 and _ only Salary_advance.
        QTest::newRow("description of a percent sign") << desc("%") << QList<qint64>{2};
        QTest::newRow("description with a quote") << desc("O'Brien") << QList<qint64>{3};
        QTest::newRow("description of an underscore") << desc("_") << QList<qint64>{4};
        QTest::newRow("description with a backslash") << desc("\\") << QList<qint64>{};
        QTest::newRow("posted") << posted(true) << QList<qint64>{1, 3, 5, 12};
        QTest::newRow("un-posted") << posted(false) << QList<qint64>{2, 4};
        QTest::newRow("valid") << cancelled(false) << QList<qint64>{1, 2, 5, 12};
        QTest::newRow("cancelled") << cancelled(true) << QList<qint64>{3, 4};
        // An amount matches the voucher's total in cents: 250.5 and 250.500 both give 25050, found
        // on vouchers 2 and 4, and .1 gives 10 cents, which is voucher 5.
        QTest::newRow("amount 250.5") << amount("250.5") << QList<qint64>{2, 4};
        QTest::newRow("amount 250.500") << amount("250.500") << QList<qint64>{2, 4};
        QTest::newRow("amount 250.505") << amount("250.505") << QList<qint64>{};
        QTest::newRow("amount 0.1") << amount(".1") << QList<qint64>{5};
        QTest::newRow("amount 1500") << amount("1500") << QList<qint64>{1, 12};
        // Voucher 5 is posted but voucher 2 is not, so the second combined row finds nothing.
        SearchForm f = number("5");
        f.byPosted = true;
        f.postedChosen = true;
        QTest::newRow("number 5 and posted") << f << QList<qint64>{5};
        f.numberText = "2";
        QTest::newRow("number 2 and posted") << f << QList<qint64>{};
        f = amount("250.50");
        f.byCancel = true;
        f.cancelledChosen = true;
        // Of vouchers 2 and 4, which both carry 250.50, only 4 is cancelled.
        QTest::newRow("amount and cancelled") << f << QList<qint64>{4};
        f = desc("RENT");
        f.byPeriod = true;
        f.from = QDate(2024, 7, 1);
        f.to = QDate(2024, 7, 31);
        // July narrows the rent matches to 1 and 2, and adding un-posted leaves only 2.
        QTest::newRow("description and period") << f << QList<qint64>{1, 2};
        f.byPosted = true;
        f.postedChosen = false;
        QTest::newRow("description, period and un-posted") << f << QList<qint64>{2};
        f = SearchForm{};
        f.byNumber = true;
        f.numberText = "2";
        f.byPeriod = true;
        f.from = f.to = QDate(2024, 7, 15);
        f.byDescription = true;
        f.descriptionText = "deposit 10%";
        f.byPosted = true;
        f.postedChosen = false;
        f.byCancel = true;
        f.cancelledChosen = false;
        f.byAmount = true;
        f.amountText = "250.50";
        // Every criterion holds for voucher 2, and moving the amount by one cent empties the
        // result, which shows each criterion is applied.
        QTest::newRow("all six") << f << QList<qint64>{2};
        f.amountText = "250.51";
        QTest::newRow("all six, one amiss") << f << QList<qint64>{};
    }
    void criteriaCombineWithAnd() {
        QFETCH(SearchForm, form);
        QFETCH(QList<qint64>, found);
        // Each form must first pass the checks, so these rows test only the search itself.
        QCOMPARE(checkSearch(form), SearchCheck::Passed);
        QCOMPARE(docNos(findVouchers(t.db(), 41, t.fyid(), searchCriteria(form))), found);
    }

    // The 25050 total is voucher 2's debit line, and posted and cancel come from the flags it was
    // added with.
    void rowsCarryTheirFields() {
        SearchForm f;
        f.byNumber = true;
        f.numberText = "2";
        const std::vector<FoundVoucher> found = findVouchers(t.db(), 41, t.fyid(), searchCriteria(f));
        QCOMPARE(found.size(), size_t(1));
        const FoundVoucher& v = found[0];
        QCOMPARE(v.tranNo, second);
        QCOMPARE(v.tranDate, QDate(2024, 7, 15));
        QCOMPARE(v.desc, QString("Rent deposit 10% refund"));
        QCOMPARE(v.tranType, 41);
        QCOMPARE(v.trAmount.cents(), qint64(25050));
        QCOMPARE(v.fyid, t.fyid());
        QVERIFY(!v.posted);
        QVERIFY(!v.cancel);
    }

    void authorsOfAVoucher() {
        // The clerk's name comes from the UserAdded set in initTestCase; that UPDATE leaves
        // UserEdited as it was, and the test expects it to name the Administrator. Both times come
        // back as the stored text.
        const std::optional<VoucherAuthors> who = voucherAuthors(t.db(), second);
        QVERIFY(who);
        QCOMPARE(who->addedBy, QString("Clerk"));
        QCOMPARE(who->timeAdded, QString("2024-07-15 09:30:00"));
        QCOMPARE(who->editedBy, QString("Administrator"));
        QCOMPARE(who->timeEdited, QString("2024-07-16 17:05:00"));
        // An unknown voucher key gives no authors at all rather than empty names.
        QVERIFY(!voucherAuthors(t.db(), 999999));
    }

    void otherKindsAndYearsAreNotListed() {
        // Without criteria findVouchers lists every voucher of the kind in the year: kind 31 has
        // only its voucher 1, and kind 27 has none.
        QCOMPARE(docNos(findVouchers(t.db(), 31, t.fyid())), QList<qint64>{1});
        QCOMPARE(docNos(findVouchers(t.db(), 27, t.fyid())), QList<qint64>{});
    }

private:
    TestDb t;
    int clerk = 0;
    qint64 second = 0;
};

// QTEST_MAIN starts the application and runs the private slots in the order they are declared,
// initTestCase first.
QTEST_MAIN(TestVoucherSearchQuery)
#include "tst_vouchersearchquery.moc"
