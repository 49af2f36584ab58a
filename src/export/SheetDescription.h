#pragma once

#include "data/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace exporting {

// How a cell looks: exports use bold for titles, headings and totals, and the blue of the titles.
struct CellStyle {
    bool bold = false;
    bool blue = false;
};

inline constexpr CellStyle kPlain{};
inline constexpr CellStyle kBold{true, false};
inline constexpr CellStyle kTitle{true, true};

// One filled cell; row and column count from 0 (A1 is row 0, column 0).
struct SheetCell {
    int row = 0;
    int column = 0;
    QVariant value; // a number (int, qint64, double), a text or a date (QDate)
    CellStyle style;
};

struct ColumnWidth {
    int firstColumn = 0;
    int lastColumn = 0;
    double width = 0; // in characters of the standard font
};

// What one export puts on its sheet: fixed column widths and the cells that hold a value. Cells that are
// never set stay empty, and so does a cell given an empty value (a Null amount, an empty text).
class SheetDescription {
public:
    // Columns as the spreadsheet names them: "A:A", "D:G".
    void setWidth(QStringView columns, double width);
    // A cell by its name ("C9"). Numbers stay numbers, texts stay texts.
    void setCell(QStringView cell, const QVariant& value, CellStyle style = kPlain);
    void setCell(int row, int column, const QVariant& value, CellStyle style = kPlain);
    // A text as a user would type it into the cell: "1234.50", "1,234.50" and "(12.50)" become the numbers
    // 1234.5 and -12.5; anything else ("12.50 Debit", "Cash") stays text.
    void setTyped(int row, int column, const QString& text, CellStyle style = kPlain);
    void setTyped(QStringView cell, const QString& text, CellStyle style = kPlain);
    // A date as the spreadsheet keeps a typed date: a date value shown "dd/mm/yyyy". An invalid date leaves
    // the cell empty.
    void setDate(int row, int column, const QDate& date, CellStyle style = kPlain);
    // An amount or a sum as the number it is (12.50 is 12.5); a Null amount leaves the cell empty. A sum past
    // the largest amount the books hold is no number the books know: its cell says so as the windows do,
    // "over 92,233,720,368,547,758.07" (or "under (...)"), as text.
    void setMoney(int row, int column, const std::optional<data::MoneySum>& amount, CellStyle style = kPlain);

    const std::vector<ColumnWidth>& widths() const { return widths_; }
    const std::vector<SheetCell>& cells() const { return cells_; }

private:
    std::vector<ColumnWidth> widths_;
    std::vector<SheetCell> cells_;
};

// The row and column (from 0) of a cell name such as "B12"; throws std::invalid_argument for a bad name.
std::pair<int, int> cellPosition(QStringView cell);
// The column (from 0) of a column name such as "A" or "AB".
int columnIndex(QStringView letters);
// The value a typed text gives a cell (see setTyped).
QVariant typedValue(const QString& text);

} // namespace exporting
