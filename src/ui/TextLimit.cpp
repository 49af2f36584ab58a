#include "ui/TextLimit.h"

#include "data/Text.h"

#include <QLineEdit>

#include <algorithm>

namespace ui {

TextLimit::TextLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

TextLimit* TextLimit::install(QLineEdit* box, int limit) {
    auto* textLimit = new TextLimit(limit, box);
    box->setValidator(textLimit);
    return textLimit;
}

QValidator::State TextLimit::validate(QString& input, int& pos) const {
    const QList<qsizetype> boundaries = data::characterBoundaries(input);
    const qsizetype over = boundaries.size() - 1 - limit_;
    if (over <= 0)
        return Acceptable;
    // The characters past the limit are the last ones typed or pasted, which end at the cursor: they go, and
    // the text on either side stays, as a plain maximum length keeps the start of a paste.
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype endIndex = std::lower_bound(boundaries.begin(), boundaries.end(), cursor) - boundaries.begin();
    const qsizetype startIndex = std::max<qsizetype>(0, endIndex - over);
    const qsizetype start = boundaries[startIndex];
    input.remove(start, boundaries[endIndex] - start);
    pos = static_cast<int>(start);
    // A set text whose cursor stands before the excess loses its end.
    if (data::characterCount(input) > limit_) {
        input.truncate(data::afterCharacters(input, limit_));
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

} // namespace ui
