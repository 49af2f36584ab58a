/*
 * Checks a key filter that lets a box take only digits up to a length, and a behaviour that
 * selects a box's whole text when it gains focus. keys calls NumericKeyFilter::passes on built key
 * events, one table row each, with the box's current length and the limit, so the verdict is
 * tested with no widget at all. filtersTypingIntoABox and boxLengthLimitStillHolds install the
 * filter on a shown QLineEdit and type real keys through it, the second next to the box's own
 * maximum length. selectsAllTextOnFocus installs SelectAllOnFocus on one of two boxes and checks
 * focus by code and by click, while the other box keeps Qt's default.
 */
#include "ui/NumericKeyFilter.h"
#include "ui/SelectAllOnFocus.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using ui::NumericKeyFilter;

class TestNumericKeyFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is one key press with the characters already in the box and the limit. The limit
    // rows set the boundary: with limit 3 a digit passes at length 3 and is refused at length 4,
    // so a digit is taken while length ≤ limit.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length"); // characters already in the box
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("passes");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("0 in an empty box") << int(Qt::Key_0) << none << "0" << 0 << 3 << true;
        QTest::newRow("9 below the limit") << int(Qt::Key_9) << none << "9" << 2 << 3 << true;
        QTest::newRow("digit at the limit") << int(Qt::Key_5) << none << "5" << 3 << 3 << true;
        QTest::newRow("digit past the limit") << int(Qt::Key_5) << none << "5" << 4 << 3 << false;
        QTest::newRow("digit at limit 10") << int(Qt::Key_1) << none << "1" << 10 << 10 << true;
        QTest::newRow("digit past limit 10") << int(Qt::Key_1) << none << "1" << 11 << 10 << false;
        // A keypad digit carries KeypadModifier and still passes, so that modifier is not treated
        // as a shortcut.
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << 0 << 3 << true;
        QTest::newRow("backspace, empty") << int(Qt::Key_Backspace) << none << "\b" << 0 << 3 << true;
        // Backspace passes even at 12 characters with limit 10, so a box holding more than the
        // limit can still be shortened.
        QTest::newRow("backspace past the limit") << int(Qt::Key_Backspace) << none << "\b" << 12 << 10 << true;
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << 0 << 3 << false;
        QTest::newRow("capital letter") << int(Qt::Key_A) << shift << "A" << 0 << 3 << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 0 << 3 << false;
        QTest::newRow("plus") << int(Qt::Key_Plus) << shift << "+" << 0 << 3 << false;
        QTest::newRow("point") << int(Qt::Key_Period) << none << "." << 0 << 3 << false;
        QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 0 << 3 << false;
        QTest::newRow("quote") << int(Qt::Key_Apostrophe) << none << "'" << 0 << 3 << false;
        // With key code 0 only the text can decide; both texts are refused, so the filter's digits
        // are not every character the row names call a digit.
        QTest::newRow("other script's digit") << 0 << none << QString(QChar(0x0663)) << 0 << 3 << false;
        QTest::newRow("superscript two") << 0 << none << QString(QChar(0x00B2)) << 0 << 3 << false;
        // Ctrl+V is refused, so a paste cannot bring non-digits in past the filter.
        QTest::newRow("paste") << int(Qt::Key_V) << ctrl << "\x16" << 0 << 3 << false;
        // Keys that type nothing edit or move as usual, and the window's shortcuts reach the window.
        QTest::newRow("left arrow past the limit") << int(Qt::Key_Left) << none << "" << 5 << 3 << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << 2 << 3 << true;
        QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << 2 << 3 << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << 2 << 3 << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 2 << 3 << true;
        QTest::newRow("ctrl+s") << int(Qt::Key_S) << ctrl << "\x13" << 2 << 3 << true;
        // The Ctrl combination passes although its text is a letter, so the modifier, not the
        // text, decides here.
        QTest::newRow("ctrl+s with a letter text") << int(Qt::Key_S) << ctrl << "s" << 2 << 3 << true;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(int, limit);
        QFETCH(bool, passes);
        // The event belongs to no widget; passes answers from the event, length and limit alone.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(NumericKeyFilter::passes(event, length, limit), passes);
    }

    void filtersTypingIntoABox() {
        QLineEdit box;
        NumericKeyFilter::install(&box, 3);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Traced with limit 3: 1 at length 0, 2 at 1, 3 at 2 and 4 at 3 pass; letters, space,
        // minus and point are refused; 5 at length 4 and then 6 and 7 are refused.
        QTest::keyClicks(&box, QStringLiteral("1a2 b-3.4567"));
        // Digits pass while the box holds at most three characters; the fourth is the last that fits.
        QCOMPARE(box.text(), QStringLiteral("1234"));
        // Backspace from "1234" leaves three characters, so the next digit passes again at length
        // 3.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("123"));
        QTest::keyClick(&box, Qt::Key_9);
        QCOMPARE(box.text(), QStringLiteral("1239"));
        QTest::keyClick(&box, Qt::Key_Left);
        // Left puts the cursor before 9, so Backspace removes the 3 and the filter does not stop
        // it.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("129"));
    }

    void boxLengthLimitStillHolds() {
        QLineEdit box;
        // The filter alone would take a fourth digit at length 3, but the box's own maximum of
        // three still stops it: "98765" keeps "987".
        box.setMaxLength(3);
        NumericKeyFilter::install(&box, 3);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, QStringLiteral("98765"));
        QCOMPARE(box.text(), QStringLiteral("987"));
    }

    void selectsAllTextOnFocus() {
        QWidget window;
        auto* first = new QLineEdit(QStringLiteral("first"), &window);
        auto* second = new QLineEdit(QStringLiteral("second text"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        ui::SelectAllOnFocus::install(second);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // The cursor is put mid-text so that a selection of all text afterwards can only come from
        // the installed behaviour.
        second->setCursorPosition(2);
        second->setFocus(Qt::OtherFocusReason);
        // QTRY_COMPARE waits, since the selection may arrive after the focus event is handled.
        QTRY_COMPARE(second->selectedText(), QStringLiteral("second text"));
        // A click places the cursor after the focus arrives; the selection still wins.
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // Clearing the selection first makes sure the selection checked next comes from the click.
        second->deselect();
        QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(5, second->height() / 2));
        QTRY_COMPARE(second->selectedText(), QStringLiteral("second text"));
        // The box without the behaviour keeps Qt's own.
        first->setCursorPosition(1);
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(5, first->height() / 2));
        // The click and the focus change may post events; running them first means an empty
        // selection is Qt's final state, not a pending one.
        QCoreApplication::processEvents(); // what the click and the focus posted has run
        QVERIFY(first->selectedText().isEmpty());
    }
};

QTEST_MAIN(TestNumericKeyFilter)
#include "tst_numerickeyfilter.moc"
