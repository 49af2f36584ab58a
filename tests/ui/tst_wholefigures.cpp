#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "accounts/Jobs.h"
#include "accounts/JobsModel.h"
#include "accounts/LineGridModel.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/BalancesModel.h"
#include "ledgers/JobLedgerModel.h"
#include "ledgers/JobLedgers.h"
#include "ledgers/LedgerModel.h"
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
const QDate kVoucherDate(2024, 8, 1);
constexpr qint64 kLargestDocNo = 9999999999;
// Two lines of 17 integer digits and their total, which the books still hold (integer cents).
constexpr qint64 kLine = 4444444444444444444;
constexpr qint64 kTotal = 2 * kLine;
const QString kLongDescription =
    QStringLiteral("Rent of the warehouse, the yard and the two offices over the shop, for the whole quarter");

// A book whose one general journal voucher, number 9999999999, carries two rent lines of 17 integer digits
// for a job and pays them from cash in one line; the cash ledger's balance is the total in parentheses.
void fillLargest(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
    t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                              "ValueofWork, Status) VALUES ('1', '2024-07-15', 'Warehouse', '', '', '', ?1, 0)"),
               {QStringLiteral("88888888888888888.88")});
    const int job = int(t.db().lastInsertId());
    // A job whose value was typed in words, and one with the longest number.
    t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerName, JobIncharge, EstimatedCost, "
                              "ValueofWork, Status) VALUES ('9999999999', '2024-07-16', 'Yard', '', '', '', ?1, 0)"),
               {kLongDescription});
    t.addVoucher(kGJ, kLargestDocNo, kVoucherDate,
                 {{kRent, kLine, std::nullopt, kLongDescription},
                  {kRent, kLine, std::nullopt, QStringLiteral("Rent")},
                  {kCash, std::nullopt, kTotal, QStringLiteral("Rent")}},
                 true, false, 0, QStringLiteral("Rent"), job);
}

// The opening balances of the year: the same total on cash and on rent, on opposite sides.
void fillLargestOpenings(TestDb& t) {
    t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(kRent, QStringLiteral("Rent"), 55);
    t.db().run(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES "
                              "(?1, ?2, 'Cash in hand', 'Opening Balance', ?4, 0), "
                              "(?1, ?3, 'Rent', 'Opening Balance', 0, ?4)"),
               {t.openingVoucher(), kCash, kRent, kTotal});
}

// A window over a filled book, shown and displaying its figures.
struct ShownWindow {
    std::unique_ptr<TestDb> book;
    std::unique_ptr<LoginState> state;
    RecordingHost host;
    std::unique_ptr<QWidget> window;
};

using WindowMaker = std::function<void(ShownWindow&)>;

void show(ShownWindow& w) {
    w.window->resize(1000, 620);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    // A label is fitted before it paints.
    w.window->grab();
}

ShownWindow opened(const WindowMaker& make, bool openings = false) {
    ShownWindow w;
    w.book = std::make_unique<TestDb>(kToday);
    if (openings)
        fillLargestOpenings(*w.book);
    else
        fillLargest(*w.book);
    w.state = std::make_unique<LoginState>(w.book->login());
    make(w);
    show(w);
    return w;
}

void dayBook(ShownWindow& w) {
    auto* window = new vouchers::DailyJournal(*w.state, &w.host, nullptr, kVoucherDate);
    w.window.reset(window);
    window->display();
}

void ledgerOf(ShownWindow& w, qint64 code, bool periodAfterVoucher) {
    auto* window = new ledgers::AccLedgers(*w.state, &w.host, nullptr, kToday);
    w.window.reset(window);
    window->ACodeTxt->setText(QString::number(code));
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
    window->SelectOpt[vouchers::FindVoucher::ByNumber]->setChecked(true);
    window->VoucherNo->setText(QString::number(kLargestDocNo));
    window->find();
}

void voucher(ShownWindow& w) {
    const qint64 tranNo =
        w.book->db().scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE DocNo = ?1"), {kLargestDocNo}).toLongLong();
    w.state->LedgerRef = tranNo;
    w.state->LOpen = true;
    w.window = std::make_unique<vouchers::VoucherWindow>(*w.state, &w.host, *vouchers::findKind(kGJ));
}

void jobList(ShownWindow& w) { w.window = std::make_unique<accounts::Jobs>(*w.state); }

void openingBalances(ShownWindow& w) { w.window = std::make_unique<openings::OpeningBalancesAcc>(*w.state, &w.host); }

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
    return r.width() - 2 * 2 - 1;
}

qreal advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

const QString kWhole = QStringLiteral("88888888888888888.88");
const QString kWholeLoss = QStringLiteral("(88888888888888888.88)");

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestWholeFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { messages.clear(); }

    void amountBoxesShowTheWholeFigure_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<bool>("openings");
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
        QVERIFY2(messages.count() == 0, qPrintable(messages.lastText()));
        for (const QString& expected : boxes) {
            const QString name = expected.section(u'=', 0, 0);
            const QString text = expected.section(u'=', 1);
            QWidget* box = w.window->findChild<QWidget*>(name);
            QVERIFY2(box && box->isVisible(), qPrintable(name));
            if (auto* edit = qobject_cast<QLineEdit*>(box)) {
                QCOMPARE(edit->text(), text);
                QVERIFY2(advance(edit->font(), text) <= innerWidth(edit),
                         qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                        .arg(name)
                                        .arg(advance(edit->font(), text))
                                        .arg(innerWidth(edit))));
            } else {
                auto* label = qobject_cast<QLabel*>(box);
                QVERIFY(label);
                QCOMPARE(label->text(), text);
                QVERIFY2(advance(label->font(), text) <= label->contentsRect().width(), qPrintable(name));
            }
        }
    }

    void gridsShowWholeAmountsAndNumbers_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<bool>("openings");
        QTest::addColumn<QString>("grid");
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
        auto* view = w.window->findChild<QTableView*>(grid);
        QVERIFY(view && view->isVisible());
        for (int column : columns) {
            bool largest = false;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, column);
                const QString text = index.data().toString();
                if (text.isEmpty() || text == kLongDescription) // a typed text, cut like a name
                    continue;
                largest = largest || text.contains(QString::number(kLargestDocNo)) ||
                          text.contains(QStringLiteral("44444444444444444.44")) || text.contains(kWhole) ||
                          text.contains(QStringLiteral("88,888,888,888,888,888.88"));
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                option.widget = view;
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                option.rect = view->visualRect(index);
                option.text = text;
                option.features |= QStyleOptionViewItem::HasDisplay;
                auto* delegate = dynamic_cast<ui::WholeFiguresDelegate*>(view->itemDelegateForIndex(index));
                const QStyleOptionViewItem painted = delegate ? delegate->paintedOption(option, index) : option;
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
            QVERIFY2(largest, qPrintable(QStringLiteral("column %1 holds no largest figure").arg(column)));
        }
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
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
                return QStringLiteral("the tooltip before stays");
            const QPoint at = view->visualRect(view->model()->index(row, column)).center();
            QHelpEvent event(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(view->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOver(longRow), kLongDescription);
        QCOMPARE(tipOver(shortRow), QString());
    }

private:
    FakeMessages messages;
};

QTEST_MAIN(TestWholeFigures)
#include "tst_wholefigures.moc"
