/*
 * Turns cell names such as "B3" and column letters into zero-based positions and stores values,
 * styles and column widths in lists, in call order, without merging repeats. setTyped stores text
 * as a number when a spreadsheet would read it as one. setMoney writes cents as a double, or as
 * formatted text when the sum has no Money value. Bad names and negative positions throw
 * std::invalid_argument.
 */
#include "export/SheetDescription.h"

#include <QRegularExpression>
#include <stdexcept>

namespace exporting {

int columnIndex(QStringView letters) {
    if (letters.isEmpty())
        throw std::invalid_argument("empty column name");
    int index = 0;
    for (QChar c : letters) {
        const QChar upper = c.toUpper();
        if (upper < QLatin1Char('A') || upper > QLatin1Char('Z'))
            throw std::invalid_argument("bad column name");
        // Letters count as digits from 1 to 26, without a zero, and lower case counts as upper.
        // "A" gives 1 and "AA" gives 26 + 1 = 27; the final minus one makes them 0 and 26.
        index = index * 26 + (upper.unicode() - 'A' + 1);
    }
    return index - 1;
}

std::pair<int, int> cellPosition(QStringView cell) {
    qsizetype digits = 0;
    // The count of leading letters. isLetter also accepts letters of other alphabets, which
    // columnIndex then rejects.
    while (digits < cell.size() && cell[digits].isLetter())
        ++digits;
    bool ok = false;
    // For "B3" the rest is "3", giving row 2 and column 1. For "B" the rest is empty, toInt fails
    // and the name throws.
    const int row = cell.mid(digits).toInt(&ok);
    if (!ok || row < 1)
        throw std::invalid_argument("bad cell name");
    return {row - 1, columnIndex(cell.left(digits))};
}

QVariant typedValue(const QString& text) {
    // What a spreadsheet takes for a number when it is typed: digits with an optional sign, thousands
    // commas and decimals, or the same in parentheses for a negative amount.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*(\()?\s*(-?)(\d{1,3}(?:,\d{3})+|\d+)(\.\d+)?\s*(\))?\s*$)"));
    const QRegularExpressionMatch m = number.match(text);
    // The captures are: 1 an open parenthesis, 2 a minus, 3 the whole part, 4 the decimals, 5 a
    // closing parenthesis. Unbalanced parentheses, or a minus inside parentheses, keep the text as
    // it is.
    if (!m.hasMatch() || m.hasCaptured(1) != m.hasCaptured(5) ||
        (m.hasCaptured(1) && !m.captured(2).isEmpty()))
        return text;
    // "(1,234.50)" gives "1234.50", which the parentheses turn into -1234.5.
    QString plain = m.captured(3).remove(QLatin1Char(',')) + m.captured(4);
    double value = plain.toDouble();
    if (!m.captured(2).isEmpty() || m.hasCaptured(1))
        value = -value;
    return value;
}

void SheetDescription::setWidth(QStringView columns, double width) {
    const qsizetype colon = columns.indexOf(QLatin1Char(':'));
    // "A:C" gives columns 0 to 2; "D" alone gives 3 to 3.
    const int first = columnIndex(colon < 0 ? columns : columns.left(colon));
    const int last = colon < 0 ? first : columnIndex(columns.mid(colon + 1));
    widths_.push_back({first, last, width});
}

void SheetDescription::setCell(QStringView cell, const QVariant& value, CellStyle style) {
    const auto [row, column] = cellPosition(cell);
    setCell(row, column, value, style);
}

void SheetDescription::setCell(int row, int column, const QVariant& value, CellStyle style) {
    if (row < 0 || column < 0)
        throw std::invalid_argument("negative cell position");
    cells_.push_back({row, column, value, style});
}

void SheetDescription::setTyped(int row, int column, const QString& text, CellStyle style) {
    setCell(row, column, typedValue(text), style);
}

void SheetDescription::setTyped(QStringView cell, const QString& text, CellStyle style) {
    setCell(cell, typedValue(text), style);
}

void SheetDescription::setDate(int row, int column, const QDate& date, CellStyle style) {
    // An invalid date writes nothing, so the cell stays empty rather than holding a null.
    if (date.isValid())
        setCell(row, column, date, style);
}

void SheetDescription::setMoney(int row, int column, const std::optional<data::MoneySum>& amount,
                                CellStyle style) {
    // A missing sum writes nothing. A sum with a Money value is written in units: 12345 cents
    // becomes 123.45.
    if (!amount)
        return;
    if (const std::optional<data::Money> fits = amount->value())
        setCell(row, column, static_cast<double>(fits->cents()) / 100.0, style);
    else
        setCell(row, column, amount->format(data::fmt::Report), style);
}

} // namespace exporting
