#pragma once

#include <QList>
#include <QString>

class QWidget;

// Typing as keyboards of Indian and Arabic scripts and emoji pickers do it: one code point per key.

// A character such keyboards type in several keys.
struct CodePointsCharacter {
    const char* name;
    QString text;
};

// An emoji with a skin tone, a letter and its combining accent, a Hindi syllable of four code points, an
// Arabic letter with its vowel mark, and a family emoji of three people and two joiners.
QList<CodePointsCharacter> charactersOfSeveralCodePoints();

// The text of a one-line or several-line box.
QString boxText(const QWidget* box);

// Types `text` into `box` one code point per key: each key carries one code point, both halves of a pair
// from outside the basic plane together.
void typeCodePoints(QWidget* box, const QString& text);

// The same through the input method, as keyboards of those scripts often send it: each code point committed
// on its own.
void commitCodePoints(QWidget* box, const QString& text);

// What a box of `limit` characters shows once it is filled to its limit with letters and then gets each of
// charactersOfSeveralCodePoints() typed one code point per key, and then committed one code point at a time
// by the input method: empty when it refuses each whole, else which character left what behind.
QString typedPastTheLimit(QWidget* box, int limit);
