#pragma once

#include <QString>

namespace data {

// A database failure in words a user can act on. A window shows all of it; the start-up and the login,
// where nothing was typed yet, pick the parts that fit.
struct DbErrorWords {
    QString happened; // what happened
    QString kept;     // what was kept: nothing was saved or changed, what was typed is still there
    QString advice;   // what to do next
    QString detail;   // the engine's own words and its code, on a line of their own; never shown alone

    // Everything, as a message box shows it.
    QString text() const;
    // Under a heading of the caller's, before anything was typed: what happened, the advice, then a
    // closing line when one is given (a question, or what the program does next), and the detail last.
    QString textUnder(const QString& heading, const QString& closing = {}) const;
};

// The one translation of the engine's result codes into plain words. Extended codes are taken by their
// primary code. `engineWords` becomes the detail line; `databaseFile`, when known, is named where it helps
// (a full disk names the folder of the file). The words are true for a read as for a write.
DbErrorWords dbErrorWords(int code, const QString& engineWords, const QString& databaseFile = {});

// The busy wait in words ("5 seconds"), from kBusyTimeout.
QString busyWaitInWords();

} // namespace data
