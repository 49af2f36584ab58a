/*
 * Reads a workbook back by running a Python script (the path in CORVANE_XLSX_DUMP) on it and
 * parsing the JSON the script prints into a ReadSheet. The JSON's widths and cells objects fill
 * the two maps by key. ok is set only after the whole output has been read.
 */
#include "XlsxReadBack.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

ReadSheet readXlsx(const QString& path) {
    ReadSheet sheet;
    QProcess reader;
    // Debian's own interpreter: that is the one the project's scripts give openpyxl to.
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(CORVANE_XLSX_DUMP), path});
    // A run that does not finish within 60 s, or exits non-zero, leaves ok false. error then holds
    // the script's standard error followed by the process's error text.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        sheet.error = QString::fromUtf8(reader.readAllStandardError()) + reader.errorString();
        return sheet;
    }
    // Output that is not a JSON object gives an empty object, so the sheet comes back empty but
    // with ok set.
    const QJsonObject root = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    const QJsonObject widths = root.value(QStringLiteral("widths")).toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        sheet.widths.insert(it.key(), it.value().toDouble());
    const QJsonObject cells = root.value(QStringLiteral("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject c = it.value().toObject();
        ReadCell cell;
        cell.number = c.value(QStringLiteral("number")).toBool();
        cell.date = c.value(QStringLiteral("date")).toBool();
        // number is checked before date, so a cell marked as both is read as a double. A date's
        // value is parsed as ISO text, and text that does not parse gives an invalid QDate.
        if (cell.number)
            cell.value = c.value(QStringLiteral("value")).toDouble();
        else if (cell.date)
            cell.value = QDate::fromString(c.value(QStringLiteral("value")).toString(), Qt::ISODate);
        else
            cell.value = c.value(QStringLiteral("value")).toString();
        cell.bold = c.value(QStringLiteral("bold")).toBool();
        cell.colour = c.value(QStringLiteral("colour")).toString();
        sheet.cells.insert(it.key(), cell);
    }
    // Reads as 0 when the script gives no maxRow.
    sheet.maxRow = root.value(QStringLiteral("maxRow")).toInt();
    sheet.ok = true;
    return sheet;
}
