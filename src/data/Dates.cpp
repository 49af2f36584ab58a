/*
 * Converts dates between their stored text and QDate or QDateTime values, and builds display text:
 * a date in a product pattern with English month names, the financial-year label, and a default
 * period.
 */
#include "data/Dates.h"

#include <QLocale>

namespace data {

QString toIsoDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

QDate fromIsoDate(const QString& text) {
    // Only the first ten characters are read, so a stored date-time such as "2024-07-01 09:30:00"
    // also yields its date. Shorter text gives an invalid date.
    if (text.size() >= 10)
        return QDate::fromString(text.left(10), Qt::ISODate);
    return {};
}

QString toIsoDateTime(const QDateTime& dateTime) {
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDateTime fromIsoDateTime(const QString& text) {
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text that holds only a date is read as that date at midnight. Text that is neither form
    // stays invalid.
    if (!dt.isValid())
        dt = QDateTime(fromIsoDate(text), QTime(0, 0));
    return dt;
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (!date.isValid())
        return {};
    // The product's patterns use "m" for months; Qt uses "M". Minutes never appear in date patterns.
    QString qtPattern = pattern;
    qtPattern.replace(u'm', u'M');
    return QLocale::c().toString(date, qtPattern);
}

QString yearAbbreviation(const QDate& start, const QDate& end) {
    // The end year is padded to two digits, so a year ending in 2009 gives "2008-09".
    return QString::number(start.year()) + u'-' + QString::number(end.year() % 100).rightJustified(2, u'0');
}

Period defaultPeriod(const QDate& today, const QDate& yearStart, const QDate& yearEnd) {
    if (today >= yearStart && today <= yearEnd)
        return {today, today};
    return {yearStart, yearEnd};
}

} // namespace data
