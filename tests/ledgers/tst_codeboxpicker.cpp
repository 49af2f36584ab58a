/*
 * Drives CodeBoxPicker through real key and mouse events in a shown window. One picker serves one
 * or two code boxes, each with a name box beside it. Typing a full code fills the name box, and
 * typing also narrows a list of choices. The list picks an account on Enter, Tab or double click,
 * and a code that names no account is emptied when the focus leaves. The account list is loaded
 * once from the shared database, and each case builds a fresh PickerWindow.
 */
#include "TestDb.h"

#include "ledgers/CodeBoxPicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using ledgers::CodeBoxPicker;

namespace {

// A window with a from-to pair of code boxes (or one box), a name box beside each, and a button to
// take the focus elsewhere.
struct PickerWindow {
    // The constructor waits until the window is active, because every case depends on real focus
    // changes.
    explicit PickerWindow(TestDb& t, const data::AccountList& accounts, bool pair = true) {
        window.resize(700, 420);
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit** box : {&codeFrom, &nameFrom, &codeTo, &nameTo}) {
            *box = new QLineEdit(&window);
            layout->addWidget(*box);
        }
        other = new QPushButton("elsewhere", &window);
        // StrongFocus lets the button take the focus away from the code boxes, which is how cases
        // make the picker see a box being left.
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(other);
        layout->addStretch(1);
        picker = new CodeBoxPicker(&window, t.db(), accounts);
        picker->addBox(codeFrom, nameFrom, 2280);
        // With pair false only the first box is registered.
        if (pair)
            picker->addBox(codeTo, nameTo, 3000);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Waits until the focus has really landed before the next key, since focus changes may arrive
    // through the event loop.
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
    }

    QWidget window;
    QLineEdit* codeFrom = nullptr;
    QLineEdit* nameFrom = nullptr;
    QLineEdit* codeTo = nullptr;
    QLineEdit* nameTo = nullptr;
    QPushButton* other = nullptr;
    CodeBoxPicker* picker = nullptr;
};

// Codes of the picker's current choices, in the model's order.
QStringList listed(const CodeBoxPicker& p) {
    QStringList out;
    for (const auto& c : p.model()->choices())
        out << QString::number(c.code);
    return out;
}

} // namespace

class TestCodeBoxPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // "1001" occurs in the codes of Cash in hand and Sales and in the name of Bank 1001
        // Current; "cash" occurs in two names. The cases below rely on this.
        t.addAccountWithParents(20101001, "Cash in hand", 20);
        t.addAccountWithParents(20101002, "Bank 1001 Current", 20);
        t.addAccountWithParents(20102001, "Petty cash", 20);
        t.addAccountWithParents(50101001, "Sales", 40);
        accounts = data::AccountList::load(t.db());
    }

    // What a typed code shows while typing and what remains after leaving the box.
    void typedCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nameWhileTyping");
        QTest::addColumn<QString>("codeAfterLeaving");
        QTest::addColumn<QString>("nameAfterLeaving");
        QTest::newRow("an account's code shows its name at the last key") << "20102001" << "Petty cash" << "20102001"
                                                                          << "Petty cash";
        // A code is only taken when it matches a whole account code; a prefix does not fill the
        // name and is emptied on leaving.
        QTest::newRow("part of a code names nothing and is emptied") << "201010" << "" << "" << "";
        QTest::newRow("a number that is no account's code is emptied") << "99999999" << "" << "" << "";
        QTest::newRow("letters are emptied") << "abc" << "" << "" << "";
        QTest::newRow("a code with a letter is not a number") << "2010100x" << "" << "" << "";
    }
    void typedCode() {
        QFETCH(QString, typed);
        QFETCH(QString, nameWhileTyping);
        QFETCH(QString, codeAfterLeaving);
        QFETCH(QString, nameAfterLeaving);
        PickerWindow w(t, accounts);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, typed);
        QCOMPARE(w.codeFrom->text(), typed);
        QCOMPARE(w.nameFrom->text(), nameWhileTyping);
        w.focus(w.other);
        QCOMPARE(w.codeFrom->text(), codeAfterLeaving);
        QCOMPARE(w.nameFrom->text(), nameAfterLeaving);
    }

    // With no accounts the picker leaves the name box alone and keeps an unknown number after
    // leaving.
    void nothingIsLookedUpWhileTheSharedListIsEmpty() {
        const data::AccountList empty;
        PickerWindow w(t, empty);
        w.nameFrom->setText("kept");
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "99999999");
        QCOMPARE(w.nameFrom->text(), QString("kept"));
        w.focus(w.other);
        QCOMPARE(w.codeFrom->text(), QString("99999999"));
        // Letters are still not a code.
        w.focus(w.codeFrom);
        w.codeFrom->clear();
        QTest::keyClicks(w.codeFrom, "ab");
        // Letters empty the name box even with no accounts loaded.
        QCOMPARE(w.nameFrom->text(), QString());
        w.focus(w.other);
        QCOMPARE(w.codeFrom->text(), QString());
    }

    void theListNarrowsAsTheUserTypes() {
        PickerWindow w(t, accounts);
        // The list starts hidden but already holds all four accounts.
        QVERIFY(!w.picker->list()->isVisible());
        QCOMPARE(listed(*w.picker).size(), 4);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "1001");
        QVERIFY(w.picker->list()->isVisible());
        // In the code, in the name, or across the blanks between them.
        QCOMPARE(listed(*w.picker), QStringList({"20101001", "20101002", "50101001"}));
        // The first matching choice becomes the current one.
        QCOMPARE(w.picker->currentCode(), qint64(20101001));
        // "1001  c" matches only "20101001 Cash in hand", across the blanks between code and name.
        QTest::keyClicks(w.codeFrom, "  c");
        QCOMPARE(listed(*w.picker), QStringList({"20101001"}));
        // Text that LIKE would read as a pattern is searched for as typed.
        w.codeFrom->clear();
        QTest::keyClicks(w.codeFrom, "%");
        // A lone "%" matches no account, and with no choice the current code is 0.
        QCOMPARE(listed(*w.picker), QStringList());
        QCOMPARE(w.picker->currentCode(), qint64(0));
        // Emptying the box hides the list and brings every account back.
        QTest::keyClick(w.codeFrom, Qt::Key_Backspace);
        QVERIFY(!w.picker->list()->isVisible());
        QCOMPARE(listed(*w.picker).size(), 4);
    }

    void downEnterTakesTheAccountTheListStandsOn() {
        PickerWindow w(t, accounts);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "cash");
        // Down moves the focus into the list on its first row; the second Down below lands on
        // Petty cash.
        QTest::keyClick(w.codeFrom, Qt::Key_Down);
        QTRY_VERIFY(w.picker->list()->hasFocus());
        QVERIFY(w.picker->list()->isVisible());
        QCOMPARE(w.picker->list()->currentIndex().row(), 0);
        QTest::keyClick(w.picker->list(), Qt::Key_Down);
        QCOMPARE(w.picker->currentCode(), qint64(20102001));
        QTest::keyClick(w.picker->list(), Qt::Key_Return);
        QCOMPARE(w.codeFrom->text(), QString("20102001"));
        QCOMPARE(w.nameFrom->text(), QString("Petty cash"));
        // Enter fills the code and name boxes, hides the list and moves the focus on to the name
        // box.
        QTRY_VERIFY(w.nameFrom->hasFocus());
        QVERIFY(!w.picker->list()->isVisible());
    }

    void tabAndDoubleClickChooseToo() {
        PickerWindow w(t, accounts);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "sales");
        QTest::keyClick(w.codeFrom, Qt::Key_Down);
        QTRY_VERIFY(w.picker->list()->hasFocus());
        // Tab in the list chooses like Enter.
        QTest::keyClick(w.picker->list(), Qt::Key_Tab);
        QCOMPARE(w.codeFrom->text(), QString("50101001"));
        QTRY_VERIFY(w.nameFrom->hasFocus());

        w.focus(w.codeFrom);
        w.codeFrom->clear();
        QTest::keyClicks(w.codeFrom, "bank");
        const QModelIndex first = w.picker->model()->index(0);
        const QRect r = w.picker->list()->visualRect(first);
        // Double click on the first row, Bank, the only account matching "bank".
        QTest::mouseDClick(w.picker->list()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w.codeFrom->text(), QString("20101002"));
        // Unlike Enter, a double click leaves the focus in the code box.
        QTRY_VERIFY(w.codeFrom->hasFocus());
    }

    void escapeEmptiesTheBox() {
        PickerWindow w(t, accounts);
        // In the list: the target box is emptied and gets the focus back.
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "cash");
        QTest::keyClick(w.codeFrom, Qt::Key_Down);
        QTRY_VERIFY(w.picker->list()->hasFocus());
        QTest::keyClick(w.picker->list(), Qt::Key_Escape);
        QCOMPARE(w.codeFrom->text(), QString());
        // Escape in the list empties the target box as well as returning the focus to it.
        QTRY_VERIFY(w.codeFrom->hasFocus());
        // In the code box: emptied, the list hidden.
        QTest::keyClicks(w.codeFrom, "2010");
        QVERIFY(w.picker->list()->isVisible());
        QTest::keyClick(w.codeFrom, Qt::Key_Escape);
        QCOMPARE(w.codeFrom->text(), QString());
        QVERIFY(!w.picker->list()->isVisible());
        // Enter in the code box moves to the name box and hides the list.
        QTest::keyClicks(w.codeFrom, "20101001");
        QTest::keyClick(w.codeFrom, Qt::Key_Return);
        QTRY_VERIFY(w.nameFrom->hasFocus());
        QVERIFY(!w.picker->list()->isVisible());
        QCOMPARE(w.nameFrom->text(), QString("Cash in hand"));
    }

    void aPairFillsTheBoxThatHadTheFocus() {
        PickerWindow w(t, accounts);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "20101001");
        // The list is placed by the box it serves; moving to the lower box must move it down.
        const int fromTop = w.picker->list()->y();
        w.focus(w.codeTo);
        // The target follows the focus, so only the box that had the focus is filled.
        QCOMPARE(w.picker->target(), w.codeTo);
        QVERIFY(w.picker->list()->y() > fromTop);
        QTest::keyClicks(w.codeTo, "sales");
        QTest::keyClick(w.codeTo, Qt::Key_Down);
        QTRY_VERIFY(w.picker->list()->hasFocus());
        QTest::keyClick(w.picker->list(), Qt::Key_Return);
        QCOMPARE(w.codeTo->text(), QString("50101001"));
        QCOMPARE(w.nameTo->text(), QString("Sales"));
        QCOMPARE(w.codeFrom->text(), QString("20101001"));
        QCOMPARE(w.nameFrom->text(), QString("Cash in hand"));
    }

    void theListHidesShortlyAfterTheFocusLeaves() {
        PickerWindow w(t, accounts);
        w.focus(w.codeFrom);
        QTest::keyClicks(w.codeFrom, "cash");
        // Into the list: it stays open.
        QTest::keyClick(w.codeFrom, Qt::Key_Down);
        QTRY_VERIFY(w.picker->list()->hasFocus());
        // While the list itself has the focus, at least two ticks of the hide timer pass and the
        // list stays open.
        QSignalSpy ticks(w.picker->list()->hideTimer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
        QVERIFY(w.picker->list()->isVisible());
        // Back to the box and out to another control: hidden on the next tick, and the timer stops.
        QTest::keyClick(w.picker->list(), Qt::Key_Escape);
        QTRY_VERIFY(w.codeFrom->hasFocus());
        QTest::keyClicks(w.codeFrom, "cash");
        QVERIFY(w.picker->list()->isVisible());
        // Plain setFocus is used so the timer can be checked at once, before any wait lets it
        // fire.
        w.other->setFocus(Qt::OtherFocusReason);
        QVERIFY(w.picker->hideTimerActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w.picker->list()->isVisible(), 10000);
        // Once the list is hidden the timer is stopped, so it does not keep ticking.
        QVERIFY(!w.picker->hideTimerActive());
    }

private:
    TestDb t;
    // Loaded once in initTestCase and shared by every PickerWindow except the empty-list case.
    data::AccountList accounts;
};

QTEST_MAIN(TestCodeBoxPicker)
#include "tst_codeboxpicker.moc"
