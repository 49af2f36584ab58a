#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "report/ReportLayout.h"

namespace report {

// Measures and breaks the texts of a report in its font family, in millimetres. Text is measured at printer
// resolution, where glyph advances scale linearly with the font size, so that a line measured here fits when
// it is drawn on the printer or into a PDF. Widths and broken texts are remembered: a description repeated
// down a ledger is measured once.
class TextMeasure {
public:
    explicit TextMeasure(QString family) : family_(std::move(family)) {}

    double lineHeight(const ReportFont& font);
    // Whether the text fits `widthMm` on one line. An amount is decided by its length alone where that settles
    // it: every amount of a long report is a different text, and measuring (and remembering) each one would
    // cost every page.
    bool fitsOnOneLine(const QString& text, double widthMm, const ReportFont& font);
    // The text broken into the lines that fit `widthMm`: at spaces where it can, inside a word where it must.
    QStringList wrap(const QString& text, double widthMm, const ReportFont& font);
    // How many lines wrap() breaks the text into.
    qsizetype lineCount(const QString& text, double widthMm, const ReportFont& font);
    // The point size at which the text fits `widthMm` on one line: the font's own when it fits, else the
    // largest quarter point that fits, but never below `smallest`.
    double fittingPointSize(const QString& text, double widthMm, const ReportFont& font, double smallest);

private:
    struct BrokenKey {
        ReportFont font;
        double widthMm;
    };

    QHash<QString, QStringList>& brokenTexts(const ReportFont& font, double widthMm);
    static QStringList breakLines(const QFontMetricsF& fm, const QString& text, double width);
    double mmPerPixel() const;
    double advance(const QFontMetricsF& fm, const ReportFont& font, const QString& text);
    const QFontMetricsF& metrics(const ReportFont& font);
    // The widest of the characters an amount is written with, in pixels of the measuring device.
    double widestAmountCharacter(const ReportFont& font);

    QString family_;
    QImage device_;
    std::vector<std::pair<ReportFont, QFontMetricsF>> cache_;
    std::vector<std::pair<ReportFont, QHash<QString, double>>> widths_;
    std::vector<std::pair<BrokenKey, QHash<QString, QStringList>>> broken_;
    std::vector<std::pair<ReportFont, double>> widestAmountCharacters_;
    std::vector<std::pair<ReportFont, double>> lineHeights_;
};

} // namespace report
