/*
 * Turns a SheetDescription into a one-sheet workbook file through libxlsxwriter. writeWorkbook
 * first checks every cell's row against kMaxSheetRows, then creates the workbook, sets the column
 * widths and writes each cell by the type its QVariant holds: dates with a date number format,
 * numbers as doubles, anything else as UTF-8 text. The workbook owns every format it hands out.
 * The first library error stops all later writes, but workbook_close still runs before any error
 * is returned as text.
 */
#include "export/WorkbookWriter.h"

#include "export/SheetDescription.h"

#include <QFile>
#include <QMetaType>
#include <xlsxwriter.h>

namespace exporting {

namespace {

// The library's message for an error code, read as UTF-8 so that it can be writeWorkbook's result.
QString errorText(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

// The QVariant types written as numbers; every other type, bool included, takes the text path
// through toString.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QString writeWorkbook(const SheetDescription& sheet, const QString& path) {
    for (const SheetCell& cell : sheet.cells()) {
        // Rows count from 0, so row 1048576 is the first a sheet cannot hold; the check runs
        // before any workbook is made.
        if (cell.row >= kMaxSheetRows)
            return QStringLiteral("The export has more rows than a sheet can hold (%1).").arg(kMaxSheetRows);
    }
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(fileName.constData());
    if (!workbook)
        return QStringLiteral("The workbook could not be created.");
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);

    // One format per look, made once: the workbook keeps them until it is closed.
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_color(title, LXW_COLOR_BLUE);
    lxw_format* blue = workbook_add_format(workbook);
    format_set_font_color(blue, LXW_COLOR_BLUE);
    // A plain style, with neither flag set, maps to null, which the library takes as its default
    // format.
    auto formatOf = [&](CellStyle style) -> lxw_format* {
        if (style.bold && style.blue)
            return title;
        if (style.bold)
            return bold;
        return style.blue ? blue : nullptr;
    };
    // A date needs a number format to show as a date; the formats are made when a date is first written.
    lxw_format* dateFormats[2][2] = {};
    auto dateFormatOf = [&](CellStyle style) -> lxw_format* {
        // The flags index the table as 0 or 1: kTitle uses [1][1], kBold [1][0]. Each of the four
        // looks gets its format on first use and reuses it afterwards.
        lxw_format*& f = dateFormats[style.bold][style.blue];
        if (!f) {
            f = workbook_add_format(workbook);
            format_set_num_format(f, "dd/mm/yyyy");
            if (style.bold)
                format_set_bold(f);
            if (style.blue)
                format_set_font_color(f, LXW_COLOR_BLUE);
        }
        return f;
    };

    // Once set, the remaining widths are skipped and the cell loop stops at its first pass.
    lxw_error failure = LXW_NO_ERROR;
    for (const ColumnWidth& w : sheet.widths()) {
        if (failure == LXW_NO_ERROR)
            failure = worksheet_set_column(worksheet, static_cast<lxw_col_t>(w.firstColumn),
                                           static_cast<lxw_col_t>(w.lastColumn), w.width, nullptr);
    }
    for (const SheetCell& cell : sheet.cells()) {
        if (failure != LXW_NO_ERROR)
            break;
        const auto row = static_cast<lxw_row_t>(cell.row);
        const auto col = static_cast<lxw_col_t>(cell.column);
        // Null or invalid values leave the cell unwritten, as the description promises for empty
        // values.
        if (cell.value.isNull() || !cell.value.isValid())
            continue;
        if (cell.value.typeId() == QMetaType::QDate) {
            const QDate d = cell.value.toDate();
            if (!d.isValid())
                continue;
            // A time of zero makes the cell a whole-day date at midnight.
            lxw_datetime when = {d.year(), d.month(), d.day(), 0, 0, 0.0};
            failure = worksheet_write_datetime(worksheet, row, col, &when, dateFormatOf(cell.style));
        } else if (isNumber(cell.value)) {
            failure =
                worksheet_write_number(worksheet, row, col, cell.value.toDouble(), formatOf(cell.style));
        } else {
            const QString text = cell.value.toString();
            if (text.isEmpty())
                continue;
            // The byte array must outlive the call, since constData points into it.
            const QByteArray utf8 = text.toUtf8();
            failure = worksheet_write_string(worksheet, row, col, utf8.constData(), formatOf(cell.style));
        }
    }
    const lxw_error closed = workbook_close(workbook); // frees the workbook whatever happened before
    // A write error is reported ahead of an error from closing.
    if (failure != LXW_NO_ERROR)
        return errorText(failure);
    if (closed != LXW_NO_ERROR)
        return errorText(closed);
    return {};
}

} // namespace exporting
