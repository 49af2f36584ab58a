/*
 * Drives text boxes with characters made of several code points and reports what a full box keeps
 * of them. codePoints splits a string into code points and keeps a surrogate pair together.
 * typeCodePoints sends each code point as a key press and release, and commitCodePoints sends each
 * as an input-method commit. typedPastTheLimit fills the box to its limit with fill, sends each
 * character both ways, and compares boxText with the letters it put in. It returns the first
 * difference it finds as a message.
 */
#include "TypedText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

QList<CodePointsCharacter> charactersOfSeveralCodePoints() {
    return {
        {"thumbs up with a skin tone", QStringLiteral("\U0001F44D\U0001F3FD")},
        {"e and a combining acute", QStringLiteral("e\u0301")},
        {"Hindi kshi", QStringLiteral("\u0915\u094D\u0937\u093F")},
        {"Arabic beh with kasra", QStringLiteral("\u0628\u0650")},
        {"family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
    };
}

QString boxText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText();
    qFatal("not a text box: %s", qPrintable(box->objectName()));
}

namespace {

QStringList codePoints(const QString& text) {
    QStringList points;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A high surrogate with a unit after it takes two units, and a lone one at the end is sent
        // alone. For "\U0001F44D\U0001F3FD", which is four UTF-16 units, this gives two code
        // points of two units each.
        const qsizetype units = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        points << text.sliced(at, units);
        // The loop's own ++at steps past the last unit, so only the extra units are added here.
        at += units - 1;
    }
    return points;
}

} // namespace

void typeCodePoints(QWidget* box, const QString& text) {
    for (const QString& codePoint : codePoints(text)) {
        // The key code is Key_unknown, so only the event's text carries the code point. The
        // release follows, as it would for a real key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, codePoint);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, codePoint);
        QApplication::sendEvent(box, &release);
    }
}

void commitCodePoints(QWidget* box, const QString& text) {
    for (const QString& codePoint : codePoints(text)) {
        // A commit with no preedit string, so the box takes the code point as finished input.
        QInputMethodEvent commit;
        commit.setCommitString(codePoint);
        QApplication::sendEvent(box, &commit);
    }
}

namespace {

// Fills the box with `limit` letters, the cursor after them.
void fill(QWidget* box, int limit) {
    const QString letters(limit, u'a');
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(letters);
        line->end(false);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlainText(letters);
        lines->moveCursor(QTextCursor::End);
    }
}

bool readOnly(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(box)->isReadOnly();
}

} // namespace

QString typedPastTheLimit(QWidget* box, int limit) {
    // A box that cannot be typed into would pass the check for nothing, so it is reported instead.
    if (!box->isEnabled() || readOnly(box))
        return QStringLiteral("%1 takes no typing").arg(box->objectName());
    for (const bool inputMethod : {false, true}) {
        for (const CodePointsCharacter& character : charactersOfSeveralCodePoints()) {
            // The box is refilled before each character, so each one starts from a full box with
            // the cursor at the end.
            fill(box, limit);
            // If the box's own limit is below `limit`, the fill is cut short and the check after
            // it would mean nothing, so that case is reported first.
            if (boxText(box) != QString(limit, u'a'))
                return QStringLiteral("%1 does not take %2 letters").arg(box->objectName()).arg(limit);
            if (inputMethod)
                commitCodePoints(box, character.text);
            else
                typeCodePoints(box, character.text);
            const QString text = boxText(box);
            // A box that refuses the whole character still shows exactly the letters. Any part of
            // the character that got in changes the text, and the last eight characters show which
            // part.
            if (text != QString(limit, u'a'))
                return QStringLiteral("%1 after %2%3: ...%4")
                    .arg(box->objectName(), QLatin1String(character.name),
                         inputMethod ? QStringLiteral(" from the input method") : QString(), text.right(8));
        }
    }
    // Empty: every character was refused, both by keys and by the input method.
    return {};
}
