/*
 * Runs window actions that touch the database and turns what they throw into a message box under
 * kDbErrorTitle. A data::DbError is told in its result code's words for the given data::Attempt,
 * with a window's advice, when it gives one, put in place of the cause's. Any other std::exception
 * is told as an unexpected error. The guardDb overloads and followChange all go through guarded.
 * retryDb loops on its own instead, asking Yes or No after each failure.
 */
#include "ui/DbGuard.h"

#include "data/Database.h"
#include "ui/MessageService.h"

#include <QStringList>

#include <optional>

namespace ui {

namespace {

// The exception's what() is read in the local 8-bit encoding, not as UTF-8.
QString unexpectedErrorText(const std::exception& error) {
    return QStringLiteral("An unexpected error occurred: %1").arg(QString::fromLocal8Bit(error.what()));
}

} // namespace

namespace {

// The box of a database error; a window's own advice, when it gives one, takes the place of the cause's.
void showDbErrorWith(QWidget* parent, const data::DbError& error, data::Attempt attempt,
                     const std::optional<QString>& advice) {
    data::DbErrorWords words = error.words(attempt);
    // Only the advice is replaced; the rest of the words still come from the error and the
    // attempt.
    if (advice)
        words.advice = *advice;
    messages().inform(parent, QString::fromLatin1(kDbErrorTitle), words.text(), Icon::Critical);
}

} // namespace

void showDbError(QWidget* parent, const data::DbError& error, data::Attempt attempt) {
    showDbErrorWith(parent, error, attempt, std::nullopt);
}

void showUnexpectedError(QWidget* parent, const std::exception& error) {
    messages().inform(parent, QString::fromLatin1(kDbErrorTitle), unexpectedErrorText(error), Icon::Critical);
}

bool guardDb(QWidget* parent, const std::function<void()>& action) {
    // Without an attempt, a failure is told as one that met a read.
    return guardDb(parent, data::Attempt::Read, action);
}

namespace {

bool guarded(QWidget* parent, data::Attempt attempt, const std::optional<QString>& advice,
             const std::function<void()>& action) {
    // A data::DbError is matched before the general std::exception handler, so it gets its own
    // words. An exception of any other type is not caught here and leaves guarded.
    try {
        action();
        return true;
    } catch (const data::DbError& e) {
        showDbErrorWith(parent, e, attempt, advice);
    } catch (const std::exception& e) {
        showUnexpectedError(parent, e);
    }
    return false;
}

} // namespace

bool guardDb(QWidget* parent, data::Attempt attempt, const std::function<void()>& action) {
    return guarded(parent, attempt, std::nullopt, action);
}

bool guardDb(QWidget* parent, data::Attempt attempt, const QString& advice,
             const std::function<void()>& action) {
    return guarded(parent, attempt, advice, action);
}

bool followChange(QWidget* parent, const QString& advice, const std::function<void()>& step,
                  const std::function<void()>& showKept) {
    // The inner handler catches whatever step throws, shows what was kept and rethrows. The outer
    // guarded then tells it as after a change, with the window's advice.
    return guarded(parent, data::Attempt::AfterChange, advice, [&] {
        try {
            step();
        } catch (...) {
            // The window shows what the change left before the box speaks of it.
            showKept();
            throw;
        }
    });
}

bool retryDb(QWidget* parent, const QString& heading, const QString& question,
             const std::function<void()>& action) {
    // Leaves only on success (true) or on any answer other than Yes (false); each Yes runs the
    // action again from its start.
    for (;;) {
        QString text;
        try {
            action();
            return true;
        } catch (const data::DbError& e) {
            // No attempt is passed here; the heading and the question frame the error's words.
            text = e.words().textUnder(heading, question);
        } catch (const std::exception& e) {
            text = QStringList{heading, unexpectedErrorText(e), question}.join(QStringLiteral("\n\n"));
        }
        // Yes is the default answer, so Enter tries again.
        const Question ask{QString::fromLatin1(kDbErrorTitle), text, false, Icon::Critical, Answer::Yes};
        if (messages().askQuestion(parent, ask) != Answer::Yes)
            return false;
    }
}

} // namespace ui
