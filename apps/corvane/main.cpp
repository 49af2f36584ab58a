// Corvane: opens the database under the current folder and shows the login window.
#include "data/DatabaseLock.h"
#include "shell/LoginForm.h"
#include "shell/Startup.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QDir>
#include <exception>

namespace {

// The last line of defence: an exception must never unwind through Qt's event loop. Windows guard their
// own database work (ui::guardDb); whatever slips past is shown here and the program goes on.
class CorvaneApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const data::DbError& e) {
            ui::showDbError(activeWindow(), e);
        } catch (const std::exception& e) {
            ui::showUnexpectedError(activeWindow(), e);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    CorvaneApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));

    const QString path = shell::startupDatabasePath(QDir::currentPath());
    // Held for the whole run, before any connection opens and after the last one closes: Sterrow will
    // not restore or compact a database that this program has open.
    data::DatabaseLock dbLock(path, data::DatabaseLock::Mode::Shared);
    // A lock that cannot be taken for another reason (a missing folder) leaves the open below to say why.
    if (dbLock.status() == data::DatabaseLock::Status::Busy) {
        ui::messages().inform(nullptr, QString::fromLatin1(shell::kStartupFailureTitle),
                              QStringLiteral("The database %1 cannot be opened: the back-up program is restoring or "
                                             "compacting it. Try again when it has finished.")
                                  .arg(path),
                              ui::Icon::Critical);
        return 1;
    }
    shell::StartupFailure failure;
    std::optional<data::Database> connection = shell::openStartupDatabase(path, failure);
    if (!connection) {
        ui::messages().inform(nullptr, failure.title, failure.text, ui::Icon::Critical);
        return 1;
    }

    auto* login = new LoginForm(std::move(*connection));
    if (login->leftAtLoad()) {
        delete login;
        return 1;
    }
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return app.exec();
}
