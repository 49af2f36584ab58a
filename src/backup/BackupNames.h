#pragma once

#include <QDateTime>
#include <QString>

namespace backup {

// The product's name in the back-up window's caption and heading.
inline constexpr const char* kProductName = "Quorin General Ledgers";

// "Quorin Accounting Data Back-Up (Date dd-mm-yy) (Time hh-mm-ss am/pm)": the name the save dialog
// proposes (it adds the extension) and the stem of every safety copy. The time is on the 12-hour clock
// with a lower-case "am" or "pm": midnight is 12 am, noon is 12 pm.
QString backupBaseName(const QDateTime& when);

// The file name of a safety copy: the base name and ".MDB". A copy made within the same second as an
// earlier one must not take its name, so `attempt` 2, 3, ... add " (2)", " (3)", ... before ".MDB";
// every such name still ends with ").MDB".
QString safetyCopyFileName(const QDateTime& when, int attempt = 1);

// The temporary files this program makes: the random part of their record (in base 36) and ".tmp" follow
// the prefix. Every operation first copies the live file's bytes beside it (the snapshot, read while
// the live file is held); restores and compacts build their safety copy and the new live file beside the
// live database too; a back-up is written beside its target, as a hidden file named after it.
inline constexpr const char* kSnapshotTempPrefix = "Uninstall.MDB.snapshot-";
inline constexpr const char* kSafetyCopyTempPrefix = "Uninstall.MDB.safety-";
inline constexpr const char* kNewLiveTempPrefix = "Uninstall.MDB.new-";
QString backupTempPrefix(const QString& targetFileName);

// True when a file name is one this program alone gives its temporary files (or the engine gives their
// journals). The live database, its lock and journal, safety copies, back-ups and the records below never
// match.
bool isOwnTemporaryName(const QString& fileName);
// The random part of a temporary file's name (of a journal's too), or empty when the name is none of ours.
QString temporaryRandomPart(const QString& fileName);
// True for the prefixes of the temporary files that lie beside the live database.
bool isDataFolderTemporaryName(const QString& fileName);

// Every temporary file is named, before it is made, in a record of its own beside the live database (a
// back-up's lies in another folder), so that what a killed run leaves is found again wherever it is.
inline constexpr const char* kTemporaryRecordPrefix = "Uninstall.MDB.pending-";
inline constexpr const char* kTemporaryRecordSuffix = ".record";
bool isTemporaryRecordName(const QString& fileName);
// The random part of a record's name, or empty when the name is not one of a record.
QString recordRandomPart(const QString& fileName);

} // namespace backup
