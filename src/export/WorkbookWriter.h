#pragma once

#include <QString>

namespace exporting {

class SheetDescription;

// The last row a sheet holds.
inline constexpr int kMaxSheetRows = 1048576;

// Writes the sheet as a workbook of one sheet to `path`. Returns an empty text on success, else why the
// workbook could not be written (the file then does not hold a usable workbook).
QString writeWorkbook(const SheetDescription& sheet, const QString& path);

} // namespace exporting
