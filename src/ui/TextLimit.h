#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;

namespace ui {

// What a box of a length limit keeps of each edit, counted in characters as a reader sees them
// (data::characterCount). A paste keeps the characters that fit, whole. A character typed past the limit is
// refused whole: keyboards of Indian and Arabic scripts and emoji pickers type one code point per key, so
// the marks, joiners and skin tones typed after its refused first code point are refused with it, until the
// cursor moves or the text changes; they would otherwise join the last letter of the text. A mark typed
// after a letter that was taken still joins that letter.
class LimitedEdits {
public:
    explicit LimitedEdits(int limit) : limit_(limit) {}

    int limit() const { return limit_; }

    // What the box keeps of `inserted` put in place of text[from, to): all of it, its first characters, or
    // nothing (no value) when the edit is refused whole.
    std::optional<QString> keep(QStringView text, qsizetype from, qsizetype to, QStringView inserted);

    // The text changed, or the cursor moved to `position`: what is typed next stands on its own.
    void textChanged() { refusedAt_ = -1; }
    void cursorMoved(qsizetype position);

private:
    int limit_;
    qsizetype refusedAt_ = -1; // where a character typed at the limit was refused
};

// The length limit of a one-line box (never QLineEdit::setMaxLength, which counts UTF-16 units and so takes
// an emoji from outside the basic plane for two characters). An edit that does not fit is refused as a
// validator refuses input, so the box takes it back itself and keeps its undo history; the part of a paste
// that fits is then put in its place. A text the window sets keeps its first characters.
class TextLimit : public QValidator {
    Q_OBJECT
public:
    // Limits the box to `limit` characters; the box owns the limit.
    static TextLimit* install(QLineEdit* box, int limit);

    int limit() const { return edits_.limit(); }

    State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextLimit(QLineEdit* box, int limit);

    // The part of a refused paste that fits, put where the paste went once the box has taken the paste back.
    struct PartThatFits {
        QString before; // the box's text once the paste is taken back
        QString after;
        int cursor;
    };
    void putInPartThatFits();

    QLineEdit* box_;
    QString shown_; // the box's text as it last changed
    // A validator is asked through a const call; what it refuses it remembers.
    mutable LimitedEdits edits_;
    mutable std::optional<PartThatFits> partThatFits_;
};

// A several-line box of a length limit, which keeps of what is typed or pasted into it what
// LimitedEdits keeps; a text the window sets keeps its first characters.
class LimitedTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextBox(int limit, QWidget* parent);

    int limit() const { return edits_.limit(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::optional<QString> keep(qsizetype from, qsizetype to, const QString& inserted);
    void keepFirstCharacters();

    QString shown_; // the box's text as it last changed
    LimitedEdits edits_;
};

} // namespace ui
