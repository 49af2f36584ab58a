/*
 * Checks both forms of AmountInWords, the one taking a double and the one taking a Money built
 * from cents, against the exact text each should give. Data-driven rows pin the words for
 * grouping, teens, hyphens, cents, signs and the "#Error#" marker that every out-of-range or
 * non-finite input must give. The sweeping tests then check properties over many values: whole
 * amounts end in "and 00/100", every cent shows as two digits, and the two forms agree wherever a
 * double can hold the cent exactly.
 */
#include "vouchers/AmountInWords.h"

#include <QTest>

#include <cmath>
#include <limits>

using data::Money;
using vouchers::AmountInWords;

class TestAmountInWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        // The worked examples.
        QTest::newRow("0") << 0.0 << "zero and 00/100";
        // A whole part of zero is still spelled out, so the cents never stand alone.
        QTest::newRow("0.99") << 0.99 << "zero and 99/100";
        QTest::newRow("7.10") << 7.10 << "seven and 10/100";
        QTest::newRow("10") << 10.0 << "ten and 00/100";
        QTest::newRow("15") << 15.0 << "fifteen and 00/100";
        QTest::newRow("20") << 20.0 << "twenty and 00/100";
        QTest::newRow("21") << 21.0 << "twenty-one and 00/100";
        QTest::newRow("100") << 100.0 << "one hundred and 00/100";
        // Five cents show as "05": the hundredths are always padded to two digits.
        QTest::newRow("100.05") << 100.05 << "one hundred and 05/100";
        QTest::newRow("110") << 110.0 << "one hundred ten and 00/100";
        QTest::newRow("1000") << 1000.0 << "one thousand and 00/100";
        // A comma follows a thousands group only when a non-empty lower group comes after it, so
        // 1000 has none but 1001 has one.
        QTest::newRow("1001") << 1001.0 << "one thousand, one and 00/100";
        QTest::newRow("1500") << 1500.0 << "one thousand, five hundred and 00/100";
        QTest::newRow("12000") << 12000.0 << "twelve thousand and 00/100";
        QTest::newRow("100000") << 100000.0 << "one hundred thousand and 00/100";
        QTest::newRow("999999") << 999999.0
                                << "nine hundred ninety-nine thousand, nine hundred ninety-nine and 00/100";
        QTest::newRow("1000000") << 1000000.0 << "one million and 00/100";
        QTest::newRow("2000100") << 2000100.0 << "two million, one hundred and 00/100";
        QTest::newRow("2500000") << 2500000.0 << "two million, five hundred thousand and 00/100";
        QTest::newRow("1234567.89") << 1234567.89
                                    << "one million, two hundred thirty-four thousand, five hundred sixty-seven and 89/100";
        // 10^12 is the first trillion group; each group of three digits takes the next scale word.
        QTest::newRow("1000000000000") << 1e12 << "one trillion and 00/100";
        // The edge cases.
        QTest::newRow("1234.50") << 1234.50 << "one thousand, two hundred thirty-four and 50/100";
        QTest::newRow("1010 teens in the units group") << 1010.0 << "one thousand, ten and 00/100";
        QTest::newRow("1000001 empty group skipped") << 1000001.0 << "one million, one and 00/100";
        QTest::newRow("19") << 19.0 << "nineteen and 00/100";
        QTest::newRow("11011") << 11011.0 << "eleven thousand, eleven and 00/100";
        QTest::newRow("20000 tens only in a group") << 20000.0 << "twenty thousand and 00/100";
        QTest::newRow("1000000000 billion") << 1e9 << "one billion and 00/100";
        QTest::newRow("15 digits") << 999999999999999.0
                                   << "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred "
                                      "ninety-nine million, nine hundred ninety-nine thousand, nine hundred ninety-nine "
                                      "and 00/100";
        QTest::newRow("0.01 rounds to a cent") << 0.01 << "zero and 01/100";
        // The amount is rounded to the cent before it is split: 1.999 gives 200 cents, so the
        // whole part carries to two and the cents become 00.
        QTest::newRow("1.999 carries") << 1.999 << "two and 00/100";
        // Negative totals read "minus" and the words of the absolute value.
        QTest::newRow("-5") << -5.0 << "minus five and 00/100";
        QTest::newRow("-5.25") << -5.25 << "minus five and 25/100";
        QTest::newRow("-125") << -125.0 << "minus one hundred twenty-five and 00/100";
        // -0.001 rounds to zero cents, and a zero amount never reads "minus".
        QTest::newRow("-0.001 is zero") << -0.001 << "zero and 00/100";
        QTest::newRow("-15 digits") << -999999999999999.0
                                    << "minus nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine "
                                       "hundred ninety-nine million, nine hundred ninety-nine thousand, nine hundred "
                                       "ninety-nine and 00/100";
        // Out of range: the marker, never a crash.
        QTest::newRow("10^15") << 1e15 << "#Error#";
        QTest::newRow("-10^15") << -1e15 << "#Error#";
        // Doubles near 10^15 are 0.125 apart, and .99 lies nearer 1.0 than .875, so this literal
        // is stored as exactly 10^15.
        QTest::newRow("999999999999999.99 is 10^15 as a double") << 999999999999999.99 << "#Error#";
        QTest::newRow("10^20") << 1e20 << "#Error#";
        // The largest finite double, infinity and NaN must all give the marker rather than
        // overflow a conversion to an integer.
        QTest::newRow("max double") << std::numeric_limits<double>::max() << "#Error#";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "#Error#";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "#Error#";
    }
    void words() {
        QFETCH(double, amount);
        QFETCH(QString, words);
        // Uses the double overload; moneyWords below covers the Money overload with the same kinds
        // of rows.
        QCOMPARE(AmountInWords(amount), words);
    }

    // Every whole amount ends in "and 00/100"; tens and units join with "-" only for a non-zero unit.
    void wholeAmountsAndHyphens() {
        // A step of 7 samples about 14,300 whole amounts below 100,000, crossing every teens and
        // tens combination inside each group.
        for (int n = 0; n < 100000; n += 7) {
            const QString w = AmountInWords(n);
            QVERIFY2(w.endsWith(QStringLiteral(" and 00/100")), qPrintable(w));
            // "-zero" would mean a tens word was joined to a zero unit, and a double space would
            // mean an empty group or part was still written.
            QVERIFY2(!w.contains(QStringLiteral("-zero")) && !w.contains(QStringLiteral("  ")), qPrintable(w));
            // A hyphen followed by a space would mean the hyphen was written before a unit that
            // turned out empty.
            QVERIFY2(!w.contains(QStringLiteral("ty- ")), qPrintable(w));
        }
    }

    // Every cent from 0 to 99 shows as two digits.
    void hundredthsAreExact() {
        for (int c = 0; c < 100; ++c) {
            // Several of these sums are stored just below the exact hundredth, so the cents must
            // come from rounding; truncating would lose a cent.
            const double amount = 12 + c / 100.0;
            // The arg call pads c to two digits with '0', so c = 5 expects "twelve and 05/100".
            QCOMPARE(AmountInWords(amount), QStringLiteral("twelve and %1/100").arg(c, 2, 10, QChar(u'0')));
        }
    }

    // Totals as the voucher holds them, in cents: the words carry their exact hundredths also where a
    // double has no such value (from about 7 * 10^13 up), and up to the last fifteen-digit amount.
    void moneyWords_data() {
        // Cents are held as a qint64, so every amount up to 999999999999999.99 has an exact count
        // of cents here.
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("words");
        const QString nines = QStringLiteral(
            "nine hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred ninety-nine million, "
            "nine hundred ninety-nine thousand, nine hundred ninety-nine");
        QTest::newRow("70515512379030.90, two debit lines of 14 characters")
            << Q_INT64_C(7051551237903090)
            << "seventy trillion, five hundred fifteen billion, five hundred twelve million, three hundred "
               "seventy-nine thousand, thirty and 90/100";
        // 70368744177664 is 2^46; above it doubles are 1/64 apart, coarser than a cent, so only
        // the Money form can keep ".01".
        QTest::newRow("70368744177664.01")
            << Q_INT64_C(7036874417766401)
            << "seventy trillion, three hundred sixty-eight billion, seven hundred forty-four million, one hundred "
               "seventy-seven thousand, six hundred sixty-four and 01/100";
        // The trillion group is followed by three empty groups, and none of them leaves a comma or
        // a word.
        QTest::newRow("200000000000000.05") << Q_INT64_C(20000000000000005) << "two hundred trillion and 05/100";
        QTest::newRow("199999999999998.00, two lines of 99999999999999")
            << Q_INT64_C(19999999999999800)
            << "one hundred ninety-nine trillion, nine hundred ninety-nine billion, nine hundred ninety-nine million, "
               "nine hundred ninety-nine thousand, nine hundred ninety-eight and 00/100";
        // 99999999999999999 cents is the largest amount with words; one cent more is 10^15 and
        // gives the marker.
        QTest::newRow("999999999999999.99") << Q_INT64_C(99999999999999999) << nines + QStringLiteral(" and 99/100");
        QTest::newRow("-999999999999999.99") << Q_INT64_C(-99999999999999999)
                                             << QStringLiteral("minus ") + nines + QStringLiteral(" and 99/100");
        QTest::newRow("1234.50") << Q_INT64_C(123450) << "one thousand, two hundred thirty-four and 50/100";
        QTest::newRow("-5.25") << Q_INT64_C(-525) << "minus five and 25/100";
        QTest::newRow("0") << Q_INT64_C(0) << "zero and 00/100";
        QTest::newRow("10^15") << Q_INT64_C(100000000000000000) << "#Error#";
        QTest::newRow("-10^15") << Q_INT64_C(-100000000000000000) << "#Error#";
        // Both qint64 extremes lie far outside the range; the smallest also has no positive
        // counterpart in qint64, so its absolute value cannot be taken as a qint64.
        QTest::newRow("largest count of cents") << std::numeric_limits<qint64>::max() << "#Error#";
        QTest::newRow("smallest count of cents") << std::numeric_limits<qint64>::min() << "#Error#";
    }
    void moneyWords() {
        QFETCH(qint64, cents);
        QFETCH(QString, words);
        // Money::fromCents builds the amount from the exact count, so no double rounding is
        // involved.
        QCOMPARE(AmountInWords(Money::fromCents(cents)), words);
    }

    // Every cent of the largest amount that has words shows as it is.
    void moneyHundredthsAreExact() {
        // 99999999999999900 cents is 999999999999999.00, the last hundred cents before the marker.
        const QString nines = AmountInWords(Money::fromCents(Q_INT64_C(99999999999999900)));
        QVERIFY(nines.endsWith(QStringLiteral(" and 00/100")));
        // Dropping the last six characters removes "00/100", leaving the words up to and including
        // "and ".
        const QString stem = nines.chopped(6);
        for (int c = 0; c < 100; ++c) {
            const Money amount = Money::fromCents(Q_INT64_C(99999999999999900) + c);
            QCOMPARE(AmountInWords(amount), stem + QStringLiteral("%1/100").arg(c, 2, 10, QChar(u'0')));
        }
    }

    // Where a double holds the amount to the cent, both forms give the same words.
    void moneyAndDoubleAgree() {
        // The prime step 9973 spreads the samples from -20,000.00 to 2,000,000.00 over many cent
        // patterns, all small enough for c / 100.0 to round back to the same cent.
        for (qint64 c = -2'000'000; c <= 200'000'000; c += 9973) {
            const QString w = AmountInWords(Money::fromCents(c));
            QVERIFY2(w == AmountInWords(static_cast<double>(c) / 100.0), qPrintable(w));
        }
    }
};

QTEST_GUILESS_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
