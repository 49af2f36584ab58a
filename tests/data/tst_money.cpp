/*
 * Checks the money type, which holds an amount as a whole number of cents in a qint64: output
 * through patterns, reading of typed text, and sums. Each check pairs a _data slot that builds
 * named rows with the slot of the same name, which runs once per row and compares. The largest
 * amount is the qint64 maximum in cents, 92,233,720,368,547,758.07, and the rows use its negation,
 * not the qint64 minimum, as the negative bound. MoneySum is checked apart from Money because a
 * running total may pass that bound and still come back to a figure that fits.
 */
#include "data/Money.h"

#include <QTest>

#include <limits>

using data::Money;

class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // A pattern with a semicolon has a positive section and a negative one. The negative
        // section's brackets take the place of the minus sign, and zero uses the positive section.
        QTest::newRow("grid positive") << 123450LL << "0.00;(0.00)" << "1234.50";
        QTest::newRow("grid negative") << -500LL << "0.00;(0.00)" << "(5.00)";
        QTest::newRow("grid zero") << 0LL << "0.00;(0.00)" << "0.00";
        // Without a negative section a minus sign goes in front, as in -5.00 here and -1,234.56
        // further down.
        QTest::newRow("plain negative") << -500LL << "0.00" << "-5.00";
        QTest::newRow("plain small") << 7LL << "0.00" << "0.07";
        QTest::newRow("report grouped") << 123456789LL << "#,##0.00;(#,##0.00)" << "1,234,567.89";
        QTest::newRow("report negative") << -100000LL << "#,##0.00;(#,##0.00)" << "(1,000.00)";
        QTest::newRow("report under thousand") << 99999LL << "#,##0.00;(#,##0.00)" << "999.99";
        // Whole-unit patterns round half a unit away from zero: 1234.50 becomes 1,235, 1234.49
        // becomes 1,234, and -1.50 becomes (2).
        QTest::newRow("statement rounds half up") << 123450LL << "#,##0;(#,##0)" << "1,235";
        QTest::newRow("statement rounds down") << 123449LL << "#,##0;(#,##0)" << "1,234";
        QTest::newRow("statement negative rounds away") << -150LL << "#,##0;(#,##0)" << "(2)";
        // The blank before the brackets in the negative section is kept in the output, so the
        // figure comes out as " (25.00)".
        QTest::newRow("trial total negative") << -2500LL << "0.00; (0.00)" << " (25.00)";
        QTest::newRow("trial total positive") << 2500LL << "0.00; (0.00)" << "25.00";
        QTest::newRow("grouped no negative section") << -123456LL << "#,##0.00" << "-1,234.56";
        QTest::newRow("large") << 999999999999999LL << "#,##0.00" << "9,999,999,999,999.99";
        const qint64 max = std::numeric_limits<qint64>::max();
        // The largest amount is 9223372036854775807 cents. Its 0.07 rounds down, so the whole-unit
        // figure ends in 758.
        QTest::newRow("largest in whole units") << max << "#,##0;(#,##0)" << "92,233,720,368,547,758";
        QTest::newRow("negative largest in whole units") << -max << "#,##0;(#,##0)" << "(92,233,720,368,547,758)";
        // max - 57 is ...750 cents, exactly half a unit past 757, and it rounds up to 758. This
        // shows that rounding at the very top does not overflow.
        QTest::newRow("half a unit below the largest rounds up") << max - 57 << "#,##0;(#,##0)" << "92,233,720,368,547,758";
    }
    void format() {
        QFETCH(qint64, cents);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Money::fromCents(cents).format(pattern), expected);
    }

    void parse_data() {
        QTest::addColumn<bool>("toCent"); // Money::parseToCent, else Money::parse
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grouping");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("cents");
        // Parse takes at most two decimals and fills in the missing ones, so "3.5" is 350 cents
        // and "4." is 400.
        QTest::newRow("whole") << false << "12" << false << true << 1200LL;
        QTest::newRow("one decimal") << false << "3.5" << false << true << 350LL;
        QTest::newRow("two decimals") << false << "3.05" << false << true << 305LL;
        QTest::newRow("leading point") << false << ".75" << false << true << 75LL;
        QTest::newRow("trailing point") << false << "4." << false << true << 400LL;
        QTest::newRow("negative") << false << "-5" << false << true << -500LL;
        QTest::newRow("blanks around") << false << " 7.10 " << false << true << 710LL;
        QTest::newRow("three decimals refused") << false << "1.005" << false << false << 0LL;
        QTest::newRow("letters refused") << false << "12a" << false << false << 0LL;
        QTest::newRow("empty refused") << false << "" << false << false << 0LL;
        QTest::newRow("sign only refused") << false << "-" << false << false << 0LL;
        QTest::newRow("point only refused") << false << "." << false << false << 0LL;
        QTest::newRow("two points refused") << false << "1.2.3" << false << false << 0LL;
        // Commas are read as thousands separators only when grouping is asked for, and then only
        // in groups of three, so "12,34" is refused.
        QTest::newRow("comma refused without grouping") << false << "1,234" << false << false << 0LL;
        QTest::newRow("grouping accepted") << false << "1,234.50" << true << true << 123450LL;
        QTest::newRow("bad grouping refused") << false << "12,34" << true << false << 0LL;
        QTest::newRow("exponent refused") << false << "1e5" << false << false << 0LL;
        QTest::newRow("overflow refused") << false << "999999999999999999999" << false << false << 0LL;
        // 92,233,720,368,547,758.07 is exactly the qint64 maximum in cents. One more cent, or one
        // more whole unit, is refused rather than wrapped.
        QTest::newRow("the largest amount") << false << "92,233,720,368,547,758.07" << true << true
                                            << std::numeric_limits<qint64>::max();
        QTest::newRow("the largest amount, negative") << false << "-92233720368547758.07" << false << true
                                                      << -std::numeric_limits<qint64>::max();
        // A whole number gets two zero cents appended: 92233720368547758 becomes
        // 9223372036854775800, still under the maximum, which ends in 807.
        QTest::newRow("the largest whole") << false << "92233720368547758" << false << true << 9223372036854775800LL;
        QTest::newRow("a cent past the largest refused") << false << "92233720368547758.08" << false << false << 0LL;
        QTest::newRow("just past the largest refused") << false << "92233720368547759" << false << false << 0LL;
        // A typed amount keeps its size to the cent whatever decimals it has: half a cent and more goes away
        // from zero, less goes towards it; what is not a number stays refused.
        QTest::newRow("to the cent: two decimals as typed") << true << "3.05" << false << true << 305LL;
        // parseToCent rounds at the third decimal, with half a cent or more going away from zero:
        // 1.235 is 124 cents, 1.2349 is 123, and 9.995 carries into 10.00.
        QTest::newRow("to the cent: half a cent up") << true << "1.235" << false << true << 124LL;
        QTest::newRow("to the cent: just under half down") << true << "1.2349" << false << true << 123LL;
        QTest::newRow("to the cent: just over half up") << true << "1.2350001" << false << true << 124LL;
        QTest::newRow("to the cent: a tenth of a cent") << true << "0.001" << false << true << 0LL;
        QTest::newRow("to the cent: large") << true << "1000.555" << false << true << 100056LL;
        QTest::newRow("to the cent: up into the next whole") << true << "9.995" << false << true << 1000LL;
        QTest::newRow("to the cent: negative away from zero") << true << "-1.235" << false << true << -124LL;
        QTest::newRow("to the cent: negative towards zero") << true << "-1.234" << false << true << -123LL;
        // Negatives mirror positives: -0.005 rounds to -1 cent, while -0.004 goes to zero.
        QTest::newRow("to the cent: negative half a cent") << true << "-0.005" << false << true << -1LL;
        QTest::newRow("to the cent: negative under half is zero") << true << "-0.004" << false << true << 0LL;
        QTest::newRow("to the cent: plus sign") << true << "+2.675" << false << true << 268LL;
        QTest::newRow("to the cent: leading point") << true << ".125" << false << true << 13LL;
        QTest::newRow("to the cent: grouping with decimals") << true << "1,234.567" << true << true << 123457LL;
        QTest::newRow("to the cent: letter among decimals refused") << true << "1.23a" << false << false << 0LL;
        QTest::newRow("to the cent: two points refused") << true << "1.2.35" << false << false << 0LL;
        QTest::newRow("to the cent: sign only refused") << true << "-" << false << false << 0LL;
        // Rounding may carry into the whole part: .995 on ...757 gives ...758.00, which still
        // fits.
        QTest::newRow("to the cent: largest whole")
            << true << "92233720368547757.995" << false << true << 9223372036854775800LL;
        // 758.065 rounds to 758.07, the maximum itself. 758.075 rounds to 758.08, one cent past
        // it, and is refused.
        QTest::newRow("to the cent: rounded to the largest")
            << true << "92233720368547758.065" << false << true << std::numeric_limits<qint64>::max();
        QTest::newRow("to the cent: rounded past the largest refused")
            << true << "92233720368547758.075" << false << false << 0LL;
    }
    void parse() {
        QFETCH(bool, toCent);
        QFETCH(QString, text);
        QFETCH(bool, grouping);
        QFETCH(bool, valid);
        QFETCH(qint64, cents);
        // Both parsers return an optional, which is empty when the text is refused.
        const auto m = toCent ? Money::parseToCent(text, grouping) : Money::parse(text, grouping);
        QCOMPARE(m.has_value(), valid);
        // Refused rows carry 0 cents only to fill the column; that value is never compared.
        if (valid)
            QCOMPARE(m->cents(), cents);
    }

    // A sum is an amount only while its size is within the largest the books hold, in either direction; on
    // the way it may pass it and come back, as the order of the lines gives.
    void sumWithinTheLargest_data() {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<bool>("within");
        QTest::addColumn<qint64>("cents");
        const qint64 max = std::numeric_limits<qint64>::max();
        // Two of these make 1.2e19 cents, beyond the qint64 range, so the sum cannot be a plain
        // qint64 addition.
        const qint64 sixty = 6'000'000'000'000'000'000LL; // 60,000,000,000,000,000.00
        QTest::newRow("largest") << QList<qint64>{max} << true << max;
        QTest::newRow("largest and a cent") << QList<qint64>{max, 1} << false << 0LL;
        QTest::newRow("largest as two amounts") << QList<qint64>{max - 1, 1} << true << max;
        QTest::newRow("negative largest") << QList<qint64>{-max} << true << -max;
        QTest::newRow("negative largest and a cent") << QList<qint64>{-max, -1} << false << 0LL;
        QTest::newRow("two of sixty") << QList<qint64>{sixty, sixty} << false << 0LL;
        QTest::newRow("two negative of sixty") << QList<qint64>{-sixty, -sixty} << false << 0LL;
        // max + max - max comes back to max, so the total must keep the exact excess rather than
        // stop at the bound on each step.
        QTest::newRow("past and back") << QList<qint64>{max, max, -max} << true << max;
        // -max - max + 1 + max ends at -max + 1, back inside the range.
        QTest::newRow("past below and back") << QList<qint64>{-max, -max, 1, max} << true << -max + 1;
        QTest::newRow("largest both ways") << QList<qint64>{max, -max} << true << 0LL;
        QTest::newRow("nothing") << QList<qint64>{} << true << 0LL;
    }
    void sumWithinTheLargest() {
        QFETCH(QList<qint64>, amounts);
        QFETCH(bool, within);
        QFETCH(qint64, cents);
        data::MoneySum sum;
        for (qint64 a : amounts)
            sum += Money::fromCents(a);
        QCOMPARE(sum.value().has_value(), within);
        if (within)
            QCOMPARE(sum.value()->cents(), cents);
        else
            QCOMPARE(sum.isNegative(), amounts.front() < 0);
        // largest() is the maximum in cents, shown with the grouped format.
        QCOMPARE(Money::largest().format(data::fmt::Grouped), QStringLiteral("92,233,720,368,547,758.07"));
    }

    // A sum is shown as its figure while it fits; past the largest amount it says which way it passed and is
    // never shown as another figure, whichever way it was reached (a difference, a negation, a running sum).
    void sumFormat_data() {
        QTest::addColumn<QList<qint64>>("added");
        QTest::addColumn<QList<qint64>>("taken");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 third = 4'444'444'444'444'444'444LL; // 44,444,444,444,444,444.44
        const QString report = QStringLiteral("#,##0.00;(#,##0.00)");
        QTest::newRow("fits") << QList<qint64>{150, 250} << QList<qint64>{} << report << "4.00";
        QTest::newRow("negative fits") << QList<qint64>{150} << QList<qint64>{250} << report << "(1.00)";
        // Three of these lines come to 13,333,333,333,333,333,333.32, past the maximum, so the
        // figure is replaced by "over" and the largest amount. Taken instead of added, the
        // negative section gives "under" with brackets.
        QTest::newRow("three large lines") << QList<qint64>{third, third, third} << QList<qint64>{} << report
                                           << "over 92,233,720,368,547,758.07";
        QTest::newRow("three large lines taken") << QList<qint64>{} << QList<qint64>{third, third, third} << report
                                                 << "under (92,233,720,368,547,758.07)";
        // The same three lines added and taken cancel to 0.00, so the excess on both sides is kept
        // exactly.
        QTest::newRow("difference of two large totals") << QList<qint64>{third, third, third}
                                                        << QList<qint64>{third, third, third} << report << "0.00";
        QTest::newRow("largest exactly") << QList<qint64>{max} << QList<qint64>{} << report
                                         << "92,233,720,368,547,758.07";
        QTest::newRow("statement past") << QList<qint64>{max, 1} << QList<qint64>{} << "#,##0;(#,##0)"
                                        << "over 92,233,720,368,547,758";
    }
    void sumFormat() {
        QFETCH(QList<qint64>, added);
        QFETCH(QList<qint64>, taken);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        data::MoneySum sum;
        for (qint64 a : added)
            sum += Money::fromCents(a);
        data::MoneySum out;
        for (qint64 t : taken)
            out += Money::fromCents(t);
        QCOMPARE((sum - out).format(pattern), expected);
        // Negating out - sum must give the same as sum - out, including past the bound.
        QCOMPARE((-(out - sum)).format(pattern), expected);
        // clamped() gives the value while it fits; otherwise it gives the largest amount with the
        // sign of the overflow.
        QCOMPARE((sum - out).clamped().cents(), (sum - out).fits() ? (sum - out).value()->cents()
                                                  : (sum - out).isNegative() ? -std::numeric_limits<qint64>::max()
                                                                             : std::numeric_limits<qint64>::max());
    }

    // Tenths and hundredths add exactly, where doubles drift.
    void sumsAreExact() {
        Money total;
        // 0.10 is read as 10 cents, so a thousand of them add to exactly 10000. Tenths added as
        // binary doubles would not come out exact.
        for (int i = 0; i < 1000; ++i)
            total += *Money::parse(u"0.10");
        QCOMPARE(total.cents(), 10000LL);
        QCOMPARE(total.format(data::fmt::Plain), QStringLiteral("100.00"));
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
