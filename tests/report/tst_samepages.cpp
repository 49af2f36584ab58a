// The pages of reports laid out from fixed rows, item by item, against the pages recorded in tests/report/pages:
// every item on its page, where it stands, how large, in which font and with which words. A change to the
// engine, to the form the rows are held in or to a report's rows that moves, re-words or re-breaks anything
// shows here as the first line that differs.
//
// The pages were recorded from the product as it printed them. Record them afresh only for a change that is
// meant to change what prints: CORVANE_RECORD_PAGES=1 writes the files instead of comparing them.
#include "ReportFixtures.h"
#include "TestBook.h"
#include "TestDb.h"
#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/MultiLedgerQuery.h"
#include "ledgers/RunningBalances.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace report;

namespace {

const QString kPagesFolder = QStringLiteral(CORVANE_RECORDED_PAGES);

QString number(double v) { return QString::number(v, 'f', 3); }

QString describe(const PlacedItem& it) {
    QString text = it.text;
    text.replace(u'\n', QStringLiteral("\\n"));
    const QString box = number(it.rect.x()) + u',' + number(it.rect.y()) + u',' + number(it.rect.width()) + u',' +
                        number(it.rect.height());
    switch (it.kind) {
    case PlacedItem::Kind::Line:
        return QStringLiteral("line|%1|%2|%3,%4,%5,%6|%7")
            .arg(it.section, it.name, number(it.line.x1()), number(it.line.y1()), number(it.line.x2()),
                 number(it.line.y2()), number(it.penWidth));
    case PlacedItem::Kind::Band:
        return QStringLiteral("band|%1|%2|%3|%4|%5").arg(it.section, it.name, box, it.fill.name(), number(it.penWidth));
    case PlacedItem::Kind::Text:
        break;
    }
    const QString font = number(it.font.pointSize) + (it.font.bold ? QStringLiteral(" bold") : QString()) +
                         (it.font.italic ? QStringLiteral(" italic") : QString()) +
                         (it.font.underline ? QStringLiteral(" underline") : QString());
    return QStringLiteral("text|%1|%2|%3|%4|%5|%6|%7")
        .arg(it.section, it.name, box, font, QString::number(int(it.alignment), 16), it.textColor.name(), text);
}

QStringList describe(const Pages& pages) {
    QStringList out;
    out << QStringLiteral("%1|%2|%3 pages").arg(pages.title, pages.documentName).arg(pages.count());
    for (int p = 0; p < pages.count(); ++p) {
        out << QStringLiteral("page %1").arg(p + 1);
        for (const PlacedItem& it : pages.pages[static_cast<std::size_t>(p)].items)
            out << describe(it);
    }
    return out;
}

// The chart of the engine's fixtures with a note under each account that now and then runs over lines and a
// remark beside it on some accounts, sums under each sub type and at the end, a shaded band over each main type
// and sub types kept whole on a page.
Pages chartWithNotes() {
    ReportLayout l = fixtures::chartLayout();
    l.detail.item(QStringLiteral("AccCode"))->rect.setWidth(20);
    l.detail.addField(QStringLiteral("note"), {36, 5, 80, 4}).grow().named(QStringLiteral("Note"));
    // A remark beside the note reaching below it, on some accounts only: what stands in a row, or does not,
    // decides how far the row grows with its note.
    l.detail.addField(QStringLiteral("remark"), {120, 5, 40, 8}).named(QStringLiteral("Remark"));
    l.detail.height = 14;
    l.groups[1].keepTogether = KeepTogether::WholeGroup;
    ReportRow root;
    int n = 0;
    for (int t = 1; t <= 3; ++t) {
        ReportRow& type = root.addChild({{QStringLiteral("typeid"), t}, {QStringLiteral("type"), QStringLiteral("Type %1").arg(t)}});
        for (int s = 1; s <= 4; ++s) {
            ReportRow& sub = type.addChild({{QStringLiteral("level2id"), t * 100 + s},
                                            {QStringLiteral("l2accname"), QStringLiteral("Sub %1.%2").arg(t).arg(s)}});
            for (int a = 1; a <= 6 + s; ++a) {
                ++n;
                // Notes of one to four lines, and one of none.
                const QString note = n % 11 == 0 ? QString()
                                                 : QStringLiteral("a note on the account that runs on ").repeated(
                                                       n % 7 == 0 ? 1 + n % 4 * 2 : 1);
                sub.addChild({{QStringLiteral("acccode"), fixtures::accountCode(t, s, a)},
                              {QStringLiteral("accname"), QStringLiteral("Account %1").arg(n)},
                              {QStringLiteral("debit"), n % 3 == 0 ? QVariant() : ReportRow::moneyCents(n * 104729LL)},
                              {QStringLiteral("credit"), ReportRow::moneyCents(n % 4 == 0 ? -n * 7 : n * 13)},
                              {QStringLiteral("note"), note},
                              {QStringLiteral("remark"), n % 3 == 0 ? QString() : QStringLiteral("checked")}});
            }
        }
    }
    return paginate(l, root, fixtures::context());
}

// A book for the printed ledgers of several accounts: an opening balance, a year of vouchers over six accounts
// (one without a line, one with a name that breaks over lines), long descriptions, Null and zero amounts, lines
// of an unposted and a cancelled voucher, and a cash ledger long enough to run over several pages.
class LedgerBook {
public:
    LedgerBook() {
        using namespace testbook;
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kPetty, QStringLiteral("Petty cash kept by the office for the small daily expenses "
                                                       "of the branch, counted every Friday"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addAccountWithParents(kIdle, QStringLiteral("Idle income"), 40);
        t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
        const qint64 opening = t.openingVoucher();
        data::Statement ins = t.db().prepare(
            "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
            "VALUES (?1, ?2, 'x', 'Opening Balance', ?3, ?4, 0, '')");
        ins.bind(1, opening).bind(2, kCash).bind(3, qint64(1234550)).bind(4, qint64(0)).exec();
        ins.reset();
        ins.bind(1, opening).bind(2, kSales).bind(3, qint64(0)).bind(4, qint64(1234550)).exec();

        // Descriptions of one line to five, and none.
        const QString words[] = {QStringLiteral("Counter sale"), QStringLiteral("Cash paid to the landlord"),
                                 QString(),
                                 QStringLiteral("Goods as per invoice 4471 delivered to the warehouse"),
                                 QStringLiteral("Goods as per invoice 4471 delivered to the warehouse of the "
                                                "customer on the eastern side of the town, with freight"),
                                 QStringLiteral("Goods as per invoice 4471 delivered to the warehouse of the customer "
                                                "on the eastern side of the town, with freight and insurance paid "
                                                "by the customer's agent at the port of Karachi")};
        quint32 seed = 20240701;
        const auto next = [&seed](quint32 below) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % below;
        };
        const QDate start(2024, 7, 1);
        qint64 docNo = 0;
        for (int v = 0; v < 150; ++v) {
            const QDate date = start.addDays(v * 2);
            const qint64 amount = 100 + qint64(next(5000000));
            const QString desc = words[next(6)];
            const int kind = v % 3 == 0 ? 31 : v % 3 == 1 ? 27 : 41;
            const qint64 other = v % 3 == 0 ? kSales : v % 3 == 1 ? kRent : (v % 2 ? kBank : kPetty);
            const bool cashDebit = v % 3 == 0 || (v % 3 == 2 && v % 4 == 0);
            std::vector<TestDb::Line> lines;
            if (cashDebit)
                lines = {{kCash, amount, std::nullopt, desc}, {other, std::nullopt, amount, desc}};
            else
                lines = {{other, amount, std::nullopt, desc}, {kCash, std::nullopt, amount, desc}};
            if (v % 17 == 5)
                lines.push_back({kBank, 0, 0, QStringLiteral("zero")});
            if (v % 23 == 7)
                lines.push_back({kBank, std::nullopt, std::nullopt, QStringLiteral("no amount")});
            const bool posted = v % 29 != 11;
            const bool cancelled = v % 31 == 13;
            t.addVoucher(kind, ++docNo, date, lines, posted, cancelled, 0, desc);
        }
        ledgers::updateRunningBalances(t.db(), t.fyid());
    }

    Pages print(bool periodOn, bool newPage, ledgers::LedgerAccountChoice accounts = {}) const {
        ledgers::MultiLedgerRequest r;
        r.fyid = t.fyid();
        r.periodOn = periodOn;
        r.from = periodOn ? QDate(2024, 9, 15) : QDate(2025, 1, 15);
        r.to = periodOn ? QDate(2025, 2, 28) : QDate(2025, 1, 15);
        r.accounts = accounts;
        ledgers::AccLedgerMultiHeading h;
        h.businessName = QStringLiteral("Crescent Office Supplies");
        h.periodOn = periodOn;
        h.from = r.from;
        h.to = r.to;
        h.today = QDate(2025, 3, 3);
        h.newPage = newPage;
        h.currencySymbol = QStringLiteral("Rs.");
        h.userName = QStringLiteral("Alice");
        return paginate(ledgers::accLedgerMultiLayout(h), ledgers::accLedgerMultiRows(ledgers::multiLedgerRows(t.db(), r)),
                        ReportContext{h.today});
    }

    static constexpr qint64 kPetty = 20102001;
    static constexpr qint64 kIdle = 50101002;
    TestDb t;
};

} // namespace

class TestSamePages : public QObject {
    Q_OBJECT
private slots:
    void pagesAsRecorded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("described");
        QTest::newRow("chart with notes") << "chart-with-notes" << describe(chartWithNotes());
        const LedgerBook book;
        QTest::newRow("ledgers of every account for the year")
            << "ledgers-year" << describe(book.print(false, false));
        QTest::newRow("ledgers of every account for a period, each on a new page")
            << "ledgers-period-new-pages" << describe(book.print(true, true));
        ledgers::LedgerAccountChoice range;
        range.kind = ledgers::LedgerAccountChoice::Kind::Range;
        range.codeFrom = testbook::kBank;
        range.codeTo = testbook::kSales;
        QTest::newRow("ledgers of a range of accounts for a period")
            << "ledgers-range-period" << describe(book.print(true, false, range));
    }
    void pagesAsRecorded() {
        QFETCH(QString, name);
        QFETCH(QStringList, described);
        QFile file(kPagesFolder + u'/' + name + QStringLiteral(".txt"));
        if (qEnvironmentVariableIsSet("CORVANE_RECORD_PAGES")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(described.join(u'\n').toUtf8() + '\n');
            QSKIP("recorded");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList recorded = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < std::min(recorded.size(), described.size()); ++i) {
            if (recorded[i] != described[i])
                QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  recorded: %2\n  now:      %3")
                                     .arg(i + 1)
                                     .arg(recorded[i], described[i])));
        }
        QCOMPARE(described.size(), recorded.size());
    }
};

QTEST_MAIN(TestSamePages)
#include "tst_samepages.moc"
