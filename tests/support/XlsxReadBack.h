#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// A workbook read back by a real .xlsx reader, for the tests of the exports.
struct ReadCell {
    QVariant value; // a double for a number, a QDate for a date, else the text
    bool number = false;
    bool date = false;
    bool bold = false;
    QString colour; // "FF0000FF" for blue, empty for the default colour
};

struct ReadSheet {
    QMap<QString, double> widths;  // by column letter
    QMap<QString, ReadCell> cells; // by cell name ("A1")
    int maxRow = 0;
    bool ok = false;
    QString error;

    bool has(const QString& cell) const { return cells.contains(cell); }
    QVariant value(const QString& cell) const { return cells.value(cell).value; }
    QString text(const QString& cell) const { return cells.value(cell).value.toString(); }
};

// Reads the first sheet of the workbook at `path`.
ReadSheet readXlsx(const QString& path);
