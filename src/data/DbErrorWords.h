#pragma once

#include <QString>

namespace data {

// What a window was doing when the books failed it. The words on what was kept follow it: a failed
// statement has rolled back, but whether that leaves typed lines on the screen, a voucher in the books or
// the window itself open depends on what was tried.
enum class Attempt {
    Read,          // showing, finding, printing, or a change with nothing typed for it: nothing was changed
    Save,          // storing what the user entered, which stays on the screen to be saved again
    Delete,        // deleting a record, which is still there
    Clear,         // clearing the vouchers of a year, which are all still there
    AfterChange,   // a step after a save or a delete that went through: that change is kept
    OpenWindow,    // opening a window, which did not open
    PrepareWindow, // the reads and writes a window needs before it can be used: the window closes
    StartUp,       // opening the books as Corvane starts: Corvane closes, and starting it again tries once more
};

// A database failure in words a user can act on. A window shows all of it; the start-up and the login,
// where nothing was typed yet, pick the parts that fit.
struct DbErrorWords {
    QString happened; // what happened
    QString kept;     // what was kept, by what was attempted; empty where there is nothing to say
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
// (a full disk names the folder of the file). What happened and the advice are true for a read as for a
// write; what was kept follows `attempt`. A window that closes, or Corvane at its start, says in what was kept
// how to try once more, so a cause whose only advice is to try again has none there; for damaged books, where
// trying once more cannot help, the advice alone says what Corvane does and what to do.
DbErrorWords dbErrorWords(int code, const QString& engineWords, const QString& databaseFile = {},
                          Attempt attempt = Attempt::Read);

// What a failure of `attempt` leaves as it was, in one or two sentences.
QString keptAfter(Attempt attempt);

// The busy wait in words ("5 seconds"), from kBusyTimeout.
QString busyWaitInWords();

} // namespace data
