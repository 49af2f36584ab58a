/*
 * Checks that windows over a book show figures whole: amounts up to the largest the books hold,
 * ten-digit voucher numbers, in total boxes, labels and grid cells, and that a grid column shrinks
 * to one font size that fits its longest figure. Each test row names a WindowMaker; openedWith
 * creates a TestDb dated kToday, fills it with fillLargest, fillSeveral or fillLargestOpenings,
 * logs in, lets the maker build the window and fill it, then show sizes it to 1000 by 620 and
 * paints it once. The width checks compare QFontMetricsF advances with innerWidth for line edits,
 * with contentsRect for labels and with WholeFiguresDelegate::textRoom for grid cells, using
 * paintedCell to get the option the delegate paints with. Other tests check that a stored long
 * text in a box shows its beginning and that a cut grid description shows whole as a tooltip;
 * messages is cleared before each test, and the box test requires that no message appeared.
 */
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/Jobs.h"
#include "accounts/JobsModel.h"
#include "accounts/LineGridModel.h"
#include "accounts/ModifyAccounts.h"
#include "admin/CompanyInfo.h"
#include "admin/Navigation.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalancesModel.h"
#include "ledgers/JobLedgerModel.h"
#include "ledgers/JobLedgers.h"
#include "ledgers/LedgerModel.h"
#include "ledgers/PrintLedgers.h"
#include "openings/OpeningBalancesAcc.h"
#include "ui/WholeFigures.h"
#include "vouchers/DailyJournal.h"
#include "vouchers/DayBookModel.h"
#include "vouchers/FindVoucher.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherSearchModel.h"
#include "vouchers/VoucherWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace testbook;

namespace {

const QDate kToday(2024, 8, 20); // inside the test year 2024-07-01 .. 2025-06-30
// The voucher date is before kToday in the same year, so a ledger whose period is kToday alone
// carries the voucher in its brought-forward balance.
const QDate kVoucherDate(2024, 8, 1);
// The longest voucher number; the grid test looks for its digits to show that a column holds a
// largest figure.
constexpr qint64 kLargestDocNo = 9999999999;
// Two lines of 17 integer digits and their total, which the books still hold (integer cents).
constexpr qint64 kLine = 4444444444444444444;
// 2 × 4444444444444444444 = 8888888888888888888 cents, below the qint64 maximum
// 9223372036854775807; it shows as 88888888888888888.88, kWhole.
constexpr qint64 kTotal = 2 * kLine;
// Wider than the description column, so grids cut it; the grid test skips it and the tooltip test
// looks for it.
const QString kLongDescription =
    QStringLiteral("Rent of the warehouse, the yard and the two offices over the shop, for the whole quarter");

// A book whose one general journal voucher, number 9999999999, carries two rent lines of 17 integer digits
// for a job and pays them from cash in one line; the cash ledger's balance is the total in parentheses.
void fillLargest(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
    // The job's value is stored as text and equals the voucher total.
    t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                              "ValueofWork, Status) VALUES ('1', '2024-07-15', 'Warehouse', '', '', '', ?1, 0)"),
               {QStringLiteral("88888888888888888.88")});
    // The new job's row id is passed to addVoucher below, so the job ledger lists the voucher's
    // lines.
    const int job = int(t.db().lastInsertId());
    // A job whose value was typed in words, and one with the longest number.
    t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                              "ValueofWork, Status) VALUES ('9999999999', '2024-07-16', 'Yard', '', '', '', ?1, 0)"),
               {kLongDescription});
    // Two rent debits of kLine and one cash credit of kTotal balance; the long description on the
    // first line puts it in the journal report's description column.
    t.addVoucher(kGJ, kLargestDocNo, kVoucherDate,
                 {{kRent, kLine, std::nullopt, kLongDescription},
                  {kRent, kLine, std::nullopt, QStringLiteral("Rent")},
                  {kCash, std::nullopt, kTotal, QStringLiteral("Rent")}},
                 true, false, 0, QStringLiteral("Rent"), job);
}

// The largest value the books hold, typed as a job's value: beyond what an amount box takes, still a figure.
const QString kLargestValue = QStringLiteral("92233720368547758.07");
constexpr qint64 kSmall = 500; // 5.00

// Figures of several lengths in each column: general journal 9999999999 carries a 17-digit rent line and one
// of 5.00, paid from cash in one line; voucher 7 pays 5.00 of rent. The jobs' values are the largest value
// the books hold and a short one.
void fillSeveral(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
    // Inserts one job with that number and value text and returns its row id.
    const auto addJob = [&t](const QString& no, const QString& value) {
        t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                                  "ValueofWork, Status) VALUES (?1, '2024-07-15', 'Warehouse', '', '', '', ?2, 0)"),
                   {no, value});
        return int(t.db().lastInsertId());
    };
    // Values of different lengths in one column: the qint64 maximum read as cents and "5,000", so
    // the shared-size test sees at least two lengths.
    const int job = addJob(QStringLiteral("1"), kLargestValue);
    addJob(QStringLiteral("2"), QStringLiteral("5,000"));
    // The cash credit is kLine + kSmall = 4444444444444444944 cents, so the debit column mixes a
    // 17-digit line with 5.00.
    t.addVoucher(kGJ, kLargestDocNo, kVoucherDate,
                 {{kRent, kLine, std::nullopt, QStringLiteral("Rent")},
                  {kRent, kSmall, std::nullopt, QStringLiteral("Rent")},
                  {kCash, std::nullopt, kLine + kSmall, QStringLiteral("Rent")}},
                 true, false, 0, QStringLiteral("Rent"), job);
    // A second voucher so that finding every voucher lists a short amount beside the long one.
    t.addVoucher(kGJ, 7, kVoucherDate,
                 {{kRent, kSmall, std::nullopt, QStringLiteral("Rent")},
                  {kCash, std::nullopt, kSmall, QStringLiteral("Rent")}},
                 true, false, 0, QStringLiteral("Rent"), job);
}

// The opening balances of the year: the same total on cash and on rent, on opposite sides.
void fillLargestOpenings(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
    // Both rows belong to the opening voucher and reuse ?4, so cash is debited and rent credited
    // with the same kTotal and the openings balance.
    t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
                              "(?1, ?2, 'Cash in hand', 'Opening Balance', ?4, 0), "
                              "(?1, ?3, 'Rent', 'Opening Balance', 0, ?4)"),
               {t.openingVoucher(), kCash, kRent, kTotal});
}

// A window over a filled book, shown and displaying its figures.
struct ShownWindow {
    // Members are destroyed in reverse order, so window goes first, before the state and the book
    // it was built from.
    std::unique_ptr<TestDb> book;
    std::unique_ptr<LoginState> state;
    RecordingHost host;
    std::unique_ptr<QWidget> window;
};

using WindowMaker = std::function<void(ShownWindow&)>;

// The fixed size makes the available widths the same on every run.
void show(ShownWindow& w) {
    w.window->resize(1000, 620);
    w.window->show();
    // QVERIFY returns from show on failure, leaving the test failed.
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    // A label is fitted before it paints.
    w.window->grab();
}

// Order matters: the book is filled before the login reads it, and the state exists before make
// builds the window on it.
ShownWindow openedWith(const WindowMaker& make, const std::function<void(TestDb&)>& fill) {
    ShownWindow w;
    w.book = std::make_unique<TestDb>(kToday);
    fill(*w.book);
    w.state = std::make_unique<LoginState>(w.book->login());
    make(w);
    show(w);
    return w;
}

// Opening balances rows need the openings filling; all other rows use fillLargest.
ShownWindow opened(const WindowMaker& make, bool openings = false) {
    return openedWith(make, openings ? fillLargestOpenings : fillLargest);
}

void dayBook(ShownWindow& w) {
    auto* window = new vouchers::DailyJournal(*w.state, &w.host, nullptr, kVoucherDate);
    w.window.reset(window);
    // display fills the grid and totals for kVoucherDate.
    window->display();
}

void ledgerOf(ShownWindow& w, qint64 code, bool periodAfterVoucher) {
    auto* window = new ledgers::AccLedgers(*w.state, &w.host, nullptr, kToday);
    w.window.reset(window);
    window->ACodeTxt->setText(QString::number(code));
    // With the date option both ends of the period are kToday, after the voucher, so the total
    // appears in the brought-forward label OBLbl2.
    if (periodAfterVoucher) {
        window->DateOpt->setChecked(true);
        window->LedgerDt0->setDate(kToday);
        window->LedgerDt1->setDate(kToday);
    }
    window->display();
}

void cashLedger(ShownWindow& w) { ledgerOf(w, kCash, false); }
void cashBroughtForward(ShownWindow& w) { ledgerOf(w, kCash, true); }

void jobLedger(ShownWindow& w) {
    auto* window = new ledgers::JobLedgers(*w.state, &w.host);
    w.window.reset(window);
    // The test expects the first entry to be the job the voucher carries, whose totals are kWhole
    // and the loss in parentheses.
    window->JobList->setCurrentIndex(0);
    window->display();
}

void trialBalance(ShownWindow& w, bool sixColumns) {
    auto* window = new ledgers::AccBalances(*w.state, &w.host, nullptr, kToday);
    w.window.reset(window);
    (sixColumns ? window->TrialOpt0 : window->TrialOpt1)->setChecked(true);
    window->AllOpt->setChecked(true);
    window->display();
}

void sixColumns(ShownWindow& w) { trialBalance(w, true); }
void twoColumns(ShownWindow& w) { trialBalance(w, false); }

void findVoucher(ShownWindow& w) {
    auto* window = new vouchers::FindVoucher(*vouchers::findKind(kGJ), *w.state, nullptr, nullptr, kToday);
    w.window.reset(window);
    // Searching by number with kLargestDocNo lists only the large voucher.
    window->SelectOpt[vouchers::FindVoucher::ByNumber]->setChecked(true);
    window->VoucherNo->setText(QString::number(kLargestDocNo));
    window->find();
}

// Every general journal voucher of the year.
void findEveryVoucher(ShownWindow& w) {
    auto* window = new vouchers::FindVoucher(*vouchers::findKind(kGJ), *w.state, nullptr, nullptr, kToday);
    w.window.reset(window);
    // No criterion is set before find, which the rows rely on to list both general journal
    // vouchers.
    window->find();
}

void voucher(ShownWindow& w) {
    // The voucher is found by its document number, since its TranNo is assigned by the book.
    const qint64 tranNo =
        w.book->db().scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE DocNo = ?1"), {kLargestDocNo}).toLongLong();
    // Set before the window is built, so the window is constructed with this voucher in the state.
    w.state->LedgerRef = tranNo;
    w.state->LOpen = true;
    w.window = std::make_unique<vouchers::VoucherWindow>(*w.state, &w.host, *vouchers::findKind(kGJ));
}

void jobList(ShownWindow& w) { w.window = std::make_unique<accounts::Jobs>(*w.state); }

void openingBalances(ShownWindow& w) { w.window = std::make_unique<openings::OpeningBalancesAcc>(*w.state, &w.host); }

void chart(ShownWindow& w) { w.window = std::make_unique<accounts::ModifyAccounts>(*w.state, &w.host); }

// The windows that name the accounts of a range of codes, with the first code typed.
void balancesRange(ShownWindow& w) {
    auto* window = new ledgers::AccBalances(*w.state, &w.host, nullptr, kToday);
    w.window.reset(window);
    // Typing the first code makes the window fill AccFrom with that account's name.
    window->CodeFrom->setText(QString::number(kCash));
}

void printLedgersRange(ShownWindow& w) {
    auto* window = new ledgers::PrintLedgers(*w.state, nullptr, kToday);
    w.window.reset(window);
    // Its boxes come once the running balances are up to date.
    QSignalSpy updated(window, &ledgers::PrintLedgers::updateFinished);
    // Waits up to ten seconds; without the signal the boxes are not there yet and the test fails
    // here.
    QVERIFY(updated.wait(10000));
    window->CodeFrom->setText(QString::number(kCash));
}

void welcome(ShownWindow& w) { w.window = std::make_unique<admin::Navigation>(*w.state, &w.host); }

void companySetup(ShownWindow& w) { w.window = std::make_unique<admin::CompanyInfo>(*w.state); }

// The window's grid of that name, when it is on the screen.
QTableView* shownGrid(const ShownWindow& w, const QString& name) {
    auto* view = w.window->findChild<QTableView*>(name);
    // Returns null for a hidden grid, so a row must name the grid the window really shows.
    return view && view->isVisible() ? view : nullptr;
}

// The cell as the grid's delegate paints it.
QStyleOptionViewItem paintedCell(QTableView* view, const QModelIndex& index) {
    // The option is filled the way the view fills it before painting, so the delegate adjusts the
    // same values it gets in a real paint.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.rect = view->visualRect(index);
    option.text = index.data().toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    auto* delegate = dynamic_cast<ui::WholeFiguresDelegate*>(view->itemDelegateForIndex(index));
    // Without a WholeFiguresDelegate the cell is judged at the view's own font and rect.
    return delegate ? delegate->paintedOption(option, index) : option;
}

// The width a line edit gives its text, as Qt lays it out: inside the style's frame and the text margins, two
// pixels each side, and a pixel for the cursor it measures with even when read-only.
qreal innerWidth(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect r =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    // For example, a 200 px contents rect after the text margins leaves 200 − 4 − 1 = 195 px for
    // text.
    return r.width() - 2 * 2 - 1;
}

qreal advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

const QString kWhole = QStringLiteral("88888888888888888.88");
// A negative balance shows in parentheses, two characters wider than kWhole.
const QString kWholeLoss = QStringLiteral("(88888888888888888.88)");

} // namespace

// Lets the std::function be a column of QTest's data tables.
Q_DECLARE_METATYPE(WindowMaker)

class TestWholeFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so the message count checked later only holds messages from that
    // test's window.
    void init() { messages.clear(); }

    void amountBoxesShowTheWholeFigure_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<bool>("openings");
        // Each entry is the object name and the text the box must show, joined by the first '='.
        QTest::addColumn<QStringList>("boxes"); // "name=text shown"
        QTest::newRow("journal report") << WindowMaker(dayBook) << false
                                        << QStringList{"TotalDr=" + kWhole, "TotalCr=" + kWhole};
        QTest::newRow("account ledger") << WindowMaker(cashLedger) << false
                                        << QStringList{"TotalDr=0.00", "TotalCr=" + kWhole, "Balance=" + kWhole};
        QTest::newRow("account ledger brought forward")
            << WindowMaker(cashBroughtForward) << false << QStringList{"OBLbl2=" + kWhole};
        QTest::newRow("job ledger") << WindowMaker(jobLedger) << false
                                    << QStringList{"TotalDr=" + kWhole, "TotalCr=0.00", "Balance=" + kWholeLoss};
        QTest::newRow("trial balance, 6 columns")
            << WindowMaker(sixColumns) << false
            << QStringList{"TotalDr=" + kWhole, "TotalCr=" + kWhole};
        QTest::newRow("trial balance, 2 columns")
            << WindowMaker(twoColumns) << false << QStringList{"TDr=" + kWhole, "TCr=" + kWhole};
        QTest::newRow("voucher") << WindowMaker(voucher) << false
                                 << QStringList{"DTot=" + kWhole, "CTot=" + kWhole};
        QTest::newRow("opening balances") << WindowMaker(openingBalances) << true
                                          << QStringList{"DTot=" + kWhole, "CTot=" + kWhole};
    }
    void amountBoxesShowTheWholeFigure() {
        QFETCH(WindowMaker, make);
        QFETCH(bool, openings);
        QFETCH(QStringList, boxes);
        ShownWindow w = opened(make, openings);
        QVERIFY(w.window);
        // Any message shown while opening fails the row, printing the last message's text.
        QVERIFY2(messages.count() == 0, qPrintable(messages.lastText()));
        for (const QString& expected : boxes) {
            const QString name = expected.section(u'=', 0, 0);
            const QString text = expected.section(u'=', 1);
            QWidget* box = w.window->findChild<QWidget*>(name);
            QVERIFY2(box && box->isVisible(), qPrintable(name));
            if (auto* edit = qobject_cast<QLineEdit*>(box)) {
                QCOMPARE(edit->text(), text);
                // The whole figure must fit inside the line edit's text area, not only be its
                // text.
                QVERIFY2(advance(edit->font(), text) <= innerWidth(edit),
                         qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                        .arg(name)
                                        .arg(advance(edit->font(), text))
                                        .arg(innerWidth(edit))));
            } else {
                auto* label = qobject_cast<QLabel*>(box);
                QVERIFY(label);
                QCOMPARE(label->text(), text);
                // For a label the room is its contents rect, inside the frame and margins.
                QVERIFY2(advance(label->font(), text) <= label->contentsRect().width(), qPrintable(name));
            }
        }
    }

    void gridsShowWholeAmountsAndNumbers_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<bool>("openings");
        QTest::addColumn<QString>("grid");
        // Every listed column must show each of its figures whole, and at least one of them must
        // be a largest figure.
        QTest::addColumn<QList<int>>("columns"); // of amounts and voucher numbers
        using accounts::LineGridModel;
        using ledgers::BalancesModel;
        using ledgers::JobLedgerModel;
        using ledgers::LedgerModel;
        using vouchers::DayBookModel;
        using vouchers::VoucherSearchModel;
        QTest::newRow("journal report") << WindowMaker(dayBook) << false << "GJGrid"
                                        << QList<int>{DayBookModel::RefCol, DayBookModel::DebitCol,
                                                      DayBookModel::CreditCol};
        QTest::newRow("account ledger")
            << WindowMaker(cashLedger) << false << "LedgerGrid"
            << QList<int>{LedgerModel::RefCol, LedgerModel::CreditCol, LedgerModel::BalanceCol};
        QTest::newRow("job ledger") << WindowMaker(jobLedger) << false << "LedgerGrid"
                                    << QList<int>{JobLedgerModel::RefCol, JobLedgerModel::DebitCol,
                                                  JobLedgerModel::ProfitCol};
        QTest::newRow("trial balance, 6 columns")
            << WindowMaker(sixColumns) << false << "DetailGrid"
            << QList<int>{BalancesModel::DebitsCol, BalancesModel::CreditsCol, BalancesModel::CBalanceCol};
        QTest::newRow("trial balance, 2 columns") << WindowMaker(twoColumns) << false << "DetailGrid2"
                                                  << QList<int>{BalancesModel::TrialDebitCol,
                                                                BalancesModel::TrialCreditCol};
        QTest::newRow("find voucher") << WindowMaker(findVoucher) << false << "TranGrid"
                                      << QList<int>{VoucherSearchModel::NumberCol, VoucherSearchModel::AmountCol};
        QTest::newRow("voucher") << WindowMaker(voucher) << false << "Grid"
                                 << QList<int>{LineGridModel::DebitCol, LineGridModel::CreditCol};
        QTest::newRow("opening balances") << WindowMaker(openingBalances) << true << "Grid"
                                          << QList<int>{LineGridModel::DebitCol, LineGridModel::CreditCol};
        QTest::newRow("jobs") << WindowMaker(jobList) << false << "Grid"
                              << QList<int>{accounts::JobsModel::JobNoCol, accounts::JobsModel::ValueCol};
    }
    void gridsShowWholeAmountsAndNumbers() {
        QFETCH(WindowMaker, make);
        QFETCH(bool, openings);
        QFETCH(QString, grid);
        QFETCH(QList<int>, columns);
        ShownWindow w = opened(make, openings);
        QTableView* view = shownGrid(w, grid);
        QVERIFY(view);
        for (int column : columns) {
            bool largest = false;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, column);
                const QString text = index.data().toString();
                // A value typed in words is cut like a name, so only figures are held to the
                // whole-width rule.
                if (text.isEmpty() || text == kLongDescription) // a typed text, cut like a name
                    continue;
                // The largest figures are the ten-digit voucher number, a 17-digit line, the
                // total, or the total with thousands separators.
                largest = largest || text.contains(QString::number(kLargestDocNo)) ||
                          text.contains(QStringLiteral("44444444444444444.44")) || text.contains(kWhole) ||
                          text.contains(QStringLiteral("88,888,888,888,888,888.88"));
                const QStyleOptionViewItem painted = paintedCell(view, index);
                // The painted text must equal the model's, so the delegate fits a figure by its
                // size, never by cutting it.
                QCOMPARE(painted.text, text);
                const qreal room = ui::WholeFiguresDelegate::textRoom(painted);
                QVERIFY2(advance(painted.font, text) <= room,
                         qPrintable(QStringLiteral("row %1, column %2, \"%3\": %4 px of text in %5 px")
                                        .arg(row)
                                        .arg(column)
                                        .arg(text)
                                        .arg(advance(painted.font, text))
                                        .arg(room)));
            }
            // Without at least one largest figure the column's width check would prove nothing.
            QVERIFY2(largest, qPrintable(QStringLiteral("column %1 holds no largest figure").arg(column)));
        }
    }

    // A column's figures line up: the short ones are drawn at the size its longest needs, not each at its own.
    void figuresOfOneColumnShareOneSize_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QList<int>>("columns");
        using accounts::LineGridModel;
        using ledgers::BalancesModel;
        using ledgers::JobLedgerModel;
        using ledgers::LedgerModel;
        using vouchers::DayBookModel;
        using vouchers::VoucherSearchModel;
        QTest::newRow("journal report") << WindowMaker(dayBook) << "GJGrid"
                                        << QList<int>{DayBookModel::DebitCol, DayBookModel::CreditCol};
        QTest::newRow("account ledger") << WindowMaker(cashLedger) << "LedgerGrid"
                                        << QList<int>{LedgerModel::CreditCol};
        QTest::newRow("job ledger") << WindowMaker(jobLedger) << "LedgerGrid" << QList<int>{JobLedgerModel::DebitCol};
        QTest::newRow("trial balance, 6 columns")
            << WindowMaker(sixColumns) << "DetailGrid"
            << QList<int>{BalancesModel::DebitsCol, BalancesModel::CreditsCol};
        QTest::newRow("find voucher") << WindowMaker(findEveryVoucher) << "TranGrid"
                                      << QList<int>{VoucherSearchModel::AmountCol};
        QTest::newRow("voucher lines") << WindowMaker(voucher) << "Grid" << QList<int>{LineGridModel::DebitCol};
        QTest::newRow("jobs") << WindowMaker(jobList) << "Grid" << QList<int>{accounts::JobsModel::ValueCol};
    }
    void figuresOfOneColumnShareOneSize() {
        QFETCH(WindowMaker, make);
        QFETCH(QString, grid);
        QFETCH(QList<int>, columns);
        // fillSeveral puts long and short figures in each listed column.
        ShownWindow w = openedWith(make, fillSeveral);
        QTableView* view = shownGrid(w, grid);
        QVERIFY(view);
        for (int column : columns) {
            QSet<qsizetype> lengths;
            QString first;
            QFont font;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, column);
                const QStyleOptionViewItem painted = paintedCell(view, index);
                if (painted.text.isEmpty())
                    continue;
                // The distinct text lengths show the column really mixes long and short figures.
                lengths.insert(painted.text.size());
                QVERIFY2(advance(painted.font, painted.text) <= ui::WholeFiguresDelegate::textRoom(painted),
                         qPrintable(painted.text));
                // The first non-empty cell's font becomes the one every other cell must match.
                if (first.isEmpty()) {
                    first = painted.text;
                    font = painted.font;
                }
                QVERIFY2(painted.font == font,
                         qPrintable(QStringLiteral("column %1: \"%2\" at %3 pt, \"%4\" at %5 pt")
                                        .arg(column)
                                        .arg(first)
                                        .arg(font.pointSizeF())
                                        .arg(painted.text)
                                        .arg(painted.font.pointSizeF())));
            }
            // At least two lengths are needed, or one shared size would hold trivially.
            QVERIFY2(lengths.size() >= 2, qPrintable(QStringLiteral("column %1 holds figures of one length").arg(column)));
            // The shared size must be below the view's font, showing the longest figure did need
            // shrinking.
            QVERIFY2(font.pointSizeF() < view->font().pointSizeF(),
                     qPrintable(QStringLiteral("column %1 needs no smaller size").arg(column)));
        }
    }

    // A box filled from the books shows the beginning of a stored text wider than the box, not its end.
    void boxesShowTheBeginningOfAStoredText_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("box");
        // Run after fillLargest, before the login and the window, so the window reads the long
        // text when it fills its boxes.
        QTest::addColumn<QString>("sql"); // stores the long text
        const QString longName = QStringLiteral(
            "Furniture and Equipment of the head office, the two warehouses and the shop on the high street");
        const QString longerText = longName + QStringLiteral(", and of the new branch across the river");
        QTest::newRow("chart, sub account type") << WindowMaker(chart) << "SubCatCodeTxt"
                                                 << "UPDATE AccLevel2 SET L2AccName = '" + longName + "'";
        QTest::newRow("chart, account name") << WindowMaker(chart) << "AccCodeTxt"
                                             << "UPDATE AccLevel3 SET AccName = '" + longName + "'";
        QTest::newRow("jobs, customer") << WindowMaker(jobList) << "PartyNameTxt"
                                        << "UPDATE Jobs SET CustomerName = '" + longName + "'";
        QTest::newRow("jobs, job incharge") << WindowMaker(jobList) << "JobEmp"
                                            << "UPDATE Jobs SET JobIncharge = '" + longName + "'";
        QTest::newRow("job ledger, customer") << WindowMaker(jobLedger) << "JobTxt0"
                                              << "UPDATE Jobs SET CustomerName = '" + longName + "'";
        QTest::newRow("voucher, description") << WindowMaker(voucher) << "Desc"
                                              << "UPDATE Transactions SET \"Desc\" = '" + longerText + longerText + "'";
        QTest::newRow("accounts balances, account name")
            << WindowMaker(balancesRange) << "AccFrom" << "UPDATE AccLevel3 SET AccName = '" + longName + "'";
        QTest::newRow("print ledgers, account name")
            << WindowMaker(printLedgersRange) << "AccFrom" << "UPDATE AccLevel3 SET AccName = '" + longerText + "'";
        // Upper case letters are wider, so the text overflows the box.
        QTest::newRow("welcome, business name")
            << WindowMaker(welcome) << "CoTxt"
            << "UPDATE BusinessInfo SET name = '" + longerText.toUpper() + "'";
        QTest::newRow("company setup, address")
            << WindowMaker(companySetup) << "Info(1)"
            << "UPDATE BusinessInfo SET address = '" + longerText.toUpper() + "'";
    }
    void boxesShowTheBeginningOfAStoredText() {
        QFETCH(WindowMaker, make);
        QFETCH(QString, box);
        QFETCH(QString, sql);
        ShownWindow w = openedWith(make, [&sql](TestDb& t) {
            fillLargest(t);
            t.db().run(sql);
        });
        auto* edit = w.window->findChild<QLineEdit*>(box);
        QVERIFY(edit && edit->isVisible());
        // The check concerns a box the window filled, not one the user is typing in.
        QVERIFY2(!edit->hasFocus(), "the box is not the one the user works in");
        // The text must overflow the box, otherwise where it starts shows nothing.
        QVERIFY2(advance(edit->font(), edit->text()) > innerWidth(edit),
                 qPrintable(QStringLiteral("the text fits the box: %1").arg(edit->text())));
        // Painting lays the box out, so the cursor rectangle read below is the final one.
        w.window->grab();
        QCOMPARE(edit->cursorPosition(), 0);
        // The text is not scrolled: its first character stands at the box's left, where the cursor before it
        // stands within its own few pixels of width.
        const int cursorAt = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        // A start between −8 px and a quarter of the width means unscrolled; a text scrolled to
        // its end would put the cursor far to the left of the box.
        QVERIFY2(cursorAt >= -8 && cursorAt < edit->width() / 4,
                 qPrintable(QStringLiteral("the text starts at x = %1").arg(cursorAt)));
    }

    // A description cut with "…" shows whole when the pointer rests on it; one shown whole has nothing to add.
    void cutDescriptionsShowWholeUnderThePointer() {
        ShownWindow w = opened(WindowMaker(dayBook));
        auto* view = w.window->findChild<QTableView*>(QStringLiteral("GJGrid"));
        QVERIFY(view);
        const int column = vouchers::DayBookModel::DescCol;
        int longRow = -1;
        int shortRow = -1;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QString text = view->model()->index(r, column).data().toString();
            if (text == kLongDescription)
                longRow = r;
            else if (!text.isEmpty() && advance(view->font(), text) < view->columnWidth(column) / 2)
                shortRow = r;
        }
        QVERIFY(longRow >= 0 && shortRow >= 0);
        auto tipOver = [&](int row) -> QString {
            // Hiding the last tooltip and waiting up to 5 s for it to go keeps a previous tooltip
            // from being read as this row's.
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
                return QStringLiteral("the tooltip before stays");
            const QPoint at = view->visualRect(view->model()->index(row, column)).center();
            // A ToolTip help event at the cell's centre, sent to the viewport, stands for the
            // pointer resting there.
            QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view->viewport(), &event);
            // No visible tooltip yields an empty text, which the short row expects.
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOver(longRow), kLongDescription);
        QCOMPARE(tipOver(shortRow), QString());
    }

private:
    // Records the messages the windows show; cleared in init and read by
    // amountBoxesShowTheWholeFigure.
    FakeMessages messages;
};

QTEST_MAIN(TestWholeFigures)
#include "tst_wholefigures.moc"
