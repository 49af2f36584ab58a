/*
 * Qt Test cases for the report formatting helpers: value formatting, flag reading, date and page
 * code expansion, the frame captions and sections, and stacking one section under another. Each
 * data-driven check pairs a _data slot that builds a table of named columns with a slot that
 * fetches those columns by name, so every newRow runs as its own compared case. The codes check
 * feeds the output of expandDateCodes into expandPageCodes, so it also pins down which of the two
 * passes handles "%%". QTEST_MAIN creates the application and runs the private slots.
 */
#include <QTest>

#include "data/Money.h"
#include "report/ReportFormat.h"
#include "report/ReportFrame.h"
#include "report/ReportLayout.h"

using namespace report;

class TestReportFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        const QVariant m = ReportRow::moneyCents(-123456);
        // A format with a ";" section prints negatives through the second section, so -123456
        // cents, which is -1234.56, prints as (1,234.56).
        QTest::newRow("report money") << m << "#,##0.00;(#,##0.00)" << "(1,234.56)";
        QTest::newRow("grid money") << m << "0.00;(0.00)" << "(1234.56)";
        // A format with no decimals rounds the amount, so -1234.56 prints as (1,235).
        QTest::newRow("statement money") << m << "#,##0;(#,##0)" << "(1,235)";
        // With a single section, a negative keeps its minus sign in front of the grouped digits.
        QTest::newRow("day book total") << m << "#,##0.00" << "-1,234.56";
        QTest::newRow("money without format") << ReportRow::moneyCents(5) << "" << "0.05";
        // A null value prints as an empty string whatever the format.
        QTest::newRow("null amount") << QVariant() << "#,##0.00;(#,##0.00)" << "";
        QTest::newRow("null money") << ReportRow::money(std::optional<data::Money>()) << "0.00" << "";
        const QVariant d = QDate(2025, 7, 1);
        // Both "mm" and "MM" are months in these formats: "mmmm" gives the full name, "mmm" the
        // short name and "MM" the number.
        QTest::newRow("caption date") << d << "mmmm dd, yyyy" << "July 01, 2025";
        QTest::newRow("short month") << d << "dd-mmm-yy" << "01-Jul-25";
        QTest::newRow("grid date") << d << "dd-MM-yy" << "01-07-25";
        QTest::newRow("job card date") << d << "dd/MM/yyyy" << "01/07/2025";
        // An empty format gives a date as dd/MM/yyyy.
        QTest::newRow("date without format") << d << "" << "01/07/2025";
        // Text that parses as an ISO date is formatted as a date, while text that does not parse
        // is returned unchanged.
        QTest::newRow("iso text with date format") << QVariant("2025-07-01") << "dd-MM-yyyy" << "01-07-2025";
        QTest::newRow("text with date format") << QVariant("next week") << "dd-MM-yyyy" << "next week";
        QTest::newRow("voucher number") << QVariant(qint64(42)) << "0" << "42";
        // A plain integer uses the negative section too, so -1500 prints as (1,500).
        QTest::newRow("whole number in money format") << QVariant(-1500) << "#,##0;(#,##0)" << "(1,500)";
        QTest::newRow("double") << QVariant(2.5) << "0.00" << "2.50";
        QTest::newRow("text") << QVariant("Cash in hand") << "#,##0.00" << "Cash in hand";
    }
    void formatValue() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(report::formatValue(value, format), expected);
    }

    void flags_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        // Every nonzero number counts as true, including -1. Text is true only for "True" among
        // the cases shown, and null is false.
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("one") << QVariant(1) << true;
        QTest::newRow("zero") << QVariant(0) << false;
        QTest::newRow("minus one") << QVariant(-1) << true;
        QTest::newRow("null") << QVariant() << false;
        QTest::newRow("text True") << QVariant("True") << true;
        QTest::newRow("text no") << QVariant("No") << false;
    }
    void flags() {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(isTrueFlag(value), expected);
    }

    void codes() {
        // "%d" takes the short date format and "%D" the long one. "%p", "%P" and "%%" are left
        // untouched by this pass.
        const QString withDate = expandDateCodes("Date %d / %D / 5%% / %p of %P", QDate(2025, 1, 5), "dd/mm/yyyy",
                                                 "mmmm dd, yyyy");
        QCOMPARE(withDate, QStringLiteral("Date 05/01/2025 / January 05, 2025 / 5%% / %p of %P"));
        // The page pass replaces %p with the page number and %P with the count, then collapses
        // "%%" to "%". This is why date codes must be expanded first.
        QCOMPARE(expandPageCodes(withDate, 3, 12),
                 QStringLiteral("Date 05/01/2025 / January 05, 2025 / 5% / 3 of 12"));
        // A lone "%" that starts no code is kept as it is.
        QCOMPARE(expandPageCodes("100%", 1, 1), QStringLiteral("100%"));
    }

    void frameCaptions() {
        QCOMPARE(frame::totalsCaption("Rs."), QStringLiteral("Totals  Rs."));
        QCOMPARE(frame::debitCaption("Rs."), QStringLiteral("Debit Rs."));
        QCOMPARE(frame::creditCaption("Rs."), QStringLiteral("Credit Rs."));
        QCOMPARE(frame::balanceCaption("Rs."), QStringLiteral("Balance Rs."));
        QCOMPARE(frame::amountCaption("Rs."), QStringLiteral("Amount Rs."));
        QCOMPARE(frame::voucherDebitCaption("Rs."), QStringLiteral("Debit (Rs.)"));
        QCOMPARE(frame::voucherCreditCaption("Rs."), QStringLiteral("Credit (Rs.)"));
        QCOMPARE(frame::printedBy("Alice"), QStringLiteral("Printed By: Alice"));
        QCOMPARE(frame::preparedBy("Alice"), QStringLiteral("Prepared By: Alice"));
        const QDate from(2025, 7, 1), to(2026, 6, 30);
        // The default prefix is "From  " with two spaces, and the dates use the long month form.
        QCOMPARE(frame::fromTo(from, to), QStringLiteral("From  July 01, 2025  To  June 30, 2026"));
        QCOMPARE(frame::fromTo(from, to, "For The Period From  "),
                 QStringLiteral("For The Period From  July 01, 2025  To  June 30, 2026"));
        QCOMPARE(frame::asOn(to), QStringLiteral("As On  June 30, 2026"));
        QCOMPARE(frame::asOn(to, "Ledger For The Period Ended On  "),
                 QStringLiteral("Ledger For The Period Ended On  June 30, 2026"));
        // Unlike asOn, the opening balances caption uses the short month and single spaces.
        QCOMPARE(frame::openingBalancesAsOn(from), QStringLiteral("As On Jul 01, 2025"));
    }

    void frameSections() {
        const ReportSection footer = frame::pageFooter(180, "Alice");
        QCOMPARE(footer.name, QStringLiteral("Section3"));
        QCOMPARE(footer.item("printbylbl")->text, QStringLiteral("Printed By: Alice"));
        QCOMPARE(footer.item("PageLbl")->text, QStringLiteral("Page  %p  of  %P"));
        QCOMPARE(footer.item("DateLbl")->text, QStringLiteral("Date %d"));
        // The footer starts with a rule, placed before its labels.
        QCOMPARE(footer.items.front().kind, ItemKind::Line);

        const ReportSection card = frame::jobCardFooter(180, "Alice");
        QCOMPARE(card.item("PrintByLbl")->text, QStringLiteral("Prepared By: Alice"));
        QCOMPARE(card.item("DateLbl")->text, QStringLiteral("Date %d"));

        const ReportSection signs = frame::voucherSignatures(180, "Alice");
        QCOMPARE(signs.item("PrintByLbl")->text, QStringLiteral("Alice"));
        QStringList captions;
        int lines = 0;
        for (const ReportItem& it : signs.items) {
            // Signature captions are unnamed labels, which keeps them apart from the named user
            // label.
            if (it.kind == ItemKind::Label && it.name.isEmpty())
                captions << it.text;
            lines += it.kind == ItemKind::Line;
        }
        QCOMPARE(captions, QStringList({"Prepared By", "Checked By", "Approved By"}));
        // There is one rule above each of the three signature captions.
        QCOMPARE(lines, 3);

        const ReportSection head = frame::reportHeader(180, "Acme", "Trial Balance", "As On  June 30, 2026");
        QCOMPARE(head.item("CoName")->text, QStringLiteral("Acme"));
        QCOMPARE(head.item("ReportLabel")->text, QStringLiteral("Trial Balance"));
        QCOMPARE(head.item("ReportDate")->text, QStringLiteral("As On  June 30, 2026"));

        const ReportSection biz = frame::businessBlock(180, "Acme", "1 Main Road", "", "E-Mail: a@b.c");
        QVERIFY(biz.item("CoAdd"));
        QVERIFY(!biz.item("CoTel"));
        // An empty telephone line leaves no CoTel item, so the e-mail label moves up to sit right
        // under the address.
        QCOMPARE(biz.item("CoEMail")->rect.top(), biz.item("CoAdd")->rect.bottom()); // no gap for the empty line
    }

    void appendStacksUnder() {
        ReportSection s;
        s.height = 10;
        s.addLabel("a", {0, 1, 10, 5});
        ReportSection block;
        block.height = 6;
        block.addLabel("b", {0, 2, 10, 4});
        block.addRule(3, 0, 10);
        // append shifts the block down by the section's old height of 10. The label at top 2 moves
        // to 12, the rule at 3 moves to 13, and the height becomes 10 + 6 = 16.
        s.append(block);
        QCOMPARE(s.height, 16.0);
        QCOMPARE(s.items[1].rect.top(), 12.0);
        QCOMPARE(s.items[2].line.y1(), 13.0);
    }
};

QTEST_MAIN(TestReportFormat)
#include "tst_reportformat.moc"
