#include "ui/DbGuard.h"

#include "data/Database.h"
#include "ui/MessageService.h"

#include <exception>

namespace ui {

void showDbError(QWidget* parent, const data::DbError& error) {
    messages().inform(parent, QString::fromLatin1(kDbErrorTitle), error.describe(), Icon::Critical);
}

bool guardDb(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const data::DbError& e) {
        showDbError(parent, e);
    } catch (const std::exception& e) {
        messages().inform(
            parent, QString::fromLatin1(kDbErrorTitle),
            QStringLiteral("An unexpected error occurred: %1").arg(QString::fromLocal8Bit(e.what())),
            Icon::Critical);
    }
    return false;
}

} // namespace ui
