/*
 * Builds the names of back-ups and safety copies from a date and time, and recognises this
 * program's temporary files and their records by anchored regular expressions. The two match
 * helpers compile their pattern once, as a function-local static, and the public functions read
 * its capture groups: for temporary files group 1 holds a data-folder prefix and group 2 the
 * random part.
 */
#include "backup/BackupNames.h"

#include "data/Dates.h"

#include <QRegularExpression>

namespace backup {

namespace {

// A 64-bit random number takes at most 13 digits in base 36.
const QString kRandomPart = QStringLiteral("[0-9a-z]{1,13}");

QString escaped(const char* text) { return QRegularExpression::escape(QString::fromLatin1(text)); }

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// "hh-mm-ss am/pm", written out rather than left to a locale's am/pm texts.
QString twelveHourTime(const QTime& time) {
    // For example, hour 0 gives "12 am", hour 12 gives "12 pm" and hour 13 gives "01 pm".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return twoDigits(hour) + u'-' + twoDigits(time.minute()) + u'-' + twoDigits(time.second()) +
           (time.hour() < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

} // namespace

QString backupBaseName(const QDateTime& when) {
    return QStringLiteral("Quorin Accounting Data Back-Up (Date ") + data::formatDate(when.date(), QStringLiteral("dd-mm-yy")) +
           QStringLiteral(") (Time ") + twelveHourTime(when.time()) + u')';
}

QString safetyCopyFileName(const QDateTime& when, int attempt) {
    QString name = backupBaseName(when);
    // Attempt 1, or any lower number, keeps the bare base name; attempt 3 adds " (3)".
    if (attempt > 1)
        name += QStringLiteral(" (%1)").arg(attempt);
    return name + QStringLiteral(".MDB");
}

QString backupTempPrefix(const QString& targetFileName) {
    return u'.' + targetFileName + QStringLiteral(".sterrow-");
}

namespace {

// Captures the data folder's prefix (empty for a back-up's) and the random part.
QRegularExpressionMatch matchTemporary(const QString& fileName) {
    // The first branch matches the three data-folder prefixes and captures the one found in group
    // 1. The second matches a back-up's hidden name and leaves group 1 empty. The optional
    // "-journal" ending also matches the engine's journals.
    static const QRegularExpression own(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:(%1|%2|%3)|\\..+\\.sterrow-)(%4)\\.tmp(?:-journal)?")
            .arg(escaped(kSnapshotTempPrefix), escaped(kSafetyCopyTempPrefix), escaped(kNewLiveTempPrefix), kRandomPart)));
    return own.match(fileName);
}

QRegularExpressionMatch matchRecord(const QString& fileName) {
    static const QRegularExpression record(QRegularExpression::anchoredPattern(
        escaped(kTemporaryRecordPrefix) + u'(' + kRandomPart + u')' + escaped(kTemporaryRecordSuffix)));
    return record.match(fileName);
}

} // namespace

bool isOwnTemporaryName(const QString& fileName) { return matchTemporary(fileName).hasMatch(); }

// A name that does not match gives an empty capture, so the result is empty.
QString temporaryRandomPart(const QString& fileName) { return matchTemporary(fileName).captured(2); }

// A back-up's temporary name and a name that does not match both leave group 1 empty, so both give
// false.
bool isDataFolderTemporaryName(const QString& fileName) { return !matchTemporary(fileName).captured(1).isEmpty(); }

bool isTemporaryRecordName(const QString& fileName) { return matchRecord(fileName).hasMatch(); }

QString recordRandomPart(const QString& fileName) { return matchRecord(fileName).captured(1); }

} // namespace backup
