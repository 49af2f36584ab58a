#pragma once

// Typing into a date box as a user does: a click or double-click at a character of the box's text, then
// keys sent to the widget that has the focus.

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace datetyping {

inline QLineEdit* editOf(QDateEdit* box) {
    return box->findChild<QLineEdit*>();
}

// The x of a click that puts the cursor before character `index` of the box's text, found by clicking.
inline int xBefore(QDateEdit* box, int index) {
    QLineEdit* edit = editOf(box);
    for (int x = 0; x < edit->width(); ++x) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        if (edit->cursorPosition() >= index)
            return x;
    }
    return edit->width() - 1;
}

// "click:N" clicks once before character N; "dclick:N" double-clicks on character N (selecting its part
// of the date); "frame:X,Y" clicks the box itself (its frame, around the text) at X,Y, counted from
// the right or the bottom when negative; "tab" gives the box the focus as Tab does.
inline void place(QDateEdit* box, const QString& how) {
    QLineEdit* edit = editOf(box);
    const int index = how.section(u':', 1).toInt();
    if (how == QLatin1String("tab")) {
        box->setFocus(Qt::TabFocusReason);
        return;
    }
    if (how.startsWith(QLatin1String("frame:"))) {
        const int x = how.section(u':', 1).section(u',', 0, 0).toInt();
        const int y = how.section(u',', 1).toInt();
        box->clearFocus();
        QApplication::processEvents();
        QTest::mouseClick(box, Qt::LeftButton, {},
                          QPoint(x < 0 ? box->width() + x : x, y < 0 ? box->height() + y : y));
        QApplication::processEvents();
        return;
    }
    const int before = xBefore(box, index), after = xBefore(box, index + 1);
    // Leave the box and come back, as the user's click does.
    box->clearFocus();
    QApplication::processEvents();
    if (how.startsWith(QLatin1String("dclick")))
        QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint((before + after) / 2, edit->height() / 2));
    else
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(before, edit->height() / 2));
    QApplication::processEvents();
}

// Digits and separators as typed; <Tab>, <BackTab>, <Enter>, <Esc>, <Bksp>, <Left>, <Right> as keys.
inline void type(const QString& keys) {
    static const QList<QPair<QString, Qt::Key>> named = {
        {QStringLiteral("Tab"), Qt::Key_Tab},        {QStringLiteral("BackTab"), Qt::Key_Backtab},
        {QStringLiteral("Enter"), Qt::Key_Return},   {QStringLiteral("Esc"), Qt::Key_Escape},
        {QStringLiteral("Bksp"), Qt::Key_Backspace}, {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right}};
    for (int i = 0; i < keys.size(); ++i) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            qFatal("no widget has the focus");
        if (keys.at(i) == u'<') {
            const int end = int(keys.indexOf(u'>', i));
            const QString name = keys.mid(i + 1, end - i - 1);
            bool found = false;
            for (const auto& [text, key] : named)
                if (text == name) {
                    QTest::keyClick(target, key);
                    found = true;
                }
            if (!found)
                qFatal("unknown key <%s>", qPrintable(name));
            i = end;
        } else {
            QTest::keyClick(target, keys.at(i).toLatin1());
        }
        QApplication::processEvents();
    }
}

} // namespace datetyping
