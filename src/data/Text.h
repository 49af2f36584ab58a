#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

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

// Where the characters of a text begin and end as a reader counts them, in UTF-16 units: 0, the end of the
// first character, the end of the second, ..., the text's size. A letter with its accents, an emoji from
// outside the basic plane (two UTF-16 units), an emoji joined to others or a flag of two code points is one
// character each. Every limit on the length of a typed text cuts only at these places.
QList<qsizetype> characterBoundaries(QStringView text);

// The number of characters of a text as characterBoundaries counts them. Every limit on the length of a
// typed text counts these.
qsizetype characterCount(QStringView text);

// Where, in UTF-16 units, the first `count` characters (as characterCount counts them) of the text end.
qsizetype afterCharacters(QStringView text, qsizetype count);

// What a text held to `limit` characters keeps of `inserted` put in place of text[from, to): all of it when the
// result fits; else its first characters, whole, as many as fit; nothing (no value) when not one of them fits,
// or when the result is too long even without them (taking a joiner out of a joined emoji splits it).
std::optional<QString> fittingInsertion(QStringView text, qsizetype from, qsizetype to, QStringView inserted,
                                        qsizetype limit);

// True when `inserted`, put at `at` in `text`, begins inside the character that ends there: a combining mark,
// a joiner or a skin tone, which a reader sees as part of the character before it.
bool joinsTheCharacterBefore(QStringView text, qsizetype at, QStringView inserted);

// True when the text, empty or not, shows nothing on the screen or on paper: only blanks (spaces of every
// width, tabs, line breaks), invisible format characters (the zero-width space and joiners, the word joiner,
// direction marks, the byte order mark), variation selectors and the Hangul fillers. A name like this would
// list as an empty line, so every name that may not be empty may not be this either.
bool showsNothing(QStringView text);

} // namespace data
