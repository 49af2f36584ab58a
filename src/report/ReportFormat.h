#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace report {

// The text a field shows for a value and a display format:
// - data::Money: the money format ("#,##0.00;(#,##0.00)", "0.00;(0.00)", "#,##0;(#,##0)", "#,##0.00", ...;
//   "0.00" when none is given);
// - QDate / QDateTime: a date format of the product ("mmmm dd, yyyy", "dd-mm-yy", "dd/MM/yyyy", ...;
//   "dd/mm/yyyy" when none is given), month names in English; an ISO date text takes a date format too;
// - whole numbers: as they are for "" and "0", else as whole currency units in the money format;
// - other numbers: with the decimals of the format; text as it is; Null and invalid values: empty.
QString formatValue(const QVariant& value, const QString& format);

// True for a set flag: bool true, a non-zero number, "true"/"yes"/"-1"/"1".
bool isTrueFlag(const QVariant& value);

// Replaces "%d" (date), "%D" (long date) and "%%" in a label's text. Page codes stay for later.
QString expandDateCodes(const QString& text, const QDate& date, const QString& dateFormat,
                        const QString& longDateFormat);
// Replaces "%p" (page number) and "%P" (page count).
QString expandPageCodes(const QString& text, int page, int pageCount);

} // namespace report
