#include "data/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace data {
namespace {

// The code point that starts at text[i], both halves of a pair read together.
char32_t codePointAt(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

constexpr char32_t kFirstRegionalIndicator = 0x1F1E6;
constexpr char32_t kLastRegionalIndicator = 0x1F1FF;

// A regional indicator is a letter of a flag; every one lies outside the basic plane, two UTF-16 units.
bool regionalIndicatorAt(QStringView text, qsizetype i) {
    if (i >= text.size())
        return false;
    const char32_t code = codePointAt(text, i);
    return code >= kFirstRegionalIndicator && code <= kLastRegionalIndicator;
}

// Qt's grapheme finder pairs the regional indicators that follow an emoji from the emoji on, so the flag
// after "🏦" splits in two and its first half joins nothing. Two flags side by side are two pairs counted
// from the first letter of the run, whatever stands before it: inside each run of regional indicators a
// character ends after every second one.
void pairRegionalIndicators(QStringView text, QList<bool>& boundary) {
    qsizetype i = 0;
    while (i < text.size()) {
        if (!regionalIndicatorAt(text, i)) {
            ++i;
            continue;
        }
        qsizetype inRun = 0;
        while (regionalIndicatorAt(text, i)) {
            if (inRun > 0)
                boundary[i] = inRun % 2 == 0;
            ++inRun;
            i += 2;
        }
    }
}

// The scripts whose letters Qt's finder joins into syllables, and with them every emoji, space or sign
// that stands in the same run of text: in "नमः 👍🏽" the skin tone, and in a family emoji each person and
// joiner, would be a character of its own, and even the two halves of one code point outside the basic
// plane. Their runs are read apart from the rest of the text.
bool joinedIntoSyllables(QChar::Script script) {
    switch (script) {
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
        return true;
    default:
        return false;
    }
}

// Marks where the characters of text[start, end) begin and end, read as a text of its own.
void markCharacters(QStringView text, qsizetype start, qsizetype end, QList<bool>& boundary) {
    const QStringView run = text.sliced(start, end - start);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, run.data(), run.size());
    boundary[start] = true;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        boundary[start + at] = true;
    // A character never ends between the two halves of one code point.
    for (qsizetype at = start + 1; at < end; ++at) {
        if (text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
            boundary[at] = false;
    }
}

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kFirstSkinTone = 0x1F3FB;
constexpr char32_t kLastSkinTone = 0x1F3FF;

// A code point that never begins a character of its own: a combining mark, a joiner or a skin tone.
bool extendsThePrevious(char32_t code) {
    if (code == kZeroWidthNonJoiner || code == kZeroWidthJoiner || (code >= kFirstSkinTone && code <= kLastSkinTone))
        return true;
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The format characters that are drawn, as a sign that stands before the number it marks: the Arabic number
// sign, the end of ayah, and the like.
bool signBeforeANumber(char32_t code) {
    return (code >= 0x0600 && code <= 0x0605) || code == 0x06DD || code == 0x070F || code == 0x0890 || code == 0x0891
           || code == 0x08E2 || code == 0x110BD || code == 0x110CD;
}

// A control character, a line break or an invisible format character such as the zero-width space stands
// alone: a mark after it begins a character of its own. The joiners, the tags of a flag and the signs that
// stand before a number (the Arabic number sign) are format characters that join.
bool standsAlone(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Format:
        return !(code == kZeroWidthNonJoiner || code == kZeroWidthJoiner || (code >= 0xE0020 && code <= 0xE007F)
                 || signBeforeANumber(code));
    default:
        return false;
    }
}

// A mark, joiner or skin tone belongs to what stands before it, which Qt's finder forgets for some marks of
// Myanmar ("မြ" would be two characters) and where a run of syllables meets the rest of the text.
void joinExtendersToThePrevious(QStringView text, QList<bool>& boundary) {
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (!boundary[at] || !extendsThePrevious(codePointAt(text, at)))
            continue;
        const bool pairBefore = at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate();
        const qsizetype before = pairBefore ? at - 2 : at - 1;
        if (!standsAlone(codePointAt(text, before)))
            boundary[at] = false;
    }
}

// A code point that shows nothing of its own.
bool invisible(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return true;
    case QChar::Other_Format:
        return !signBeforeANumber(code);
    default:
        break;
    }
    return code == 0x034F                        // combining grapheme joiner
           || code == 0x115F || code == 0x1160   // Hangul choseong and jungseong fillers
           || code == 0x3164 || code == 0xFFA0   // Hangul filler, halfwidth Hangul filler
           || (code >= 0x17B4 && code <= 0x17B5) // Khmer inherent vowels, never drawn
           || (code >= 0x180B && code <= 0x180F) // Mongolian variation selectors
           || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0100 && code <= 0xE01EF) // variation selectors
           || code == 0x2800;                    // the blank Braille pattern
}

} // namespace

QList<qsizetype> characterBoundaries(QStringView text) {
    QList<bool> boundary(text.size() + 1, false);
    qsizetype runStart = 0;
    bool runOfSyllables = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
            continue;
        const QChar::Script script = QChar::script(codePointAt(text, at));
        if (script == QChar::Script_Inherited)
            continue;
        const bool syllables = joinedIntoSyllables(script);
        if (at > 0 && syllables != runOfSyllables) {
            markCharacters(text, runStart, at, boundary);
            runStart = at;
        }
        runOfSyllables = syllables;
    }
    markCharacters(text, runStart, text.size(), boundary);
    joinExtendersToThePrevious(text, boundary);
    pairRegionalIndicators(text, boundary);

    QList<qsizetype> boundaries;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (boundary[at])
            boundaries.append(at);
    }
    return boundaries;
}

qsizetype characterCount(QStringView text) {
    return characterBoundaries(text).size() - 1;
}

qsizetype afterCharacters(QStringView text, qsizetype count) {
    const QList<qsizetype> boundaries = characterBoundaries(text);
    return boundaries[std::clamp<qsizetype>(count, 0, boundaries.size() - 1)];
}

std::optional<QString> fittingInsertion(QStringView text, qsizetype from, qsizetype to, QStringView inserted,
                                        qsizetype limit) {
    const auto keeping = [&](qsizetype units) {
        QString result;
        result.reserve(text.size() - (to - from) + units);
        result.append(text.first(from)).append(inserted.first(units)).append(text.sliced(to));
        return result;
    };
    const QList<qsizetype> boundaries = characterBoundaries(keeping(inserted.size()));
    const qsizetype over = boundaries.size() - 1 - limit;
    if (over <= 0)
        return inserted.toString();
    // The inserted text is cut only where one of the result's characters ends inside it; the last `over` of
    // those characters go, and fewer still when what is left joins up into more characters than it seemed.
    QList<qsizetype> cuts;
    for (const qsizetype at : boundaries) {
        if (at > from && at <= from + inserted.size())
            cuts.append(at - from);
    }
    for (qsizetype i = cuts.size() - 1 - over; i >= 0; --i) {
        if (characterCount(keeping(cuts[i])) <= limit)
            return inserted.first(cuts[i]).toString();
    }
    return std::nullopt;
}

bool joinsTheCharacterBefore(QStringView text, qsizetype at, QStringView inserted) {
    if (at <= 0 || inserted.isEmpty())
        return false;
    QString joined;
    joined.append(text.first(at)).append(inserted);
    return !characterBoundaries(joined).contains(at);
}

bool showsNothing(QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char32_t code = codePointAt(text, at);
        if (!invisible(code))
            return false;
        if (QChar::requiresSurrogates(code))
            ++at;
    }
    return true;
}

} // namespace data
