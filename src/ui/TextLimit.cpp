#include "ui/TextLimit.h"

#include "data/Text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// One edit of a text: text[from, to) gave way to `inserted`.
struct Edit {
    qsizetype from;
    qsizetype to;
    QString inserted;
};

// The edit that made `after` of `before`, its cursor at `cursor`. A typed or pasted text ends at the cursor
// and what follows the cursor was there before; where a letter repeats, that tells where the new one went.
Edit editBetween(QStringView before, QStringView after, qsizetype cursor) {
    cursor = std::clamp<qsizetype>(cursor, 0, after.size());
    qsizetype tail = after.size() - cursor;
    if (tail > before.size() || !before.endsWith(after.sliced(cursor))) {
        tail = 0;
        while (tail < std::min(before.size(), after.size())
               && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
    }
    const qsizetype headRoom = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < headRoom && before[head] == after[head])
        ++head;
    return {head, before.size() - tail, after.sliced(head, after.size() - tail - head).toString()};
}

// The text a key types into a several-line box, as the box itself tells typing from other keys: Enter
// begins a line; a printable text, a tab or an invisible format character (a joiner) is typed, unless Ctrl
// is held without Alt.
QString typedBy(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QStringLiteral("\n");
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QString text = key->text();
    if (text.isEmpty())
        return {};
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return text;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const bool pair = first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse || pair || first == u'\t')
        return text;
    return {};
}

} // namespace

std::optional<QString> LimitedEdits::keep(QStringView text, qsizetype from, qsizetype to, QStringView inserted) {
    if (refusedAt_ >= 0 && from == to && from == refusedAt_ && data::joinsTheCharacterBefore(text, from, inserted))
        return std::nullopt;
    std::optional<QString> kept = data::fittingInsertion(text, from, to, inserted, limit_);
    if (!kept && from == to && !inserted.isEmpty())
        refusedAt_ = from;
    return kept;
}

void LimitedEdits::cursorMoved(qsizetype position) {
    if (position != refusedAt_)
        refusedAt_ = -1;
}

TextLimit::TextLimit(QLineEdit* box, int limit) : QValidator(box), box_(box), shown_(box->text()), edits_(limit) {
    connect(box, &QLineEdit::textChanged, this, [this] {
        shown_ = box_->text();
        edits_.textChanged();
    });
    // An input method moves the cursor past what it commits before the box weighs it: only a move over the
    // text as it stands is the user's.
    connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (box_->text() == shown_)
            edits_.cursorMoved(position);
    });
    box->installEventFilter(this);
}

TextLimit* TextLimit::install(QLineEdit* box, int limit) {
    auto* textLimit = new TextLimit(box, limit);
    box->setValidator(textLimit);
    return textLimit;
}

QValidator::State TextLimit::validate(QString& input, int& pos) const {
    if (input == shown_)
        return Acceptable;
    // The box can take back what the user typed or pasted, but not a text the window set: that one keeps its
    // first characters.
    if (!box_->isUndoAvailable()) {
        if (data::characterCount(input) > limit()) {
            input.truncate(data::afterCharacters(input, limit()));
            pos = std::min(pos, static_cast<int>(input.size()));
        }
        return Acceptable;
    }
    const Edit edit = editBetween(shown_, input, pos);
    const std::optional<QString> kept = edits_.keep(shown_, edit.from, edit.to, edit.inserted);
    if (kept == edit.inserted)
        return Acceptable;
    // Changing the input here would set it as a new text, which empties the box's undo history; refused, it
    // is taken back as one step, and what fits goes in as an edit of its own.
    if (kept) {
        partThatFits_ = PartThatFits{shown_, shown_.first(edit.from) + *kept + shown_.sliced(edit.to),
                                     static_cast<int>(edit.from + kept->size())};
        QMetaObject::invokeMethod(const_cast<TextLimit*>(this), &TextLimit::putInPartThatFits, Qt::QueuedConnection);
    }
    return Invalid;
}

void TextLimit::putInPartThatFits() {
    if (!partThatFits_)
        return;
    const PartThatFits part = *std::exchange(partThatFits_, std::nullopt);
    if (box_->text() != part.before)
        return; // the box changed since: the paste is over
    const Edit edit = editBetween(part.before, part.after, part.cursor);
    if (edit.to > edit.from)
        box_->setSelection(static_cast<int>(edit.from), static_cast<int>(edit.to - edit.from));
    else
        box_->setCursorPosition(static_cast<int>(edit.from));
    box_->insert(edit.inserted);
    box_->setCursorPosition(part.cursor);
}

// The part of a paste that fits is in place before the box acts on the next key, click or change of focus. A
// paste by key is finished at once, so that a key that follows in the same moment, such as Enter in a grid's
// cell, finds it whole.
bool TextLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        putInPartThatFits();
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Shift+Insert pastes the selection of X11, which the box's own paste does not.
        const bool pastesSelection =
            key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (key->matches(QKeySequence::Paste) && !pastesSelection && !box_->isReadOnly()) {
            box_->paste();
            putInPartThatFits();
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusOut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        putInPartThatFits();
        return false;
    default:
        return false;
    }
}

LimitedTextBox::LimitedTextBox(int limit, QWidget* parent) : QPlainTextEdit(parent), edits_(limit) {
    // The box says its text changed after an input method's event that changed nothing, too.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (toPlainText() == shown_)
            return;
        keepFirstCharacters();
        shown_ = toPlainText();
        edits_.textChanged();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { edits_.cursorMoved(textCursor().position()); });
}

std::optional<QString> LimitedTextBox::keep(qsizetype from, qsizetype to, const QString& inserted) {
    return edits_.keep(toPlainText(), from, to, inserted);
}

// What the user types is weighed before the box takes it, so nothing typed past the limit ever enters the
// box's text or its undo history.
void LimitedTextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = isReadOnly() ? QString() : typedBy(event);
    if (!typed.isEmpty()) {
        const QTextCursor cursor = textCursor();
        const std::optional<QString> kept = keep(cursor.selectionStart(), cursor.selectionEnd(), typed);
        if (kept != typed) {
            if (kept)
                insertPlainText(*kept);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QTextCursor cursor = textCursor();
    qsizetype from = cursor.selectionStart();
    qsizetype to = cursor.selectionEnd();
    if (from == to && event->replacementLength() > 0) {
        from = std::max<qsizetype>(0, cursor.position() + event->replacementStart());
        to = from + event->replacementLength();
    }
    const std::optional<QString> kept = keep(from, to, committed);
    if (kept == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent fitting(event->preeditString(), event->attributes());
    fitting.setCommitString(kept.value_or(QString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitting);
}

void LimitedTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = source->text();
    const QTextCursor cursor = textCursor();
    const std::optional<QString> kept = keep(cursor.selectionStart(), cursor.selectionEnd(), pasted);
    if (kept == pasted) {
        QPlainTextEdit::insertFromMimeData(source);
    } else if (kept) {
        QMimeData fitting;
        fitting.setText(*kept);
        QPlainTextEdit::insertFromMimeData(&fitting);
    }
}

// A text the window sets keeps its first characters, and so does anything else that takes the text past the
// limit (taking a joiner out of a joined emoji splits it into several characters).
void LimitedTextBox::keepFirstCharacters() {
    const QString text = toPlainText();
    if (data::characterCount(text) <= limit())
        return;
    const qsizetype kept = data::afterCharacters(text, limit());
    const int position = static_cast<int>(std::min<qsizetype>(textCursor().position(), kept));
    setPlainText(text.first(kept));
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

} // namespace ui
