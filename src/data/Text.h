#pragma once

#include <QStringView>
#include <QTextBoundaryFinder>

namespace data {

// True when the text is one or more of the digits 0 to 9 and nothing else: no sign, point, blank or
// digits of another script. Codes, voucher and job numbers are typed this way.
inline bool isPlainDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The characters of a text as a reader counts them: a letter with its accents, an emoji from outside the
// basic plane (two UTF-16 units) or a flag of several code points is one character each. Every limit on
// the length of a typed text counts these.
inline qsizetype characterCount(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

// Where, in UTF-16 units, the first `count` characters (as characterCount counts them) of the text end.
inline qsizetype afterCharacters(QStringView text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return end;
}

} // namespace data
