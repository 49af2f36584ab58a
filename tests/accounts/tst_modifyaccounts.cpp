#include "AnotherProgramsLock.h"
#include "FakeMessages.h"
#include "LockAtNextCommit.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "TypedText.h"

#include "accounts/ChartBrowserModel.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/ModifyAccounts.h"
#include "ui/DbGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sqlite3.h>

using namespace accounts;

namespace {

// A double-click as the user makes it: a click that makes the row current, then the double-click event.
// (QTest's own double-click does not reach a fresh item view reliably.)
void doubleClick(QAbstractItemView* view, const QPoint& at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &dbl);
}

// The chart window on a test database, shown and active so that keys and focus behave as on a screen.
struct Chart {
    explicit Chart(TestDb& t) : state(t.login()), window(state, &host) {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the chart window did not become active");
    }
    QGroupBox* frame(const char* name) { return child<QGroupBox>(&window, name); }
    QPushButton* button(const char* name) { return child<QPushButton>(&window, name); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(&window, name); }
    QListWidget* list(const char* name) { return child<QListWidget>(&window, name); }
    QComboBox* natures() { return child<QComboBox>(&window, "FSList"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void chooseNature(const QString& title) { natures()->setCurrentIndex(natures()->findText(title)); }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = focus() ? focus() : &window;
        QTest::keyClick(target, Qt::Key(key), mods);
    }

    LoginState state;
    RecordingHost host;
    FakeMessages messages;
    ModifyAccounts window;
};

// The three levels of the chart as the window and the books name them, for cases run on each.
struct Level {
    const char* add;    // the frame's buttons
    const char* save;
    const char* del;
    const char* list;   // the frame's list and its name box
    const char* name;
    const char* table;  // the level's table, and the query of the names of the rows the frame lists
    const char* names;
};
const Level kLevels[] = {
    {"AddBttn", "SaveBttn", "DelBttn", "L1List", "CatCodeTxt", "AccLevel1",
     "SELECT Type FROM AccLevel1 ORDER BY TypeID"},
    {"AddBttn2", "SaveBttn2", "DelBttn2", "L2List", "SubCatCodeTxt", "AccLevel2",
     "SELECT L2AccName FROM AccLevel2 WHERE TypeID = 101 ORDER BY Level2ID"},
    {"AddBttn3", "SaveBttn3", "DelBttn3", "L3List", "AccCodeTxt", "AccLevel3",
     "SELECT AccName FROM AccLevel3 WHERE Level2ID = 10101 ORDER BY AccCode"},
};

// The code of the row a level shows, if any.
std::optional<qint64> shownCode(const ModifyAccounts& w, int level) {
    switch (level) {
    case 0: return w.currentTypeId();
    case 1: return w.currentLevel2Id();
    default: return w.currentAccCode();
    }
}

QStringList listed(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// What each frame of the chart shows, a line per level: open or closed, its list with the chosen row, and the
// code and name of the row its boxes show.
QStringList chartShown(Chart& c) {
    QStringList lines;
    const char* frames[] = {"L1Frame", "L2Frame", "L3Frame"};
    const char* codes[] = {"MainCode", "SubCode", "AccCode"};
    for (int level = 0; level < 3; ++level) {
        const Level& l = kLevels[level];
        const std::optional<qint64> code = shownCode(c.window, level);
        lines << QStringLiteral("%1: [%2] row %3, code %4, name \"%5\"")
                     .arg(c.frame(frames[level])->isEnabled() ? QStringLiteral("open") : QStringLiteral("closed"),
                          listed(c.list(l.list)).join(u','))
                     .arg(c.list(l.list)->currentRow())
                     .arg(code ? QString::number(*code) + u'/' + c.box(codes[level])->text() : QStringLiteral("none"),
                          c.box(l.name)->text());
    }
    return lines;
}

QStringList namesInTheBooks(const TestDb& t, const char* query) {
    QStringList out;
    data::Statement st = t.db().prepare(QString::fromLatin1(query));
    while (st.next())
        out << st.textAt(0);
    return out;
}

// Saves or deletes on `c` with a click on `button`; another program takes the books at the commit, so that the
// list read after it fails. Returns the box's text.
QString clickAndLockAtTheCommit(TestDb& t, Chart& c, AnotherProgramsLock& other, const char* button) {
    // The window's connection waits a fifth of a second: the product's five would only slow the test.
    sqlite3_busy_timeout(t.db().handle(), 200);
    LockAtNextCommit lock(t.db(), other);
    c.messages.clear();
    c.messages.answer(ui::Answer::Yes);
    QTest::mouseClick(c.button(button), Qt::LeftButton);
    if (!lock.taken())
        qWarning("%s", qPrintable(other.error()));
    return c.messages.lastText();
}

} // namespace

class TestModifyAccounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnAnEmptyChart() {
        TestDb t;
        Chart c(t);
        QCOMPARE(c.window.windowTitle(), QStringLiteral("Chart of Accounts"));
        QCOMPARE(child<QLabel>(&c.window, "Heading")->text(), QStringLiteral("CHART OF ACCOUNTS"));
        QCOMPARE(c.frame("L1Frame")->title(), QStringLiteral("Main Account Types"));
        QCOMPARE(c.frame("L2Frame")->title(), QStringLiteral("Sub Account Types"));
        QCOMPARE(c.frame("L3Frame")->title(), QStringLiteral("List of Accounts"));
        QVERIFY(c.frame("L1Frame")->isEnabled());
        QVERIFY(!c.frame("L2Frame")->isEnabled());
        QVERIFY(!c.frame("L3Frame")->isEnabled());
        QVERIFY(!child<QLabel>(&c.window, "SCFrame")->isVisible());
        QVERIFY(!c.natures()->isEnabled());
        QVERIFY(c.box("MainCode")->isReadOnly());
        QVERIFY(c.box("SubCode")->isReadOnly());
        QVERIFY(c.box("AccCode")->isReadOnly());
        QVERIFY(child<QLabel>(&c.window, "ValueLbl")->text().isEmpty());
        for (const char* print : {"PrintBttn0", "PrintBttn1", "PrintBttn2"}) {
            QCOMPARE(c.button(print)->text(), QStringLiteral("Chart"));
            // The whole chart prints even when empty; the other two wait for their frames.
            QCOMPARE(c.button(print)->isEnabled(), qstrcmp(print, "PrintBttn0") == 0);
        }
        QCOMPARE(c.natures()->count(), 11);

        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("Cannot Save"));
        QCOMPARE(c.messages.lastText(), QStringLiteral("Click on Add Button before adding record."));
        QCOMPARE(c.messages.last().icon, ui::Icon::Information);
        QCOMPARE(c.focus(), c.box("CatCodeTxt"));

        c.messages.clear();
        QTest::mouseClick(c.button("CancelBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 0);
        QTest::mouseClick(c.button("DelBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("No Main Account Type"));
        QCOMPARE(c.messages.lastText(), QStringLiteral("There is no main account type to be deleted."));
    }

    void addsAMainType() {
        TestDb t;
        t.addMainType(101, QStringLiteral("Property"), 10);
        Chart c(t);
        QTest::mouseClick(c.button("AddBttn"), Qt::LeftButton);
        QVERIFY(c.window.addingMain());
        QVERIFY(c.natures()->isEnabled());
        QVERIFY(c.focus() == c.natures() || c.focus() == c.natures()->lineEdit());
        QVERIFY(!c.box("MainCode")->isReadOnly());
        QVERIFY(!c.list("L1List")->isEnabled());
        QVERIFY(!c.button("AddBttn")->isEnabled());
        QVERIFY(!c.button("DelBttn")->isEnabled());
        QVERIFY(c.button("SaveBttn")->isEnabled());
        QVERIFY(!c.frame("L2Frame")->isEnabled());
        QVERIFY(!c.frame("L3Frame")->isEnabled());
        QVERIFY(c.box("MainCode")->text().isEmpty());
        QVERIFY(c.box("CatCodeTxt")->text().isEmpty());

        // Choosing a nature proposes its next code and shows its range.
        c.chooseNature(QStringLiteral("Current Assets"));
        QCOMPARE(c.box("MainCode")->text(), QStringLiteral("200"));
        QCOMPARE(child<QLabel>(&c.window, "ValueLbl")->text(), QStringLiteral("(Value From  200  To  299)"));
        c.natures()->setEditText(QStringLiteral("Something else"));
        QVERIFY(c.box("MainCode")->text().isEmpty());
        QVERIFY(child<QLabel>(&c.window, "ValueLbl")->text().isEmpty());
        c.chooseNature(QStringLiteral("Non-Current Assets"));
        QCOMPARE(c.box("MainCode")->text(), QStringLiteral("102"));

        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Enter main account type to save."));
        QCOMPARE(c.focus(), c.box("CatCodeTxt"));
        QVERIFY(c.window.addingMain());

        // The typed code: digits only, and an existing code is refused.
        c.box("MainCode")->setFocus();
        c.box("MainCode")->selectAll();
        QTest::keyClicks(c.box("MainCode"), QStringLiteral("1x0-1"));
        QCOMPARE(c.box("MainCode")->text(), QStringLiteral("101"));
        c.box("CatCodeTxt")->setText(QStringLiteral("Land"));
        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(),
                 QStringLiteral("A main account type is already present with the same code. Give a different code."));
        QCOMPARE(c.focus(), c.box("MainCode"));
        c.box("MainCode")->setText(QStringLiteral("250"));
        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(),
                 QStringLiteral("Value of main type code for this account type nature must be from 100 to 199"));
        QCOMPARE(t.rowCount("AccLevel1"), 1);

        c.box("MainCode")->setText(QStringLiteral("150"));
        c.messages.clear();
        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 0);
        QVERIFY(!c.window.addingMain());
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 150")).toString(),
                 QStringLiteral("Land/10"));
        QCOMPARE(c.focus(), c.list("L1List"));
        QCOMPARE(c.list("L1List")->currentItem()->text(), QStringLiteral("Land"));
        QCOMPARE(c.window.currentTypeId(), std::optional<int>(150));
        QVERIFY(!c.natures()->isEnabled());
        QVERIFY(c.box("MainCode")->isReadOnly());
        QVERIFY(c.list("L1List")->isEnabled());
        QVERIFY(c.button("AddBttn")->isEnabled());
        QVERIFY(c.frame("L2Frame")->isEnabled());
        QVERIFY(!c.frame("L3Frame")->isEnabled()); // no sub type yet
    }

    void cancelsAndRenamesMainTypes() {
        TestDb t;
        t.addMainType(101, QStringLiteral("Property"), 10);
        t.addMainType(102, QStringLiteral("Vehicles"), 10);
        Chart c(t);
        c.list("L1List")->setCurrentRow(1);
        QCOMPARE(c.box("MainCode")->text(), QStringLiteral("102"));
        QCOMPARE(c.natures()->currentText(), QStringLiteral("Non-Current Assets"));

        // Cancel of a new main type drops it; the first main type becomes current.
        QTest::mouseClick(c.button("AddBttn"), Qt::LeftButton);
        c.chooseNature(QStringLiteral("Current Assets"));
        c.box("CatCodeTxt")->setText(QStringLiteral("Never saved"));
        QTest::mouseClick(c.button("CancelBttn"), Qt::LeftButton);
        QVERIFY(!c.window.addingMain());
        QCOMPARE(c.window.currentTypeId(), std::optional<int>(101));
        QCOMPARE(c.box("CatCodeTxt")->text(), QStringLiteral("Property"));
        QCOMPARE(c.focus(), c.list("L1List"));
        QCOMPARE(t.rowCount("AccLevel1"), 2);

        // Cancel without Add drops an unsaved name and keeps the row.
        c.list("L1List")->setCurrentRow(1);
        c.box("CatCodeTxt")->setText(QStringLiteral("Cars"));
        QTest::mouseClick(c.button("CancelBttn"), Qt::LeftButton);
        QCOMPARE(c.window.currentTypeId(), std::optional<int>(102));
        QCOMPARE(c.box("CatCodeTxt")->text(), QStringLiteral("Vehicles"));

        // Save without Add stores only the new name.
        c.box("CatCodeTxt")->setText(QStringLiteral("Motor Vehicles"));
        QTest::mouseClick(c.button("SaveBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 0);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 102")).toString(),
                 QStringLiteral("Motor Vehicles/10"));
        QCOMPARE(c.list("L1List")->currentItem()->text(), QStringLiteral("Motor Vehicles"));
    }

    void addsSubTypes() {
        TestDb t;
        t.addMainType(101, QStringLiteral("Property"), 10);
        Chart c(t);
        QVERIFY(c.frame("L2Frame")->isEnabled());
        QVERIFY(!c.frame("L3Frame")->isEnabled());
        // Ctrl+N with no sub type shown does nothing.
        c.list("L1List")->setFocus();
        c.key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!c.window.addingAccount());
        QVERIFY(c.box("AccCode")->text().isEmpty());

        QTest::mouseClick(c.button("AddBttn2"), Qt::LeftButton);
        QVERIFY(c.window.addingSub());
        QCOMPARE(c.box("SubCode")->text(), QStringLiteral("10101"));
        QCOMPARE(c.focus(), c.box("SubCatCodeTxt"));
        QVERIFY(!c.frame("L1Frame")->isEnabled());
        QVERIFY(!c.frame("L3Frame")->isEnabled());
        QVERIFY(!c.list("L2List")->isEnabled());
        QVERIFY(!c.button("AddBttn2")->isEnabled());
        QVERIFY(!c.button("DelBttn2")->isEnabled());

        QTest::mouseClick(c.button("SaveBttn2"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Enter sub account type to save."));
        QVERIFY(c.window.addingSub());
        QTest::keyClicks(c.box("SubCatCodeTxt"), QStringLiteral("Land"));
        QTest::mouseClick(c.button("SaveBttn2"), Qt::LeftButton);
        QVERIFY(!c.window.addingSub());
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT L2AccName || '/' || TypeID FROM AccLevel2 WHERE Level2ID = 10101")).toString(),
                 QStringLiteral("Land/101"));
        QCOMPARE(c.focus(), c.list("L2List"));
        QVERIFY(c.frame("L1Frame")->isEnabled());
        QVERIFY(c.frame("L3Frame")->isEnabled());
        QVERIFY(child<QLabel>(&c.window, "SCFrame")->isVisible());
        QCOMPARE(child<QLabel>(&c.window, "SCFrame")->text(),
                 QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"));

        QTest::mouseClick(c.button("AddBttn2"), Qt::LeftButton);
        QCOMPARE(c.box("SubCode")->text(), QStringLiteral("10102"));
    }

    void subTypeAtTheLimit() {
        TestDb t;
        t.addMainType(101, QStringLiteral("Property"), 10);
        t.addSubType(10199, QStringLiteral("Last"), 101);
        Chart c(t);
        QTest::mouseClick(c.button("AddBttn2"), Qt::LeftButton);
        QVERIFY(c.box("SubCode")->text().isEmpty());
        QTest::keyClicks(c.box("SubCatCodeTxt"), QStringLiteral("One more"));
        QTest::mouseClick(c.button("SaveBttn2"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(),
                 QStringLiteral("You have added maximum number of sub account types in the selected main account type."));
        QVERIFY(c.window.addingSub());
        QTest::mouseClick(c.button("CancelBttn2"), Qt::LeftButton);
        QVERIFY(!c.window.addingSub());
        QCOMPARE(c.window.currentLevel2Id(), std::optional<int>(10199));
        QCOMPARE(t.rowCount("AccLevel2"), 1);
    }

    void accountKeysAndCtrlNTwice() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        Chart c(t);
        QVERIFY(c.frame("L3Frame")->isEnabled());
        c.list("L3List")->setFocus();
        c.key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(c.window.addingAccount());
        QCOMPARE(c.box("AccCode")->text(), QStringLiteral("10101002"));
        QCOMPARE(c.focus(), c.box("AccCodeTxt"));
        QVERIFY(!c.frame("L1Frame")->isEnabled());
        QVERIFY(!c.frame("L2Frame")->isEnabled());
        QVERIFY(!c.button("FindBttn")->isEnabled());
        QVERIFY(!c.button("AddBttn3")->isEnabled());
        QVERIFY(!c.list("L3List")->isEnabled());

        QTest::keyClicks(c.box("AccCodeTxt"), QStringLiteral("Bank"));
        // A second Ctrl+N leaves the pending account as it is and stores nothing.
        c.key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(c.window.addingAccount());
        QCOMPARE(c.box("AccCode")->text(), QStringLiteral("10101002"));
        QCOMPARE(c.box("AccCodeTxt")->text(), QStringLiteral("Bank"));
        QCOMPARE(t.rowCount("AccLevel3"), 1);
        QCOMPARE(c.messages.count(), 0);

        c.key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!c.window.addingAccount());
        QCOMPARE(t.rowCount("AccLevel3"), 2);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT AccName || '/' || Level1ID || '/' || Level2ID FROM AccLevel3 "
                                              "WHERE AccCode = 10101002"))
                     .toString(),
                 QStringLiteral("Bank/101/10101"));
        QCOMPARE(c.focus(), c.button("AddBttn3"));
        QCOMPARE(c.list("L3List")->currentItem()->text(), QStringLiteral("Bank"));

        // Ctrl+S refuses an empty name like the button; Esc with a modifier cancels.
        c.key(Qt::Key_N, Qt::ControlModifier);
        c.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Enter account name to save."));
        QCOMPARE(c.focus(), c.box("AccCodeTxt"));
        QVERIFY(c.window.addingAccount());
        c.key(Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!c.window.addingAccount());
        QVERIFY(c.window.isVisible());
        QCOMPARE(c.focus(), c.list("L3List"));
        QCOMPARE(t.rowCount("AccLevel3"), 2);
        // Ctrl with another modifier is not the shortcut.
        c.key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!c.window.addingAccount());
    }

    // After a refused save the box the user is sent back to has its whole text selected, so typing
    // replaces the refused value; the box may hold the focus already (Ctrl+S in it), so no focus event
    // comes to select it.
    void refusedValueIsSelected_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("message");
        QTest::newRow("main code in use") << "main code in use" << "MainCode"
                                          << "A main account type is already present with the same code. Give a different code.";
        QTest::newRow("main code out of range") << "main code out of range" << "MainCode"
                                                << "Value of main type code for this account type nature must be from 100 to 199";
        QTest::newRow("main code of two digits") << "main code of two digits" << "MainCode"
                                                 << "Give 3 digit main type code to save.";
        QTest::newRow("unknown nature") << "unknown nature" << "FSList" << "Select correct nature of account type to save.";
        QTest::newRow("sub type added meanwhile") << "sub type added meanwhile" << "SubCatCodeTxt"
                                                  << "A sub account type with the code 10102 has been added meanwhile. "
                                                     "Cancel and add it again.";
        QTest::newRow("account added meanwhile") << "account added meanwhile" << "AccCodeTxt"
                                                 << "An account with the code 10101002 has been added meanwhile. "
                                                    "Cancel and add it again.";
        QTest::newRow("account gone meanwhile") << "account gone meanwhile" << "AccCodeTxt"
                                                << "This account is no longer in the chart.";
    }
    void refusedValueIsSelected() {
        QFETCH(QString, situation);
        QFETCH(QString, boxName);
        QFETCH(QString, message);
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        Chart c(t);
        QLineEdit* box = boxName == "FSList" ? c.natures()->lineEdit() : c.box(qPrintable(boxName));
        QString typed;
        std::function<void()> save;
        if (situation.startsWith("main code") || situation == "unknown nature") {
            QTest::mouseClick(c.button("AddBttn"), Qt::LeftButton);
            c.chooseNature(QStringLiteral("Non-Current Assets"));
            c.box("CatCodeTxt")->setText(QStringLiteral("Land"));
            typed = situation == "main code in use"         ? QStringLiteral("101")
                    : situation == "main code out of range" ? QStringLiteral("250")
                    : situation == "main code of two digits" ? QStringLiteral("10")
                                                             : QStringLiteral("Land and sea");
            save = [&] { c.window.saveMainType(); };
        } else if (situation.startsWith("sub type")) {
            QTest::mouseClick(c.button("AddBttn2"), Qt::LeftButton);
            t.addSubType(10102, QStringLiteral("Taken"), 101);
            typed = QStringLiteral("Buildings");
            save = [&] { c.window.saveSubType(); };
        } else {
            if (situation == "account added meanwhile") {
                QTest::mouseClick(c.button("AddBttn3"), Qt::LeftButton);
                t.addAccount(10101002, QStringLiteral("Taken"));
            } else {
                t.db().run(QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = 10101001"));
            }
            typed = QStringLiteral("Petty cash");
            save = [&] { c.key(Qt::Key_S, Qt::ControlModifier); };
        }
        // Typed into the box, which keeps the focus with the cursor at the end and nothing selected.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->clear();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QVERIFY(!box->hasSelectedText());

        save();
        QCOMPARE(c.messages.lastText(), message);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), typed);
        QTest::qWait(0);
        QCOMPARE(box->selectedText(), typed);
        QTest::keyClicks(box, QStringLiteral("1"));
        QCOMPARE(box->text(), QStringLiteral("1"));
    }

    // The frames keep their place and width while the user works: the range of codes appearing when a
    // nature is chosen, or the key help when the first sub type is added, moves nothing; the window keeps
    // its opening width and the range shows whole, clear of its column's edge.
    void framesDoNotMoveWhileTheUserWorks_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("nature chosen") << "nature";
        QTest::newRow("nature with the widest range") << "widest nature";
        QTest::newRow("first sub type added") << "sub type";
        QTest::newRow("account shown from the browser") << "account";
    }
    void framesDoNotMoveWhileTheUserWorks() {
        QFETCH(QString, action);
        TestDb t;
        t.addMainType(101, QStringLiteral("Property"), 10);
        t.addAccountWithParents(20101001, QStringLiteral("Cash in hand and at the bank of the western district"), 20);
        Chart c(t);
        QCoreApplication::processEvents(); // the layout passes the opening posted
        const auto frames = [&] {
            return QList<QRect>{c.frame("L1Frame")->geometry(), c.frame("L2Frame")->geometry(),
                                c.frame("L3Frame")->geometry()};
        };
        const QList<QRect> before = frames();
        QLabel* range = child<QLabel>(&c.window, "ValueLbl");
        if (action.endsWith("nature")) {
            QTest::mouseClick(c.button("AddBttn"), Qt::LeftButton);
            // The first nature's range, or the one whose text is the widest.
            int pick = 0;
            if (action == "widest nature") {
                int widest = 0;
                for (int i = 0; i < c.natures()->count(); ++i) {
                    c.chooseNature(c.natures()->itemText(i));
                    const int w = range->fontMetrics().horizontalAdvance(range->text());
                    if (w > widest) {
                        widest = w;
                        pick = i;
                    }
                }
            }
            c.chooseNature(c.natures()->itemText(pick));
            QVERIFY(!range->text().isEmpty());
        } else if (action == "sub type") {
            c.list("L1List")->setCurrentRow(0);
            QVERIFY(!child<QLabel>(&c.window, "SCFrame")->isVisible());
            QTest::mouseClick(c.button("AddBttn2"), Qt::LeftButton);
            QTest::keyClicks(c.box("SubCatCodeTxt"), QStringLiteral("Land"));
            QTest::mouseClick(c.button("SaveBttn2"), Qt::LeftButton);
            QVERIFY(child<QLabel>(&c.window, "SCFrame")->isVisible());
        } else {
            c.window.showAccount(201, 20101, 20101001);
            QCOMPARE(c.window.currentAccCode(), std::optional<qint64>(20101001));
        }
        // The layout follows in passes of posted events: the frames are compared once it has made room for
        // the range (the pass that would move them).
        QTRY_VERIFY_WITH_TIMEOUT(range->text().isEmpty() ||
                                     range->width() >= range->fontMetrics().horizontalAdvance(range->text()),
                                 10000);
        QCoreApplication::processEvents();
        QCOMPARE(frames(), before);
        QCOMPARE(c.window.width(), 1000);
        if (!range->text().isEmpty()) {
            const QFontMetrics metrics = range->fontMetrics();
            QVERIFY(range->width() >= metrics.horizontalAdvance(range->text()));
            // The range stops a character short of its column's right edge (that of the nature box above),
            // rather than running up to the frame.
            QWidget* column = c.natures();
            const int textEnd =
                range->mapTo(&c.window, QPoint(metrics.horizontalAdvance(range->text()), 0)).x();
            const int columnEnd = column->mapTo(&c.window, QPoint(column->width(), 0)).x();
            QVERIFY2(columnEnd - textEnd >= metrics.averageCharWidth(),
                     qPrintable(QString("text ends at %1, its column at %2").arg(textEnd).arg(columnEnd)));
        }
    }

    // Every question that deletes (a main type, a sub type, an account) has No as its default, so Enter
    // never deletes; No deletes nothing.
    void deleteQuestionsDefaultToNo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("table");
        QTest::newRow("main type") << "DelBttn" << "Are you sure, you want to delete this selected main account type?"
                                   << "AccLevel1";
        QTest::newRow("sub type") << "DelBttn2" << "Are you sure, you want to delete this selected sub account type?"
                                  << "AccLevel2";
        QTest::newRow("account") << "DelBttn3" << "Are you sure, you want to delete this selected account, Cash?"
                                 << "AccLevel3";
    }
    void deleteQuestionsDefaultToNo() {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, table);
        TestDb t;
        // The row to delete has no children, so the question is asked.
        if (table == "AccLevel3") {
            t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        } else {
            t.addMainType(101, QStringLiteral("Property"), 10);
            if (table == "AccLevel2")
                t.addSubType(10101, QStringLiteral("Land"), 101);
        }
        Chart c(t);
        const int before = t.rowCount(table);
        QTest::mouseClick(c.button(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 1);
        QVERIFY(c.messages.last().question);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("Delete Confirmation"));
        QCOMPARE(c.messages.lastText(), question);
        QCOMPARE(c.messages.last().defaultAnswer, ui::Answer::No);
        QCOMPARE(t.rowCount(table), before);
    }

    void accountAtTheLimit() {
        TestDb t;
        t.addAccountWithParents(10101999, QStringLiteral("Last"), 10);
        Chart c(t);
        QTest::mouseClick(c.button("AddBttn3"), Qt::LeftButton);
        QVERIFY(c.box("AccCode")->text().isEmpty());
        QTest::keyClicks(c.box("AccCodeTxt"), QStringLiteral("One more"));
        QTest::mouseClick(c.button("SaveBttn3"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(),
                 QStringLiteral("You have added maximum number of accounts in the selected sub account type."));
        QCOMPARE(t.rowCount("AccLevel3"), 1);
    }

    // A character typed one code point per key into a full account name is refused whole, its marks and
    // joiners with it: the name stored is the letters typed before.
    void accountNameRefusesACharacterTypedPastItsLimit() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        Chart c(t);
        QTest::mouseClick(c.button("AddBttn3"), Qt::LeftButton);
        QCOMPARE(c.box("AccCode")->text(), QStringLiteral("10101002"));
        QCOMPARE(typedPastTheLimit(c.box("AccCodeTxt"), 255), QString());
        QTest::mouseClick(c.button("SaveBttn3"), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 0);
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT AccName FROM AccLevel3 WHERE AccCode = 10101002")).toString(),
                 QString(255, u'a'));
    }

    void escNeverClosesAndClosingRebuildsTheList() {
        TestDb t;
        Chart c(t);
        c.key(Qt::Key_Escape);
        QVERIFY(c.window.isVisible());
        QCOMPARE(c.host.rearmed, 0);
        c.window.close();
        QVERIFY(!c.window.isVisible());
        QCOMPARE(c.host.rearmed, 1);
    }

    void deletes() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        t.addAccount(10101002, QStringLiteral("Old Bank"));
        const int other = t.addYear(QDate(2023, 7, 1), QDate(2024, 6, 30));
        t.addVoucher(27, 1, QDate(2023, 8, 1), {{10101001, 100, std::nullopt}}, false, true, other);
        Chart c(t);

        // Main and sub types with children are refused.
        QTest::mouseClick(c.button("DelBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("Cannot Delete"));
        QCOMPARE(c.messages.lastText(), QStringLiteral("There have been sub account types present in this main account type. "
                                                       "Delete them before deleting it."));
        QTest::mouseClick(c.button("DelBttn2"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(),
                 QStringLiteral("There have been accounts present in this sub account type. Delete them before deleting it."));

        // An account on a line of a cancelled, unposted voucher of another year is refused.
        QTest::mouseClick(c.button("DelBttn3"), Qt::LeftButton);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("Cannot Delete"));
        QCOMPARE(c.messages.lastText(), QStringLiteral("There have been ledger entries recorded for the selected account, Cash."));
        QVERIFY(!c.messages.last().question);

        c.list("L3List")->setCurrentRow(1);
        c.messages.answer(ui::Answer::No);
        QTest::mouseClick(c.button("DelBttn3"), Qt::LeftButton);
        QCOMPARE(c.messages.lastTitle(), QStringLiteral("Delete Confirmation"));
        QCOMPARE(c.messages.lastText(), QStringLiteral("Are you sure, you want to delete this selected account, Old Bank?"));
        QVERIFY(c.messages.last().question);
        QCOMPARE(c.messages.last().icon, ui::Icon::None);
        QCOMPARE(t.rowCount("AccLevel3"), 2);
        c.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(c.button("DelBttn3"), Qt::LeftButton);
        QCOMPARE(t.rowCount("AccLevel3"), 1);
        QCOMPARE(c.list("L3List")->count(), 1);
        QCOMPARE(c.window.currentAccCode(), std::optional<qint64>(10101001));

        // A sub type emptied of accounts goes, and its main type after it.
        t.db().run(QStringLiteral("DELETE FROM SubTransactions"));
        c.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(c.button("DelBttn3"), Qt::LeftButton);
        QVERIFY(!c.frame("L3Frame")->isEnabled() || c.list("L3List")->count() == 0);
        c.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(c.button("DelBttn2"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Are you sure, you want to delete this selected sub account type?"));
        QVERIFY(!c.frame("L3Frame")->isEnabled());
        c.messages.answer(ui::Answer::Yes);
        QTest::mouseClick(c.button("DelBttn"), Qt::LeftButton);
        QCOMPARE(c.messages.lastText(), QStringLiteral("Are you sure, you want to delete this selected main account type?"));
        QCOMPARE(t.rowCount("AccLevel1") + t.rowCount("AccLevel2") + t.rowCount("AccLevel3"), 0);
        QVERIFY(!c.frame("L2Frame")->isEnabled());
    }

    // A save that went through stays in its frame as stored when another program takes the books before the
    // list is read again: the saved row is listed and shown, the box says the save stays and what Save and Add
    // do, and a further Save renames that row, never "Click on Add Button" nor a second row.
    void savedRowIsShownAsStoredWhenTheListCannotBeRead_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("advice");
        QTest::newRow("main type added") << 0 << true << qint64(102) << kMainTypeShownAsStored;
        QTest::newRow("main type renamed") << 0 << false << qint64(101) << kMainTypeShownAsStored;
        QTest::newRow("sub type added") << 1 << true << qint64(10102) << kSubTypeShownAsStored;
        QTest::newRow("sub type renamed") << 1 << false << qint64(10101) << kSubTypeShownAsStored;
        QTest::newRow("account added") << 2 << true << qint64(10101002) << kAccountShownAsStored;
        QTest::newRow("account renamed") << 2 << false << qint64(10101001) << kAccountShownAsStored;
    }
    void savedRowIsShownAsStoredWhenTheListCannotBeRead() {
        QFETCH(int, level);
        QFETCH(bool, adding);
        QFETCH(qint64, code);
        QFETCH(QString, advice);
        const Level& l = kLevels[level];
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        Chart c(t);
        const int before = t.rowCount(QString::fromLatin1(l.table));
        if (adding) {
            QTest::mouseClick(c.button(l.add), Qt::LeftButton);
            if (level == 0)
                c.chooseNature(QStringLiteral("Non-Current Assets"));
        }
        c.box(l.name)->setText(QStringLiteral("Saved before the lock"));

        AnotherProgramsLock other;
        const QString text = clickAndLockAtTheCommit(t, c, other, l.save);
        QCOMPARE(c.messages.count(), 1);
        QCOMPARE(c.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        QVERIFY2(saysTheChangeStays(text, advice), qPrintable(text));

        // The saved row is the one shown and chosen in its list.
        QVERIFY(!c.window.addingMain() && !c.window.addingSub() && !c.window.addingAccount());
        QCOMPARE(shownCode(c.window, level), std::optional<qint64>(code));
        QVERIFY(c.list(l.list)->isEnabled());
        QCOMPARE(c.list(l.list)->currentItem()->text(), QStringLiteral("Saved before the lock"));
        QCOMPARE(c.box(l.name)->text(), QStringLiteral("Saved before the lock"));

        // The list is what the books hold.
        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(t.rowCount(QString::fromLatin1(l.table)), before + (adding ? 1 : 0));
        QCOMPARE(listed(c.list(l.list)), namesInTheBooks(t, l.names));

        // Save stores a further change of the name in the same row.
        c.box(l.name)->setText(QStringLiteral("Stored again"));
        QTest::mouseClick(c.button(l.save), Qt::LeftButton);
        QCOMPARE(c.messages.count(), 1);
        QCOMPARE(t.rowCount(QString::fromLatin1(l.table)), before + (adding ? 1 : 0));
        QCOMPARE(shownCode(c.window, level), std::optional<qint64>(code));
        QCOMPARE(listed(c.list(l.list)), namesInTheBooks(t, l.names));
        QVERIFY(namesInTheBooks(t, l.names).contains(QStringLiteral("Stored again")));
        QVERIFY(!namesInTheBooks(t, l.names).contains(QStringLiteral("Saved before the lock")));
    }

    // A delete that went through is not shown as if it had not when another program takes the books before
    // the list is read again, and the window ends as an ordinary delete leaves it: the first row left is
    // chosen and shown, so Delete and Save speak of it. The rows below it could not be read: their frames
    // stay closed and empty until it is clicked again, and then show what an ordinary delete shows.
    void deleteWhoseListCannotBeReadEndsAsAnOrdinaryDelete_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("row"); // the row deleted
        QTest::addColumn<QString>("advice");
        QTest::newRow("main type") << 0 << 1 << mainTypeDeletedNotShown(true);
        QTest::newRow("sub type") << 1 << 1 << subTypeDeletedNotShown(true);
        QTest::newRow("account") << 2 << 1 << accountDeletedNotShown(true);
        QTest::newRow("the last account") << 2 << 0 << accountDeletedNotShown(false);
    }
    void deleteWhoseListCannotBeReadEndsAsAnOrdinaryDelete() {
        QFETCH(int, level);
        QFETCH(int, row);
        QFETCH(QString, advice);
        const Level& l = kLevels[level];
        // The same books twice: the delete in one meets another program's lock, in the other it does not.
        TestDb locked;
        TestDb ordinary;
        for (TestDb* t : {&locked, &ordinary}) {
            t->addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
            // The second row of each level has no children, so that it can be deleted.
            if (level == 0)
                t->addMainType(102, QStringLiteral("Spare"), 10);
            else if (level == 1)
                t->addSubType(10102, QStringLiteral("Spare"), 101);
            else if (row == 1)
                t->addAccount(10101002, QStringLiteral("Spare"));
        }
        // What Delete (answered No) and Save then say, of the row shown.
        const auto answers = [&](Chart& chart) {
            chart.messages.clear();
            chart.messages.answer(ui::Answer::No);
            QTest::mouseClick(chart.button(l.del), Qt::LeftButton);
            QTest::mouseClick(chart.button(l.save), Qt::LeftButton);
            QStringList said;
            for (const FakeMessages::Shown& m : chart.messages.shown())
                said << m.title + u':' + m.text;
            return said;
        };
        QStringList expected;
        QStringList expectedAnswers;
        {
            Chart afterOrdinary(ordinary);
            afterOrdinary.list(l.list)->setCurrentRow(row);
            afterOrdinary.messages.answer(ui::Answer::Yes);
            QTest::mouseClick(afterOrdinary.button(l.del), Qt::LeftButton);
            QCOMPARE(afterOrdinary.messages.count(), 1); // the question
            expected = chartShown(afterOrdinary);
            expectedAnswers = answers(afterOrdinary);
        }

        Chart c(locked);
        c.list(l.list)->setCurrentRow(row);
        const int before = locked.rowCount(QString::fromLatin1(l.table));
        AnotherProgramsLock other;
        const QString text = clickAndLockAtTheCommit(locked, c, other, l.del);
        QCOMPARE(c.messages.count(), 2); // the question, then the box
        QCOMPARE(c.messages.lastTitle(), QString::fromLatin1(ui::kDbErrorTitle));
        QVERIFY2(saysTheChangeStays(text, advice), qPrintable(text));

        // The level of the delete shows what an ordinary delete shows; those below it are closed and empty.
        const QStringList shown = chartShown(c);
        QCOMPARE(shown.mid(0, level + 1), expected.mid(0, level + 1));
        for (int below = level + 1; below < 3; ++below)
            QCOMPARE(shown[below], QStringLiteral("closed: [] row -1, code none, name \"\""));
        QVERIFY(!listed(c.list(l.list)).contains(QStringLiteral("Spare")));

        QVERIFY2(other.release(), qPrintable(other.error()));
        QCOMPARE(locked.rowCount(QString::fromLatin1(l.table)), before - 1);
        QCOMPARE(listed(c.list(l.list)), namesInTheBooks(locked, l.names));
        if (level < 2 && c.list(l.list)->count() > 0) {
            QListWidget* list = c.list(l.list);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(0)).center());
        }
        QCOMPARE(chartShown(c), expected);

        // Delete and Save answer as after the ordinary delete: of the row shown.
        const QStringList said = answers(c);
        QCOMPARE(said, expectedAnswers);
        if (c.list(l.list)->count() > 0) {
            QVERIFY2(!said.join(u'\n').contains(QStringLiteral("to be deleted")), qPrintable(said.join(u'\n')));
            QVERIFY2(!said.join(u'\n').contains(QStringLiteral("Click on Add Button")), qPrintable(said.join(u'\n')));
        }
        QCOMPARE(namesInTheBooks(locked, l.names), namesInTheBooks(ordinary, l.names));
    }

    void browserSearchesAsTyped() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash in Hand"), 10);
        t.addAccount(10101002, QStringLiteral("Director's Loan"));
        t.addAccountWithParents(20101001, QStringLiteral("5% Bonds"), 20);
        t.addAccountWithParents(30101001, QStringLiteral("Capital"), 30);
        LoginState s = t.login();
        ChartofAccounts b(s);
        b.show();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        QCOMPARE(b.windowTitle(), QStringLiteral("Chart of Accounts"));
        QTableView* grid = b.grid();
        QVERIFY(grid->isColumnHidden(ChartBrowserModel::AccCodeCol));
        QVERIFY(grid->isColumnHidden(ChartBrowserModel::TypeIdCol));
        QVERIFY(grid->isColumnHidden(ChartBrowserModel::Level2IdCol));
        QCOMPARE(b.model()->headerData(ChartBrowserModel::AccountCol, Qt::Horizontal).toString(), QStringLiteral("Account Name"));
        QCOMPARE(b.model()->headerData(ChartBrowserModel::MainTypeCol, Qt::Horizontal).toString(), QStringLiteral("Main Account Type"));
        QCOMPARE(b.model()->headerData(ChartBrowserModel::SubTypeCol, Qt::Horizontal).toString(), QStringLiteral("Sub Account Type"));
        QCOMPARE(b.model()->rowCount(), 4);

        QLineEdit* search = b.searchBox();
        QCOMPARE(characterLimit(search), 250);
        QTest::keyClicks(search, QStringLiteral("'"));
        QCOMPARE(b.model()->rowCount(), 1);
        QCOMPARE(b.model()->rowAt(0)->accCode, qint64(10101002));
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(b.model()->rowCount(), 4);
        QTest::keyClicks(search, QStringLiteral("%"));
        QCOMPARE(b.model()->rowCount(), 1);
        QCOMPARE(b.model()->rowAt(0)->accCode, qint64(20101001));
        search->clear();
        QTest::keyClicks(search, QStringLiteral("101"));
        QCOMPARE(b.model()->rowCount(), 4);
        QTest::keyClicks(search, QStringLiteral("0"));
        QCOMPARE(b.model()->rowCount(), 4); // "1010" is in every sub type code
        QTest::keyClicks(search, QStringLiteral("1001  cash"));
        QCOMPARE(b.model()->rowCount(), 1);
        QTest::keyClicks(search, QStringLiteral("x"));
        QCOMPARE(b.model()->rowCount(), 0);

        // A double-click on an empty grid does nothing.
        QSignalSpy chosen(&b, &ChartofAccounts::accountChosen);
        doubleClick(grid, QPoint(20, 10));
        QCOMPARE(chosen.count(), 0);
        QVERIFY(b.isVisible());

        QTest::mouseClick(child<QPushButton>(&b, "RefBttn"), Qt::LeftButton);
        QVERIFY(search->text().isEmpty());
        QCOMPARE(b.model()->rowCount(), 4);

        const QRect rect = grid->visualRect(b.model()->index(2, ChartBrowserModel::AccountCol));
        doubleClick(grid, rect.center());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 201);
        QCOMPARE(chosen.at(0).at(1).toInt(), 20101);
        QCOMPARE(chosen.at(0).at(2).toLongLong(), qint64(20101001));
        QCOMPARE(b.result(), int(QDialog::Accepted));
        QVERIFY(!b.isVisible());
    }

    void findMakesTheAccountCurrent() {
        TestDb t;
        t.addAccountWithParents(10101001, QStringLiteral("Cash"), 10);
        t.addAccountWithParents(20101001, QStringLiteral("Stock"), 20);
        t.addSubType(20102, QStringLiteral("Receivables"), 201);
        t.addAccount(20102001, QStringLiteral("Customer A"));
        t.addAccount(20102002, QStringLiteral("Customer B"));
        Chart c(t);
        QCOMPARE(c.window.currentTypeId(), std::optional<int>(101));

        bool browsed = false;
        whenModal([&](QWidget* modal) {
            auto* b = qobject_cast<ChartofAccounts*>(modal);
            if (!b) {
                modal->close();
                return;
            }
            browsed = true;
            QTest::keyClicks(b->searchBox(), QStringLiteral("Customer B"));
            const QRect rect = b->grid()->visualRect(b->model()->index(0, ChartBrowserModel::AccountCol));
            doubleClick(b->grid(), rect.center());
            if (b->isVisible())
                b->reject(); // never leave the test waiting on the browser
        });
        QTest::mouseClick(c.button("FindBttn"), Qt::LeftButton);
        QVERIFY(browsed);
        QCOMPARE(c.window.currentTypeId(), std::optional<int>(201));
        QCOMPARE(c.window.currentLevel2Id(), std::optional<int>(20102));
        QCOMPARE(c.window.currentAccCode(), std::optional<qint64>(20102002));
        QCOMPARE(c.box("MainCode")->text(), QStringLiteral("201"));
        QCOMPARE(c.box("SubCode")->text(), QStringLiteral("20102"));
        QCOMPARE(c.box("AccCode")->text(), QStringLiteral("20102002"));
        QCOMPARE(c.list("L2List")->currentItem()->text(), QStringLiteral("Receivables"));
        QCOMPARE(c.list("L3List")->currentItem()->text(), QStringLiteral("Customer B"));
        QCOMPARE(c.natures()->currentText(), QStringLiteral("Current Assets"));
    }
};

QTEST_MAIN(TestModifyAccounts)
#include "tst_modifyaccounts.moc"
