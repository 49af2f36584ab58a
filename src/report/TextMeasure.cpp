#include "report/TextMeasure.h"

#include "report/ReportPages.h"
#include "ui/WholeFigures.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kMeasureDpi = 1200;
// Every character a printed amount is written with.
constexpr QStringView kAmountCharacters = u"0123456789,.()- ";

} // namespace

double TextMeasure::lineHeight(const ReportFont& font) {
    for (const auto& [key, height] : lineHeights_) {
        if (key == font)
            return height;
    }
    return lineHeights_.emplace_back(font, metrics(font).lineSpacing() * mmPerPixel()).second;
}

bool TextMeasure::fitsOnOneLine(const QString& text, double widthMm, const ReportFont& font) {
    const double width = widthMm / mmPerPixel();
    const bool amountCharactersOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return kAmountCharacters.contains(c); });
    if (amountCharactersOnly && text.size() * widestAmountCharacter(font) <= width)
        return true;
    return advance(metrics(font), font, text) <= width;
}

QStringList TextMeasure::wrap(const QString& text, double widthMm, const ReportFont& font) {
    const QFontMetricsF& fm = metrics(font);
    const double width = widthMm / mmPerPixel();
    // Most texts fit on one line: one measurement instead of one per word, and a text that comes again (a
    // description repeated down a ledger) is not measured again.
    if (!text.contains(u'\n') && advance(fm, font, text) <= width)
        return {text};
    // A text that breaks is broken once for each width it is printed at: a long description that comes
    // again down a ledger is not measured word by word again.
    QHash<QString, QStringList>& known = brokenTexts(font, widthMm);
    if (const auto it = known.constFind(text); it != known.cend())
        return it.value();
    QStringList lines = breakLines(fm, text, width);
    known.insert(text, lines);
    return lines;
}

qsizetype TextMeasure::lineCount(const QString& text, double widthMm, const ReportFont& font) {
    // Most texts fit on one line, and are not broken into a list of one line to learn it.
    if (!text.contains(u'\n') && advance(metrics(font), font, text) <= widthMm / mmPerPixel())
        return 1;
    return wrap(text, widthMm, font).size();
}

double TextMeasure::fittingPointSize(const QString& text, double widthMm, const ReportFont& font,
                                     double smallest) {
    // Quarter points keep the fonts of a column of large amounts few.
    constexpr double kStep = 0.25;
    ReportFont sized = font;
    const auto widthAt = [this, &sized, &text](double points) {
        sized.pointSize = points;
        return advance(metrics(sized), sized, text);
    };
    return ui::fittingSize(font.pointSize, widthMm / mmPerPixel(), widthAt, kStep, smallest);
}

QHash<QString, QStringList>& TextMeasure::brokenTexts(const ReportFont& font, double widthMm) {
    for (auto& [key, texts] : broken_) {
        if (key.font == font && key.widthMm == widthMm)
            return texts;
    }
    return broken_.emplace_back(BrokenKey{font, widthMm}, QHash<QString, QStringList>()).second;
}

QStringList TextMeasure::breakLines(const QFontMetricsF& fm, const QString& text, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // A word wider than the item is cut where it must be.
            while (fm.horizontalAdvance(line) > width && line.size() > 1) {
                qsizetype fit = 1;
                while (fit < line.size() && fm.horizontalAdvance(line.left(fit + 1)) <= width)
                    ++fit;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        lines << line;
    }
    return lines;
}

double TextMeasure::mmPerPixel() const { return kMmPerInch / kMeasureDpi; }

double TextMeasure::advance(const QFontMetricsF& fm, const ReportFont& font, const QString& text) {
    QHash<QString, double>* widths = nullptr;
    for (auto& [key, known] : widths_) {
        if (key == font) {
            widths = &known;
            break;
        }
    }
    if (!widths)
        widths = &widths_.emplace_back(font, QHash<QString, double>()).second;
    const auto known = widths->constFind(text);
    if (known != widths->cend())
        return known.value();
    const double w = fm.horizontalAdvance(text);
    widths->insert(text, w);
    return w;
}

double TextMeasure::widestAmountCharacter(const ReportFont& font) {
    for (const auto& [key, widest] : widestAmountCharacters_) {
        if (key == font)
            return widest;
    }
    const QFontMetricsF& fm = metrics(font);
    double widest = 0;
    for (const QChar c : kAmountCharacters)
        widest = std::max(widest, fm.horizontalAdvance(c));
    return widestAmountCharacters_.emplace_back(font, widest).second;
}

const QFontMetricsF& TextMeasure::metrics(const ReportFont& font) {
    for (auto& [key, fm] : cache_) {
        if (key == font)
            return fm;
    }
    if (device_.isNull()) {
        device_ = QImage(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kMeasureDpi / kMmPerInch * 1000.0);
        device_.setDotsPerMeterX(dotsPerMeter);
        device_.setDotsPerMeterY(dotsPerMeter);
    }
    return cache_.emplace_back(font, QFontMetricsF(reportFont(family_, font), &device_)).second;
}

} // namespace report
