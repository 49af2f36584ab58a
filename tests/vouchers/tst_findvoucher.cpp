/*
 * Drives the voucher search dialog through its widgets against a test database filled once in
 * initTestCase. That database holds four general journal vouchers numbered 1, 2, 3 and 10, entered
 * and dated out of number order, plus one voucher for each other kind. Each test builds a
 * FindVoucher for a kind, a login and a fixed today. It then checks the listed doc numbers read
 * back through searchModel, grid cells, criterion checkboxes and their boxes, header sorting,
 * hand-over of the chosen voucher to a FakeVoucherHost window, and scrolling of a long list.
 * FakeMessages captures message boxes and is cleared before every test, and tests that refuse a
 * right restore it straight after.
 */
#include "FakeMessages.h"
#include "FakeVoucherHost.h"
#include "TestBook.h"
#include "TestDb.h"

#include "vouchers/FindVoucher.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherSearchModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>

using vouchers::FindVoucher;
using vouchers::VoucherKind;
using namespace testbook;

namespace {

// Same date as vouchers 1 and 2, so the period criterion left on its default dates finds just
// those two.
const QDate kToday(2024, 8, 1);

// Doc numbers in the order the search model holds them, which is the order the grid shows; the
// tests compare lists of these rather than grid cells.
QList<qint64> listed(const FindVoucher& w) {
    QList<qint64> out;
    for (const vouchers::FoundVoucher& v : w.searchModel()->vouchers())
        out << v.docNo;
    return out;
}

// Display text of a grid cell as the grid's own model formats it, so amount and date formatting
// can be checked.
QString cell(const FindVoucher& w, int row, int col) { return w.TranGrid->model()->index(row, col).data().toString(); }

// Kind 41 is the general journal kind, as the window names in eachKindHasItsWindow_data show; most
// tests search it.
const VoucherKind& gjKind() { return *vouchers::findKind(41); }

} // namespace

class TestFindVoucher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kRent, "Rent", 55);
        op = t.addOperator("Clerk", "pw");
        // Builds a two-line kind 41 voucher that debits Rent and credits Cash by the same cents,
        // and returns its TranNo, which the tests keep apart from the doc number.
        auto gj = [&](qint64 no, QDate date, const QString& desc, qint64 cents, bool posted, bool cancelled) {
            return t.addVoucher(41, no, date, {{kRent, cents, std::nullopt}, {kCash, std::nullopt, cents}}, posted,
                                cancelled, 0, desc);
        };
        // Entered out of number order, and dated out of number order.
        gj10 = gj(10, QDate(2024, 7, 5), "Office rent July", 150000, true, false);
        // Across the four vouchers the posted and cancelled flags cover all four pairs: 10 posted
        // and valid, 2 unposted and valid, 3 posted and cancelled, 1 unposted and cancelled; the
        // status filters below rely on this.
        gj2 = gj(2, QDate(2024, 8, 1), "Rent deposit 10% refund", -25050, false, false);
        gj3 = gj(3, QDate(2024, 7, 20), "O'Brien's invoice", 9999, true, true);
        gj1 = gj(1, QDate(2024, 8, 1), "Stationery", 1234, false, true);
        // Gives voucher 3 the clerk as adder and fixed added and edited times, so the added-by and
        // edited-by boxes can be checked against known text; UserEdited is left as it was.
        t.db().run("UPDATE Transactions SET UserAdded = ?1, TimeAdded = '2024-07-20 09:30:00', "
                   "TimeEdited = '2024-07-21 17:05:00' WHERE TranNo = ?2",
                   {op, gj3});
        // Each kind has one voucher numbered after its code, so the windows can tell them apart.
        for (const VoucherKind& k : vouchers::voucherKinds()) {
            // Kind 41 is skipped so the general journal list stays exactly 1, 2, 3 and 10.
            if (k.tranType != 41)
                t.addVoucher(k.tranType, k.tranType, QDate(2024, 7, 1), {{kCash, 100, std::nullopt}, {kRent, std::nullopt, 100}});
        }
    }

    // Each test counts messages from zero.
    void init() { messages.clear(); }

    void eachKindHasItsWindow_data() {
        QTest::addColumn<int>("tranType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::newRow("21") << 21 << "FindPV" << "Find Purchase Voucher" << "Purchase Vouchers";
        QTest::newRow("25") << 25 << "FindPRV" << "Find Purchase Return Voucher" << "Purchase Return Vouchers";
        QTest::newRow("27") << 27 << "FindCPV" << "Find Cash Payment Voucher" << "Cash Payment Vouchers";
        QTest::newRow("28") << 28 << "FindBPV" << "Find Bank Payment Voucher" << "Bank Payment Vouchers";
        QTest::newRow("31") << 31 << "FindSV" << "Find Sale Voucher" << "Sale Vouchers";
        QTest::newRow("35") << 35 << "FindSRV" << "Find Sale Return Voucher" << "Sale Return Vouchers";
        QTest::newRow("37") << 37 << "FindCRV" << "Find Cash Receipt Voucher" << "Cash Receipt Vouchers";
        QTest::newRow("38") << 38 << "FindBRV" << "Find Bank Receipt Voucher" << "Bank Receipt Vouchers";
        QTest::newRow("41") << 41 << "FindGJV" << "Find Genral Journal" << "General Journal Vouchers";
    }
    // Every kind gets its own object name, caption and heading, and lists only its own vouchers:
    // one numbered after the kind for the others, and the four journal vouchers in number order
    // for kind 41.
    void eachKindHasItsWindow() {
        QFETCH(int, tranType);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        LoginState s = t.login();
        FindVoucher w(*vouchers::findKind(tranType), s, nullptr, nullptr, kToday);
        QCOMPARE(w.objectName(), name);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.Label2->text(), heading);
        if (tranType == 41)
            QCOMPARE(listed(w), (QList<qint64>{1, 2, 3, 10}));
        else
            QCOMPARE(listed(w), QList<qint64>{tranType});
    }

    void loadsTheKindsVouchersWithItsFormats() {
        LoginState s = t.login();
        FindVoucher w(gjKind(), s, nullptr, nullptr, kToday);
        // Captions keep their leading spaces, so they are compared whole.
        const QStringList captions = {"   Voucher No.", "      Date", "Description", "        Amount", "         Posted",
                                      "         Status"};
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(w.TranGrid->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
        QCOMPARE(w.FindBttn->text(), QString("FInd"));
        QCOMPARE(w.Label3->text(), QString("Click on column header to sort by voucher no. or date."));
        const QStringList texts = {"Voucher No.", "Period From", "Description", "Posted Status", "Cancel Status", "Amount"};
        // All criteria start unchecked, which is why every box below starts disabled.
        for (int k = 0; k < FindVoucher::CriterionCount; ++k) {
            QCOMPARE(w.SelectOpt[size_t(k)]->text(), texts[k]);
            QVERIFY(!w.SelectOpt[size_t(k)]->isChecked());
        }
        for (QWidget* box : std::initializer_list<QWidget*>{w.VoucherNo, w.Dt0, w.Dt1, w.Desc, w.PostList, w.CancelList, w.AmtBox})
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        QCOMPARE(w.Dt0->date(), kToday);
        QCOMPARE(w.Dt1->date(), kToday);
        // Both filters start on their second item; their first items are Posted and Valid.
        QCOMPARE(w.PostList->currentText(), QString("Un-Posted!"));
        QCOMPARE(w.CancelList->currentText(), QString("Cancelled!"));
        QCOMPARE(w.PostList->itemText(0), QString("Posted"));
        QCOMPARE(w.CancelList->itemText(0), QString("Valid"));

        // Rows come in number order although entered as 10, 2, 3, 1: row 0 is voucher 1, row 1
        // voucher 2, row 2 voucher 3.
        QCOMPARE(cell(w, 0, 0), QString("1"));
        // Dates show as day-month-year joined by dashes.
        QCOMPARE(cell(w, 1, 1), QString("01-08-2024"));
        QCOMPARE(cell(w, 1, 2), QString("Rent deposit 10% refund"));
        // Amounts are stored in cents: -25050 shows as (250.50), a negative in brackets, and 9999
        // shows as 99.99.
        QCOMPARE(cell(w, 1, 3), QString("(250.50)"));
        QCOMPARE(cell(w, 2, 3), QString("99.99"));
        // Unposted and valid vouchers leave the posted and status cells empty instead of naming
        // their state.
        QCOMPARE(cell(w, 1, 4), QString());
        QCOMPARE(cell(w, 2, 4), QString("Posted"));
        QCOMPARE(cell(w, 1, 5), QString());
        QCOMPARE(cell(w, 2, 5), QString("Cancelled"));

        // The added-by and edited-by boxes follow the current row.
        QCOMPARE(w.currentTranNo(), gj1);
        // The first row is current at load, and voucher 1 was added under the administrator login.
        QCOMPARE(w.ChqBank->text(), QString("Administrator"));
        w.TranGrid->setCurrentIndex(w.TranGrid->model()->index(2, 0));
        // Row 2 is voucher 3, whose adder was set to the clerk in initTestCase; its editor was not
        // changed, so Text1 still shows the administrator.
        QCOMPARE(w.ChqBank->text(), QString("Clerk"));
        QCOMPARE(w.Text2->text(), QString("20-07-2024 09:30:00"));
        QCOMPARE(w.Text1->text(), QString("Administrator"));
        QCOMPARE(w.Text3->text(), QString("21-07-2024 17:05:00"));
    }

    // Clicks the criteria in order; after the k-th click the boxes of criteria 0 to k are enabled
    // and the rest are not, with the period criterion owning both date boxes.
    void criteriaEnableTheirBoxes() {
        LoginState s = t.login();
        FindVoucher w(gjKind(), s, nullptr, nullptr, kToday);
        const QList<QList<QWidget*>> boxes = {{w.VoucherNo}, {w.Dt0, w.Dt1}, {w.Desc}, {w.PostList}, {w.CancelList}, {w.AmtBox}};
        for (int k = 0; k < FindVoucher::CriterionCount; ++k) {
            QTest::mouseClick(w.SelectOpt[size_t(k)], Qt::LeftButton);
            for (int j = 0; j < FindVoucher::CriterionCount; ++j) {
                for (QWidget* box : boxes[j])
                    QCOMPARE(box->isEnabled(), j <= k);
            }
        }
        // A second click unchecks the period criterion, disabling only its own two boxes.
        QTest::mouseClick(w.SelectOpt[FindVoucher::ByPeriod], Qt::LeftButton);
        QVERIFY(!w.Dt0->isEnabled() && !w.Dt1->isEnabled());
        QVERIFY(w.VoucherNo->isEnabled());
    }

    void findRefusesBadBoxes_data() {
        QTest::addColumn<QString>("number");      // null: "Voucher No." not checked
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("number empty") << "" << QString() << QString() << "Give correct voucher no. to find." << "VoucherNo";
        QTest::newRow("number with a quote") << "1'" << QString() << QString() << "Give correct voucher no. to find."
                                             << "VoucherNo";
        // Both the number and the description are bad; the number's message wins, so the number
        // box is checked first.
        QTest::newRow("number before description") << "x" << "" << "" << "Give correct voucher no. to find." << "VoucherNo";
        QTest::newRow("description empty") << "2" << "" << "" << "Give a part of description to find." << "Desc";
        QTest::newRow("amount empty") << QString() << QString() << "" << "Give amount in numeric to find." << "AmtBox";
        QTest::newRow("amount with a percent sign") << QString() << "rent" << "10%" << "Give amount in numeric to find."
                                                    << "AmtBox";
        // Text that is not a number is refused whatever it holds.
        QTest::newRow("amount as SQL") << QString() << QString() << "0 OR 1=1" << "Give amount in numeric to find."
                                       << "AmtBox";
    }
    void findRefusesBadBoxes() {
        QFETCH(QString, number);
        QFETCH(QString, description);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        LoginState s = t.login();
        FindVoucher w(gjKind(), s, nullptr, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Narrow the list first: a refused Find leaves it as it was.
        w.SelectOpt[FindVoucher::ByCancel]->setChecked(true);
        w.find();
        QCOMPARE(listed(w), (QList<qint64>{1, 3}));
        // A null text leaves the criterion unchecked; any other text, even an empty one, checks it
        // and fills its box.
        auto set = [](QCheckBox* box, QLineEdit* edit, const QString& text) {
            box->setChecked(!text.isNull());
            edit->setText(text);
        };
        set(w.SelectOpt[FindVoucher::ByNumber], w.VoucherNo, number);
        set(w.SelectOpt[FindVoucher::ByDescription], w.Desc, description);
        set(w.SelectOpt[FindVoucher::ByAmount], w.AmtBox, amount);
        // Focus starts on the button, so the focus check below shows the dialog moved focus to the
        // refused box.
        w.FindBttn->setFocus();
        QTest::mouseClick(w.FindBttn, Qt::LeftButton);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Cannot Find"));
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(messages.last().icon, ui::Icon::Information);
        // Polls until focus lands on the refused box, matched by object name.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(listed(w), (QList<qint64>{1, 3}));
    }

    void findNarrowsTheList_data() {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("found");
        // Vouchers 1 and 2 are the unposted ones.
        QTest::newRow("posted status left on Un-Posted!") << int(FindVoucher::ByPosted) << QString() << QList<qint64>{1, 2};
        QTest::newRow("cancel status left on Cancelled!") << int(FindVoucher::ByCancel) << QString() << QList<qint64>{1, 3};
        // Both date boxes default to kToday, the date of vouchers 1 and 2.
        QTest::newRow("period left on today") << int(FindVoucher::ByPeriod) << QString() << QList<qint64>{1, 2};
        QTest::newRow("number 10") << int(FindVoucher::ByNumber) << "10" << QList<qint64>{10};
        // Matches O'Brien's invoice regardless of case, with the quote kept in the text.
        QTest::newRow("description with a quote") << int(FindVoucher::ByDescription) << "o'brien" << QList<qint64>{3};
        QTest::newRow("description with a percent sign") << int(FindVoucher::ByDescription) << "10%" << QList<qint64>{2};
        // -250.5 matches voucher 2's -25050 cents and 99.990 matches 9999 cents, so the text is
        // compared as a number, not as typed.
        QTest::newRow("negative amount") << int(FindVoucher::ByAmount) << "-250.5" << QList<qint64>{2};
        QTest::newRow("amount 99.99") << int(FindVoucher::ByAmount) << "99.990" << QList<qint64>{3};
    }
    void findNarrowsTheList() {
        QFETCH(int, criterion);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, found);
        LoginState s = t.login();
        FindVoucher w(gjKind(), s, nullptr, nullptr, kToday);
        w.SelectOpt[size_t(criterion)]->setChecked(true);
        if (criterion == FindVoucher::ByNumber)
            w.VoucherNo->setText(text);
        else if (criterion == FindVoucher::ByDescription)
            w.Desc->setText(text);
        else if (criterion == FindVoucher::ByAmount)
            w.AmtBox->setText(text);
        w.find();
        // A valid criterion raises no message.
        QCOMPARE(messages.count(), 0);
        QCOMPARE(listed(w), found);
        // With every criterion cleared, Find lists the whole kind again.
        w.SelectOpt[size_t(criterion)]->setChecked(false);
        w.find();
        QCOMPARE(listed(w), (QList<qint64>{1, 2, 3, 10}));
    }

    // Only the number and date headers sort; the description and amount headers leave the order as
    // it was.
    void headersSortByNumberOrDate() {
        LoginState s = t.login();
        FindVoucher w(gjKind(), s, nullptr, nullptr, kToday);
        w.show();
        QHeaderView* header = w.TranGrid->horizontalHeader();
        // Clicks 5 pixels inside the section's left edge, at half the header's height.
        auto clickHeader = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        clickHeader(1);
        // By date: 10 (5 July), then 3 (20 July), then 1 and 2, both dated 1 August, in number
        // order between themselves.
        QCOMPARE(listed(w), (QList<qint64>{10, 3, 1, 2}));
        clickHeader(2); // Description: nothing
        clickHeader(3);
        QCOMPARE(listed(w), (QList<qint64>{10, 3, 1, 2}));
        clickHeader(0);
        QCOMPARE(listed(w), (QList<qint64>{1, 2, 3, 10}));
        clickHeader(1);
        w.find(); // a new Find returns to number order
        QCOMPARE(listed(w), (QList<qint64>{1, 2, 3, 10}));
    }

    void choosingAVoucherOpensItAndCloses_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }
    void choosingAVoucherOpensItAndCloses() {
        QFETCH(bool, byEnter);
        // Logs in as the clerk with LedgerRef 0, so the check below shows the choice set it.
        LoginState s = t.login(op);
        s.LedgerRef = 0;
        FakeVoucherHost host(s);
        FakeVoucherWindow* gj = host.openFirst("GeneralJournal");
        // The journal window given here is where the chosen voucher is shown.
        FindVoucher w(gjKind(), s, gj, nullptr, kToday);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // In number order, row 3 is voucher 10; the first click makes it current.
        const QRect r = w.TranGrid->visualRect(w.TranGrid->model()->index(3, 2)); // voucher 10
        QTest::mouseClick(w.TranGrid->viewport(), Qt::LeftButton, {}, r.center());
        if (byEnter) {
            w.TranGrid->setFocus();
            QTest::keyClick(w.TranGrid, Qt::Key_Return);
        } else {
            QTest::mouseDClick(w.TranGrid->viewport(), Qt::LeftButton, {}, r.center());
        }
        QCOMPARE(messages.count(), 0);
        // The window shows just voucher 10, LedgerRef carries its TranNo, LOpen ends false, and
        // the dialog closes as accepted.
        QCOMPARE(gj->shown, QList<qint64>{gj10});
        QCOMPARE(s.LedgerRef, gj10);
        QVERIFY(!s.LOpen);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void refusedViewRightKeepsTheWindowOpen() {
        LoginState s = t.login(op);
        // Refuses right 124 for the clerk; it is allowed again straight after the call, so later
        // tests on the shared database see it allowed.
        t.setRefused(op, 124, true);
        FakeVoucherHost host(s);
        FakeVoucherWindow* gj = host.openFirst("GeneralJournal");
        FindVoucher w(gjKind(), s, gj, nullptr, kToday);
        w.show();
        w.openCurrentVoucher();
        t.setRefused(op, 124, false);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QString("Not Allowed"));
        // The message names the right by its RightType text from the userrights table.
        const QString name = t.db().scalar("SELECT RightType FROM userrights WHERE RightID = 124").toString();
        QCOMPARE(messages.lastText(), QString("You do not have access to ") + name);
        QVERIFY(gj->shown.isEmpty());
        QVERIFY(!s.LOpen);
        // A refusal leaves the dialog open.
        QVERIFY(w.isVisible());
        // Another kind's view right is not this window's business.
        t.setRefused(op, 64, true);
        w.openCurrentVoucher();
        t.setRefused(op, 64, false);
        // Voucher 1, the current row, opens although right 64 is refused.
        QCOMPARE(gj->shown, QList<qint64>{gj1});
    }

    // Number 99 matches no journal voucher, so the list is empty and no row is current (TranNo 0).
    void anEmptyListOpensNothing() {
        LoginState s = t.login();
        FakeVoucherHost host(s);
        FakeVoucherWindow* gj = host.openFirst("GeneralJournal");
        FindVoucher w(gjKind(), s, gj, nullptr, kToday);
        w.show();
        w.SelectOpt[FindVoucher::ByNumber]->setChecked(true);
        w.VoucherNo->setText("99");
        w.find();
        QCOMPARE(w.TranGrid->model()->rowCount(), 0);
        QCOMPARE(w.currentTranNo(), qint64(0));
        QCOMPARE(w.ChqBank->text(), QString());
        // Neither a double-click on the empty grid nor a direct call opens anything or raises a
        // message.
        QTest::mouseDClick(w.TranGrid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        w.openCurrentVoucher();
        QVERIFY(gj->shown.isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(messages.count(), 0);
    }

    // A year of more vouchers than the scroll bar's track has pixels: the scroll bar measures the whole list,
    // and taking it to its end, by its value or by dragging its handle past the end of the track, shows the
    // last voucher whole at the bottom of the list.
    void theScrollBarReachesTheLastVoucher_data() {
        QTest::addColumn<bool>("byDrag");
        QTest::newRow("value at the maximum") << false;
        QTest::newRow("handle dragged to the end") << true;
    }
    void theScrollBarReachesTheLastVoucher() {
        QFETCH(bool, byDrag);
        // 3000 rows are more than the scroll bar's height in pixels (checked below), so bar values
        // cannot map one to one onto track pixels.
        constexpr int kVouchers = 3000;
        TestDb many;
        // A fresh database: a recursive CTE inserts posted, valid kind 37 vouchers numbered 1 to
        // 3000, all dated 1 August 2024, each worth i*100, in that database's year.
        many.db().run(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                          "INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, "
                          "FYID, UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
                          "SELECT i, '2024-08-01', 'Receipt ' || i, 37, i * 100, '', 0, ?2, 1, "
                          "'2024-08-01 09:00:00', 1, '2024-08-01 09:00:00', 0, 1 FROM n"),
                      {kVouchers, many.fyid()});
        LoginState s = many.login();
        FindVoucher w(*vouchers::findKind(37), s, nullptr, nullptr, kToday);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView* grid = w.TranGrid;
        QScrollBar* bar = grid->verticalScrollBar();
        QCOMPARE(grid->model()->rowCount(), kVouchers);
        // Whole rows that fit in the viewport, taking row 0's height for every row.
        const int rowsShown = grid->viewport()->height() / grid->rowHeight(0);
        QVERIFY(rowsShown > 0);
        // The bar scrolls by rows: its maximum plus the visible rows equals the row count, so at
        // the maximum the last row sits at the bottom.
        QCOMPARE(bar->maximum() + rowsShown, kVouchers);
        QVERIFY2(bar->height() < bar->maximum(), "the fixture must hold more vouchers than the track has pixels");

        if (byDrag) {
            // Fills the bar's style option by hand so the style can report where the handle and
            // the groove are drawn.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Vertical;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            const QRect handle =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect track =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
            // Drags in 10-pixel steps to 20 pixels past the track's bottom, beyond where the
            // handle can go.
            for (int y = handle.center().y(); y < track.bottom() + 20; y += 10)
                QTest::mouseMove(bar, QPoint(handle.center().x(), y));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(handle.center().x(), track.bottom() + 20));
        } else {
            bar->setValue(bar->maximum());
        }
        QTRY_COMPARE(bar->value(), bar->maximum());
        // The row under the viewport's last pixel line must be the last row, lying wholly inside
        // the viewport and showing doc number 3000.
        const int lastShown = grid->rowAt(grid->viewport()->height() - 1);
        QCOMPARE(lastShown, kVouchers - 1);
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(lastShown, 0))));
        QCOMPARE(cell(w, lastShown, 0), QString::number(kVouchers));
    }

private:
    // One database for all tests, filled once in initTestCase.
    TestDb t;
    FakeMessages messages;
    int op = 0;
    // TranNos returned by addVoucher for journal vouchers 1, 2, 3 and 10.
    qint64 gj1 = 0, gj2 = 0, gj3 = 0, gj10 = 0;
};

QTEST_MAIN(TestFindVoucher)
#include "tst_findvoucher.moc"
