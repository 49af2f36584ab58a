/*
 * Tests the ledger rule that decides which voucher lines an account's ledger lists, what it brings
 * forward, and how balances and sides read. Each case is a small script that Book turns into
 * vouchers in a fresh TestDb, pairing every line on the account with a mirrored line on kOther.
 * computeLedger then builds the ledger for one year and an optional period, and show formats each
 * listed line for comparison. Further tests check a line's voucher fields, exact cent sums over
 * many lines, the default period for a given day, and the SQL pieces that other queries build on.
 */
#include "TestDb.h"

#include "ledgers/LedgerRule.h"

#include <QTest>

using data::Money;
using namespace ledgers;

namespace {

constexpr qint64 kAccount = 20101001;  // the account whose ledger is read
constexpr qint64 kOther = 50101001;    // the other side of every voucher

// One voucher of a case, written as "<kind> <yyyy-MM-dd> <amounts>[,<amounts>...] [unposted] [cancelled] [fy2]".
// Amounts of one line on the account: "+12.50" (debit, credit 0), "-12.50" (credit, debit 0) or
// "<debit>/<credit>" where "n" is Null ("n/5", "n/n", "0/0"). Kinds: OB adds the lines to the year's
// opening-balance voucher; PV, SV, CPV, GJV are voucher kinds; XX is a kind that TranType does not know.
// "ADD <k> <amounts>" adds one more line to the k-th voucher of the case (1-based), entered after
// every line before it.
struct Amounts {
    // Each side is held in cents. An empty optional is written as Null, which the rule counts as
    // 0, while a line with no amount on either side is not listed.
    std::optional<qint64> debit;
    std::optional<qint64> credit;
};

// Turns "n" into Null and any other text into cents through Money::parse, so "12.50" gives 1250.
// Text it cannot parse stops the run with qFatal, so a typo in a case can never pass unnoticed.
std::optional<qint64> cents(const QString& text) {
    if (text == u"n")
        return std::nullopt;
    const auto m = Money::parse(text);
    if (!m)
        qFatal("bad amount %s", qPrintable(text));
    return m->cents();
}

// "+12.50" gives debit 1250 and credit 0, "-0.01" gives credit 1, and "n/5" gives a Null debit and
// credit 500. Unsigned text with anything other than exactly one '/' is fatal.
Amounts parseAmounts(const QString& text) {
    if (text.startsWith(u'+'))
        return {cents(text.mid(1)), 0};
    if (text.startsWith(u'-'))
        return {0, cents(text.mid(1))};
    const QStringList parts = text.split(u'/');
    if (parts.size() != 2)
        qFatal("bad amounts %s", qPrintable(text));
    return {cents(parts[0]), cents(parts[1])};
}

// Maps a script kind to the TranType code written to the voucher; XX maps to 99 for a kind
// TranType does not know. An unknown script word is fatal.
int kindOf(const QString& s) {
    static const QHash<QString, int> kinds = {{"OB", 11}, {"PV", 21}, {"CPV", 27}, {"SV", 31}, {"GJV", 41}, {"XX", 99}};
    if (!kinds.contains(s))
        qFatal("bad kind %s", qPrintable(s));
    return kinds.value(s);
}

// Owns a fresh database for each case. made holds the TranNo of each script entry in order, so
// "ADD k" can find the k-th voucher.
class Book {
public:
    // Adds the second year that "fy2" entries use and keeps the TranNo of the opening-balance
    // voucher for OB entries.
    Book() {
        t.addAccountWithParents(kAccount, "Cash in hand", 20);
        t.addAccountWithParents(kOther, "Sales", 40);
        fy2 = t.addYear(QDate(2025, 7, 1), QDate(2026, 6, 30));
        obTranNo = t.openingVoucher();
    }

    // Writes one line straight into SubTransactions, binding Null where an amount is absent;
    // AccName and Desc are fixed placeholders.
    void addLine(qint64 tranNo, qint64 acc, const Amounts& a) {
        data::Statement ins = t.db().prepare("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                                             "VALUES (?1, ?2, 'x', 'line', ?3, ?4)");
        ins.bind(1, tranNo).bind(2, acc);
        a.debit ? ins.bind(3, *a.debit) : ins.bind(3, nullptr);
        a.credit ? ins.bind(4, *a.credit) : ins.bind(4, nullptr);
        ins.exec();
    }

    void run(const QStringList& script) {
        for (const QString& entry : script) {
            // Empty words are skipped, so extra spaces in a script entry do no harm.
            const QStringList w = entry.split(u' ', Qt::SkipEmptyParts);
            if (w[0] == u"ADD") {
                // ADD writes only the kAccount line, with no mirrored kOther line, and since it is
                // inserted last it is entered after every line before it.
                addLine(made.at(w[1].toInt() - 1), kAccount, parseAmounts(w[2]));
                continue;
            }
            const int kind = kindOf(w[0]);
            const QDate date = QDate::fromString(w[1], Qt::ISODate);
            std::vector<TestDb::Line> lines;
            for (const QString& a : w[2].split(u',')) {
                const Amounts am = parseAmounts(a);
                lines.push_back({kAccount, am.debit, am.credit});
                // The mirror swaps the sides, so "+100" gives the account a debit of 100.00 and
                // kOther a credit of 100.00.
                lines.push_back({kOther, am.credit, am.debit});
            }
            // OB lines join the single opening voucher made in the constructor. The script's date
            // is not used for them, and made records that same TranNo each time.
            if (kind == 11) {
                for (const auto& l : lines)
                    addLine(obTranNo, l.accCode, {l.debitCents, l.creditCents});
                made.push_back(obTranNo);
                continue;
            }
            const bool unposted = w.contains("unposted");
            const bool cancelled = w.contains("cancelled");
            const int fyid = w.contains("fy2") ? fy2 : t.fyid();
            // docNo counts across every non-OB kind, so "SV, OB, CPV" gives SV 1 and CPV 2.
            // Entries are posted unless they say "unposted".
            made.push_back(t.addVoucher(kind, ++docNo, date, lines, !unposted, cancelled, fyid));
        }
    }

    TestDb t;
    int fy2 = 0;
    qint64 obTranNo = 0;
    qint64 docNo = 0;
    std::vector<qint64> made;
};

// Empty text means no period, that is the whole year. Otherwise the text is "from..to" in ISO
// dates, kept as given even when From is after To.
std::optional<data::Period> parsePeriod(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QStringList p = text.split(QStringLiteral(".."));
    return data::Period{QDate::fromString(p[0], Qt::ISODate), QDate::fromString(p[1], Qt::ISODate)};
}

// Null shows as an empty cell and 0 as 0.00, which is how the expected lines tell the two apart.
QString fmtOpt(const std::optional<Money>& m) { return m ? m->format(data::fmt::Grid) : QString(); }

// A listed line as the ledger grid shows it: date, reference, debit, credit, balance, side.
QString show(const LedgerLine& l) {
    // The balance appears without a sign; its sign is carried by status() as Debit or Credit.
    return QStringList{data::formatDate(l.tranDate, "dd-mm-yy"), l.tranRefShort, fmtOpt(l.debit), fmtOpt(l.credit),
                       l.balance().format(data::fmt::Grid), l.status()}
        .join(u'|');
}

} // namespace

class TestLedgerRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ledger_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("broughtForward"); // "<amount> <side>", or empty for no brought-forward line
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("closing");        // "<total debit> <total credit> <balance> <side>"

        // The opening balance lists first, dated 30-06-24, even though the script puts an SV
        // before it. CPV is numbered 2 because the OB entry takes no document number.
        QTest::newRow("whole year lists the opening balance dated the day before the year")
            << QStringList{"SV 2024-08-01 +100", "OB 2024-06-30 +500", "CPV 2025-06-30 -30"} << ""
            << "" << QStringList{"30-06-24|OB 1|500.00|0.00|500.00|Debit", "01-08-24|SV 1|100.00|0.00|600.00|Debit",
                                 "30-06-25|CPV 2|0.00|30.00|570.00|Debit"}
            << "600.00 30.00 570.00 Debit";
        QTest::newRow("period from the year's first day brings the opening balance forward")
            << QStringList{"OB 2024-06-30 +500", "SV 2024-07-01 -50"} << "2024-07-01..2024-07-31"
            << "500.00 Debit" << QStringList{"01-07-24|SV 1|0.00|50.00|450.00|Debit"} << "0.00 50.00 450.00 Debit";
        // +100 and -250 before 1 August leave 150.00 Credit. Then +40 gives 110.00 Credit and +10
        // gives 100.00 Credit, while the 1 September voucher falls after To.
        QTest::newRow("brought forward across the period start, both ends of the period included")
            << QStringList{"SV 2024-07-10 +100", "SV 2024-07-31 -250", "SV 2024-08-01 +40", "SV 2024-08-31 +10",
                           "SV 2024-09-01 +999"}
            << "2024-08-01..2024-08-31" << "150.00 Credit"
            << QStringList{"01-08-24|SV 3|40.00|0.00|110.00|Credit", "31-08-24|SV 4|10.00|0.00|100.00|Credit"}
            << "50.00 0.00 100.00 Credit";
        QTest::newRow("unposted and cancelled vouchers count nowhere")
            << QStringList{"SV 2024-07-05 +1000 unposted", "SV 2024-07-06 +2000 cancelled", "SV 2024-07-07 +10",
                           "SV 2024-08-05 +7 unposted", "SV 2024-08-06 +8 cancelled", "SV 2024-08-07 +3"}
            << "2024-08-01..2024-08-31" << "10.00 Debit" << QStringList{"07-08-24|SV 6|3.00|0.00|13.00|Debit"}
            << "3.00 0.00 13.00 Debit";
        QTest::newRow("vouchers of another year count nowhere, whatever their dates")
            << QStringList{"SV 2024-07-05 +100 fy2", "SV 2024-08-05 +7 fy2", "SV 2024-08-06 +1"}
            << "2024-08-01..2024-08-31" << "" << QStringList{"06-08-24|SV 3|1.00|0.00|1.00|Debit"}
            << "1.00 0.00 1.00 Debit";
        // n/5 and 7/n are listed with one blank side, while n/n and 0/0 are skipped; the closing
        // is 7.00 - 5.00 = 2.00 Debit.
        QTest::newRow("Null amounts count as 0; lines without an amount are not listed")
            << QStringList{"SV 2024-07-01 n/5", "SV 2024-07-02 n/n", "SV 2024-07-03 0/0", "SV 2024-07-04 7/n"} << ""
            << "" << QStringList{"01-07-24|SV 1||5.00|5.00|Credit", "04-07-24|SV 4|7.00||2.00|Debit"}
            << "7.00 5.00 2.00 Debit";
        // "+5,-5" gives two lines that net to 0 before August, and that 0 still yields a
        // brought-forward line, which reads Debit.
        QTest::newRow("brought forward of exactly 0 from lines without amounts still shows")
            << QStringList{"SV 2024-07-01 n/n", "SV 2024-07-02 +5,-5", "SV 2024-08-01 -1"} << "2024-08-01..2024-08-31"
            << "0.00 Debit" << QStringList{"01-08-24|SV 3|0.00|1.00|1.00|Credit"} << "0.00 1.00 1.00 Credit";
        // "ADD 1 +4" joins SV 1 after SV 2 was entered, so 9 July lists SV 1, SV 2, then SV 1
        // again, while GJV 3, dated the 8th, still comes first.
        QTest::newRow("ties on a date run in the order of entry, not of voucher")
            << QStringList{"SV 2024-07-09 +1", "SV 2024-07-09 +2", "ADD 1 +4", "GJV 2024-07-08 +8"} << ""
            << ""
            << QStringList{"08-07-24|GJV 3|8.00|0.00|8.00|Debit", "09-07-24|SV 1|1.00|0.00|9.00|Debit",
                           "09-07-24|SV 2|2.00|0.00|11.00|Debit", "09-07-24|SV 1|4.00|0.00|15.00|Debit"}
            << "15.00 0.00 15.00 Debit";
        QTest::newRow("a running value of exactly 0 reads Debit, below 0 Credit")
            << QStringList{"SV 2024-07-01 +10", "CPV 2024-07-02 -10", "CPV 2024-07-03 -0.01", "SV 2024-07-04 +0.01"}
            << ""
            << "" << QStringList{"01-07-24|SV 1|10.00|0.00|10.00|Debit", "02-07-24|CPV 2|0.00|10.00|0.00|Debit",
                                 "03-07-24|CPV 3|0.00|0.01|0.01|Credit", "04-07-24|SV 4|0.01|0.00|0.00|Debit"}
            << "10.01 10.01 0.00 Debit";
        QTest::newRow("a period without lines shows the brought-forward balance as closing")
            << QStringList{"SV 2024-07-01 -75.5"} << "2024-09-01..2024-09-30" << "75.50 Credit" << QStringList{}
            << "0.00 0.00 75.50 Credit";
        // With no line counted at all, the closing side is empty, which leaves the expected text
        // ending in a space.
        QTest::newRow("no line before From: no brought-forward line; no line at all: no side")
            << QStringList{"SV 2024-10-01 +1"} << "2024-09-01..2024-09-30" << "" << QStringList{} << "0.00 0.00 0.00 ";
        // With From after To no date fits the period, yet everything before From, 1 September, is
        // brought forward: 3 + 4 = 7.00 Debit.
        QTest::newRow("From after To lists nothing and still brings forward")
            << QStringList{"SV 2024-07-01 +3", "SV 2024-08-15 +4"} << "2024-09-01..2024-08-01" << "7.00 Debit"
            << QStringList{} << "0.00 0.00 7.00 Debit";
        QTest::newRow("a period reaching outside the year lists only the year's lines")
            << QStringList{"OB 2024-06-30 +5", "SV 2025-06-30 +1", "SV 2025-07-01 +2 fy2"} << "2024-01-01..2025-12-31"
            << "" << QStringList{"30-06-24|OB 1|5.00|0.00|5.00|Debit", "30-06-25|SV 1|1.00|0.00|6.00|Debit"}
            << "6.00 0.00 6.00 Debit";
        // XX lines count toward the balance. July's 9.00 is brought forward, the August XX line is
        // not listed, and SV 3's running balance of 10.00 leaves that second 9 out.
        QTest::newRow("a voucher of an unknown kind is not listed but is brought forward")
            << QStringList{"XX 2024-07-01 +9", "XX 2024-08-02 +9", "SV 2024-08-03 +1"} << "2024-08-01..2024-08-31"
            << "9.00 Debit" << QStringList{"03-08-24|SV 3|1.00|0.00|10.00|Debit"} << "1.00 0.00 10.00 Debit";
    }

    void ledger() {
        QFETCH(QStringList, script);
        QFETCH(QString, period);
        QFETCH(QString, broughtForward);
        QFETCH(QStringList, lines);
        QFETCH(QString, closing);

        Book book;
        book.run(script);
        // The request is the account, the first year, and the parsed period, which is Null for the
        // whole year.
        const Ledger l = computeLedger(book.t.db(), {kAccount, book.t.fyid(), parsePeriod(period)});

        // The window's single pass and the brought-forward query of other windows agree.
        if (l.request.period)
            QCOMPARE(l.broughtForward, ledgers::broughtForward(book.t.db(), book.t.fyid(), kAccount, l.request.period->from));
        // A missing brought-forward value reads as an empty string. Otherwise it reads as its
        // magnitude and side, so -15000 cents gives "150.00 Credit".
        QCOMPARE(l.broughtForward ? l.broughtForward->abs().format(data::fmt::Plain) + u' ' + sideText(*l.broughtForward)
                                  : QString(),
                 broughtForward);
        QStringList shown;
        for (const LedgerLine& line : l.lines)
            shown << show(line);
        QCOMPARE(shown, lines);
        QCOMPARE(QStringList({l.totalDebit.format(data::fmt::Grid), l.totalCredit.format(data::fmt::Grid),
                              l.closingBalance().format(data::fmt::Grid), l.closingStatus()})
                     .join(u' '),
                 closing);
    }

    // The fields later windows and reports read from a listed line.
    void lineCarriesVoucherReferences() {
        Book book;
        book.run({"SV 2024-07-01 +12.34"});
        const qint64 tranNo = book.made.front();
        const Ledger l = computeLedger(book.t.db(), {kAccount, book.t.fyid(), std::nullopt});
        QCOMPARE(l.lines.size(), size_t(1));
        const LedgerLine& line = l.lines.front();
        QCOMPARE(line.tranNo, tranNo);
        QCOMPARE(line.tranType, 31);
        // docNo is 1 because this is the Book's first non-OB voucher.
        QCOMPARE(line.docNo, qint64(1));
        QCOMPARE(line.tranRefLong, QString("Sale Voucher No. 1"));
        QCOMPARE(line.tranRefShort, QString("SV 1"));
        QCOMPARE(line.accCode, kAccount);
        QCOMPARE(line.desc, QString("Test voucher"));
        QCOMPARE(line.debit, std::optional<Money>(Money::fromCents(1234)));
        QCOMPARE(line.running, Money::fromCents(1234));
        // Another account's ledger holds the other side of the voucher.
        const Ledger other = computeLedger(book.t.db(), {kOther, book.t.fyid(), std::nullopt});
        // The mirrored kOther line holds a credit of 12.34, so that ledger closes at -12.34, which
        // reads Credit.
        QCOMPARE(other.closing, Money::fromCents(-1234));
        QCOMPARE(other.closingStatus(), QString("Credit"));
    }

    void broughtForwardIsExactOverManyLines() {
        // 0.10 + 0.20 ... in cents never drifts, however many lines there are.
        Book book;
        QStringList script;
        // 300 vouchers each net 0.10 - 0.03 = 7 cents, dated on days 1 to 28 of July, padded to
        // two digits. All of them fall before 1 August, so the total brought forward is 2100
        // cents.
        for (int i = 0; i < 300; ++i)
            script << QStringLiteral("SV 2024-07-%1 +0.10,-0.03").arg(1 + i % 28, 2, 10, QChar(u'0'));
        book.run(script);
        QCOMPARE(ledgers::broughtForward(book.t.db(), book.t.fyid(), kAccount, QDate(2024, 8, 1)),
                 std::optional<Money>(Money::fromCents(300 * 7)));
        // Nothing lies before the year's first day, so there is no brought-forward value at all,
        // rather than 0.
        QCOMPARE(ledgers::broughtForward(book.t.db(), book.t.fyid(), kAccount, QDate(2024, 7, 1)), std::nullopt);
    }

    // A today inside the year gives a one-day period on that day; a today outside it, before or
    // after, gives the whole year.
    void defaultPeriod_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate s(2024, 7, 1), e(2025, 6, 30);
        QTest::newRow("inside") << QDate(2025, 1, 15) << QDate(2025, 1, 15) << QDate(2025, 1, 15);
        QTest::newRow("first day") << s << s << s;
        QTest::newRow("last day") << e << e << e;
        QTest::newRow("before") << QDate(2024, 6, 30) << s << e;
        QTest::newRow("after") << QDate(2025, 7, 1) << s << e;
    }
    void defaultPeriod() {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const data::Period p = defaultLedgerPeriod(today, QDate(2024, 7, 1), QDate(2025, 6, 30));
        QCOMPARE(p.from, from);
        QCOMPARE(p.to, to);
    }

    void sqlPiecesSelectTheCountedLines() {
        // The pieces later queries build on pick the same lines as the rule.
        Book book;
        book.run({"SV 2024-07-01 +1", "SV 2024-07-02 +2 unposted", "SV 2024-07-03 +4 cancelled", "SV 2024-07-04 +8 fy2",
                  "SV 2024-07-05 0/0", "SV 2024-07-06 n/16"});
        // Each line counts as its debit less its credit, with Null taken as 0.
        const QString q = "SELECT COUNT(*), SUM(COALESCE(s.Debit, 0) - COALESCE(s.Credit, 0)) FROM SubTransactions s "
                          "JOIN Transactions t ON t.TranNo = s.TranNo WHERE s.AccCode = ?1 AND " +
                          sql::countedVoucher(u"t", 2) + " AND " + sql::hasAmount(u"s");
        data::Statement st = book.t.db().prepare(q);
        st.bind(1, kAccount).bind(2, book.t.fyid());
        QVERIFY(st.next());
        // Only +1 and n/16 count. The unposted, cancelled, other-year and 0/0 lines drop out,
        // which leaves two lines summing to 100 - 1600 cents.
        QCOMPARE(st.intAt(0), 2);
        QCOMPARE(st.int64At(1), qint64(100 - 1600));
    }
};

// QTEST_GUILESS_MAIN: these tests open no windows.
QTEST_GUILESS_MAIN(TestLedgerRule)
#include "tst_ledgerrule.moc"
