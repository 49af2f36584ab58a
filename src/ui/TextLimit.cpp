#include "ui/TextLimit.h"

#include "data/Text.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

TextLimit::TextLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

TextLimit* TextLimit::install(QLineEdit* box, int limit) {
    auto* textLimit = new TextLimit(limit, box);
    box->setValidator(textLimit);
    return textLimit;
}

QValidator::State TextLimit::validate(QString& input, int& pos) const {
    qsizetype over = data::characterCount(input) - limit_;
    if (over <= 0)
        return Acceptable;
    // The characters past the limit are the last ones typed or pasted, which end at the cursor: they go, and
    // the text on either side stays, as a plain maximum length keeps the start of a paste.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
    finder.setPosition(std::clamp<qsizetype>(pos, 0, input.size()));
    if (!finder.isAtBoundary())
        finder.toNextBoundary();
    const qsizetype end = finder.position();
    qsizetype start = end;
    while (over > 0) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous < 0)
            break;
        start = previous;
        --over;
    }
    input.remove(start, end - start);
    pos = static_cast<int>(start);
    // A set text whose cursor stands before the excess loses its end.
    if (over > 0) {
        input.truncate(data::afterCharacters(input, limit_));
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

} // namespace ui
