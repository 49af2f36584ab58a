/*
 * Turns an engine result code into words a user can act on: what happened, what was kept, what to
 * do next, and a detail line. dbErrorWords chooses the cause from the primary code and takes the
 * kept sentence from keptAfter for the attempt. For damaged books, adviseRepair replaces the
 * advice and, at start-up, drops the kept sentence. text() and textUnder() then join the parts
 * that are present into paragraphs separated by a blank line, so a part left empty leaves no gap.
 */
#include "data/DbErrorWords.h"

#include "data/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace data {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Names the file in a sentence, or uses a general phrase when the path is unknown. Separators
// follow the platform.
QString theFile(const QString& databaseFile) {
    return databaseFile.isEmpty() ? QStringLiteral("the file of the books")
                                  : QStringLiteral("the file %1").arg(native(databaseFile));
}

// The absolute folder of the file, for messages where the folder, not the file, is what the user
// must deal with.
QString theFolder(const QString& databaseFile) {
    return native(QFileInfo(databaseFile).absolutePath());
}

const QString kDamagedAdvice = QStringLiteral(
    "Close Corvane and repair the file with Sterrow's \"Compact and Repair Data\". If that does not help, "
    "bring back your last back-up with Sterrow's \"Restore Back-up\".");
// At the start Corvane closes by itself, and starting it again fails the same way until the file is mended.
const QString kDamagedAtStartAdvice = QStringLiteral(
    "Corvane closes now. Repair the file with Sterrow's \"Compact and Repair Data\", then start Corvane again. "
    "If that does not help, bring back your last back-up with Sterrow's \"Restore Back-up\".");

// Damaged books are mended with Sterrow; at the start that advice is the only instruction, as starting
// Corvane again cannot help before the file is repaired.
void adviseRepair(DbErrorWords& w, Attempt attempt) {
    if (attempt == Attempt::StartUp) {
        w.advice = kDamagedAtStartAdvice;
        // The start-up advice already says that the program closes and when to start it again. The
        // kept sentence, which says to start again at once, would contradict it.
        w.kept.clear();
    } else {
        w.advice = kDamagedAdvice;
    }
}

} // namespace

QString busyWaitInWords() {
    // The cast truncates to whole seconds, so a timeout of 5500 ms reads "5 seconds".
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kBusyTimeout).count();
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

namespace {

// Joins the non-empty texts with a blank line between them. If every text is empty, the result is
// empty.
QString paragraphs(const QStringList& texts) {
    QStringList present;
    for (const QString& t : texts)
        if (!t.isEmpty())
            present << t;
    return present.join(QStringLiteral("\n\n"));
}

} // namespace

QString DbErrorWords::text() const {
    // The kept sentence shares a paragraph with what happened; the advice and the detail each get
    // their own.
    return paragraphs({kept.isEmpty() ? happened : happened + u' ' + kept, advice, detail});
}

QString DbErrorWords::textUnder(const QString& heading, const QString& closing) const {
    // The kept sentence is left out. The caller's heading comes first and the detail stays last.
    return paragraphs({heading, happened, advice, closing, detail});
}

QString keptAfter(Attempt attempt) {
    // A failed statement has rolled back before anyone reads this; the window decides the rest, and each
    // caller names the attempt whose sentence is true of it.
    switch (attempt) {
    case Attempt::Read:
        return QStringLiteral("Nothing in the books was changed.");
    case Attempt::Save:
        return QStringLiteral("Nothing was saved, and what you entered is still on the screen.");
    case Attempt::Delete:
        return QStringLiteral("Nothing was deleted.");
    case Attempt::Clear:
        return QStringLiteral("Nothing was cleared: every voucher of the year is still in the books.");
    case Attempt::AfterChange:
        return QStringLiteral("Your change went through and stays in the books; only what was to follow it "
                              "could not be done.");
    case Attempt::OpenWindow:
        return QStringLiteral("The window did not open, and nothing in the books was changed.");
    case Attempt::PrepareWindow:
        return QStringLiteral("Nothing in the books was changed, and this window closes now: open it again "
                              "to try once more.");
    case Attempt::StartUp:
        return QStringLiteral("Corvane closes now; start it again to try once more.");
    }
    // Reached only for a value outside the enumeration, which then gets no kept sentence.
    return {};
}

// Sets kept and detail first, then happened and advice by cause. A damaged-books cause may clear
// kept again at start-up. A busy cause during PrepareWindow or StartUp leaves the advice empty.
DbErrorWords dbErrorWords(int code, const QString& engineWords, const QString& databaseFile, Attempt attempt) {
    DbErrorWords w;
    w.kept = keptAfter(attempt);
    // The detail keeps the full code as received, extended bits included. Without engine words it
    // shows the code alone, as in "Detail: error 5".
    w.detail = engineWords.isEmpty() ? QStringLiteral("Detail: error %1").arg(code)
                                     : QStringLiteral("Detail: %1 (error %2)").arg(engineWords).arg(code);
    // Masking to the low eight bits maps an extended code to its primary one: 266, an extended
    // read error, gives 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        w.happened =
            QStringLiteral("Another program, such as Sterrow or a second Corvane, is using the books "
                           "and did not finish within %1.")
                .arg(busyWaitInWords());
        // A window that closes has already said how to try once more: a second "try again" after it would
        // only be a second instruction.
        if (attempt != Attempt::PrepareWindow && attempt != Attempt::StartUp)
            w.advice = QStringLiteral("Try again in a moment.");
        break;
    case SQLITE_FULL:
        w.happened =
            databaseFile.isEmpty()
                ? QStringLiteral("The disk that holds the books is full.")
                : QStringLiteral("The disk that holds the books is full: there is no room left in the "
                                 "folder %1.")
                      .arg(theFolder(databaseFile));
        w.advice =
            QStringLiteral("Free some space on that disk, for instance by moving or deleting files that are "
                           "no longer needed, then try again.");
        break;
    case SQLITE_READONLY:
        w.happened =
            QStringLiteral("The books can only be read: %1 or its folder is read-only, or this user may "
                           "not change them.")
                .arg(theFile(databaseFile));
        w.advice =
            QStringLiteral("Ask whoever looks after this computer to let this user change the file and its "
                           "folder, then try again.");
        break;
    case SQLITE_IOERR:
        // The folder goes into the sentence, in brackets, only when the file is known. Otherwise
        // the sentence runs on without it.
        w.happened = QStringLiteral("The disk or network folder that holds the books%1 could not be read or "
                                    "written: it may have been disconnected, or it may be failing.")
                         .arg(databaseFile.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (the folder %1)").arg(theFolder(databaseFile)));
        w.advice =
            QStringLiteral("Make sure the disk or network folder is there, then try again. If this keeps "
                           "happening, close Corvane, take a back-up with Sterrow's \"Back-Up Data\" and "
                           "have the disk checked.");
        break;
    case SQLITE_CORRUPT:
        w.happened =
            QStringLiteral("The books are damaged: %1 is no longer whole.").arg(theFile(databaseFile));
        adviseRepair(w, attempt);
        break;
    case SQLITE_NOTADB:
        w.happened =
            QStringLiteral("The books cannot be read: %1 is damaged, or it is not a database of Corvane.")
                .arg(theFile(databaseFile));
        adviseRepair(w, attempt);
        break;
    case SQLITE_CANTOPEN:
        w.happened =
            QStringLiteral("The file of the books may be missing, or its folder may be out of reach or "
                           "closed to this user: Corvane must be able to open %1 and to make a journal "
                           "file beside it.")
                .arg(databaseFile.isEmpty() ? QStringLiteral("it") : native(databaseFile));
        w.advice =
            QStringLiteral("Corvane keeps the books in the folder \"Uninstall\" under the folder it is "
                           "started from. Make sure the file is there and that this user may change it "
                           "and its folder, then try again.");
        break;
    // This code comes from the program's own stores, not from the engine, so its words speak of
    // another window or program rather than of the disk.
    case SQLITE_NOTFOUND:
        // Not an engine failure: the stores report a row that went away under a window this way.
        w.happened =
            QStringLiteral("Something this window shows is no longer in the books: another window or "
                           "program has changed or removed it.");
        w.advice = QStringLiteral("Close this window and open it again to see the books as they are now.");
        break;
    default:
        // Every primary code not listed above gets these general words. The detail still carries
        // the exact code.
        w.happened = QStringLiteral("The books could not be read or changed.");
        w.advice = QStringLiteral("Try again. If the same message comes back, note the detail below and tell "
                                  "whoever looks after Corvane.");
        break;
    }
    return w;
}

} // namespace data
