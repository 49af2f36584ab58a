#pragma once

// Work on the books that can take several seconds (a year's day book, clearing a year, an import, a report's
// rows) runs off the window's thread, over a connection of its own to the same file: a connection serves one
// thread. Meanwhile the busy cursor shows, the program's windows keep painting, and once the work has taken a
// moment (ui::Delays::longWorkWordsMs) a small modal window says what is being done, with a bar that shows how
// far the work has come where the work can tell it and moves without a figure where it cannot. It has no
// button: the work runs to its end. User input is held back from the first moment and the window system's
// requests to close a window are refused, so nothing the user does can change the books under the work, start
// it a second time or close the window it is for.
//
// The call returns when the work has ended, with what the work returned; what the work threw is thrown again
// on the window's thread, after the busy cursor and the window are gone, so the window shows it as it shows
// any failure of its own (ui::guardDb with its data::Attempt). A Transaction the work opened has rolled back by
// then.
//
// The work runs on another thread while the window's thread goes on handling its timers and paints: it must
// not read or change what the window's thread may change meanwhile (the login state, the window's members).
// Take copies of what it needs (the year, the dates) before the call, and hand the results to the widgets
// after it.

#include "data/Database.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

namespace ui {

// How far the work has come, told from the work's thread: `done` of `total`. A total of 0 or less says that
// cannot be told, and the bar moves without a figure. Cheap to call often: the window hears of a new whole
// percent only.
using WorkProgress = std::function<void(qint64 done, qint64 total)>;

namespace detail {
void runLongWork(QWidget* window, const QString& databasePath, const QString& doing,
                 const std::function<void(const data::Database&, const WorkProgress&)>& work);
} // namespace detail

// Runs `work(connection)` or `work(connection, progress)` on a thread of its own, over a new connection to the
// file of `books` (the window's connection, which is not used meanwhile), while `window` waits as described
// above; `doing` is what the waiting window says, in the window's own style ("Clearing ..., Please Wait
// ......"). Returns what `work` returned; throws what it threw.
template <typename Work>
auto runLongWork(QWidget* window, const data::Database& books, const QString& doing, Work&& work) {
    constexpr bool tellsProgress = std::is_invocable_v<Work&, const data::Database&, const WorkProgress&>;
    const auto call = [&work](const data::Database& db, const WorkProgress& progress) -> decltype(auto) {
        if constexpr (tellsProgress)
            return work(db, progress);
        else
            return work(db);
    };
    using Result = decltype(call(std::declval<const data::Database&>(), std::declval<const WorkProgress&>()));
    if constexpr (std::is_void_v<Result>) {
        detail::runLongWork(window, books.path(), doing, call);
    } else {
        std::optional<std::decay_t<Result>> result;
        detail::runLongWork(window, books.path(), doing,
                            [&](const data::Database& db, const WorkProgress& progress) {
                                result.emplace(call(db, progress));
                            });
        return std::move(*result);
    }
}

// The names of the waiting window and its parts, for the tests that look at it.
inline constexpr const char* kLongWorkWindowName = "LongWork";
inline constexpr const char* kLongWorkTextName = "LongWorkText";
inline constexpr const char* kLongWorkBarName = "LongWorkBar";

} // namespace ui
