#include "ui/DateBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isDigitKey(const QKeyEvent* key) {
    const QString text = key->text();
    return !(key->modifiers() & kCommandModifiers) && text.size() == 1 && text.at(0) >= u'0' &&
           text.at(0) <= u'9';
}

bool isTabKey(const QKeyEvent* key) {
    return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
           (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
}

// Shift, Ctrl and the like, pressed alone before the key they change.
bool isModifierKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// Closes the refusal's note when the mouse goes down on it, and lets the press go on to the field under it,
// so that the field the user clicks is not hidden by the note while the user types into it. The press that
// made the note appear (a click on that field, which took the focus from the box) leaves it open: that is
// the very moment the user is to read it.
class NoteCloser : public QObject {
public:
    explicit NoteCloser(QLabel* note) : QObject(note), note_(note) { qApp->installEventFilter(this); }

    // The note is shown now; while a button is down, the press being delivered is the one that showed it.
    void noteShown() { pressShowedNote_ = QApplication::mouseButtons() != Qt::NoButton; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !note_->isVisible())
            return false;
        if (std::exchange(pressShowedNote_, false))
            return false;
        const QPointF at = static_cast<QMouseEvent*>(event)->globalPosition();
        if (note_->rect().contains(note_->mapFromGlobal(at.toPoint())))
            note_->hide();
        return false;
    }

private:
    QLabel* note_;
    bool pressShowedNote_ = false;
};

// The characters a user types between the parts of a date to move on to the next part.
bool isSeparatorKey(const QKeyEvent* key) {
    const QString text = key->text();
    return !(key->modifiers() & kCommandModifiers) && text.size() == 1 &&
           QStringLiteral("-/.,: ").contains(text.at(0));
}

} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    lineEdit()->installEventFilter(this);
    // Another date in the box, the window's (another record) or the user's, settles a refusal still owed.
    connect(this, &QDateEdit::dateChanged, this, &DateBox::settleRefusal);
}

DateBox::~DateBox() {
    delete note_; // it lives in the window, which may outlive the box
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (moveTypingByMouse(event))
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            noteSingleClick();
        else if (event->type() == QEvent::MouseButtonDblClick)
            clickedOnce_ = false; // the part double-clicked is the one to type
    }
    return QDateEdit::eventFilter(watched, event);
}

bool DateBox::moveTypingByMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    if (!typing_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                     type != QEvent::MouseMove))
        return false;
    if (lineEdit()->text() != typed_) {
        typing_ = false; // the window set another date meanwhile
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove) // a drag would select across the parts and so give the text back
        return (mouse->buttons() & Qt::LeftButton) != 0;
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Left to the plain box, the click would put its own date back into the text and lose the parts
    // typed so far.
    clickedOnce_ = false;
    moveToSection(sectionAt(lineEdit()->cursorPositionAt(mouse->position().toPoint())));
    return true;
}

int DateBox::sectionAt(int position) const {
    const QList<Section> parts = sections();
    int found = 0;
    for (int i = 0; i < parts.size(); ++i) {
        if (position >= parts[i].pos && position <= parts[i].pos + parts[i].width)
            return i;
        if (position > parts[i].pos)
            found = i;
    }
    return found;
}

void DateBox::noteSingleClick() {
    clickedOnce_ = true;
    cursor_ = -1; // digits typed next start again, even if the click left the cursor where it was
}

int DateBox::startSection() const {
    return clickedOnce_ ? 0 : sectionOfSelection();
}

QList<DateBox::Section> DateBox::sections() const {
    const QString format = displayFormat();
    if (format == sectionsFormat_)
        return sections_;
    sectionsFormat_ = format;
    sections_.clear();
    QList<Section> found;
    QString kinds;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        int run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c.isLetter() || c == u'\'') {
            const bool fixedNumber =
                (c == u'd' && run == 2) || (c == u'M' && run == 2) || (c == u'y' && run == 4);
            if (!fixedNumber || kinds.contains(c))
                return sections_; // names of days or months, or quoted text: typed the plain way
            kinds += c;
            found.append({i, run});
        }
        i += run;
    }
    if (kinds.size() == 3)
        sections_ = found;
    return sections_;
}

bool DateBox::isWholeText(const QString& text) const {
    const QList<Section> parts = sections();
    const QString format = displayFormat();
    if (parts.isEmpty() || text.size() != format.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const bool inPart = std::any_of(parts.begin(), parts.end(),
                                        [i](const Section& p) { return i >= p.pos && i < p.pos + p.width; });
        if (inPart ? !(text.at(i) >= u'0' && text.at(i) <= u'9') : text.at(i) != format.at(i))
            return false;
    }
    return true;
}

QValidator::State DateBox::validate(QString& input, int& pos) const {
    if (typing_ && input == typed_)
        return QValidator::Intermediate;
    if (isWholeText(input)) {
        // A whole date put in at once (pasted): the box's own parser would fit its day to its month.
        const QDate d = QDate::fromString(input, displayFormat());
        if (!d.isValid() || d < minimumDate() || d > maximumDate())
            return QValidator::Invalid;
    }
    return QDateEdit::validate(input, pos);
}

void DateBox::fixup(QString& input) const {
    if (typing_ && input == typed_)
        return;
    QDateEdit::fixup(input);
}

QString DateBox::shownText() const {
    return textFromDateTime(dateTime());
}

bool DateBox::handlesKey(const QKeyEvent* key) const {
    if (isModifierKey(key) || isDigitKey(key) || isTabKey(key) || isSeparatorKey(key))
        return true;
    if (key->modifiers() & kCommandModifiers)
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

int DateBox::sectionOfSelection() const {
    const QLineEdit* edit = lineEdit();
    if (!edit->hasSelectedText())
        return 0;
    const int start = edit->selectionStart();
    const int end = start + int(edit->selectedText().size());
    const QList<Section> parts = sections();
    for (int i = 0; i < parts.size(); ++i)
        if (start >= parts[i].pos && end <= parts[i].pos + parts[i].width)
            return i;
    return 0;
}

void DateBox::rememberCursor() {
    const QLineEdit* edit = lineEdit();
    cursor_ = edit->cursorPosition();
    selectionStart_ = edit->selectionStart();
    selectionLength_ = int(edit->selectedText().size());
}

bool DateBox::cursorMovedByUser() const {
    const QLineEdit* edit = lineEdit();
    return edit->cursorPosition() != cursor_ || edit->selectionStart() != selectionStart_ ||
           int(edit->selectedText().size()) != selectionLength_;
}

void DateBox::showTyped() {
    // The spin box must not read the partial text: it would fit it to a date at once.
    QLineEdit* edit = lineEdit();
    const QSignalBlocker blocker(edit);
    edit->setText(typed_);
    const Section part = sections().at(section_);
    if (count_ == 0)
        edit->setSelection(part.pos, part.width);
    else
        edit->setCursorPosition(part.pos + part.width);
    rememberCursor();
}

void DateBox::moveToSection(int index) {
    section_ = index;
    count_ = 0;
    showTyped();
}

void DateBox::typeDigit(QChar digit) {
    const QList<Section> parts = sections();
    if (typing_ && lineEdit()->text() != typed_)
        typing_ = false; // the window set another date meanwhile
    if (!typing_) {
        if (note_)
            note_->hide(); // a new date is on its way
        typing_ = true;
        typed_ = shownText();
        section_ = startSection();
        count_ = 0;
    } else if (cursorMovedByUser()) {
        section_ = startSection();
        count_ = 0;
    }
    // A part fills from the right as its digits come, as on a calculator: "3" shows as 03, then "1" as 31.
    const Section part = parts.at(section_);
    QString value = typed_.mid(part.pos, part.width);
    value = count_ == 0 ? QString(part.width - 1, u'0') + digit : value.mid(1) + digit;
    typed_.replace(part.pos, part.width, value);
    if (++count_ < part.width) {
        showTyped();
        return;
    }
    if (section_ + 1 < parts.size()) {
        moveToSection(section_ + 1);
        return;
    }
    if (takeTyped())
        lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
}

void DateBox::stepBack() {
    const Section part = sections().at(section_);
    if (count_ > 0) {
        typed_.replace(part.pos, part.width, u'0' + typed_.mid(part.pos, part.width - 1));
        --count_;
        showTyped();
    } else if (section_ > 0) {
        moveToSection(section_ - 1);
    }
}

bool DateBox::finishTyping() {
    if (typing_ && lineEdit()->text() != typed_)
        typing_ = false; // the window set another date meanwhile
    return !typing_ || takeTyped();
}

bool DateBox::dateTaken() {
    return finishTyping() && !refusedOnLeaving_;
}

void DateBox::returnToRefusal() {
    setFocus(Qt::OtherFocusReason);
    selectAll(); // typing again replaces the whole date
    // Once more after the events already queued, which may place the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !typing_)
            selectAll();
    });
    if (!refusal_.isEmpty())
        showRefusal(refusal_);
}

bool DateBox::takeTyped() {
    typing_ = false;
    const QString format = displayFormat();
    const QDate typed = QDate::fromString(typed_, format);
    QString reason;
    if (!typed.isValid())
        reason = QStringLiteral("%1 is not a date.").arg(typed_);
    else if (typed < minimumDate() || typed > maximumDate())
        reason = QStringLiteral("%1 is not among the dates this box takes, %2 to %3.")
                     .arg(typed_, minimumDate().toString(format), maximumDate().toString(format));
    if (!reason.isEmpty()) {
        {
            const QSignalBlocker blocker(lineEdit());
            lineEdit()->setText(shownText());
        }
        refuse(reason);
        return false;
    }
    refusal_.clear();
    if (typed != date()) {
        setDate(typed);
    } else {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(shownText());
    }
    return true;
}

void DateBox::refuse(const QString& reason) {
    refusal_ = reason;
    if (hasFocus())
        selectAll(); // typing again replaces the whole date
    QApplication::beep();
    showRefusal(reason);
    emit typedDateRefused(reason);
}

void DateBox::showRefusal(const QString& reason) {
    // The note is a part of the box's window, laid over the fields under the box, and takes no mouse input:
    // a click on a field it covers reaches that field. A window of its own (a tool tip) took that click.
    QWidget* host = window();
    if (!note_) {
        note_ = new QLabel(host);
        note_->setObjectName(QStringLiteral("dateRefusal"));
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setFocusPolicy(Qt::NoFocus);
        note_->setPalette(QToolTip::palette());
        note_->setFont(QToolTip::font());
        note_->setForegroundRole(QPalette::ToolTipText);
        note_->setBackgroundRole(QPalette::ToolTipBase);
        note_->setAutoFillBackground(true);
        note_->setFrameStyle(QFrame::Box | QFrame::Plain);
        note_->setMargin(3);
        note_->setWordWrap(true);
        noteCloser_ = new NoteCloser(note_);
        noteTimer_ = new QTimer(this);
        noteTimer_->setSingleShot(true);
        connect(noteTimer_, &QTimer::timeout, note_.data(), &QWidget::hide);
    } else if (note_->parentWidget() != host) {
        note_->setParent(host);
    }
    note_->setText(reason);
    // Under the box, within the window: a long reason wraps to the window's width, and where there is no
    // room under the box the note stands over it.
    const int width = std::min(note_->sizeHint().width(), host->width());
    const int height = note_->heightForWidth(width) > 0 ? note_->heightForWidth(width) : note_->sizeHint().height();
    const QPoint top = mapTo(host, QPoint(0, 0));
    const int x = std::clamp(top.x(), 0, std::max(0, host->width() - width));
    const int y = top.y() + this->height() + height <= host->height() ? top.y() + this->height()
                                                                       : std::max(0, top.y() - height);
    note_->setGeometry(x, y, width, height);
    note_->show();
    note_->raise();
    static_cast<NoteCloser*>(noteCloser_.data())->noteShown();
    noteTimer_->start(6000);
}

bool DateBox::event(QEvent* event) {
    if (typing_ && event->type() == QEvent::ShortcutOverride) {
        // A shortcut (Ctrl+S saving the window, a button's Alt+letter) acts on the date the box shows.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!handlesKey(key) && !finishTyping()) {
            event->accept();
            return true;
        }
    } else if (typing_ && event->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(event))) {
        // Tab moves through the parts of the date, as in any date box, and leaves it after the last.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const int next = section_ + (forward ? 1 : -1);
        if (lineEdit()->text() == typed_ && next >= 0 && next < sections().size()) {
            moveToSection(next);
            return true;
        }
        if (finishTyping())
            QWidget::focusNextPrevChild(forward);
        return true;
    }
    return QDateEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || sections().isEmpty()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (isDigitKey(event)) {
        typeDigit(event->text().at(0));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // A pasted whole date is taken as if typed, or refused with its reason.
        const QString pasted = QApplication::clipboard()->text().trimmed();
        if (isWholeText(pasted)) {
            event->accept();
            typing_ = true;
            typed_ = pasted;
            takeTyped();
            return;
        }
    }
    if (typing_ && lineEdit()->text() != typed_)
        typing_ = false;
    if (!typing_) {
        clickedOnce_ = false; // the keys that move the cursor choose the part to type
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isModifierKey(event))
        return;
    const int last = int(sections().size()) - 1;
    if (!(event->modifiers() & kCommandModifiers)) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            stepBack();
            return;
        case Qt::Key_Escape:
            typing_ = false;
            {
                const QSignalBlocker blocker(lineEdit());
                lineEdit()->setText(shownText());
            }
            selectAll();
            return;
        case Qt::Key_Left:
            moveToSection(std::max(section_ - 1, 0));
            return;
        case Qt::Key_Right:
            moveToSection(std::min(section_ + 1, last));
            return;
        case Qt::Key_Home:
            moveToSection(0);
            return;
        case Qt::Key_End:
            moveToSection(last);
            return;
        default:
            break;
        }
    }
    if (isSeparatorKey(event)) {
        // A separator ends a part typed short; after a whole part the box has moved on already.
        if (count_ > 0 && section_ < last)
            moveToSection(section_ + 1);
        return;
    }
    // Any other key (Enter, the arrows that step the date, the popup's key) acts on the typed date,
    // once it is taken; a refused one stops the key.
    if (finishTyping())
        QDateEdit::keyPressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event) {
    refusedOnLeaving_ = false; // back in the box, the user sees the date it holds
    if (event->reason() != Qt::MouseFocusReason)
        clickedOnce_ = false;
    QDateEdit::focusInEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    if (!finishTyping())
        refusedOnLeaving_ = true;
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    if (calendarPopup() && event->button() == Qt::LeftButton) {
        // Of a box with a calendar popup, only the arrow opens the calendar. The plain QDateEdit takes a
        // click on the rest of the box (its frame, around the text) for a click on the step buttons it
        // does not show, and steps the date up or down unseen; here it is a click into the text.
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QStyle::SubControl hit =
            style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
        if (hit != QStyle::SC_ComboBoxArrow) {
            event->accept();
            noteSingleClick();
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
            lineEdit()->deselect();
            return;
        }
    }
    if (!finishTyping()) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DateBox::wheelEvent(QWheelEvent* event) {
    if (!finishTyping()) {
        event->accept();
        return;
    }
    QDateEdit::wheelEvent(event);
}

void DateBox::hideEvent(QHideEvent* event) {
    if (note_)
        note_->hide(); // it lives in the window: it would stay there when the box's page or panel is hidden
    QDateEdit::hideEvent(event);
}

} // namespace ui
