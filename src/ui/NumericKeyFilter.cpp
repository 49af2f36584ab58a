/*
 * Decides, key by key, what reaches a number box: eventFilter() hands each KeyPress and the box's
 * current text length to the static passes(), and swallows every key it refuses.
 */
#include "ui/NumericKeyFilter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace ui {

NumericKeyFilter::NumericKeyFilter(int limit, QObject* parent) : QObject(parent), limit_(limit) {}

NumericKeyFilter* NumericKeyFilter::install(QWidget* box, int limit) {
    auto* filter = new NumericKeyFilter(limit, box);
    box->installEventFilter(filter);
    return filter;
}

bool NumericKeyFilter::passes(const QKeyEvent& event, qsizetype textLength, int limit) {
    if (event.key() == Qt::Key_Backspace)
        return true;
    // Checked before the modifier test, because Ctrl+V carries Ctrl and would otherwise pass as a
    // shortcut.
    if (event.matches(QKeySequence::Paste))
        return false;
    // With Ctrl or Meta held the key is a shortcut, not a character: it belongs to the window.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    const QString text = event.text();
    // Arrows and the like type no text, and Tab, Enter and Esc type control characters, which are
    // not printable.
    const bool typesCharacter = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (!typesCharacter)
        return true;
    // With limit 3, a digit still reaches a box holding 3 characters; at 4 only Backspace and keys
    // that type nothing do.
    if (textLength > limit)
        return false;
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const qsizetype length = watched->property("text").toString().size();
        if (!passes(*static_cast<QKeyEvent*>(event), length, limit_))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
