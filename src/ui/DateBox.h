#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

class QTimer;

namespace ui {

// The date box of every window (made by ui::datePicker). Digits typed into it fill the date part by
// part, left to right, and the date is taken only once it is whole: when the last part is filled, or
// the user leaves the box (Tab out of the last part, Enter, a click elsewhere, a shortcut). The plain
// QDateEdit takes every keystroke at once and fits the day to the month shown at that moment, so typing
// 31122026 over a November date gave 30-12-2026, and digits typed after a single click landed in the
// middle of the text. Here a typed text that is no date, or a date outside the box's limits, is
// refused: the box shows its previous date again and says why (a tip under the box, a beep), and never
// takes a different date. A pasted date is taken or refused alike.
//
// Where typing starts: a double-click (or Tab) that selects one part of the date starts there, so that
// one part alone can be retyped; a single click anywhere, or the whole text selected, starts at the
// first part, so that typing all the digits of a date gives that date. A click on the box around its
// text places the cursor there; it does not step the date (see mousePressEvent). While a date is being
// typed, a click or double-click on one of its parts moves the typing there and keeps the parts typed so
// far: the plain QDateEdit put its own date back into the text as soon as the cursor changed part.
//
// The reason for a refusal shows in a note under the box for a few seconds. It is the box's own and not
// a tool tip, which closes at the next click or change of focus: leaving the box with a click on
// another field (the very thing that refuses the typed date) would have closed it at once, unseen. It is
// a part of the box's window that takes no mouse input, so that this click reaches the field it covers;
// a click there closes it.
//
// A click on a window's Save or Print button takes the focus from the box as the mouse goes down, so
// the box refuses the typed date before the button's click, and the window would store the date the box
// showed before as if nothing were wrong (Ctrl+S never gets that far: the box stops the shortcut). So a
// date refused as the focus left the box is held against the window's next action until the user is
// back in the box, the box shows another date or the window shows another record
// (ui::anotherRecordShown): every action that stores, shows, prints or exports rows asks first
// (ui::typedDatesTaken, through dateTaken()) and then sends the user back to the box. Once back, the
// box's date stands, as it does after a refusal by Ctrl+S.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    ~DateBox() override;

    // True while typed digits wait to be taken as the box's date.
    bool isTyping() const { return typing_; }
    // Takes the typed date now, if any. False when it was refused (the box keeps its previous date).
    bool finishTyping();
    // Why the last typed date was refused; empty after a date was taken.
    QString refusal() const { return refusal_; }
    // Whether a window may act on the box's date: a date still being typed is taken now. False when it is
    // refused, or when the date typed last was refused as the focus left the box and the user has not
    // been back in the box since (the box shows its previous date, which the user did not choose).
    bool dateTaken();
    // Sends the user back to the refused date: the focus, the whole text selected, the reason shown again.
    void returnToRefusal();
    // The window shows another record in the box: a date refused on the one before holds nothing against
    // it, even when the new record has the same date (the box then sends no dateChanged).
    void settleRefusal() { refusedOnLeaving_ = false; }
    // The note under the box that shows the reason of a refusal; none before the first refusal.
    QLabel* refusalNote() const { return note_; }

    // While digits are typed the box's own parser must leave the text alone: it would fit the day to the
    // month shown at that moment.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    // A typed text was refused: it is no date, or lies outside the box's limits.
    void typedDateRefused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Section {
        int pos = 0;
        int width = 0;
    };
    // The parts of the display format typed as digits; empty when the format is not one of fixed-width
    // numbers and separators (the plain QDateEdit typing then applies).
    QList<Section> sections() const;
    bool handlesKey(const QKeyEvent* key) const;
    void typeDigit(QChar digit);
    void stepBack();
    void moveToSection(int index);
    int sectionOfSelection() const;
    int startSection() const;
    // Whether the text has the display format's shape: digits in every part, its separators between.
    bool isWholeText(const QString& text) const;
    void noteSingleClick();
    // A mouse press or double-click on the text while a date is typed: the typing moves to the part
    // clicked. False when the event is not one of those and goes on as usual.
    bool moveTypingByMouse(QEvent* event);
    int sectionAt(int position) const;
    void showRefusal(const QString& reason);
    void showTyped();
    void rememberCursor();
    bool cursorMovedByUser() const;
    bool takeTyped();
    void refuse(const QString& reason);
    QString shownText() const;

    bool typing_ = false;
    QString typed_;
    int section_ = 0;          // the part being typed
    int count_ = 0;            // its digits typed so far
    bool clickedOnce_ = false; // the box was last placed by a single click: typing starts at the first part
    int cursor_ = -1, selectionStart_ = -1, selectionLength_ = 0;
    QString refusal_;
    bool refusedOnLeaving_ = false; // refused as the focus left the box; the user has not been back since
    QPointer<QLabel> note_; // the refusal shown under the box, a part of the box's window
    QPointer<QObject> noteCloser_; // closes the note at a click on it
    QTimer* noteTimer_ = nullptr;
    mutable QString sectionsFormat_;
    mutable QList<Section> sections_;
};

} // namespace ui
