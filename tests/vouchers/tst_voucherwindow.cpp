#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "FullDisk.h"
#include "LockAtNextCommit.h"
#include "PreviewRecorder.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"
#include "accounts/LineGrid.h"
#include "data/DatabaseFile.h"
#include "shell/WindowCatalog.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindow.h"
#include "vouchers/VoucherWindowRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <tuple>
#include <vector>

using namespace vouchers;
using namespace testbook;

namespace {

const char* const kButtons[] = {"CA",      "AddBttn",  "SaveBttn", "CancelBttn",
                                "DelBttn", "EditBttn", "RetBttn",  "PrintBill"};

// A database whose year holds today (the date of every new voucher), three accounts, the message fake and
// a stand-in main window.
struct Fixture {
    // The window's pause before a print, a twentieth of the real one: the tests wait for what follows it.
    ui::ScopedDelays delays{dividedDelays(ui::delays(), 20)};
    TestDb t{QDate::currentDate()};
    LoginState state;
    FakeMessages messages;
    RecordingHost host;
    std::unique_ptr<VoucherWindow> w;

    Fixture() {
        t.addAccountWithParents(kCash, QStringLiteral("Cash in hand"), 20);
        t.addAccountWithParents(kBank, QStringLiteral("Bank"), 20);
        t.addAccountWithParents(kSales, QStringLiteral("Sales"), 40);
        state = t.login();
    }
    ~Fixture() { w.reset(); }

    // Logs in an operator refused the given rights.
    void loginOperator(std::initializer_list<int> refused) { state = t.loginOperator(refused); }
    QString rightName(int right) const {
        return t.db()
            .scalar(QStringLiteral("SELECT RightType FROM userrights WHERE RightID = ?1"), {right})
            .toString();
    }

    VoucherWindow& open(int tranType = kGJ) {
        w = std::make_unique<VoucherWindow>(state, &host, *findKind(tranType));
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("the voucher window did not become active");
        return *w;
    }

    template <typename T> T* c(const char* name) const { return child<T>(w.get(), name); }
    QPushButton* b(const char* name) const { return c<QPushButton>(name); }
    QLineEdit* box(const char* name) const { return c<QLineEdit>(name); }
    QString docNo() const { return box("DocNo")->text(); }
    void click(const char* name) { QTest::mouseClick(b(name), Qt::LeftButton); }
    bool buttonsEnabled() const {
        for (const char* name : kButtons) {
            if (!b(name)->isEnabled())
                return false;
        }
        return true;
    }
    bool buttonsDisabled() const {
        for (const char* name : kButtons) {
            if (b(name)->isEnabled())
                return false;
        }
        return !b("PostBttn")->isEnabled();
    }

    // Two balanced lines on the grid, as if typed.
    void enterLines(qint64 debitCents = 10000, qint64 creditCents = 10000, const QString& desc = {}) {
        w->grid()->setLines(
            {{0, kCash, QStringLiteral("Cash in hand"), desc, cents(debitCents), std::nullopt},
             {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(creditCents)}});
    }

    qint64 addVoucher(int kind, qint64 docNo, bool posted = true, bool cancelled = false, int fyid = 0,
                      const QString& desc = QStringLiteral("Stored")) {
        return t.addVoucher(kind, docNo, QDate::currentDate(),
                            {{kCash, 5000, std::nullopt}, {kSales, std::nullopt, 5000}}, posted, cancelled,
                            fyid, desc);
    }
    int count(int kind = kGJ) const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE TranType = ?1"), {kind})
            .toInt();
    }
    QVariant stored(qint64 tranNo, const char* column) const {
        return t.db().scalar(
            QStringLiteral("SELECT \"%1\" FROM Transactions WHERE TranNo = ?1").arg(QLatin1String(column)),
            {tranNo});
    }
    qint64 lastTranNo() const {
        return t.db().scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).toLongLong();
    }
    // A line typed into the grid as the user types it: the account code and Enter, then an amount and Enter.
    void typeLine(int row, qint64 code, int amountColumn, const QString& amount) {
        accounts::LineGrid* grid = w->grid();
        grid->setFocus();
        if (!QTest::qWaitFor([grid] { return grid->hasFocus(); }))
            qFatal("the lines grid did not take the focus");
        grid->setCurrentIndex(grid->model()->index(row, 0));
        typeKeys(QString::number(code));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        grid->setCurrentIndex(grid->model()->index(row, amountColumn));
        typeKeys(amount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Each key goes to the widget that has the focus at that moment, as the user's key would.
    static void typeKeys(const QString& text) {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    int numbered(qint64 docNo, int kind = kGJ) const {
        return t.db()
            .scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE TranType = ?1 AND DocNo = ?2"),
                    {kind, docNo})
            .toInt();
    }
    // The stored amount of the last voucher's line of an account; a Null amount as an invalid QVariant.
    QVariant storedLine(qint64 code, const char* column) const {
        return t.db().scalar(QStringLiteral("SELECT \"%1\" FROM SubTransactions WHERE TranNo = ?1 AND AccCode = ?2")
                                 .arg(QLatin1String(column)),
                             {lastTranNo(), code});
    }
    bool asked(const QString& title) const {
        for (const auto& m : messages.shown()) {
            if (m.question && m.title == title)
                return true;
        }
        return false;
    }
};

// A voucher's lines without their keys: what a user sees of them.
using SeenLine = std::tuple<qint64, QString, QString, std::optional<data::Money>, std::optional<data::Money>>;
std::vector<SeenLine> seen(const std::vector<accounts::GridLine>& lines) {
    std::vector<SeenLine> out;
    for (const accounts::GridLine& l : lines)
        out.emplace_back(l.accCode, l.accName, l.desc, l.debit, l.credit);
    return out;
}

} // namespace

class TestVoucherWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Everything that differs between the kinds: captions, heading, numbering in its kind and year, the
    // three rights the window tests, the kind written and the print preference.
    void eachKind_data() {
        QTest::addColumn<int>("tranType");
        for (const VoucherKind& k : voucherKinds())
            QTest::newRow(k.windowName.toString().toLatin1().constData()) << k.tranType;
    }
    void eachKind() {
        QFETCH(int, tranType);
        const VoucherKind& kind = *findKind(tranType);
        const int other = tranType == kGJ ? kSale : kGJ;
        Fixture f;
        for (qint64 n = 1; n <= 3; ++n)
            f.addVoucher(tranType, n);
        for (qint64 n = 1; n <= 9; ++n)
            f.addVoucher(other, n);
        const int nextYear = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
        f.addVoucher(tranType, 20, true, false, nextYear);

        // An operator refused this kind's view, delete and post rights.
        f.loginOperator({kind.viewSavedRight, kind.deleteRight, kind.postRight});
        f.open(tranType);
        QCOMPARE(f.w->objectName(), kind.windowName.toString());
        QCOMPARE(f.w->windowTitle(), kind.caption.toString());
        QCOMPARE(f.c<QLabel>("Label2")->text(), kind.heading.toString());
        QCOMPARE(f.docNo(), QStringLiteral("4"));
        QVERIFY(!f.b("PostBttn")->isEnabled());
        f.click("PrevBttn");
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Not Allowed"));
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("You do not have access to ") + f.rightName(kind.viewSavedRight));
        QVERIFY(f.w->addingVoucher());
        f.click("NextBttn");
        QCOMPARE(f.messages.count(), 2);
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("You do not have access to ") + f.rightName(kind.viewSavedRight));
        f.click("DelBttn");
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("You do not have access to ") + f.rightName(kind.deleteRight));
        f.w.reset();

        // An operator refused another kind's rights browses and posts here.
        Fixture g;
        for (qint64 n = 1; n <= 3; ++n)
            g.addVoucher(tranType, n);
        const VoucherKind& otherKind = *findKind(other);
        g.loginOperator({otherKind.viewSavedRight, otherKind.deleteRight, otherKind.postRight});
        g.open(tranType);
        QVERIFY(g.b("PostBttn")->isEnabled());
        g.click("PrevBttn");
        QCOMPARE(g.messages.count(), 0);
        QCOMPARE(g.docNo(), QStringLiteral("3"));
        g.w.reset();

        // The administrator saves with Print: the kind's code is written and its own preference picks the
        // layout.
        Fixture a;
        for (const VoucherKind& k : voucherKinds())
            a.state.*(k.printType) = k.tranType != tranType;
        a.state.*(kind.printType) = true;
        PreviewRecorder previews;
        a.open(tranType);
        QCOMPARE(a.docNo(), QStringLiteral("1"));
        a.enterLines();
        a.click("PrintBill");
        QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 5000);
        QCOMPARE(previews.lastLayout().name, QStringLiteral("Voucher1"));
        QCOMPARE(a.state.DocType, tranType);
        QVERIFY(previews.lastPages().pages.front().findText(kind.heading.toString()));
        QCOMPARE(a.count(tranType), 1);
        const qint64 saved = a.lastTranNo();
        QCOMPARE(a.stored(saved, "TranType").toInt(), tranType);
        QCOMPARE(a.stored(saved, "DocNo").toLongLong(), qint64(1));
        QCOMPARE(a.stored(saved, "FYID").toInt(), a.t.fyid());
        QCOMPARE(a.docNo(), QStringLiteral("2"));
    }

    void firstVoucherOfTheYearIsNumberOne() {
        Fixture f;
        const int nextYear = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
        f.addVoucher(kGJ, 12, true, false, nextYear);
        f.addVoucher(kSale, 5);
        f.open();
        QCOMPARE(f.docNo(), QStringLiteral("1"));
    }

    void controlsOfANewVoucher() {
        Fixture f;
        f.open();
        const struct {
            const char* name;
            const char* text;
        } buttons[] = {{"AddBttn", "Add"},       {"SaveBttn", "Save (Ctrl+S)"},
                       {"CancelBttn", "Cancel"}, {"DelBttn", "Delete"},
                       {"EditBttn", "Find"},     {"RetBttn", "Retrieve Last Saved"},
                       {"PrintBill", "Print"},   {"CA", "New Account"},
                       {"PrevBttn", "<<"},       {"NextBttn", ">>"}};
        for (const auto& bt : buttons)
            QCOMPARE(f.b(bt.name)->text(), QString::fromLatin1(bt.text));
        QCOMPARE(f.b("PrevBttn")->toolTip(), QStringLiteral("Previous Record"));
        QCOMPARE(f.b("NextBttn")->toolTip(), QStringLiteral("Next Record"));
        QStringList labels;
        for (QLabel* l : f.w->findChildren<QLabel*>())
            labels << l->text();
        for (const char* s :
             {"Serial No", "Date", "Description", "Job No && Description ", "Totals", "Amount in Words:"})
            QVERIFY2(labels.contains(QString::fromLatin1(s)), s);
        QCOMPARE(f.c<QCheckBox>("CancelOption")->text(), QStringLiteral("Cancel "));
        QCOMPARE(f.c<QCheckBox>("PostOpt")->text(), QStringLiteral("Posted "));
        QVERIFY(!f.c<QCheckBox>("PostOpt")->isVisible());
        QCOMPARE(characterLimit(f.box("DocNo")), 10);
        QCOMPARE(characterLimit(f.box("Desc")), 250);
        QCOMPARE(typedPastTheLimit(f.box("Desc"), 250), QString());
        f.box("Desc")->clear();
        // The voucher date accepts only 1 January 2000 to 31 December 2030.
        QCOMPARE(f.c<QDateEdit>("TrDate")->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(f.c<QDateEdit>("TrDate")->maximumDate(), QDate(2030, 12, 31));

        // A new voucher: number 1, today, 300 blank lines, zero totals and the words of zero.
        QCOMPARE(f.docNo(), QStringLiteral("1"));
        QCOMPARE(f.c<QDateEdit>("TrDate")->date(), QDate::currentDate());
        QVERIFY(f.box("Desc")->text().isEmpty());
        QVERIFY(f.c<QComboBox>("JobList")->currentText().isEmpty());
        QCOMPARE(f.w->grid()->model()->rowCount(), 300);
        QCOMPARE(f.w->grid()->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("             Debit"));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("0.00"));
        QCOMPARE(f.box("CTot")->text(), QStringLiteral("0.00"));
        QCOMPARE(f.c<QLabel>("AmtWords")->text(), QStringLiteral("Pakistani Rupees zero and 00/100 only."));
        // The reference data posts on save: the new voucher is posted and shows the picture.
        QVERIFY(f.state.AutoPost);
        QVERIFY(f.c<QCheckBox>("PostOpt")->isChecked());
        QVERIFY(f.c<QLabel>("PostPic")->isVisible());
        QCOMPARE(f.b("PostBttn")->text(), QStringLiteral("Un-Post Voucher"));
        QVERIFY(f.buttonsEnabled());

        // The words follow the debit total.
        f.enterLines(123450, 123450);
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("1234.50"));
        QCOMPARE(f.c<QLabel>("AmtWords")->text(),
                 QStringLiteral("Pakistani Rupees one thousand, two hundred thirty-four and 50/100 only."));
        // Exact cents also for a total that a double cannot hold to the cent (two debits of at most
        // 14 characters).
        f.w->grid()->setLines(
            {{0, kCash, QStringLiteral("Cash in hand"), QString(), cents(7051551237903000), std::nullopt},
             {0, kBank, QStringLiteral("Bank"), QString(), cents(90), std::nullopt},
             {0, kSales, QStringLiteral("Sales"), QString(), std::nullopt, cents(7051551237903090)}});
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("70515512379030.90"));
        QCOMPARE(f.c<QLabel>("AmtWords")->text(),
                 QStringLiteral(
                     "Pakistani Rupees seventy trillion, five hundred fifteen billion, five hundred twelve "
                     "million, three hundred seventy-nine thousand, thirty and 90/100 only."));

        Fixture g;
        g.state.AutoPost = false;
        g.open();
        QVERIFY(!g.c<QCheckBox>("PostOpt")->isChecked());
        QVERIFY(!g.c<QLabel>("PostPic")->isVisible());
        QCOMPARE(g.b("PostBttn")->text(), QStringLiteral("Post Voucher"));
    }

    // Tab goes down the header as it is typed: number, date, description, job; the Cancel box is not next
    // to the date in the chain.
    void tabGoesDownTheHeader() {
        Fixture f;
        f.open();
        const QList<QWidget*> order{f.box("DocNo"), f.c<QDateEdit>("TrDate"), f.box("Desc"),
                                    f.c<QComboBox>("JobList")};
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            // The next control that Tab reaches, past the inner parts of a compound one.
            QWidget* next = order[i]->nextInFocusChain();
            while (next != order[i] &&
                   (order[i]->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) ||
                    !next->isVisibleTo(f.w.get())))
                next = next->nextInFocusChain();
            QVERIFY2(next == order[i + 1] || order[i + 1]->isAncestorOf(next),
                     qPrintable(order[i]->objectName() + " -> " + next->objectName()));
        }
    }

    void numberBoxTakesTenDigits() {
        Fixture f;
        f.open();
        QLineEdit* docNo = f.box("DocNo");
        docNo->setFocus();
        QTRY_VERIFY(docNo->hasFocus());
        docNo->clear();
        QTest::keyClicks(docNo, QStringLiteral("12a-3 .4"));
        QCOMPARE(docNo->text(), QStringLiteral("1234"));
        QTest::keyClicks(docNo, QStringLiteral("567890"));
        QCOMPARE(docNo->text(), QStringLiteral("1234567890"));
        QTest::keyClick(docNo, Qt::Key_1);
        QCOMPARE(docNo->text(), QStringLiteral("1234567890"));
        QTest::keyClick(docNo, Qt::Key_Backspace);
        QCOMPARE(docNo->text(), QStringLiteral("123456789"));

        // Number and description select their text when they get the focus.
        QLineEdit* desc = f.box("Desc");
        desc->setText(QStringLiteral("Office rent"));
        desc->setFocus();
        QTRY_COMPARE(desc->selectedText(), QStringLiteral("Office rent"));
        docNo->setFocus();
        QTRY_COMPARE(docNo->selectedText(), QStringLiteral("123456789"));
    }

    void saveChecksStopAtTheFirstFailure_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("dateShift"); // -1 the day before the year, 1 the day after it, 0 today
        QTest::addColumn<QString>("job");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("not a job");
        QTest::newRow("number in use first") << "1" << -1 << bad << qint64(9000) << text::kDuplicateNumber;
        QTest::newRow("date before the year") << "" << -1 << bad << qint64(9000) << text::kBeforeYear;
        QTest::newRow("date after the year") << "" << 1 << bad << qint64(9000) << text::kAfterYear;
        QTest::newRow("empty number") << "" << 0 << bad << qint64(9000) << text::kNumberNotNumeric;
        QTest::newRow("job not in the list") << "2" << 0 << bad << qint64(9000) << text::kUnknownJob;
        QTest::newRow("debits 100, credits 90")
            << "2" << 0 << QString() << qint64(9000) << text::kTotalsDiffer;
    }
    void saveChecksStopAtTheFirstFailure() {
        QFETCH(QString, number);
        QFETCH(int, dateShift);
        QFETCH(QString, job);
        QFETCH(qint64, credit);
        QFETCH(QString, message);
        Fixture f;
        f.addVoucher(kGJ, 1);
        f.open();
        f.box("DocNo")->setText(number);
        const QDate date = dateShift < 0   ? f.t.yearStart().addDays(-1)
                           : dateShift > 0 ? f.t.yearEnd().addDays(1)
                                           : QDate::currentDate();
        f.c<QDateEdit>("TrDate")->setDate(date);
        f.box("Desc")->setText(QStringLiteral("Typed"));
        f.c<QComboBox>("JobList")->setEditText(job);
        f.enterLines(10000, credit);
        f.b("SaveBttn")->setFocus();
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), text::kCannotSave);
        QCOMPARE(f.messages.lastText(), message);
        QCOMPARE(f.messages.last().icon, ui::Icon::Information);
        // Nothing is written and the window keeps what was typed.
        QCOMPARE(f.count(), 1);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), number);
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Typed"));
        QCOMPARE(f.w->grid()->lines().size(), std::size_t(2));
        QVERIFY(f.buttonsEnabled());
        if (message == text::kDuplicateNumber)
            QTRY_VERIFY(f.box("DocNo")->hasFocus());
    }

    // After "This Vocuher No. already exists..." the number box has the focus with its number selected,
    // so typing replaces the number: whether Save was clicked or Ctrl+S was pressed in the box itself,
    // where no focus event comes to select it.
    void refusedNumberIsSelected_data() {
        QTest::addColumn<bool>("ctrlSInTheBox");
        QTest::addColumn<bool>("realBox"); // the message box on the screen, closed with Enter
        QTest::newRow("Save clicked") << false << false;
        QTest::newRow("Ctrl+S in the number box") << true << false;
        QTest::newRow("Save clicked, message box on the screen") << false << true;
        QTest::newRow("Ctrl+S in the number box, message box on the screen") << true << true;
    }
    void refusedNumberIsSelected() {
        QFETCH(bool, ctrlSInTheBox);
        QFETCH(bool, realBox);
        Fixture f;

        f.addVoucher(kGJ, 1);
        f.open();
        f.enterLines();
        QLineEdit* docNo = f.box("DocNo");
        docNo->setFocus();
        QTRY_VERIFY(docNo->hasFocus());
        docNo->clear();
        QTest::keyClicks(docNo, QStringLiteral("1"));
        QVERIFY(!docNo->hasSelectedText());
        if (realBox) {
            // The box is closed with Enter as soon as it shows, as the user does.
            ui::setMessageService(nullptr);
            whenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        }
        if (ctrlSInTheBox)
            QTest::keyClick(docNo, Qt::Key_S, Qt::ControlModifier);
        else
            f.click("SaveBttn");
        if (realBox) {
            ui::setMessageService(&f.messages);
            // The window manager gives the window back its activation when the box closes.
            f.w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        } else
            QCOMPARE(f.messages.lastText(), text::kDuplicateNumber);
        QCOMPARE(f.count(), 1);
        QTRY_VERIFY(docNo->hasFocus());
        QCOMPARE(docNo->selectedText(), QStringLiteral("1"));
        QTest::qWait(0);
        QCOMPARE(docNo->selectedText(), QStringLiteral("1"));
        QTest::keyClicks(docNo, QStringLiteral("7"));
        QCOMPARE(f.docNo(), QStringLiteral("7"));
    }

    // After voucher 9999999999 of a kind, a new voucher proposes no number (never the next one cut to ten
    // digits) and the window says so: when it opens, and when a save brings the next new voucher.
    void noNumberAfterTheLast() {
        Fixture f;
        f.addVoucher(kGJ, 9999999998);
        f.open();
        QCOMPARE(f.docNo(), QStringLiteral("9999999999"));
        QCOMPARE(f.messages.count(), 0);
        f.enterLines();
        f.click("SaveBttn");
        QCOMPARE(f.count(), 2);
        QCOMPARE(f.docNo(), QString());
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), text::kNoVoucherNumber);
        QCOMPARE(f.messages.lastText(), text::kNumbersUsedUp);

        // Saving with the empty box is refused as for any empty number; a typed free number saves.
        f.enterLines();
        f.click("SaveBttn");
        QCOMPARE(f.messages.lastText(), text::kNumberNotNumeric);
        QCOMPARE(f.count(), 2);
        f.box("DocNo")->setText(QStringLiteral("7"));
        f.click("SaveBttn");
        QCOMPARE(f.count(), 3);
        QCOMPARE(f.messages.lastTitle(), text::kNoVoucherNumber);
        QCOMPARE(f.docNo(), QString());

        // A window opened afresh says so once; other kinds number on.
        f.messages.clear();
        f.open();
        QCOMPARE(f.docNo(), QString());
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastText(), text::kNumbersUsedUp);
        f.messages.clear();
        f.open(kSale);
        QCOMPARE(f.docNo(), QStringLiteral("1"));
        QCOMPARE(f.messages.count(), 0);
    }

    // However wide the window (maximised in the main window, or wider than the columns), the line's
    // description takes the spare width and the totals stand exactly under the Debit and Credit columns,
    // with few lines or with more than the grid shows.
    void totalsStayUnderTheirColumns_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("opening size") << QSize() << 2 << false;
        QTest::newRow("wide") << QSize(1500, 800) << 2 << false;
        QTest::newRow("wide, many lines") << QSize(1500, 800) << 60 << false;
        QTest::newRow("narrow, many lines") << QSize(900, 700) << 60 << false;
        QTest::newRow("maximised in the main window") << QSize(1600, 1000) << 2 << true;
    }
    void totalsStayUnderTheirColumns() {
        QFETCH(QSize, size);
        QFETCH(int, lines);
        QFETCH(bool, maximised);
        Fixture f;
        QMdiArea area;
        if (maximised) {
            f.w = std::make_unique<VoucherWindow>(f.state, &f.host, *findKind(kGJ));
            area.resize(size);
            QMdiSubWindow* sub = area.addSubWindow(f.w.get());
            area.show();
            sub->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
        } else {
            f.open();
            if (size.isValid())
                f.w->resize(size);
        }
        std::vector<accounts::GridLine> rows;
        for (int i = 0; i < lines; ++i)
            rows.push_back(
                {0, kCash, QStringLiteral("Cash in hand"), QString(), cents(100 + i), std::nullopt});
        f.w->grid()->setLines(std::move(rows));
        accounts::LineGrid* grid = f.w->grid();
        const auto left = [&](const QWidget* w) { return w->mapTo(f.w.get(), QPoint(0, 0)).x(); };
        const auto columnLeft = [&](int col) {
            return grid->viewport()->mapTo(f.w.get(), QPoint(grid->columnViewportPosition(col), 0)).x();
        };
        using accounts::LineGridModel;
        // The layout follows in passes of posted events: the checks below hold once the totals have reached
        // their columns and the credit column the grid's right edge.
        QTRY_VERIFY_WITH_TIMEOUT(
            left(grid->DTot()) == columnLeft(LineGridModel::DebitCol) &&
                left(grid->CTot()) == columnLeft(LineGridModel::CreditCol) &&
                columnLeft(LineGridModel::CreditCol) + grid->columnWidth(LineGridModel::CreditCol) ==
                    grid->viewport()->mapTo(f.w.get(), QPoint(grid->viewport()->width(), 0)).x(),
            10000);
        QCOMPARE(left(grid->DTot()), columnLeft(LineGridModel::DebitCol));
        QCOMPARE(grid->DTot()->width(), grid->columnWidth(LineGridModel::DebitCol));
        QCOMPARE(left(grid->CTot()), columnLeft(LineGridModel::CreditCol));
        QCOMPARE(grid->CTot()->width(), grid->columnWidth(LineGridModel::CreditCol));
        // The credit column ends at the grid's visible right edge: no empty width right of the amounts.
        QCOMPARE(columnLeft(LineGridModel::CreditCol) + grid->columnWidth(LineGridModel::CreditCol),
                 grid->viewport()->mapTo(f.w.get(), QPoint(grid->viewport()->width(), 0)).x());
        // Only the description grows.
        QCOMPARE(grid->columnWidth(LineGridModel::AccCodeCol), 135);
        QCOMPARE(grid->columnWidth(LineGridModel::AccNameCol), 230);
        QCOMPARE(grid->columnWidth(LineGridModel::DebitCol), 120);
        QCOMPARE(grid->columnWidth(LineGridModel::CreditCol), 120);
        QVERIFY(grid->columnWidth(LineGridModel::DescCol) >= 230);
        if (f.w->width() >= 1400)
            QVERIFY(grid->columnWidth(LineGridModel::DescCol) > 230 + 500);
        // The "Date" caption stands as far from its date box as "Serial No" (the column of captions) from
        // the number box.
        const auto captionNamed = [&](const QString& text) {
            for (const QLabel* l : f.w->findChildren<QLabel*>())
                if (l->text() == text)
                    return l;
            return static_cast<const QLabel*>(nullptr);
        };
        const QLabel* dateLbl = captionNamed(QStringLiteral("Date"));
        const QLabel* serialLbl = captionNamed(QStringLiteral("Serial No"));
        QVERIFY(dateLbl && serialLbl);
        const int captionGap = left(f.box("DocNo")) - (left(serialLbl) + serialLbl->width());
        const int dateEnd = left(dateLbl) + dateLbl->fontMetrics().horizontalAdvance(dateLbl->text());
        const int dateGap = left(f.c<QDateEdit>("TrDate")) - dateEnd;
        QVERIFY2(captionGap > 0 && dateGap >= captionGap,
                 qPrintable(QString("%1 < %2").arg(dateGap).arg(captionGap)));
        f.w.reset();
    }

    void yearEndsAreAccepted() {
        Fixture f;
        f.open();
        for (const QDate& d : {f.t.yearStart(), f.t.yearEnd()}) {
            f.c<QDateEdit>("TrDate")->setDate(d);
            f.enterLines();
            f.click("SaveBttn");
        }
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), 2);
        // A voucher without lines is stored with a zero total and the words of zero, once something has been
        // typed into it.
        f.box("Desc")->setText(QStringLiteral("No lines"));
        f.click("SaveBttn");
        QCOMPARE(f.count(), 3);
        const qint64 empty = f.lastTranNo();
        QCOMPARE(f.stored(empty, "TrAmount").toLongLong(), qint64(0));
        QCOMPARE(f.stored(empty, "WordsAmt").toString(), QStringLiteral("zero and 00/100 only."));
        QCOMPARE(f.docNo(), QStringLiteral("4"));
    }

    void savedVoucherNumbers() {
        Fixture f;
        f.addVoucher(kGJ, 3);
        const qint64 five = f.addVoucher(kGJ, 5);
        f.open();
        f.click("PrevBttn");
        QCOMPARE(f.docNo(), QStringLiteral("5"));
        f.click("SaveBttn"); // under its own number
        QCOMPARE(f.messages.count(), 0);
        f.click("PrevBttn");
        QCOMPARE(f.docNo(), QStringLiteral("5"));
        f.box("DocNo")->setText(QStringLiteral("3"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.lastText(), text::kDuplicateNumber);
        f.box("DocNo")->setText(QStringLiteral("9"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.stored(five, "DocNo").toLongLong(), qint64(9));
        QCOMPARE(f.docNo(), QStringLiteral("10"));
    }

    // The five cases of Save and Print on a shown voucher, with the post right and posting on save.
    void saveCases_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("operatorWithoutPost");
        QTest::addColumn<bool>("autoPost");
        QTest::addColumn<bool>("storedPosted");
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("answer"); // ui::Answer
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("postedAfter");
        const int yes = int(ui::Answer::Yes), no = int(ui::Answer::No);
        QTest::newRow("1 new posted voucher, no post right")
            << true << true << true << true << false << no << false << true << true;
        QTest::newRow("2 saved, not posted")
            << false << true << false << false << false << no << false << true << false;
        QTest::newRow("3 saved, posted, administrator")
            << false << false << false << true << false << no << false << true << true;
        QTest::newRow("4 saved, posted, no post right, posting on save")
            << false << true << true << true << false << no << false << true << true;
        QTest::newRow("5 Yes, Save") << false << true << false << true << false << yes << true << true
                                     << false;
        QTest::newRow("5 Yes, Print")
            << false << true << false << true << true << yes << true << true << false;
        QTest::newRow("5 No, Save") << false << true << false << true << false << no << true << false << true;
        QTest::newRow("5 No, Print") << false << true << false << true << true << no << true << false << true;
    }
    void saveCases() {
        QFETCH(bool, adding);
        QFETCH(bool, operatorWithoutPost);
        QFETCH(bool, autoPost);
        QFETCH(bool, storedPosted);
        QFETCH(bool, print);
        QFETCH(int, answer);
        QFETCH(bool, asks);
        QFETCH(bool, saves);
        QFETCH(bool, postedAfter);

        Fixture f;
        const qint64 stored = f.addVoucher(kGJ, 1, storedPosted);
        if (operatorWithoutPost)
            f.loginOperator({findKind(kGJ)->postRight});
        f.state.AutoPost = autoPost;
        PreviewRecorder previews;
        f.open();
        if (!adding) {
            f.click("PrevBttn");
            QVERIFY(!f.w->addingVoucher());
        }
        QCOMPARE(f.b("PostBttn")->isEnabled(), !operatorWithoutPost);
        f.box("Desc")->setText(QStringLiteral("Changed"));
        if (adding)
            f.enterLines();
        f.messages.answer(ui::Answer(answer));
        f.click(print ? "PrintBill" : "SaveBttn");

        QCOMPARE(f.asked(text::kSaveConfirmation), asks);
        if (asks) {
            QCOMPARE(f.messages.shown().front().text, text::kUnpostQuestion);
            QCOMPARE(f.messages.shown().front().defaultAnswer,
                     ui::Answer::Yes); // not a delete: Yes stays the default
        }
        const qint64 written = adding ? f.lastTranNo() : stored;
        if (adding)
            QCOMPARE(f.count(), saves ? 2 : 1);
        QCOMPARE(f.stored(written, "Desc").toString(),
                 saves ? QStringLiteral("Changed") : QStringLiteral("Stored"));
        if (saves)
            QCOMPARE(f.stored(written, "Posted").toBool(), postedAfter);
        if (print && saves) {
            QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 5000);
            QVERIFY(!previews.lastPages().pages.front().findText(QStringLiteral("POSTED")));
        }
        if (saves) {
            QTRY_VERIFY(f.w->addingVoucher());
            return;
        }
        // Declined: nothing stored. Save leaves the window as it was; Print shows the stored voucher again.
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.w->shownTranNo(), stored);
        QCOMPARE(f.box("Desc")->text(), print ? QStringLiteral("Stored") : QStringLiteral("Changed"));
        QCOMPARE(f.c<QCheckBox>("PostOpt")->isChecked(), postedAfter);
        QVERIFY(!f.w->printTimer()->isActive()); // no print to come
        QCOMPARE(previews.count(), 0);
        QVERIFY(f.buttonsEnabled());
    }

    void browsingFollowsNumbersAndStopsAtBothEnds() {
        Fixture f;
        const qint64 three = f.addVoucher(kGJ, 3, true, false, 0, QStringLiteral("third"));
        f.addVoucher(kGJ, 1, true, false, 0, QStringLiteral("first"));
        f.addVoucher(kGJ, 2, true, false, 0, QStringLiteral("second"));
        f.addVoucher(kSale, 4);
        const int nextYear = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
        f.addVoucher(kGJ, 10, true, false, nextYear);
        f.open();
        QCOMPARE(f.docNo(), QStringLiteral("4"));

        // On a new voucher, Next is refused; Previous shows the highest number.
        f.click("NextBttn");
        QCOMPARE(f.messages.lastTitle(), text::kLastRecord);
        QCOMPARE(f.messages.lastText(), text::kAlreadyOnLast);
        f.messages.clear();
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            f.click("PrevBttn");
            seen << f.docNo() + u':' + f.box("Desc")->text();
        }
        QCOMPARE(seen, (QStringList{"3:third", "2:second", "1:first", "1:first"}));
        seen.clear();
        f.box("Desc")->setText(QStringLiteral("unsaved"));
        for (int i = 0; i < 3; ++i) {
            f.click("NextBttn");
            seen << f.docNo();
        }
        QCOMPARE(seen, (QStringList{"2", "3", "3"}));
        QCOMPARE(f.w->shownTranNo(), three);
        QCOMPARE(f.messages.count(), 0);
        // Browsing back drops nothing stored: voucher 1 was never changed.
        f.click("PrevBttn");
        f.click("PrevBttn");
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("first"));
        QCOMPARE(f.stored(three, "Desc").toString(), QStringLiteral("third"));
        QCOMPARE(f.w->grid()->lines().size(), std::size_t(2));
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("50.00"));
    }

    void browsingWithoutVouchersDoesNothing() {
        Fixture f;
        f.addVoucher(kSale, 1);
        f.open();
        f.box("Desc")->setText(QStringLiteral("typed"));
        for (const char* name : {"PrevBttn", "NextBttn", "RetBttn"})
            f.click(name);
        QCOMPARE(f.messages.count(), 0);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("typed"));
    }

    void retrieveLastSaved() {
        Fixture f;
        f.addVoucher(kGJ, 1);
        f.open();
        f.click("RetBttn");
        QCOMPARE(f.messages.lastTitle(), text::kRecordNotFound);
        QCOMPARE(f.messages.lastText(), text::kLastSavedNotFound);
        QVERIFY(f.w->addingVoucher());

        f.box("Desc")->setText(QStringLiteral("Saved here"));
        f.enterLines();
        f.click("SaveBttn");
        const qint64 saved = f.lastTranNo();
        QCOMPARE(f.w->lastSavedTranNo(), saved);
        QVERIFY(f.w->addingVoucher());
        f.click("RetBttn");
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Saved here"));

        // Deleted: Retrieve Last Saved reports it missing.
        f.messages.answer(ui::Answer::Yes);
        f.click("DelBttn");
        QVERIFY(f.w->addingVoucher());
        f.messages.clear();
        f.click("RetBttn");
        QCOMPARE(f.messages.lastText(), text::kLastSavedNotFound);
        QVERIFY(f.w->addingVoucher());
    }

    void deleteRemovesTheVoucherAndItsLines() {
        Fixture f;
        const qint64 one = f.addVoucher(kGJ, 1, true, true); // posted and cancelled: deleted like any other
        const qint64 two = f.addVoucher(kGJ, 2);
        f.open();
        f.click("DelBttn");
        QCOMPARE(f.messages.lastTitle(), text::kNoRecordFound);
        QCOMPARE(f.messages.lastText(), text::kSelectToDelete);
        f.click("PrevBttn");
        f.click("PrevBttn");
        QCOMPARE(f.w->shownTranNo(), one);

        f.messages.clear();
        f.messages.answer(ui::Answer::No);
        f.click("DelBttn");
        QCOMPARE(f.messages.lastTitle(), text::kDeleteConfirmation);
        QCOMPARE(f.messages.lastText(), text::deleteQuestion(1));
        QVERIFY(f.messages.last().question);
        QCOMPARE(f.messages.last().defaultAnswer, ui::Answer::No); // Enter never deletes
        QCOMPARE(f.count(), 2);
        QCOMPARE(f.w->shownTranNo(), one);

        f.messages.answer(ui::Answer::Yes);
        f.click("DelBttn");
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.t.db()
                     .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {one})
                     .toInt(),
                 0);
        QCOMPARE(f.t.db()
                     .scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {two})
                     .toInt(),
                 2);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("3"));
    }

    // A Delete that another program's lock (held past the wait) or a full disk refuses deletes nothing and
    // says so: the box speaks of the delete, not of anything typed, and the voucher stays on the screen and
    // in the books, to be deleted once the cause is gone.
    void failedDeleteKeepsTheVoucher_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("happened");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("detail");
        QTest::newRow("another program's lock")
            << false
            << QStringLiteral("Another program, such as Sterrow or a second Corvane, is using the books and "
                              "did not finish within %1 seconds.")
                   .arg(data::kBusyTimeout.count() / 1000)
            << QStringLiteral("Try again in a moment.") << QStringLiteral("Detail: database is locked (error 5)");
        QTest::newRow("full disk") << true << QStringLiteral("The disk that holds the books is full")
                                   << QStringLiteral("Free some space on that disk")
                                   << QStringLiteral("Detail: database or disk is full (error 13)");
    }
    void failedDeleteKeepsTheVoucher() {
        QFETCH(bool, fullDisk);
        QFETCH(QString, happened);
        QFETCH(QString, advice);
        QFETCH(QString, detail);
        Fixture f;
        f.addVoucher(kGJ, 1);
        const qint64 two = f.addVoucher(kGJ, 2, true, false, 0, QStringLiteral("Kept"));
        // A full disk is met by a connection opened while it is full: the window is given one.
        std::optional<FullDisk> full;
        std::optional<data::Database> fullConnection;
        if (fullDisk) {
            full.emplace();
            fullConnection.emplace(data::openProductDatabase(f.t.path()));
            f.state.VRELconn = &*fullConnection;
        }
        f.open();
        f.click("PrevBttn");
        QCOMPARE(f.w->shownTranNo(), two);
        AnotherProgramsLock other;
        if (!fullDisk) {
            // The window's connection waits a fifth of a second: the product's five would only slow the test.
            sqlite3_busy_timeout(f.t.db().handle(), 200);
            QVERIFY2(other.take(f.t.path()), qPrintable(other.error()));
        }
        f.messages.clear();
        f.messages.answer(ui::Answer::Yes);
        f.click("DelBttn");
        // Another program's lock stops even the look for a voucher to delete, before the question; on a full
        // disk the question comes, and then the failure.
        QCOMPARE(f.messages.count(), fullDisk ? 2 : 1);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Database Error"));
        QCOMPARE(f.messages.last().icon, ui::Icon::Critical);
        const QString text = f.messages.lastText();
        QVERIFY2(text.startsWith(happened), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" Nothing was deleted.\n\n") + advice), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n\n") + detail), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("typed")) && !text.contains(QStringLiteral("still on the screen")),
                 qPrintable(text));
        // The voucher is still shown, and still in the books.
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.w->shownTranNo(), two);
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Kept"));
        QVERIFY(f.buttonsEnabled());

        if (fullDisk) {
            f.w.reset();
            fullConnection.reset();
            full.reset();
        } else {
            QVERIFY2(other.release(), qPrintable(other.error()));
        }
        QCOMPARE(f.count(), 2);
        QCOMPARE(f.t.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {two}).toInt(),
                 2);
        if (fullDisk)
            return;
        // Once the other program is done, the same Delete goes through (the Yes given above is still to come).
        f.messages.clear();
        f.click("DelBttn");
        QCOMPARE(f.messages.count(), 1);
        QVERIFY(f.messages.last().question);
        QCOMPARE(f.count(), 1);
        QVERIFY(f.w->addingVoucher());
    }

    // A save that went through is not unsaid by a failure after it: when the next new voucher cannot be read
    // (here the jobs, refused to the window's connection from the save's commit on), the box says the change
    // stays in the books, and the voucher is there.
    void failureAfterASaveSaysTheSaveStays() {
        Fixture f;
        f.open();
        f.box("Desc")->setText(QStringLiteral("Saved before the failure"));
        f.enterLines();
        static bool committed;
        committed = false;
        sqlite3* handle = f.t.db().handle();
        sqlite3_commit_hook(
            handle, [](void*) { return committed = true, 0; }, nullptr);
        sqlite3_set_authorizer(
            handle,
            [](void*, int action, const char* table, const char*, const char*, const char*) {
                return committed && action == SQLITE_READ && qstricmp(table, "Jobs") == 0 ? SQLITE_DENY
                                                                                           : SQLITE_OK;
            },
            nullptr);
        f.messages.clear();
        f.click("SaveBttn");
        sqlite3_set_authorizer(handle, nullptr, nullptr);
        sqlite3_commit_hook(handle, nullptr, nullptr);

        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Database Error"));
        const QString text = f.messages.lastText();
        QVERIFY2(text.contains(QStringLiteral(" Your change went through and stays in the books; only what was to "
                                              "follow it could not be done.\n\n")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Nothing")), qPrintable(text));
        // Whatever the cause, the advice is the window's own, not to try again.
        QVERIFY2(text.contains(text::kSavedShownAsStored), qPrintable(text));
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.stored(f.lastTranNo(), "Desc").toString(), QStringLiteral("Saved before the failure"));
        QCOMPARE(f.w->shownTranNo(), f.lastTranNo());
        // The buttons come back, so the user can go on.
        QVERIFY(f.buttonsEnabled());
    }

    // A save that went through stays on the screen as stored when another program takes the books before the
    // window has read what follows it (the next new voucher, or the print): the box says the save stays and
    // what can be done in the window, never to try again, and a further Save or Print stores the same voucher
    // once more, not a second one.
    void saveThatWentThroughIsShownAsStored_data() {
        QTest::addColumn<bool>("storedBefore"); // a stored voucher changed, rather than a new one entered
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("typedNumber");
        QTest::addColumn<QString>("shownNumber");
        QTest::addColumn<QString>("advice");
        QTest::newRow("Save of a new voucher")
            << false << QByteArray("SaveBttn") << QStringLiteral("02") << QStringLiteral("2")
            << text::kSavedShownAsStored;
        QTest::newRow("Print of a new voucher")
            << false << QByteArray("PrintBill") << QStringLiteral("2") << QStringLiteral("2") << text::kSavedNotPrinted;
        QTest::newRow("Save of a stored voucher, its number changed")
            << true << QByteArray("SaveBttn") << QStringLiteral("09") << QStringLiteral("9")
            << text::kSavedShownAsStored;
    }
    void saveThatWentThroughIsShownAsStored() {
        QFETCH(bool, storedBefore);
        QFETCH(QByteArray, button);
        QFETCH(QString, typedNumber);
        QFETCH(QString, shownNumber);
        QFETCH(QString, advice);
        Fixture f;
        f.state.AutoPost = false;
        PreviewRecorder previews;
        const qint64 one = f.addVoucher(kGJ, 1, false);
        f.open();
        if (storedBefore) {
            f.click("PrevBttn");
            QCOMPARE(f.w->shownTranNo(), one);
        }
        // Two more lines after those stored, one of them without a description of its own.
        std::vector<accounts::GridLine> lines = f.w->grid()->lines();
        lines.push_back({0, kBank, QStringLiteral("Bank"), QString(), cents(1000), std::nullopt});
        lines.push_back({0, kSales, QStringLiteral("Sales"), QStringLiteral("Own words"), std::nullopt, cents(1000)});
        f.w->grid()->setLines(lines);
        f.box("DocNo")->setText(typedNumber);
        f.box("Desc")->setText(QStringLiteral("Saved before the lock"));

        // The window's connection waits a fifth of a second: the product's five would only slow the test.
        sqlite3_busy_timeout(f.t.db().handle(), 200);
        AnotherProgramsLock other;
        {
            LockAtNextCommit lock(f.t.db(), other);
            f.messages.clear();
            f.click(button.constData());
            QTRY_COMPARE_WITH_TIMEOUT(f.messages.count(), 1, 20000);
            QVERIFY2(lock.taken(), qPrintable(other.error()));
        }
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        const QString text = f.messages.lastText();
        QVERIFY2(saysTheChangeStays(text, advice), qPrintable(text));

        // The voucher is shown as stored, from what the window wrote: the books are still held.
        QVERIFY(!f.w->addingVoucher());
        const qint64 saved = f.w->shownTranNo();
        QVERIFY(saved != 0);
        if (storedBefore)
            QCOMPARE(saved, one);
        QCOMPARE(f.w->lastSavedTranNo(), saved);
        QCOMPARE(f.docNo(), shownNumber);
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Saved before the lock"));
        const bool stampShown = !f.c<QLabel>("PostPic")->isHidden();
        QVERIFY(f.buttonsEnabled());
        QVERIFY(!f.w->savePending());
        QVERIFY(!f.w->printTimer()->isActive());
        QCOMPARE(previews.count(), 0);
        const std::vector<accounts::GridLine> shownLines = f.w->grid()->lines();

        // Which is what the books hold.
        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(f.count(), storedBefore ? 1 : 2);
        QCOMPARE(f.stored(saved, "DocNo").toLongLong(), shownNumber.toLongLong());
        QCOMPARE(f.stored(saved, "Desc").toString(), QStringLiteral("Saved before the lock"));
        QCOMPARE(seen(shownLines), seen(loadLines(f.t.db(), saved)));
        QCOMPARE(stampShown, f.stored(saved, "Posted").toBool());

        // The advised button stores the same voucher again, and the next new voucher follows.
        f.box("Desc")->setText(QStringLiteral("Stored again"));
        f.messages.clear();
        f.click(button.constData());
        if (button == "PrintBill")
            QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(f.w->addingVoucher(), 20000);
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), storedBefore ? 1 : 2);
        QCOMPARE(f.numbered(shownNumber.toLongLong()), 1);
        QCOMPARE(f.stored(saved, "Desc").toString(), QStringLiteral("Stored again"));
        QCOMPARE(seen(loadLines(f.t.db(), saved)), seen(shownLines));
        QCOMPARE(f.docNo(), QString::number(shownNumber.toLongLong() + 1));
    }

    // A delete that went through is not shown as if it had not: when another program takes the books before
    // the next new voucher is read, the window shows a blank voucher without a number in place of the deleted
    // one, and the box says how to go on there.
    void deleteThatWentThroughIsNoLongerShown() {
        Fixture f;
        f.state.AutoPost = false; // a new voucher shows no posted stamp
        f.addVoucher(kGJ, 1);
        const qint64 two = f.addVoucher(kGJ, 2, true, false, 0, QStringLiteral("Deleted"));
        f.open();
        f.click("PrevBttn");
        QCOMPARE(f.w->shownTranNo(), two);
        QVERIFY(!f.c<QLabel>("PostPic")->isHidden());

        sqlite3_busy_timeout(f.t.db().handle(), 200);
        AnotherProgramsLock other;
        {
            LockAtNextCommit lock(f.t.db(), other);
            f.messages.clear();
            f.messages.answer(ui::Answer::Yes);
            f.click("DelBttn");
            QVERIFY2(lock.taken(), qPrintable(other.error()));
        }
        QCOMPARE(f.messages.count(), 2); // the question, then the box
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        const QString text = f.messages.lastText();
        QVERIFY2(saysTheChangeStays(text, text::kDeletedNotShown), qPrintable(text));

        // Nothing of the deleted voucher is left on the screen.
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.w->shownTranNo(), 0);
        QCOMPARE(f.box("TranNo")->text(), QString());
        QCOMPARE(f.docNo(), QString());
        QCOMPARE(f.box("Desc")->text(), QString());
        QVERIFY(f.w->grid()->lines().empty());
        QVERIFY(f.c<QLabel>("PostPic")->isHidden());
        QVERIFY(f.buttonsEnabled());
        // Delete finds nothing to delete, and Save on the untouched blank voucher stores nothing.
        f.messages.clear();
        f.click("DelBttn");
        QCOMPARE(f.messages.count(), 1);
        QVERIFY(!f.messages.last().question);
        QCOMPARE(f.messages.lastTitle(), text::kNoRecordFound);
        QCOMPARE(f.messages.lastText(), text::kSelectToDelete);
        f.messages.clear();
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 0);

        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.t.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {two}).toInt(),
                 0);
        // Cancel, as advised, proposes the number.
        f.click("CancelBttn");
        QCOMPARE(f.messages.count(), 0);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));
    }

    // Print stores the voucher at once and shows it one second later, once: the buttons stay disabled and
    // nothing saves again until the preview has closed and a new voucher is shown.
    void printOncePerSave() {
        Fixture f;
        f.state.GJVType = true;
        PreviewRecorder previews;
        bool disabledWhileOpen = false;
        bool timerIdleWhileOpen = false;
        int savedWhileOpen = -1;
        bool timerIdleAfterTries = false;
        qint64 elapsed = 0;
        QElapsedTimer clock;
        previews.whileOpen = [&] {
            elapsed = clock.elapsed();
            disabledWhileOpen = f.buttonsDisabled() && f.w->savePending();
            timerIdleWhileOpen = !f.w->printTimer()->isActive();
            f.w->saveVoucher();
            f.w->printVoucher();
            savedWhileOpen = f.count();
            timerIdleAfterTries = !f.w->printTimer()->isActive(); // no second print to come
        };
        f.open();
        QCOMPARE(f.w->printTimer()->interval(), ui::delays().voucherPrintMs);
        QCOMPARE(ui::Delays().voucherPrintMs, 1000);
        f.box("Desc")->setText(QStringLiteral("Printed"));
        f.enterLines(25000, 25000);
        clock.start();
        f.click("PrintBill");

        // Stored at once; the print waits; nothing can save meanwhile.
        QCOMPARE(f.count(), 1);
        QCOMPARE(previews.count(), 0);
        QVERIFY(f.w->printTimer()->isActive());
        QVERIFY(f.buttonsDisabled());
        QCOMPARE(f.w->printTranNo(), f.lastTranNo());
        f.w->saveVoucher();
        QTest::keyClick(f.box("Desc"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.count(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 5000);
        QVERIFY(elapsed >= ui::delays().voucherPrintMs * 9 / 10);
        QVERIFY(disabledWhileOpen);
        QVERIFY(timerIdleWhileOpen);
        QCOMPARE(savedWhileOpen, 1);
        QVERIFY(timerIdleAfterTries);
        QCOMPARE(previews.lastLayout().name, QStringLiteral("Voucher1"));
        const report::Pages pages = previews.lastPages();
        const report::Page& page = pages.pages.front();
        QCOMPARE(page.findNamed(QStringLiteral("DocNo"))->text, QStringLiteral("1"));
        QVERIFY(page.findText(QStringLiteral("Printed")));
        QCOMPARE(page.findNamed(QStringLiteral("DebitTot"))->text, QStringLiteral("250.00"));

        // Then a new voucher; no second print.
        QTRY_VERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));
        QVERIFY(f.buttonsEnabled());
        QVERIFY(!f.w->printTimer()->isActive());
        QCOMPARE(previews.count(), 1);
        QCOMPARE(f.count(), 1);
    }

    void closingDuringThePrintPauseKeepsTheVoucher() {
        Fixture f;
        PreviewRecorder previews;
        f.open();
        f.enterLines();
        f.click("PrintBill");
        QCOMPARE(f.count(), 1);
        f.w->close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.w->printTimer()->isActive(), 10000);
        QCOMPARE(previews.count(), 0);
        QCOMPARE(f.count(), 1);
    }

    void failedWriteLeavesTheWindowAsItWas() {
        Fixture f;
        f.open();
        f.box("Desc")->setText(QStringLiteral("Try"));
        f.enterLines(7700, 7700);
        f.t.db().exec(QStringLiteral("CREATE TEMP TRIGGER fail_lines BEFORE INSERT ON SubTransactions BEGIN "
                                     "SELECT RAISE(ABORT, 'disk is full'); END;"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("disk is full")));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.t.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions")).toInt(), 0);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("1"));
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Try"));
        QCOMPARE(f.w->grid()->lines().size(), std::size_t(2));
        QVERIFY(f.buttonsEnabled());
        QVERIFY(!f.w->savePending());

        // The same with Print: nothing stored, nothing printed.
        PreviewRecorder previews;
        f.click("PrintBill");
        QCOMPARE(f.count(), 0);
        QVERIFY(!f.w->printTimer()->isActive()); // no print to come
        QCOMPARE(previews.count(), 0);
        QVERIFY(f.buttonsEnabled());

        f.t.db().exec(QStringLiteral("DROP TRIGGER fail_lines;"));
        f.click("SaveBttn");
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.t.db().scalar(QStringLiteral("SELECT count(*) FROM SubTransactions")).toInt(), 2);

        // A saved voucher whose update fails keeps its stored values; the window keeps the changes.
        f.click("PrevBttn");
        const qint64 shown = f.w->shownTranNo();
        f.box("Desc")->setText(QStringLiteral("Changed"));
        f.t.db().exec(QStringLiteral("CREATE TEMP TRIGGER fail_update BEFORE UPDATE ON Transactions BEGIN "
                                     "SELECT RAISE(ABORT, 'locked'); END;"));
        f.messages.clear();
        f.click("SaveBttn");
        QCOMPARE(f.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        QCOMPARE(f.stored(shown, "Desc").toString(), QStringLiteral("Try"));
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.w->shownTranNo(), shown);
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("Changed"));
        QVERIFY(f.buttonsEnabled());
    }

    void voucherDeletedMeanwhileIsNotSavedAgain() {
        Fixture f;
        const qint64 one = f.addVoucher(kGJ, 1);
        f.open();
        f.click("PrevBttn");
        f.t.db().run(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?1"), {one});
        f.click("SaveBttn");
        QCOMPARE(f.messages.lastTitle(), text::kCannotSave);
        QCOMPARE(f.messages.lastText(), text::kVoucherGone);
        QCOMPARE(f.count(), 0);
        QVERIFY(f.buttonsEnabled());
    }

    // A voucher keeps its job when it is saved again after the job was completed; the list of a new voucher
    // offers only open jobs.
    void jobCompletedSinceKeepsItsJob() {
        Fixture f;
        auto addJob = [&](const QString& no, const QString& desc) {
            f.t.db().run(
                QStringLiteral(
                    "INSERT INTO Jobs (JobNo, JobDate, JobDesc, Status) VALUES (?1, '2025-01-01', ?2, 0)"),
                {no, desc});
            return f.t.db().lastInsertId();
        };
        const qint64 alpha = addJob(QStringLiteral("1"), QStringLiteral("Alpha"));
        const qint64 beta = addJob(QStringLiteral("2"), QStringLiteral("Beta"));
        f.open();
        QComboBox* jobs = f.c<QComboBox>("JobList");
        QCOMPARE(jobs->count(), 2);
        jobs->setCurrentIndex(jobs->findData(beta));
        QCOMPARE(jobs->currentText(), QStringLiteral("2 (Beta)"));
        f.enterLines();
        f.click("SaveBttn");
        const qint64 saved = f.lastTranNo();
        QCOMPARE(f.stored(saved, "JobID").toLongLong(), beta);

        f.t.db().run(QStringLiteral("UPDATE Jobs SET Status = 1 WHERE JobID = ?1"), {beta});
        f.click("AddBttn"); // refused: a new voucher is shown
        QCOMPARE(f.messages.lastTitle(), text::kCannotAdd);
        QCOMPARE(f.messages.lastText(), text::kAlreadyAdding);
        f.click("CancelBttn"); // a new voucher reads the jobs again
        QCOMPARE(jobs->count(), 1);
        QCOMPARE(jobs->itemText(0), QStringLiteral("1 (Alpha)"));

        f.click("PrevBttn");
        QCOMPARE(jobs->currentText(), QStringLiteral("2 (Beta)"));
        f.box("Desc")->setText(QStringLiteral("Saved again"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.stored(saved, "Desc").toString(), QStringLiteral("Saved again"));
        QCOMPARE(f.stored(saved, "JobID").toLongLong(), beta);

        // Changing the job is stored; an empty box stores no job; a text that is no entry is refused.
        f.click("PrevBttn");
        jobs->setCurrentIndex(jobs->findData(alpha));
        f.click("SaveBttn");
        QCOMPARE(f.stored(saved, "JobID").toLongLong(), alpha);
        f.click("PrevBttn");
        jobs->setEditText(QString());
        f.click("SaveBttn");
        QCOMPARE(f.stored(saved, "JobID").toLongLong(), qint64(0));
        f.click("PrevBttn");
        jobs->setEditText(QStringLiteral("2 (Beta"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.lastText(), text::kUnknownJob);
        // Typed in full, an entry counts as chosen.
        jobs->setEditText(QStringLiteral("1 (Alpha)"));
        f.click("SaveBttn");
        QCOMPARE(f.stored(saved, "JobID").toLongLong(), alpha);
    }

    void ctrlSSavesOncePerPress_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("lines grid") << "grid";
        QTest::newRow("open cell editor") << "editor";
        QTest::newRow("number box") << "DocNo";
        QTest::newRow("description box") << "Desc";
        QTest::newRow("job list") << "JobList";
        QTest::newRow("date picker") << "TrDate";
    }
    void ctrlSSavesOncePerPress() {
        QFETCH(QString, where);
        Fixture f;
        f.open();
        f.enterLines();
        accounts::LineGrid* grid = f.w->grid();
        QWidget* target = nullptr;
        if (where == QLatin1String("grid") || where == QLatin1String("editor")) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(1, 2));
            if (where == QLatin1String("editor")) {
                static_cast<QAbstractItemView*>(grid)->edit(grid->currentIndex());
                QTRY_VERIFY(grid->isEditing());
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                QVERIFY(editor);
                editor->setText(QStringLiteral("typed in the cell"));
            }
        } else {
            f.w->findChild<QWidget*>(where)->setFocus();
        }
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        target = QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), 1);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));
        const QString secondDesc =
            f.t.db()
                .scalar(QStringLiteral("SELECT \"Desc\" FROM SubTransactions WHERE AccCode = ?1"), {kSales})
                .toString();
        QCOMPARE(secondDesc,
                 where == QLatin1String("editor") ? QStringLiteral("typed in the cell") : QString());
    }

    // Amounts typed into the lines with more than two decimals are stored rounded to the cent, half away
    // from zero: the voucher keeps its lines' amounts and its totals.
    void typedAmountsAreStoredToTheCent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("total");
        QTest::newRow("two decimals") << "12.5" << 1250LL << "12.50";
        QTest::newRow("half a cent up") << "1.235" << 124LL << "1.24";
        QTest::newRow("half a cent up, even cent") << "2.675" << 268LL << "2.68";
        QTest::newRow("under half down") << "1.2349" << 123LL << "1.23";
        QTest::newRow("a tenth of a cent") << "0.001" << 0LL << "0.00";
        QTest::newRow("thousand") << "1000.555" << 100056LL << "1000.56";
        QTest::newRow("negative away from zero") << "-1.235" << -124LL << "-1.24";
    }
    void typedAmountsAreStoredToTheCent() {
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, total);
        Fixture f;
        f.open();
        f.typeLine(0, kCash, accounts::LineGridModel::DebitCol, typed);
        f.typeLine(1, kSales, accounts::LineGridModel::CreditCol, typed);
        QCOMPARE(f.box("DTot")->text(), total);
        QCOMPARE(f.box("CTot")->text(), total);
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), 1);
        // A stored zero, not a line without an amount.
        QCOMPARE(f.storedLine(kCash, "Debit"), QVariant(stored));
        QCOMPARE(f.storedLine(kSales, "Credit"), QVariant(stored));
        QCOMPARE(f.stored(f.lastTranNo(), "TrAmount"), QVariant(stored));
    }

    // A text that is not an amount is told before the save, which stores nothing; the next Save stores the
    // voucher as the cells show it.
    void refusedAmountStopsTheSave() {
        Fixture f;
        f.open();
        f.typeLine(0, kCash, accounts::LineGridModel::DebitCol, QStringLiteral("100"));
        f.typeLine(1, kSales, accounts::LineGridModel::CreditCol, QStringLiteral("100"));
        accounts::LineGrid* grid = f.w->grid();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, accounts::LineGridModel::CreditCol));
        Fixture::typeKeys(QStringLiteral("1oo"));
        QVERIFY(grid->isEditing());
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), QStringLiteral("Amount Not Taken"));
        QCOMPARE(f.count(), 0);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("1"));
        QCOMPARE(grid->lineModel()->cellText(1, accounts::LineGridModel::CreditCol), QStringLiteral("100.00"));
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.storedLine(kSales, "Credit"), QVariant(10000LL));
    }

    // A second press of Save that reaches the new voucher following the one it saved stores nothing: one
    // voucher, and its next number still free for the next voucher.
    void secondPressSavesNothingMore_data() {
        QTest::addColumn<QString>("presses");
        QTest::newRow("double click on Save") << "click click";
        QTest::newRow("Ctrl+S twice in the description") << "Desc Desc";
        QTest::newRow("Ctrl+S twice in the grid") << "grid grid";
        QTest::newRow("Save, then Ctrl+S") << "click Desc";
        QTest::newRow("Print, then Save") << "print click";
    }
    void secondPressSavesNothingMore() {
        QFETCH(QString, presses);
        Fixture f;
        PreviewRecorder previews;
        f.open();
        f.box("Desc")->setText(QStringLiteral("Paid"));
        f.enterLines();
        for (const QString& press : presses.split(u' ')) {
            if (press == u"click") {
                QTest::mouseClick(f.b("SaveBttn"), Qt::LeftButton);
            } else if (press == u"print") {
                QTest::mouseClick(f.b("PrintBill"), Qt::LeftButton);
            } else {
                QWidget* target = press == u"grid" ? static_cast<QWidget*>(f.w->grid()) : f.box("Desc");
                target->setFocus();
                QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
            }
        }
        if (presses.startsWith(u"print")) {
            QTRY_COMPARE_WITH_TIMEOUT(previews.count(), 1, 5000);
            QTRY_VERIFY(f.w->addingVoucher() && f.buttonsEnabled());
            QTest::mouseClick(f.b("SaveBttn"), Qt::LeftButton);
        }
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), 1);
        QCOMPARE(f.numbered(1), 1);
        QCOMPARE(f.numbered(2), 0);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));

        // The next voucher typed takes the number.
        f.enterLines(5000, 5000);
        f.click("SaveBttn");
        QCOMPARE(f.count(), 2);
        QCOMPARE(f.numbered(2), 1);
    }

    // Only a new voucher nothing has been touched in since it appeared is passed over; one with anything
    // typed or chosen is saved, lines or not, as before.
    void untouchedNewVoucherIsNotSaved_data() {
        QTest::addColumn<QString>("touch");
        QTest::addColumn<int>("saved");
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("description") << "desc" << 1;
        QTest::newRow("number") << "number" << 1;
        QTest::newRow("date") << "date" << 1;
        QTest::newRow("cancel mark") << "cancel" << 1;
        QTest::newRow("posted mark") << "post" << 1;
        QTest::newRow("a line without amounts") << "line" << 1;
        QTest::newRow("typed, then taken back") << "undone" << 0;
    }
    void untouchedNewVoucherIsNotSaved() {
        QFETCH(QString, touch);
        QFETCH(int, saved);
        Fixture f;
        f.open();
        if (touch == u"desc")
            f.box("Desc")->setText(QStringLiteral("Reserved"));
        else if (touch == u"number")
            f.box("DocNo")->setText(QStringLiteral("7"));
        else if (touch == u"date")
            f.c<QDateEdit>("TrDate")->setDate(QDate::currentDate() == f.t.yearStart() ? f.t.yearEnd()
                                                                                      : f.t.yearStart());
        else if (touch == u"cancel")
            f.c<QCheckBox>("CancelOption")->setChecked(true);
        else if (touch == u"post")
            f.click("PostBttn");
        else if (touch == u"line")
            f.w->grid()->lineModel()->acceptText(0, 0, QString::number(kCash));
        else if (touch == u"undone") {
            f.box("Desc")->setText(QStringLiteral("Reserved"));
            f.box("Desc")->clear();
        }
        f.click("SaveBttn");
        QCOMPARE(f.messages.count(), 0);
        QCOMPARE(f.count(), saved);
        QCOMPARE(f.docNo(), QString::number(saved == 0 ? 1 : touch == u"number" ? 8 : 2));
    }

    // A voucher whose lines add up past the largest amount the books hold: lines already in the books (the
    // voucher shown by a hand-over) or lines put on the grid other than by typing, which refuses such an
    // amount. Save and Print refuse it aloud, the books stay as they were and the lines stay on the screen.
    void aVoucherPastTheLargestAmountIsNotStored_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("stored voucher, Save") << true << QByteArray("SaveBttn");
        QTest::newRow("stored voucher, Print") << true << QByteArray("PrintBill");
        QTest::newRow("new voucher, Save") << false << QByteArray("SaveBttn");
        QTest::newRow("new voucher, Print") << false << QByteArray("PrintBill");
    }
    void aVoucherPastTheLargestAmountIsNotStored() {
        QFETCH(bool, stored);
        QFETCH(QByteArray, button);
        Fixture f;
        std::vector<TestDb::Line> lines(3, {kCash, kBigLine, std::nullopt});
        lines.insert(lines.end(), 3, {kSales, std::nullopt, kBigLine});
        qint64 tranNo = 0;
        if (stored) {
            tranNo = f.t.addVoucher(kGJ, 1, QDate::currentDate(), lines);
            f.state.LedgerRef = tranNo;
            f.state.LOpen = true;
        }
        f.open();
        if (!stored) {
            std::vector<accounts::GridLine> grid;
            for (const TestDb::Line& l : lines)
                grid.push_back({0, l.accCode, QString(), QString(),
                                l.debitCents ? cents(*l.debitCents) : std::nullopt,
                                l.creditCents ? cents(*l.creditCents) : std::nullopt});
            f.w->grid()->setLines(grid);
        }
        const int headers = f.t.rowCount(QStringLiteral("Transactions"));
        const int lineRows = f.t.rowCount(QStringLiteral("SubTransactions"));
        const QVariant amount = stored ? f.stored(tranNo, "TrAmount") : QVariant();
        const QVariant words = stored ? f.stored(tranNo, "WordsAmt") : QVariant();
        PreviewRecorder previews;

        f.click(button.constData());
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(f.messages.lastTitle(), text::kCannotSave);
        QCOMPARE(f.messages.lastText(), text::kTotalPastLargest);
        QCOMPARE(f.t.rowCount(QStringLiteral("Transactions")), headers);
        QCOMPARE(f.t.rowCount(QStringLiteral("SubTransactions")), lineRows);
        if (stored) {
            QCOMPARE(f.stored(tranNo, "TrAmount"), amount);
            QCOMPARE(f.stored(tranNo, "WordsAmt"), words);
            QCOMPARE(f.w->shownTranNo(), tranNo);
        } else {
            QVERIFY(f.w->addingVoucher());
        }
        QCOMPARE(f.w->grid()->lineModel()->lineCount(), 6);
        QVERIFY(f.buttonsEnabled());
        QCOMPARE(previews.count(), 0);
    }

    void handOver() {
        Fixture f;
        const qint64 one = f.addVoucher(kGJ, 1, true, false, 0, QStringLiteral("first"));
        const qint64 two = f.addVoucher(kGJ, 2, true, false, 0, QStringLiteral("second"));
        const qint64 sale = f.addVoucher(kSale, 1);

        // Pending when the window opens: shown at once, and it is what Retrieve Last Saved brings back.
        f.state.LedgerRef = one;
        f.state.LOpen = true;
        f.open();
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.w->shownTranNo(), one);
        QVERIFY(!f.state.LOpen);
        QCOMPARE(f.w->lastSavedTranNo(), one);

        // While open: EditingRecord replaces what is shown (here a new voucher).
        f.click("AddBttn");
        QVERIFY(f.w->addingVoucher());
        f.state.LedgerRef = two;
        f.state.LOpen = true;
        dynamic_cast<VoucherHandOver*>(f.w.get())->EditingRecord();
        QCOMPARE(f.w->shownTranNo(), two);
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("second"));
        QVERIFY(!f.state.LOpen);
        f.click("RetBttn");
        QCOMPARE(f.w->shownTranNo(), one);

        // Another kind's voucher is not this window's.
        f.state.LedgerRef = sale;
        f.state.LOpen = true;
        f.w->EditingRecord();
        QCOMPARE(f.messages.lastTitle(), text::kRecordNotFound);
        QCOMPARE(f.w->shownTranNo(), one);
        QVERIFY(!f.state.LOpen);

        f.w->close();
        QCOMPARE(f.state.LedgerRef, qint64(0));
    }

    // A hand-over whose voucher cannot be shown ends all the same, whether the window was open or opens
    // for it: the next voucher window opened from a menu opens on a new voucher, without "Last saved
    // record not found...".
    void handOverEndsWhenItsVoucherCannotBeShown_data() {
        QTest::addColumn<QString>("voucher");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("notFound"); // "Record Not Found" is shown
        for (bool open : {false, true}) {
            const char* how = open ? "window open" : "window opens";
            QTest::addRow("deleted since, %s", how) << "deleted" << open << true;
            QTest::addRow("of another kind, %s", how) << "another kind" << open << true;
            QTest::addRow("of another year, %s", how) << "another year" << open << true;
            QTest::addRow("no voucher of the kind left, %s", how) << "none of the kind" << open << false;
        }
    }
    void handOverEndsWhenItsVoucherCannotBeShown() {
        QFETCH(QString, voucher);
        QFETCH(bool, windowOpen);
        QFETCH(bool, notFound);
        Fixture f;
        if (voucher != "none of the kind")
            f.addVoucher(kGJ, 1);
        qint64 ref = 0;
        if (voucher == "deleted") {
            ref = f.addVoucher(kGJ, 2);
            deleteVoucher(f.t.db(), ref);
        } else if (voucher == "another year") {
            const int next = f.t.addYear(f.t.yearEnd().addDays(1), f.t.yearEnd().addYears(1));
            ref = f.addVoucher(kGJ, 1, true, false, next);
        } else {
            ref = f.addVoucher(kSale, 1);
        }
        if (windowOpen)
            f.open();
        f.messages.clear();
        f.state.LedgerRef = ref;
        f.state.LOpen = true;
        if (windowOpen)
            f.w->EditingRecord();
        else
            f.open();
        QVERIFY(!f.state.LOpen);
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.messages.count(), notFound ? 1 : 0);
        if (notFound)
            QCOMPARE(f.messages.lastTitle(), text::kRecordNotFound);

        // The next window opened from a menu.
        f.w.reset();
        f.messages.clear();
        f.open();
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.messages.count(), 0);
    }

    void cancelDropsChanges() {
        Fixture f;
        f.addVoucher(kGJ, 1, true, false, 0, QStringLiteral("stored"));
        f.open();
        f.click("PrevBttn");
        f.box("Desc")->setText(QStringLiteral("changed"));
        f.c<QDateEdit>("TrDate")->setDate(f.t.yearStart());
        f.enterLines(1, 1);
        f.c<QCheckBox>("CancelOption")->setChecked(true);
        f.click("CancelBttn");
        QVERIFY(!f.w->addingVoucher());
        QCOMPARE(f.box("Desc")->text(), QStringLiteral("stored"));
        QCOMPARE(f.c<QDateEdit>("TrDate")->date(), QDate::currentDate());
        QCOMPARE(f.box("DTot")->text(), QStringLiteral("50.00"));
        QVERIFY(!f.c<QCheckBox>("CancelOption")->isChecked());

        f.click("AddBttn");
        f.box("DocNo")->setText(QStringLiteral("9"));
        f.box("Desc")->setText(QStringLiteral("typed"));
        f.click("CancelBttn");
        QVERIFY(f.w->addingVoucher());
        QCOMPARE(f.docNo(), QStringLiteral("2"));
        QVERIFY(f.box("Desc")->text().isEmpty());
        QCOMPARE(f.messages.count(), 0);
    }

    void postAndCancelMarks() {
        Fixture f;
        f.state.AutoPost = false;
        f.open();
        QPushButton* post = f.b("PostBttn");
        QCheckBox* postOpt = f.c<QCheckBox>("PostOpt");
        QLabel* pic = f.c<QLabel>("PostPic");
        QCOMPARE(post->text(), text::kPostVoucher);
        QVERIFY(!pic->isVisible());
        f.click("PostBttn");
        QVERIFY(postOpt->isChecked());
        QCOMPARE(post->text(), text::kUnpostVoucher);
        QVERIFY(pic->isVisible());
        f.click("PostBttn");
        QVERIFY(!postOpt->isChecked());
        QCOMPARE(post->text(), text::kPostVoucher);
        QVERIFY(!pic->isVisible());

        QCheckBox* cancel = f.c<QCheckBox>("CancelOption");
        QCOMPARE(cancel->palette().color(QPalette::WindowText), VoucherWindow::kNotCancelledColour);
        QCOMPARE(VoucherWindow::kNotCancelledColour, QColor(0x40, 0x40, 0x40));
        QTest::mouseClick(cancel, Qt::LeftButton, {}, QPoint(8, cancel->height() / 2));
        QVERIFY(cancel->isChecked());
        QCOMPARE(cancel->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
        QVERIFY(cancel->font().bold());

        // Stored as shown, and shown as stored.
        f.click("PostBttn");
        f.enterLines();
        f.click("SaveBttn");
        const qint64 saved = f.lastTranNo();
        QVERIFY(f.stored(saved, "Posted").toBool());
        QVERIFY(f.stored(saved, "Cancel").toBool());
        QVERIFY(!cancel->isChecked());
        QCOMPARE(cancel->palette().color(QPalette::WindowText), VoucherWindow::kNotCancelledColour);
        f.click("PrevBttn");
        QVERIFY(cancel->isChecked());
        QCOMPARE(cancel->palette().color(QPalette::WindowText), VoucherWindow::kCancelledColour);
        QVERIFY(postOpt->isChecked());
        QVERIFY(pic->isVisible());
    }

    void postButtonFollowsThePostRight() {
        Fixture f;
        f.addVoucher(kGJ, 1);
        f.loginOperator({findKind(kGJ)->postRight});
        f.open();
        QVERIFY(!f.b("PostBttn")->isEnabled());
        f.click("PrevBttn");
        QVERIFY(!f.b("PostBttn")->isEnabled());
        f.click("AddBttn");
        QVERIFY(!f.b("PostBttn")->isEnabled());
        QVERIFY(f.buttonsEnabled());
    }

    void newAccountAndFind() {
        Fixture f;
        f.open();
        f.click("CA");
        f.click("EditBttn");
        QCOMPARE(f.host.shown, (QStringList{QStringLiteral("ModifyAccounts"), QStringLiteral("FindGJV")}));
        QCOMPARE(f.messages.count(), 0);

        Fixture g;
        g.loginOperator({12});
        g.open(kSale);
        g.click("CA");
        QCOMPARE(g.messages.lastTitle(), QStringLiteral("Not Allowed"));
        QCOMPARE(g.messages.lastText(), QStringLiteral("You do not have access to ") + g.rightName(12));
        g.click("EditBttn");
        QCOMPARE(g.host.shown, QStringList{QStringLiteral("FindSV")});
    }

    void registeredByTheirNames() {
        const shell::WindowCatalog catalog = shell::productWindows();
        for (const VoucherKind& k : voucherKinds()) {
            const shell::WindowEntry* entry = catalog.find(k.windowName.toString());
            QVERIFY2(entry, qPrintable(k.windowName.toString()));
            QCOMPARE(entry->mode, shell::WindowMode::Modeless);
        }
    }
};

QTEST_MAIN(TestVoucherWindow)
#include "tst_voucherwindow.moc"
