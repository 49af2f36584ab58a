// The rows a report prints: a row holds its values in the order of its kind's field names, which every row of
// the kind shares, and reads a field by its name as the layouts bind it (the exact name first, then one that
// differs only in case).
#include "report/ReportRow.h"

#include <QDate>
#include <QTest>

#include <stdexcept>

using report::ReportRow;
using report::RowFields;

class TestReportRow : public QObject {
    Q_OBJECT
private slots:
    void readsFieldsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("has");
        QTest::newRow("exact") << "desc" << QVariant(QStringLiteral("Rent")) << true;
        QTest::newRow("another case") << "DESC" << QVariant(QStringLiteral("Rent")) << true;
        QTest::newRow("the exact name before one in another case") << "Debit" << QVariant(7) << true;
        QTest::newRow("a null value") << "credit" << QVariant() << true;
        QTest::newRow("absent") << "balance" << QVariant() << false;
    }
    void readsFieldsByName() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, has);
        static const RowFields& fields = RowFields::of({"desc", "debit", "Debit", "credit"});
        ReportRow root;
        const ReportRow& ordered = root.addChild(fields, QStringLiteral("Rent"), 5, 7, QVariant());
        const ReportRow named{{"desc", QStringLiteral("Rent")}, {"debit", 5}, {"Debit", 7}, {"credit", QVariant()}};
        for (const ReportRow* row : {&ordered, &named}) {
            QCOMPARE(row->value(name), value);
            QCOMPARE(row->has(name), has);
        }
        // Both ways make one kind of row.
        QCOMPARE(named.fields(), &fields);
    }

    // Rows of the same names share their kind; setting a field the row lacks makes it a row of another kind, and
    // a copy holds its own values.
    void kindsAndCopies() {
        ReportRow root;
        ReportRow& a = root.addChild({{"acccode", 1}, {"accname", QStringLiteral("Cash")}});
        ReportRow& b = root.addChild({{"acccode", 2}, {"accname", QStringLiteral("Bank")}});
        QCOMPARE(a.fields(), b.fields());
        QCOMPARE(ReportRow(QVariantHash{{"accname", QStringLiteral("Sales")}, {"acccode", 3}}).fields(), a.fields());

        ReportRow copy = root.children[0];
        copy.set(QStringLiteral("accname"), QStringLiteral("Petty cash"));
        copy.set(QStringLiteral("note"), QDate(2025, 1, 15));
        QCOMPARE(copy.value("accname").toString(), QStringLiteral("Petty cash"));
        QCOMPARE(copy.value("note").toDate(), QDate(2025, 1, 15));
        QCOMPARE(copy.value("acccode").toInt(), 1);
        QVERIFY(copy.fields() != root.children[0].fields());
        QCOMPARE(root.children[0].value("accname").toString(), QStringLiteral("Cash"));
        QVERIFY(!root.children[0].has("note"));
    }

    // A row of a kind takes a value for each of its fields, no more and no fewer.
    void oneValueForEachField() {
        const RowFields& fields = RowFields::of({"a", "b"});
        ReportRow root;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, root.addChild(fields, 1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, root.addChild(fields, 1, 2, 3));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ReportRow(fields, {1}));
        QCOMPARE(root.addChild(fields, 1, 2).value("b").toInt(), 2);
    }

    // A sum past the largest amount the books hold is carried as the sum; one within it as the amount.
    void moneyOfSums() {
        const data::MoneySum within(data::Money::fromCents(125));
        QCOMPARE(ReportRow::money(within).metaType(), QMetaType::fromType<data::Money>());
        const data::MoneySum past = data::MoneySum(data::Money::largest()) + data::Money::fromCents(1);
        const QVariant carried = ReportRow::money(past);
        QCOMPARE(carried.metaType(), QMetaType::fromType<data::MoneySum>());
        QCOMPARE(report::moneyOf(carried), std::optional(past));
        QVERIFY(!ReportRow::money(std::optional<data::MoneySum>()).isValid());
    }
};

QTEST_APPLESS_MAIN(TestReportRow)
#include "tst_reportrow.moc"
