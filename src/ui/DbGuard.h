#pragma once

#include "data/DbErrorWords.h"

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace data {
class DbError;
}

namespace ui {

// The title of the message box that reports a database error.
inline constexpr const char* kDbErrorTitle = "Database Error";

// Shows a database error in a message box over the window that met it, in the plain words of its result
// code (data::dbErrorWords), the engine's own words as the detail; what was kept follows `attempt`.
void showDbError(QWidget* parent, const data::DbError& error, data::Attempt attempt = data::Attempt::Read);
// Shows any other exception that reached a window, in the same box.
void showUnexpectedError(QWidget* parent, const std::exception& error);

// Runs an action of a window that reads or writes the database. A database error (or any other
// exception) is shown in a message box and the program goes on; a Transaction the action opened has
// rolled back by then, since it is unwound before the message shows. Returns true when the action ran
// to its end. Qt's event loop must never see an exception, so every handler that touches the database
// runs through here. The box says what was kept after `attempt` (without it: a read, or a change of
// nothing the user typed, after which nothing in the books was changed).
bool guardDb(QWidget* parent, const std::function<void()>& action);
bool guardDb(QWidget* parent, data::Attempt attempt, const std::function<void()>& action);
// The same, for a window that knows better than the cause what the user can do once the box is closed (after
// a change that went through, the cause's "try again" would repeat the change): `advice` takes the place of
// the cause's own, and must be true whatever the cause.
bool guardDb(QWidget* parent, data::Attempt attempt, const QString& advice,
             const std::function<void()>& action);
// Runs `step`, which follows a save or a delete that went through (reading what the window shows next).
// Should it fail, `showKept` first puts on the screen what the change left in the books, from what the
// window wrote and without reading them, and then the box says that the change stays and gives `advice`
// on what the user can do in the window from there. True when `step` ran to its end.
bool followChange(QWidget* parent, const QString& advice, const std::function<void()>& step,
                  const std::function<void()>& showKept);

// Runs a read that a window cannot go on without. When it fails, the user is told why under `heading`
// and asked `question` (Yes tries again); returns false when the answer was No.
bool retryDb(QWidget* parent, const QString& heading, const QString& question,
             const std::function<void()>& action);

} // namespace ui
