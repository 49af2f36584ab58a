/*
 * Tests the date box the windows use by clicking and typing into it as a user does. Each test then
 * reads back the date the box holds, the text it shows, where the focus is and the refusals it
 * signals. Each test builds a DateWindow: one entry date box, a line edit to leave it for, and a
 * Ctrl+S that records the box's date. place() from DateTyping.h puts the cursor by a click, a
 * double-click, a frame click or Tab. type() and typeWithClicks() then send the keys;
 * typeWithClicks() also clicks at x positions that clickPlaces() measures beforehand. Refusals are
 * counted with a QSignalSpy on typedDateRefused and read from refusal() and refusalNote().
 */
#include "DateTyping.h"
#include "ui/DateBox.h"
#include "ui/WindowParts.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace datetyping;

namespace {

// The format every date box shows. The tests build expected texts with it: day, month and
// four-digit year, joined by dashes.
const QString kFormat = QStringLiteral("dd-MM-yyyy");

// A window with one entry date box (2000 to 2030), a box after it and a Ctrl+S that reads the date.
struct DateWindow {
    // Builds and shows the window, then waits until it is active, because type() sends keys to the
    // focused widget. If the window never becomes active, qFatal ends the run, since no test could
    // pass.
    DateWindow() {
        auto* layout = new QVBoxLayout(&window);
        // entryDatePicker gives the box whose range is kFirstEntryDate to kLastEntryDate;
        // everyDateBoxIsOne checks that range.
        box = ui::entryDatePicker(&window, QStringLiteral("TrDate"));
        // A second focusable field; clicking it makes the date box lose the focus.
        next = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        layout->addStretch(); // room under the fields for the refusal's note
        window.resize(420, 240);
        // The shortcut belongs to the window, not to the box. aShortcutTakesTheTypedDateFirst
        // checks which date it sees; each activation appends box->date() to saved.
        auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window);
        QObject::connect(save, &QShortcut::activated, &window, [this] { saved.append(box->date()); });
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }
    // Null if the box is a plain QDateEdit; everyDateBoxIsOne checks that it is not.
    ui::DateBox* dateBox() { return qobject_cast<ui::DateBox*>(box); }

    QWidget window;
    QDateEdit* box = nullptr;
    QLineEdit* next = nullptr;
    // The dates read by each Ctrl+S, in order.
    QList<QDate> saved;
};

// The x of a click before each character of the box's text (and after the last), found by one sweep of
// clicks; taken before typing, as clicks while typing move the typing.
QList<int> clickPlaces(QDateEdit* box) {
    QLineEdit* edit = editOf(box);
    QList<int> places;
    // Clicks from left to right, one pixel at a time, and stops once every position from 0 to the
    // text's length has an x. For a text of 10 characters the list ends with 11 entries.
    for (int x = 0; x < edit->width() && places.size() <= edit->text().size(); ++x) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        // A click that moves the cursor several positions at once fills each skipped position with
        // this x. So places[i] is the first x that puts the cursor at i or beyond.
        while (places.size() <= edit->cursorPosition())
            places.append(x);
    }
    // Positions never reached within the width get the last pixel, as xBefore does.
    while (places.size() <= edit->text().size())
        places.append(edit->width() - 1);
    return places;
}

// type() with clicks into the box among the keys: "<dclick:N>" double-clicks on character N (the part
// it is in), "<click:N>" clicks once before it.
void typeWithClicks(QDateEdit* box, const QString& keys, const QList<int>& places) {
    QLineEdit* edit = editOf(box);
    int from = 0;
    while (from < keys.size()) {
        // Finds the next click token. The keys before it go to type(), and the token itself
        // becomes a mouse click.
        const int click = int(keys.indexOf(QLatin1String("click:"), from));
        if (click < 0) {
            type(keys.mid(from));
            return;
        }
        // open is the '<' of the token. Searching for "click:" finds both "<click:N>" and
        // "<dclick:N>"; the letter after '<' tells them apart below.
        const int open = int(keys.lastIndexOf(u'<', click));
        const int close = int(keys.indexOf(u'>', click));
        type(keys.mid(from, open - from));
        // The index lies between "click:" (six characters) and '>'; for "<dclick:3>" it is 3.
        const int index = keys.mid(click + 6, close - click - 6).toInt();
        const int y = edit->height() / 2;
        // A double-click lands midway between the x before character index and the x after it, so
        // it falls on that character. dclick:3 lands between places[3] and places[4], on the first
        // digit of the month.
        if (keys.at(open + 1) == u'd')
            QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint((places[index] + places[index + 1]) / 2, y));
        else
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(places[index], y));
        // Lets the box act on the click before the next keys are typed.
        QApplication::processEvents();
        from = close + 1;
    }
}

} // namespace

class TestDateBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both factory functions must give a DateBox with the calendar popup and the shared format.
    // Only the entry box is checked for the entry range.
    void everyDateBoxIsOne() {
        QWidget parent;
        QDateEdit* plain = ui::datePicker(&parent, QStringLiteral("Plain"));
        QDateEdit* entry = ui::entryDatePicker(&parent, QStringLiteral("Entry"));
        for (QDateEdit* box : {plain, entry}) {
            QVERIFY(qobject_cast<ui::DateBox*>(box));
            QVERIFY(box->calendarPopup());
            QCOMPARE(box->displayFormat(), kFormat);
        }
        QCOMPARE(entry->minimumDate(), ui::kFirstEntryDate);
        QCOMPARE(entry->maximumDate(), ui::kLastEntryDate);
    }

    // Each row holds the starting date, how the cursor is placed (see datetyping::place), and the
    // keys, with optional <click:N> or <dclick:N>. It also holds the date expected afterwards, the
    // number of refusals signalled, and whether the box still has the focus. Character indices
    // count in the box's text: 0-1 are the day, 3-4 the month and 6-9 the year.
    void typedKeys_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("focusStays");
        const QDate nov12(2026, 11, 12);
        // The day typed over a 30-day month is kept while the month is typed.
        QTest::newRow("double-click the day, 31-12 over November")
            << nov12 << "dclick:0"
            << "31122026" << QDate(2026, 12, 31) << 0 << true;
        QTest::newRow("double-click the day, 31-07 over June")
            << QDate(2027, 6, 30) << "dclick:0"
            << "31072027" << QDate(2027, 7, 31) << 0 << true;
        // A whole date typed after a single click anywhere.
        QTest::newRow("click at the start") << nov12 << "click:0"
                                            << "01072025" << QDate(2025, 7, 1) << 0 << true;
        // click:4, click:8 and click:10 put the cursor in the month, in the year and after the
        // text. In each case the keys still fill the whole date from the day on.
        QTest::newRow("click in the month") << nov12 << "click:4"
                                            << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("click in the year") << nov12 << "click:8"
                                           << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("click at the end") << nov12 << "click:10"
                                          << "01072025" << QDate(2025, 7, 1) << 0 << true;
        // Frame clicks are made by place() after taking the focus away, at points on the box
        // around the text.
        QTest::newRow("click on the frame, top left") << nov12 << "frame:2,1"
                                                      << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("click on the frame, top middle") << nov12 << "frame:60,1"
                                                        << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("click on the frame, bottom left") << nov12 << "frame:1,-2"
                                                         << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("focus by Tab") << nov12 << "tab"
                                      << "01072025" << QDate(2025, 7, 1) << 0 << true;
        QTest::newRow("29-02 of a leap year") << nov12 << "click:0"
                                              << "29022028" << QDate(2028, 2, 29) << 0 << true;
        // February 29 of a non-leap year is refused with one refusal. The box keeps its starting
        // date and the focus stays in it.
        QTest::newRow("29-02 of a non-leap year, refused") << nov12 << "click:0"
                                                           << "29022027" << nov12 << 1 << true;
        QTest::newRow("31-04, refused") << nov12 << "click:0"
                                        << "31042026" << nov12 << 1 << true;
        QTest::newRow("month 13, refused") << nov12 << "click:0"
                                           << "01132026" << nov12 << 1 << true;
        QTest::newRow("day 00, refused") << nov12 << "click:0"
                                         << "00112026" << nov12 << 1 << true;
        // Dates just outside the range set by entryDatePicker are refused like impossible dates.
        QTest::newRow("after the last date the box takes") << nov12 << "click:0"
                                                           << "01012031" << nov12 << 1 << true;
        QTest::newRow("before the first date the box takes") << nov12 << "click:0"
                                                             << "31121999" << nov12 << 1 << true;
        // Both ends of the range are taken.
        QTest::newRow("the first date the box takes") << nov12 << "click:0"
                                                      << "01012000" << QDate(2000, 1, 1) << 0 << true;
        QTest::newRow("the last date the box takes") << nov12 << "click:0"
                                                     << "31122030" << QDate(2030, 12, 31) << 0 << true;
        // Two whole dates in a row: the first is refused and typing starts again for the second,
        // so only one refusal is counted.
        QTest::newRow("refused, then typed again") << nov12 << "click:0"
                                                   << "2902202728022027" << QDate(2027, 2, 28) << 1 << true;
        // One part alone, chosen by a double-click.
        QTest::newRow("only the year") << nov12 << "dclick:7"
                                       << "2027" << QDate(2027, 11, 12) << 0 << true;
        // Tab after a lone part leaves the box, so focusStays is false. The day and year, which
        // were not typed, keep their values.
        QTest::newRow("only the month, then Tab") << nov12 << "dclick:3"
                                                  << "02<Tab>" << QDate(2026, 2, 12) << 0 << false;
        // One digit and then Enter takes 5 as the day.
        QTest::newRow("one digit of the day, then Enter") << nov12 << "dclick:0"
                                                          << "5<Enter>" << QDate(2026, 11, 5) << 0 << true;
        // Day 31 typed over a 30-day month is refused at Enter.
        QTest::newRow("day 31 alone over November, then Enter") << nov12 << "dclick:0"
                                                                << "31<Enter>" << nov12 << 1 << true;
        // With the date refused, Tab does not take the focus out of the box.
        QTest::newRow("day 31 alone over November, Tab through") << nov12 << "dclick:0"
                                                                 << "31<Tab><Tab>" << nov12 << 1 << true;
        // A whole part moves on to the next part by itself; Tab moves on from there.
        QTest::newRow("day 31 over November, Tab and back, then month 12 and Tab out")
            << nov12 << "dclick:0"
            << "31<Tab><BackTab>12<Tab>" << QDate(2026, 12, 31) << 0 << false;
        // Tab and Enter after typing.
        QTest::newRow("day and month, then Tab") << nov12 << "click:0"
                                                 << "3112<Tab>" << QDate(2026, 12, 31) << 0 << false;
        QTest::newRow("whole date, then Tab") << nov12 << "click:0"
                                              << "01072025<Tab>" << QDate(2025, 7, 1) << 0 << false;
        QTest::newRow("whole date, then Enter") << nov12 << "click:0"
                                                << "01072025<Enter>" << QDate(2025, 7, 1) << 0 << true;
        // Starts in the month: 12 fills it and moves on to the year, and two BackTabs go back to
        // the day.
        QTest::newRow("Shift+Tab back to the day")
            << nov12 << "dclick:3"
            << "12<BackTab><BackTab>31<Enter>" << QDate(2026, 12, 31) << 0 << true;
        // Separators, corrections and giving up.
        QTest::newRow("separators typed") << nov12 << "click:0"
                                          << "5-2-2027" << QDate(2027, 2, 5) << 0 << true;
        // A separator typed after a part that already moved on by itself does not skip the next
        // part.
        QTest::newRow("separators after whole parts") << nov12 << "click:0"
                                                      << "31-12-2026" << QDate(2026, 12, 31) << 0 << true;
        // Backspace removes the 3, which leaves 5 as the day.
        QTest::newRow("Backspace takes back a digit") << nov12 << "dclick:0"
                                                      << "3<Bksp>5<Enter>" << QDate(2026, 11, 5) << 0 << true;
        // 3 goes into the day and Right moves to the month, where 12 fills it and moves on. Two
        // Lefts lead back to the day, and 4 replaces the 3.
        QTest::newRow("arrows move between the parts")
            << nov12 << "dclick:0"
            << "3<Right>12<Left><Left>4<Enter>" << QDate(2026, 12, 4) << 0 << true;
        // Escape drops the typed day and month: no refusal, and the date is unchanged.
        QTest::newRow("Escape gives up the typed digits") << nov12 << "click:0"
                                                          << "3112<Esc>" << nov12 << 0 << true;
        // A click into another part while typing moves the typing there; the parts typed stay typed.
        const QDate dec12(2026, 12, 12);
        QTest::newRow("the day, then double-click the month")
            << dec12 << "dclick:0"
            << "05<dclick:3>09<Enter>" << QDate(2026, 9, 5) << 0 << true;
        QTest::newRow("the day, then double-click the month, then Tab out")
            << dec12 << "dclick:0"
            << "05<dclick:4>09<Tab>" << QDate(2026, 9, 5) << 0 << false;
        // Day 31 stays typed when the click moves the typing to the month. Month 11 then makes an
        // impossible date and one refusal.
        QTest::newRow("day 31, then double-click the month and 11, refused")
            << dec12 << "dclick:0"
            << "31<dclick:3>11<Enter>" << dec12 << 1 << true;
        QTest::newRow("day 31, then double-click the month and 11, Tab through, refused")
            << dec12 << "dclick:0"
            << "31<dclick:3>11<Tab>" << dec12 << 1 << true;
        // Day 31 with month 04 is not refused while typing goes on. Correcting the day to 30
        // before Enter gives a date and no refusal.
        QTest::newRow("day 31, month 04 refused, double-click the day and 30")
            << dec12 << "dclick:0"
            << "31<dclick:3>04<dclick:0>30<Enter>" << QDate(2026, 4, 30) << 0 << true;
        // The click in the year after one digit of the day keeps that digit as the day.
        QTest::newRow("one digit of the day, then double-click the year")
            << nov12 << "dclick:0"
            << "3<dclick:8>2027" << QDate(2027, 11, 3) << 0 << true;
        // A single click, not only a double-click, also moves the typing to the year.
        QTest::newRow("the day, then a single click in the year")
            << nov12 << "click:0"
            << "05<click:8>2027" << QDate(2027, 11, 5) << 0 << true;
        // A double-click on character 1, the day's second digit, still selects the whole day.
        QTest::newRow("the month, then double-click the day")
            << nov12 << "dclick:3"
            << "02<dclick:1>28<Enter>" << QDate(2026, 2, 28) << 0 << true;
    }
    void typedKeys() {
        QFETCH(QDate, start);
        QFETCH(QString, place);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        QFETCH(int, refusals);
        QFETCH(bool, focusStays);
        DateWindow w;
        w.box->setDate(start);
        // Measured on the start date's text, which has the same length as any date in the format.
        const QList<int> places = clickPlaces(w.box);
        datetyping::place(w.box, place);
        // Each way of placing the cursor must give the box the focus, and a double-click must also
        // select a part.
        QVERIFY(w.box->hasFocus());
        if (place.startsWith(QLatin1String("dclick")))
            QVERIFY(!editOf(w.box)->selectedText().isEmpty());
        // The spy is set up after placing, so only refusals caused by the keys are counted.
        QSignalSpy refused(w.dateBox(), &ui::DateBox::typedDateRefused);
        typeWithClicks(w.box, keys, places);
        QCOMPARE(w.box->date(), expected);
        QCOMPARE(refused.count(), refusals);
        QCOMPARE(w.box->hasFocus(), focusStays);
        // While the box has the focus and typing goes on, its text may show a partial date. So the
        // text is only compared once typing has ended or the focus has left.
        if (!w.box->hasFocus() || !w.dateBox()->isTyping())
            QCOMPARE(w.box->text(), expected.toString(kFormat)); // the box shows the date it holds
        // The signal's first argument, read as text, must contain a dash, as a date written in the
        // format does.
        if (refusals > 0)
            QVERIFY(refused.first().first().toString().contains(u'-'));
    }

    // A click on the box around its text (the plain box stepped the date there, unseen) only places the
    // cursor; the arrow still opens the calendar.
    void clicksOnTheBox_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("popup");
        // Points on the frame at the top, the bottom and the left, and one 8 px in from the right
        // edge.
        QTest::newRow("top left") << "frame:2,1" << false;
        QTest::newRow("top middle") << "frame:60,1" << false;
        QTest::newRow("bottom middle") << "frame:60,-1" << false;
        QTest::newRow("left edge") << "frame:1,10" << false;
        QTest::newRow("the arrow") << "frame:-8,10" << true;
    }
    void clicksOnTheBox() {
        QFETCH(QString, place);
        QFETCH(bool, popup);
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        // Any dateChanged here would mean that a click stepped the date.
        QSignalSpy changed(w.box, &QDateEdit::dateChanged);
        datetyping::place(w.box, place);
        QCOMPARE(w.box->date(), QDate(2026, 11, 12));
        QCOMPARE(changed.count(), 0);
        // Only the row on the arrow expects the calendar to open.
        QCOMPARE(w.box->calendarWidget()->isVisible(), popup);
        if (!popup) {
            QVERIFY(w.box->hasFocus());
            // Nothing is selected: the click only placed the cursor.
            QVERIFY(editOf(w.box)->selectedText().isEmpty());
            // Again, once the box has the focus.
            datetyping::place(w.box, place);
            QCOMPARE(changed.count(), 0);
        } else {
            QTest::mouseClick(w.box->calendarWidget(), Qt::LeftButton); // closes it
        }
    }

    // After a date was typed, a single click and another whole date: the new date, wherever the click.
    void typingAgainAfterASingleClick_data() {
        QTest::addColumn<QString>("place");
        // A single click anywhere in the text or on the frame, after the box has been left and
        // entered again.
        QTest::newRow("at the start") << "click:0";
        QTest::newRow("in the year") << "click:8";
        QTest::newRow("on the frame") << "frame:2,1";
    }
    void typingAgainAfterASingleClick() {
        QFETCH(QString, place);
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        datetyping::place(w.box, QStringLiteral("dclick:0"));
        type(QStringLiteral("31122026"));
        QCOMPARE(w.box->date(), QDate(2026, 12, 31));
        // Leaving for the other box ends the first typing before the second placement.
        QTest::mouseClick(w.next, Qt::LeftButton);
        datetyping::place(w.box, place);
        type(QStringLiteral("01072025"));
        QCOMPARE(w.box->date(), QDate(2025, 7, 1));
        // and without leaving the box
        QTest::mouseClick(editOf(w.box), Qt::LeftButton, {}, QPoint(2, editOf(w.box)->height() / 2));
        type(QStringLiteral("02082024"));
        QCOMPARE(w.box->date(), QDate(2024, 8, 2));
        // and halfway through a date: the click starts it again
        type(QStringLiteral("3112"));
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(2, 1)); // on the frame
        // The click on the frame starts a new date, and the box is typing again.
        QVERIFY(w.dateBox()->isTyping());
        type(QStringLiteral("05"));
        // The new day replaces the typed 31, while the typed month 12 still shows before the year
        // is typed.
        QCOMPARE(w.box->text(), QStringLiteral("05-12-2024"));
        QTest::mouseClick(editOf(w.box), Qt::LeftButton, {}, QPoint(2, editOf(w.box)->height() / 2));
        type(QStringLiteral("06062026"));
        QCOMPARE(w.box->date(), QDate(2026, 6, 6));
    }

    void aPastedDateIsTakenWholeOrRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("refusals");
        const QDate nov12(2026, 11, 12);
        QTest::newRow("a date") << "31-12-2026" << QDate(2026, 12, 31) << 0;
        // Spaces and a newline around a date are dropped.
        QTest::newRow("with spaces around") << " 01-07-2025\n" << QDate(2025, 7, 1) << 0;
        // An impossible pasted date is refused as a whole.
        QTest::newRow("31-11") << "31-11-2026" << nov12 << 1;
        QTest::newRow("29-02 of a non-leap year") << "29-02-2027" << nov12 << 1;
        QTest::newRow("after the last date") << "01-01-2031" << nov12 << 1;
        // Text that is not a date is not taken, and it counts as no refusal.
        QTest::newRow("not a date at all") << "tomorrow" << nov12 << 0;
    }
    void aPastedDateIsTakenWholeOrRefused() {
        QFETCH(QString, pasted);
        QFETCH(QDate, date);
        QFETCH(int, refusals);
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("tab"));
        // Everything is selected, so the paste replaces the whole text.
        w.box->selectAll();
        QSignalSpy refused(w.dateBox(), &ui::DateBox::typedDateRefused);
        QApplication::clipboard()->setText(pasted);
        // Ctrl+V goes to the date box itself.
        QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.box->date(), date);
        QCOMPARE(refused.count(), refusals);
        // Leaving the box must neither bring the refused text back nor change the date.
        QTest::mouseClick(w.next, Qt::LeftButton);
        QCOMPARE(w.box->date(), date);
        QCOMPARE(w.box->text(), date.toString(kFormat));
        // Put in by the edit itself (the context menu's Paste), an impossible date is not taken either.
        if (refusals > 0) {
            place(w.box, QStringLiteral("tab"));
            w.box->selectAll();
            // QLineEdit::paste is called directly, without the key handling of the date box.
            w.box->findChild<QLineEdit*>()->paste();
            QTest::mouseClick(w.next, Qt::LeftButton);
            QCOMPARE(w.box->date(), date);
        }
    }

    void theTypedTextShowsUnchangedUntilTheDateIsWhole() {
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("click:0"));
        QSignalSpy changed(w.box, &QDateEdit::dateChanged);
        type(QStringLiteral("31"));
        QCOMPARE(w.box->text(), QStringLiteral("31-11-2026")); // not cut to 30
        QVERIFY(w.dateBox()->isTyping());
        QCOMPARE(w.box->date(), QDate(2026, 11, 12));
        type(QStringLiteral("12"));
        QCOMPARE(w.box->text(), QStringLiteral("31-12-2026"));
        // No dateChanged while only the day and month are typed; it comes once, when the year
        // completes the date.
        QCOMPARE(changed.count(), 0);
        type(QStringLiteral("2026"));
        // Four digits of the year end the typing by themselves, without Enter.
        QVERIFY(!w.dateBox()->isTyping());
        QCOMPARE(w.box->date(), QDate(2026, 12, 31));
        QCOMPARE(changed.count(), 1);
    }

    void aRefusalSaysWhy() {
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("click:0"));
        type(QStringLiteral("29022027"));
        // An impossible date and a date out of range give different reasons. The range is written
        // in the box's format.
        QCOMPARE(w.dateBox()->refusal(), QStringLiteral("29-02-2027 is not a date."));
        auto* note = w.dateBox()->refusalNote();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), w.dateBox()->refusal());
        QTest::mouseClick(note, Qt::LeftButton); // a click on it closes it
        QVERIFY(!note->isVisible());
        // After a refusal the box shows its old date again, with all of it selected.
        QCOMPARE(w.box->text(), QStringLiteral("12-11-2026"));
        QCOMPARE(editOf(w.box)->selectedText(), QStringLiteral("12-11-2026")); // typing again replaces it
        type(QStringLiteral("01012031"));
        QCOMPARE(
            w.dateBox()->refusal(),
            QStringLiteral("01-01-2031 is not among the dates this box takes, 01-01-2000 to 31-12-2030."));
        // A date in range clears the refusal text.
        type(QStringLiteral("01012030"));
        QCOMPARE(w.dateBox()->refusal(), QString());
        QCOMPARE(w.box->date(), QDate(2030, 1, 1));
    }

    // A shortcut of the window (Ctrl+S saving a voucher) acts on the date as typed, or not at all.
    void aShortcutTakesTheTypedDateFirst_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<QDate>>("saved");
        QTest::addColumn<QDate>("date");
        // 3112 completes the day and month over the shown year, and Ctrl+S takes the result as a
        // date.
        QTest::newRow("a whole date") << "3112" << QList<QDate>{QDate(2026, 12, 31)} << QDate(2026, 12, 31);
        // 31 alone, over the shown November, makes no date, so Ctrl+S saves nothing.
        QTest::newRow("no date") << "31" << QList<QDate>{} << QDate(2026, 11, 12);
    }
    void aShortcutTakesTheTypedDateFirst() {
        QFETCH(QString, keys);
        QFETCH(QList<QDate>, saved);
        QFETCH(QDate, date);
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("click:0"));
        type(keys);
        // Sent to whatever has the focus, as a user's keys are, so the window's shortcut receives
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.saved, saved);
        QCOMPARE(w.box->date(), date);
    }

    // Leaving the box by a click elsewhere takes the typed date, or refuses it and says why.
    // The reason stays in sight under the box after the click (a tool tip closed at the click, unseen).
    void leavingByAClick_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("reason");
        const QDate nov12(2026, 11, 12);
        // An empty reason means no refusal is expected.
        QTest::newRow("a whole date") << "click:0"
                                      << "0503" << QDate(2026, 3, 5) << "";
        QTest::newRow("no date") << "click:0"
                                 << "3102" << nov12 << "31-02-2026 is not a date.";
        QTest::newRow("day 31, then double-click the month and 11")
            << "click:0"
            << "31<dclick:3>11" << nov12 << "31-11-2026 is not a date.";
        QTest::newRow("the day, then double-click the month") << "dclick:0"
                                                              << "05<dclick:3>09" << QDate(2026, 9, 5) << "";
        // Typing 09 into the year makes the year 0009, which is outside the range.
        QTest::newRow("a year out of range")
            << "dclick:7"
            << "09" << nov12 << "12-11-0009 is not among the dates this box takes, 01-01-2000 to 31-12-2030.";
    }
    void leavingByAClick() {
        QFETCH(QString, place);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(QString, reason);
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        const QList<int> places = clickPlaces(w.box);
        datetyping::place(w.box, place);
        QSignalSpy refused(w.dateBox(), &ui::DateBox::typedDateRefused);
        typeWithClicks(w.box, keys, places);
        // Typing is still going on before the click, so the click is what ends it.
        QVERIFY(w.dateBox()->isTyping());
        QTest::mouseClick(w.next, Qt::LeftButton);
        QVERIFY(w.next->hasFocus());
        QCOMPARE(w.box->date(), date);
        QCOMPARE(w.box->text(), date.toString(kFormat));
        QCOMPARE(refused.count(), reason.isEmpty() ? 0 : 1);
        QCOMPARE(w.dateBox()->refusal(), reason);
        auto* note = w.dateBox()->refusalNote();
        QCOMPARE(note && note->isVisible(), !reason.isEmpty());
        if (!reason.isEmpty()) {
            QCOMPARE(note->text(), reason);
            // Under the box, and still there after more clicks elsewhere in the window.
            QCOMPARE(note->mapToGlobal(QPoint(0, 0)), w.box->mapToGlobal(QPoint(0, w.box->height())));
            QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(w.window.width() - 5, w.window.height() - 5));
            QApplication::processEvents();
            QVERIFY(note->isVisible());
            // Gone once the user types into the box again.
            w.box->setFocus(Qt::TabFocusReason);
            type(QStringLiteral("1"));
            QVERIFY(!note->isVisible());
        }
    }

    // A window's Save or Print asks its date boxes first (ui::typedDatesTaken). A button that takes the
    // focus has made the box refuse the typed date before its click; one that leaves the focus in the box
    // (as a tool bar's) finds the date still being typed. Either way a refused date stops the action once
    // and sends the user back to it; after that, or once the window shows another date, the box's date
    // stands. Steps: "save" clicks the button, "next" clicks the box after the date box, "set" shows
    // another record's date (01-01-2025).
    void aRefusedDateStopsTheWindowsAction_data() {
        // acted lists the box's date at each Save that went through.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("buttonTakesFocus");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<QDate>>("acted");
        const QDate nov12(2026, 11, 12), nov30(2026, 11, 30), jan1(2025, 1, 1);
        QTest::newRow("a whole date, the button takes the focus")
            << "3011" << true << "save save" << QList<QDate>{nov30, nov30};
        QTest::newRow("a whole date, the focus stays in the box")
            << "3011" << false << "save save" << QList<QDate>{nov30, nov30};
        // Only the first Save is stopped; the second acts on the box's old date.
        QTest::newRow("no date, the button takes the focus")
            << "3111" << true << "save save" << QList<QDate>{nov12};
        QTest::newRow("no date, the focus stays in the box")
            << "3111" << false << "save save" << QList<QDate>{nov12};
        // Leaving for the other box refuses the date first. The first Save is still stopped, and
        // the second acts.
        QTest::newRow("no date, left for another box first")
            << "3111" << true << "next save save" << QList<QDate>{nov12};
        // Once another record's date is shown, the refused typing no longer stops Save.
        QTest::newRow("no date, left, then another record shown")
            << "3111" << true << "next set save" << QList<QDate>{jan1};
    }
    void aRefusedDateStopsTheWindowsAction() {
        QFETCH(QString, keys);
        QFETCH(bool, buttonTakesFocus);
        QFETCH(QString, steps);
        QFETCH(QList<QDate>, acted);
        DateWindow w;
        auto* save = new QPushButton(QStringLiteral("Save"), &w.window);
        // With NoFocus the focus stays in the date box through the click, as with a tool bar's
        // button.
        save->setFocusPolicy(buttonTakesFocus ? Qt::StrongFocus : Qt::NoFocus);
        w.window.layout()->addWidget(save);
        QList<QDate> done;
        QObject::connect(save, &QPushButton::clicked, &w.window, [&] {
            // typedDatesTaken decides whether the click acts, and the date is read only when it
            // says yes.
            if (ui::typedDatesTaken(&w.window))
                done.append(w.box->date());
        });
        // Waits for the button, added after show(), to be laid out and shown.
        QTRY_VERIFY(save->isVisible());
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("click:0"));
        type(keys);
        QVERIFY(w.dateBox()->isTyping());
        bool stopped = false;
        // Steps run in order from the space-separated list.
        for (const QString& step : steps.split(u' ')) {
            if (step == QLatin1String("next")) {
                QTest::mouseClick(w.next, Qt::LeftButton);
            } else if (step == QLatin1String("set")) {
                w.box->setDate(QDate(2025, 1, 1));
            } else {
                const qsizetype before = done.size();
                QTest::mouseClick(save, Qt::LeftButton);
                // The first Save that does nothing is checked once: the focus must be back in the
                // box with its old date selected, and the note must give the reason.
                if (done.size() == before && !stopped) {
                    stopped = true;
                    QTRY_VERIFY(w.box->hasFocus());
                    QTRY_COMPARE(editOf(w.box)->selectedText(), QStringLiteral("12-11-2026"));
                    auto* note = w.dateBox()->refusalNote();
                    QVERIFY(note && note->isVisible());
                    QCOMPARE(note->text(), QStringLiteral("31-11-2026 is not a date."));
                }
            }
        }
        QCOMPARE(done, acted);
    }

    // The window showing another record while the user types: the record's date stays.
    void aDateSetByTheWindowEndsTheTyping() {
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("click:0"));
        type(QStringLiteral("31"));
        // setDate in the middle of typing ends the typing, so leaving afterwards neither applies
        // the typed 31 nor refuses it.
        w.box->setDate(QDate(2025, 1, 1));
        QTest::mouseClick(w.next, Qt::LeftButton);
        QCOMPARE(w.box->date(), QDate(2025, 1, 1));
        QCOMPARE(w.box->text(), QStringLiteral("01-01-2025"));
        QCOMPARE(w.dateBox()->refusal(), QString());
    }

    // Without typing, the keys of a plain date box still work: Up steps the part with the cursor.
    void arrowsStepTheDate() {
        DateWindow w;
        w.box->setDate(QDate(2026, 11, 12));
        place(w.box, QStringLiteral("tab"));
        // After focus by Tab the cursor is in the day, so Up steps the day.
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->date(), QDate(2026, 11, 13));
        // Tab moves to the month part inside the box, not out of it, so the next Up steps the
        // month.
        type(QStringLiteral("<Tab>"));
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.box->date(), QDate(2026, 12, 13));
    }
};

QTEST_MAIN(TestDateBox)
#include "tst_datebox.moc"
