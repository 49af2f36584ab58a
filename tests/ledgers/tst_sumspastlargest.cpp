// Books whose lines add up past the largest amount the books hold (92,233,720,368,547,758.07), through the
// windows and the printed reports and spreadsheets of the journal, the trial balance, the account ledger, the
// job ledger, the statements and the opening balances. Every figure is compared with the true sum, counted
// here as a data::MoneySum: a figure within the largest amount shows as itself, one past it as past it, and
// none shows as another figure.

#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "WorkbookCatch.h"
#include "XlsxReadBack.h"

#include "export/SheetDescription.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalancesModel.h"
#include "ledgers/LedgerModel.h"
#include "ledgers/JobLedgerModel.h"
#include "ledgers/JobLedgerReport.h"
#include "ledgers/JobLedgers.h"
#include "openings/AccOBReport.h"
#include "openings/OpeningBalancesQuery.h"
#include "openings/OpeningBalancesSheet.h"
#include "report/Paginator.h"
#include "report/ReportFrame.h"
#include "statements/BalSheetReport.h"
#include "statements/BalanceSheetStore.h"
#include "statements/IncStatementReport.h"
#include "statements/IncomeStatementQuery.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/DayBookModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using data::Money;
using data::MoneySum;
using namespace testbook;
namespace fmt = data::fmt;

namespace {

constexpr qint64 kCashSale = 10000; // 100.00
constexpr qint64 kRentPaid = 5000;  // 50.00
const QDate kToday(2025, 1, 15);
const QDate kPrinted(2025, 1, 20);
const QString kOver = QStringLiteral("over 92233720368547758.07");
const QString kOverGrouped = QStringLiteral("over 92,233,720,368,547,758.07");

MoneySum amount(qint64 cents) {
    return Money::fromCents(cents);
}
MoneySum times(int n, qint64 cents) {
    MoneySum s;
    for (int i = 0; i < n; ++i)
        s += Money::fromCents(cents);
    return s;
}

// The figure as a window beside its side word shows a balance: unsigned, "Debit" at 0 or more.
QString side(const MoneySum& signedValue) {
    return signedValue.isNegative() ? QStringLiteral("Credit") : QStringLiteral("Debit");
}

// The year (1 July 2024 to 30 June 2025):
//   1 Aug  sale 1            Cash 100.00 to Sales
//   1 Sep  journal 1, job    Cash to Sales, three lines of 44,444,444,444,444,444.44 on each side
//   1 Oct  cash payment 1    Rent 50.00 from Cash
//   1 Nov  journal 2         Bank from Cash, three lines of 44,444,444,444,444,444.44 on each side
// Cash runs past the largest amount and comes back to 50.00; Bank and Sales end past it.
struct PastLargestBook {
    TestDb t{kToday};
    qint64 jobId = 0;

    PastLargestBook() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
        t.db().run("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                   "ValueofWork, Status) VALUES ('1', '2024-07-15', 'Tower', '', '', '', '', 0)");
        jobId = t.db().lastInsertId();
        t.addVoucher(kSale, 1, QDate(2024, 8, 1), {{kCash, kCashSale, {}}, {kSales, {}, kCashSale}});
        t.addVoucher(kGJ, 1, QDate(2024, 9, 1),
                     {{kCash, kBigLine, {}}, {kCash, kBigLine, {}}, {kCash, kBigLine, {}},
                      {kSales, {}, kBigLine}, {kSales, {}, kBigLine}, {kSales, {}, kBigLine}},
                     true, false, 0, QStringLiteral("Tower"), static_cast<int>(jobId));
        t.addVoucher(27, 1, QDate(2024, 10, 1), {{kRent, kRentPaid, {}}, {kCash, {}, kRentPaid}});
        t.addVoucher(kGJ, 2, QDate(2024, 11, 1),
                     {{kBank, kBigLine, {}}, {kBank, kBigLine, {}}, {kBank, kBigLine, {}},
                      {kCash, {}, kBigLine}, {kCash, {}, kBigLine}, {kCash, {}, kBigLine}});
    }

    // The true sums of the year.
    MoneySum cashDebits() const { return times(3, kBigLine) + amount(kCashSale); }
    MoneySum cashCredits() const { return times(3, kBigLine) + amount(kRentPaid); }
    MoneySum cash() const { return cashDebits() - cashCredits(); }
    MoneySum bank() const { return times(3, kBigLine); }
    // Signed, as every balance here: the debit side positive.
    MoneySum sales() const { return -(times(3, kBigLine) + amount(kCashSale)); }
    MoneySum rent() const { return amount(kRentPaid); }
    MoneySum allDebits() const { return times(6, kBigLine) + amount(kCashSale + kRentPaid); }
    // Cash's running balance after each of its lines, in date and line order.
    std::vector<MoneySum> cashRunning() const {
        std::vector<MoneySum> out;
        MoneySum running;
        for (qint64 signedLine :
             {kCashSale, kBigLine, kBigLine, kBigLine, -kRentPaid, -kBigLine, -kBigLine, -kBigLine}) {
            running += Money::fromCents(signedLine);
            out.push_back(running);
        }
        return out;
    }
};

// A cell of an exported workbook: a figure that fits is a number; one past the largest amount is the text
// the window or the export gives it.
void compareCell(const ReadSheet& sheet, const QString& name, const MoneySum& expected, QStringView pattern) {
    if (expected.fits()) {
        QVERIFY2(sheet.cells.value(name).number, qPrintable(name));
        QCOMPARE(sheet.value(name).toDouble(), double(expected.value()->cents()) / 100.0);
    } else {
        QCOMPARE(sheet.text(name), expected.format(pattern));
    }
}

QStringList columnTexts(const QAbstractItemModel* model, int column) {
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

QStringList formatted(const std::vector<MoneySum>& sums, QStringView pattern) {
    QStringList texts;
    for (const MoneySum& s : sums)
        texts << s.format(pattern);
    return texts;
}

// The texts placed from items of that name, page after page.
QStringList namedTexts(const report::Pages& pages, const QString& name) {
    QStringList texts;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedItem& item : page.items)
            if (item.kind == report::PlacedItem::Kind::Text &&
                item.name.compare(name, Qt::CaseInsensitive) == 0)
                texts << item.text;
    return texts;
}

// Every text the pages show.
QStringList pageTexts(const report::Pages& pages) {
    QStringList texts;
    for (const report::Page& page : pages.pages)
        texts << page.texts();
    return texts;
}

// A field of the report rows at `depth` (1: the first level), row after row, as the sum it carries.
void collect(const report::ReportRow& row, int depth, const QString& field, std::vector<MoneySum>& out) {
    for (const report::ReportRow& child : row.children) {
        if (depth == 1) {
            const std::optional<MoneySum> m = report::moneyOf(child.value(field));
            out.push_back(m.value_or(MoneySum()));
        } else {
            collect(child, depth - 1, field, out);
        }
    }
}
std::vector<MoneySum> rowSums(const report::ReportRow& root, int depth, const QString& field) {
    std::vector<MoneySum> out;
    collect(root, depth, field, out);
    return out;
}

} // namespace

class TestSumsPastLargest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The book's own figures: three lines pass the largest amount, the cash account comes back within it.
    void theBookPassesTheLargestAmount() {
        QVERIFY(!b.bank().fits());
        QVERIFY(!b.cashDebits().fits());
        QVERIFY(times(2, kBigLine).fits());
        QCOMPARE(b.cash(), amount(kCashSale - kRentPaid));
        QCOMPARE(b.bank().format(fmt::Grid), kOver);
    }

    // The journal window's totals and its printed totals (GJ).
    void journal() {
        LoginState s = b.t.login();
        vouchers::DailyJournal w(s, nullptr, nullptr, kToday);
        w.LedgerDt0->setDate(QDate(2024, 7, 1));
        w.LedgerDt1->setDate(QDate(2025, 6, 30));
        w.display();
        QCOMPARE(w.GJGrid->model()->rowCount(), 16);
        QCOMPARE(w.TotalDr->text(), b.allDebits().format(fmt::Grid));
        QCOMPARE(w.TotalCr->text(), b.allDebits().format(fmt::Grid));
        QCOMPARE(w.TotalDr->text(), kOver);

        PreviewRecorder previews;
        w.print();
        QCOMPARE(previews.count(), 1);
        const report::Pages pages = previews.lastPages();
        QCOMPARE(namedTexts(pages, "Function1"), QStringList{b.allDebits().format(fmt::Grouped)});
        QCOMPARE(namedTexts(pages, "Function2"), QStringList{b.allDebits().format(fmt::Grouped)});
    }

    // Both layouts of the trial balance, for all accounts (grouped) and for a range: the grid, the totals,
    // the printed rows and sums, and the workbook.
    void trialBalance_data() {
        QTest::addColumn<bool>("six");
        QTest::addColumn<bool>("range");
        QTest::newRow("six columns, all accounts") << true << false;
        QTest::newRow("six columns, a range") << true << true;
        QTest::newRow("two columns, all accounts") << false << false;
        QTest::newRow("two columns, a range") << false << true;
    }
    void trialBalance() {
        QFETCH(bool, six);
        QFETCH(bool, range);
        LoginState s = b.t.login();
        ledgers::AccBalances w(s, nullptr, nullptr, kToday);
        w.setClock([] { return kPrinted; });
        (six ? w.TrialOpt0 : w.TrialOpt1)->setChecked(true);
        if (range) {
            w.RangeOpt->setChecked(true);
            w.CodeFrom->setText(QString::number(kCash));
            w.CodeTo->setText(QString::number(kRent));
        }
        w.BalDt0->setDate(QDate(2024, 7, 1));
        w.BalDt1->setDate(QDate(2025, 6, 30));
        w.display();

        // Cash, Bank, Sales, Rent: no opening lines, the whole year in the period.
        const std::vector<MoneySum> debits{b.cashDebits(), b.bank(), MoneySum(), b.rent()};
        const std::vector<MoneySum> credits{b.cashCredits(), MoneySum(), -b.sales(), MoneySum()};
        const std::vector<MoneySum> closing{b.cash(), b.bank(), b.sales(), b.rent()};
        const QTableView* grid = six ? w.DetailGrid : w.DetailGrid2;
        QCOMPARE(grid->model()->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            const size_t i = static_cast<size_t>(r);
            const QStringList shown = rowTexts(grid->model(), r).mid(2);
            const QStringList expected =
                six ? QStringList{"0.00", "Debit", debits[i].format(fmt::Grid), credits[i].format(fmt::Grid),
                                  closing[i].abs().format(fmt::Grid), side(closing[i])}
                    : QStringList{closing[i].isNegative() ? QString() : closing[i].format(fmt::Grid),
                                  closing[i].isNegative() ? closing[i].abs().format(fmt::Grid) : QString()};
            QCOMPARE(shown, expected);
        }
        // Cash came back within the largest amount; the debits and credits past it cancel exactly.
        QCOMPARE(rowTexts(grid->model(), 0).last(), six ? QString("Debit") : QString());
        const MoneySum trialDebits = b.cash() + b.bank() + b.rent();
        const MoneySum closingTotal = b.cash() + b.bank() + b.sales() + b.rent();
        QCOMPARE(closingTotal, MoneySum());
        if (six) {
            QCOMPARE(w.OpenBalance->text(), QString("0.00  Debit "));
            QCOMPARE(w.TotalDr->text(), b.allDebits().format(fmt::TrialTotal));
            QCOMPARE(w.TotalCr->text(), b.allDebits().format(fmt::TrialTotal));
            QCOMPARE(w.CloseBalance->text(), QString("0.00  Debit "));
        } else {
            QCOMPARE(w.TDr->text(), trialDebits.format(fmt::TrialTotal));
            QCOMPARE(w.TCr->text(), (-b.sales()).format(fmt::TrialTotal));
            QCOMPARE(w.TDr->text(), kOver);
        }

        // The printed rows carry the same sums; the report's own sums of the columns are exact too.
        PreviewRecorder previews;
        w.print();
        QCOMPARE(previews.count(), 1);
        const report::ReportRow& root = previews.lastRoot();
        const int depth = range ? 1 : 3;
        if (six) {
            QCOMPARE(rowSums(root, depth, "debits"), debits);
            QCOMPARE(rowSums(root, depth, "credits"), credits);
            QCOMPARE(rowSums(root, depth, "cdiff"), closing);
        } else {
            QCOMPARE(rowSums(root, depth, "diff"), closing);
        }
        const report::Pages pages = previews.lastPages();
        const QString sumFormat = six ? fmt::Grid.toString() : fmt::Report.toString();
        const MoneySum debitSum = six ? b.allDebits() : trialDebits;
        const MoneySum creditSum = six ? b.allDebits() : -b.sales();
        QCOMPARE(namedTexts(pages, "Function1"), QStringList{debitSum.format(sumFormat)});
        QCOMPARE(namedTexts(pages, "Function2"), QStringList{creditSum.format(sumFormat)});
        QVERIFY(pageTexts(pages).contains(kOverGrouped));
        if (!range) {
            // Main types (Current Assets, Revenue, Expenses), then their sub types, as on the period's end.
            const MoneySum assets = b.cash() + b.bank();
            QCOMPARE(rowSums(root, 1, "tdiff"), (std::vector<MoneySum>{assets, b.sales(), b.rent()}));
            QCOMPARE(rowSums(root, 2, "tdiff"), (std::vector<MoneySum>{assets, b.sales(), b.rent()}));
            if (!six) {
                // Each sub type's sums of its debit and credit columns.
                QCOMPARE(namedTexts(pages, "Function3"),
                         formatted({assets, MoneySum(), b.rent()}, fmt::Report));
                QCOMPARE(namedTexts(pages, "Function4"),
                         formatted({MoneySum(), -b.sales(), MoneySum()}, fmt::Report));
            }
        }

        // The workbook: the rows' figures as numbers where they fit, as the windows say it where they do not.
        WorkbookCatch workbooks;
        w.exportToExcel();
        QCOMPARE(workbooks.opened.size(), 1);
        const ReadSheet sheet = readXlsx(workbooks.opened.first());
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        for (int r = 0; r < 4; ++r) {
            const size_t i = static_cast<size_t>(r);
            const QString row = QString::number(5 + r);
            const auto cell = [&](const QString& column, const MoneySum& expected) {
                compareCell(sheet, column + row, expected, fmt::Report);
            };
            if (six) {
                cell("E", debits[i]);
                cell("F", credits[i]);
                cell("G", closing[i].abs());
            } else {
                cell(closing[i].isNegative() ? "D" : "C", closing[i].abs());
            }
        }
        const QString totals = QString::number(5 + 4 + 1);
        if (six) {
            QCOMPARE(sheet.text("E" + totals), b.allDebits().format(fmt::TrialTotal));
            QCOMPARE(sheet.text("G" + totals), QString("0.00  Debit "));
        } else {
            QCOMPARE(sheet.text("C" + totals), kOver);
        }
    }

    // The account ledger of Cash: the running balance passes the largest amount and comes back; a period
    // that starts past it brings forward a balance past it.
    void accountLedger_data() {
        QTest::addColumn<bool>("periodOn");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("firstLine"); // the first of the year's cash lines the period lists
        QTest::newRow("the whole year") << false << QDate() << 0;
        QTest::newRow("from September: a balance within the largest brought forward")
            << true << QDate(2024, 9, 1) << 1;
        QTest::newRow("from October: a balance past the largest brought forward")
            << true << QDate(2024, 10, 1) << 4;
    }
    void accountLedger() {
        QFETCH(bool, periodOn);
        QFETCH(QDate, from);
        QFETCH(int, firstLine);
        LoginState s = b.t.login();
        ledgers::AccLedgers w(s, nullptr, nullptr, kToday);
        w.setClock([] { return kPrinted; });
        w.ACodeTxt->setText(QString::number(kCash));
        w.DateOpt->setChecked(periodOn);
        if (periodOn) {
            w.LedgerDt0->setDate(from);
            w.LedgerDt1->setDate(QDate(2025, 6, 30));
        }
        w.display();

        const std::vector<MoneySum> running = b.cashRunning();
        const std::vector<MoneySum> listed(running.begin() + firstLine, running.end());
        std::vector<MoneySum> balances;
        for (const MoneySum& r : listed)
            balances.push_back(r.abs());
        QCOMPARE(columnTexts(w.LedgerGrid->model(), ledgers::LedgerModel::BalanceCol),
                 formatted(balances, fmt::Grid));
        QCOMPARE(columnTexts(w.LedgerGrid->model(), ledgers::LedgerModel::StatusCol),
                 QStringList(int(listed.size()), QString("Debit")));
        QVERIFY(columnTexts(w.LedgerGrid->model(), ledgers::LedgerModel::BalanceCol).contains(kOver));
        const MoneySum broughtForward = firstLine > 0 ? running[size_t(firstLine) - 1] : MoneySum();
        QCOMPARE(w.OBLbl2->text(), firstLine > 0 ? broughtForward.format(fmt::Plain) : QString());
        QCOMPARE(w.OBLbl3->text(), firstLine > 0 ? QString("Debit") : QString());
        MoneySum debits;
        MoneySum credits;
        MoneySum previous = broughtForward;
        for (const MoneySum& r : listed) {
            const MoneySum line = r - previous;
            (line.isNegative() ? credits : debits) += line.abs();
            previous = r;
        }
        QCOMPARE(w.TotalDr->text(), debits.format(fmt::Grid));
        QCOMPARE(w.TotalCr->text(), credits.format(fmt::Grid));
        QCOMPARE(w.Balance->text(), QString("50.00"));
        QCOMPARE(w.Status->text(), QString("Debit"));

        PreviewRecorder previews;
        w.print();
        QCOMPARE(previews.count(), 1);
        QCOMPARE(rowSums(previews.lastRoot(), 1, "balance"), balances);
        const report::Pages pages = previews.lastPages();
        QCOMPARE(namedTexts(pages, "Function1"), QStringList{debits.format(report::frame::kMoneyFormat)});
        QCOMPARE(namedTexts(pages, "Function2"), QStringList{credits.format(report::frame::kMoneyFormat)});
        QCOMPARE(namedTexts(pages, "Total1"), QStringList{"50.00"});
        if (firstLine > 0)
            QCOMPARE(namedTexts(pages, "Bal2").first(), broughtForward.format(fmt::Grouped));

        WorkbookCatch workbooks;
        w.exportToExcel();
        QCOMPARE(workbooks.opened.size(), 1);
        const ReadSheet sheet = readXlsx(workbooks.opened.first());
        QVERIFY2(sheet.ok, qPrintable(sheet.error));
        for (size_t i = 0; i < balances.size(); ++i)
            compareCell(sheet, "F" + QString::number(6 + i), balances[i], fmt::Report);
        // The totals and the brought-forward balance as the window shows them.
        const QString totals = QString::number(6 + balances.size() + 1);
        compareCell(sheet, "D" + totals, debits, fmt::Grid);
        compareCell(sheet, "E" + totals, credits, fmt::Grid);
        compareCell(sheet, "F" + totals, amount(kCashSale - kRentPaid), fmt::Grid);
        if (firstLine > 0)
            compareCell(sheet, "F5", broughtForward, fmt::Plain);
    }

    // The job ledger of the job's journal: its three sales lines run the profit past the largest amount.
    void jobLedger() {
        LoginState s = b.t.login();
        ledgers::JobLedgers w(s, nullptr);
        w.JobList->setCurrentIndex(w.JobList->findData(b.jobId));
        w.display();
        const std::vector<MoneySum> profit{amount(kBigLine), times(2, kBigLine), times(3, kBigLine)};
        QCOMPARE(columnTexts(w.LedgerGrid->model(), ledgers::JobLedgerModel::ProfitCol),
                 formatted(profit, fmt::Grid));
        QCOMPARE(w.TotalDr->text(), QString("0.00"));
        QCOMPARE(w.TotalCr->text(), times(3, kBigLine).format(fmt::Grid));
        QCOMPARE(w.Balance->text(), kOver);

        PreviewRecorder previews;
        w.print();
        QCOMPARE(previews.count(), 1);
        QCOMPARE(rowSums(previews.lastRoot(), 1, "balance"), profit);
        const report::Pages pages = previews.lastPages();
        QCOMPARE(namedTexts(pages, "Function2"),
                 QStringList{times(3, kBigLine).format(report::frame::kMoneyFormat)});
        QCOMPARE(namedTexts(pages, "Total1"), QStringList{kOver});
    }

    // The income statement of the year: Sales past the largest amount, Rent within it, the net result past
    // it.
    void incomeStatement() {
        const statements::IncomeStatementFigures f =
            statements::incomeStatementFigures(b.t.db(), b.t.fyid(), statements::DateLimits{});
        const report::ReportRow rows = statements::incStatementRows(f);
        QCOMPARE(rowSums(rows, 3, "diff"), (std::vector<MoneySum>{-b.sales(), -b.rent()}));
        const MoneySum net = -b.sales() - b.rent();
        QCOMPARE(f.net(), net);
        const report::Pages pages =
            report::paginate(statements::incStatementLayout({"Books", "Year", "Rs.", "ann"}), rows);
        QCOMPARE(namedTexts(pages, "Diff"), formatted({-b.sales(), -b.rent()}, fmt::Statement));
        QCOMPARE(namedTexts(pages, "Function1"), formatted({-b.sales(), -b.rent()}, fmt::Statement));
        QCOMPARE(namedTexts(pages, "Function2"), QStringList{net.format(fmt::Statement)});
        QCOMPARE(namedTexts(pages, "Function2").first(), QString("over 92,233,720,368,547,758"));
    }

    // The balance sheet: Current Assets and the profit row past the largest amount. TempBS holds the largest
    // amount in their place; the report shows them past it.
    void balanceSheet() {
        const std::vector<statements::BalanceSheetSide> sides =
            statements::BalanceSheetStore(b.t.db()).rebuild(b.t.fyid(), std::nullopt);
        const MoneySum assets = b.cash() + b.bank();
        const MoneySum profit = -b.sales() - b.rent();
        const report::ReportRow rows = statements::balSheetRows(sides);
        QCOMPARE(rowSums(rows, 3, "balance"), (std::vector<MoneySum>{assets, profit}));
        QCOMPARE(b.t.db().scalar("SELECT Balance FROM TempBS WHERE TypeID = 9999").toLongLong(),
                 Money::largest().cents());
        const report::Pages pages =
            report::paginate(statements::balSheetLayout({"Books", "As On", "Rs.", "ann"}), rows);
        QCOMPARE(namedTexts(pages, "Balance"), formatted({assets, profit}, fmt::Statement));
        QCOMPARE(namedTexts(pages, "Function2"), formatted({assets, profit}, fmt::Statement));
        QVERIFY(namedTexts(pages, "Function1").contains(QString("over 92,233,720,368,547,758")));
    }

    // The opening balances report and sheet of an opening voucher whose lines pass the largest amount.
    void openingBalances() {
        TestDb t(kToday);
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        const qint64 voucher = t.openingVoucher();
        std::vector<accounts::GridLine> lines;
        for (qint64 code : {kCash, kCash, kBank})
            lines.push_back({0, code, QString(), QString(), cents(kBigLine), std::nullopt});
        for (int i = 0; i < 3; ++i)
            lines.push_back({0, kSales, QString(), QString(), std::nullopt, cents(kBigLine)});
        for (const accounts::GridLine& l : lines)
            t.db().run("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                       "VALUES (?1, ?2, '', '', ?3, ?4)",
                       {voucher, l.accCode, l.debit ? QVariant(l.debit->cents()) : QVariant(),
                        l.credit ? QVariant(l.credit->cents()) : QVariant()});
        const std::vector<openings::ReportMainType> tree =
            openings::openingBalancesReport(t.db(), t.fyid(), voucher);
        QCOMPARE(tree.size(), size_t(2));
        QCOMPARE(tree[0].balance.debits, times(3, kBigLine));
        QCOMPARE(tree[0].balance.bal, times(3, kBigLine));
        QCOMPARE(tree[0].balance.status, QString("Debit"));
        QCOMPARE(tree[1].balance.credits, times(3, kBigLine));
        QCOMPARE(tree[1].balance.status, QString("Credit"));
        QCOMPARE(tree[0].subTypes[0].balance.bal, times(3, kBigLine));

        const report::Pages pages = report::paginate(
            openings::accOBLayout({"Books", t.yearStart(), "Rs.", "ann"}), openings::accOBRows(tree));
        QCOMPARE(namedTexts(pages, "Function1"), QStringList{kOverGrouped});
        QCOMPARE(namedTexts(pages, "Function2"), QStringList{kOverGrouped});
        QVERIFY(pageTexts(pages).contains(kOverGrouped));

        exporting::SheetDescription sheet;
        openings::describeOpeningBalances(sheet, lines, t.yearStart());
        QStringList totals;
        for (const exporting::SheetCell& c : sheet.cells())
            if (c.row == 4 + int(lines.size()) + 1)
                totals << c.value.toString();
        QCOMPARE(totals, (QStringList{kOver, kOver}));
    }

private:
    PastLargestBook b;
};

QTEST_MAIN(TestSumsPastLargest)
#include "tst_sumspastlargest.moc"
