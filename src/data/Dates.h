#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace data {

// Dates are stored as "yyyy-MM-dd" and date-times as "yyyy-MM-dd HH:mm:ss", so that text order is date order.
QString toIsoDate(const QDate& date);
QDate fromIsoDate(const QString& text);
QString toIsoDateTime(const QDateTime& dateTime);
QDateTime fromIsoDateTime(const QString& text);

// Formats a date with a display pattern of the product ("mmmm dd, yyyy", "mmm d, yyyy", "dd-mm-yy",
// "dd/mm/yyyy", ...). Month names are English whatever the machine's settings are.
QString formatDate(const QDate& date, const QString& pattern);

// The financial-year label: "2024-25" for a year from 1 July 2024 to 30 June 2025.
QString yearAbbreviation(const QDate& start, const QDate& end);

// Where a default period is "today", it is today when today lies within the year, else the whole year.
struct Period {
    QDate from;
    QDate to;
};
Period defaultPeriod(const QDate& today, const QDate& yearStart, const QDate& yearEnd);

} // namespace data
