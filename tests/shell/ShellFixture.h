#pragma once

#include "TestDb.h"
#include "data/DatabaseFile.h"
#include "shell/LoginStore.h"
#include "shell/Parent.h"
#include "ui/WindowTable.h"

#include <QDialog>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// A main window logged in as a user for the test database's first year, on a connection of its own
// (as at a real start), with a screen wide enough not to warn unless told otherwise.
inline std::unique_ptr<Parent> loggedInParent(TestDb& t, int userId,
                                              shell::WindowCatalog catalog = shell::productWindows(),
                                              int screenWidth = 1024) {
    auto parent = std::make_unique<Parent>(std::move(catalog));
    parent->setScreenWidthPixels(screenWidth);
    data::Database connection = data::openProductDatabase(t.path());
    shell::LoginUser user;
    for (const shell::LoginUser& u : shell::readLoginUsers(connection))
        if (u.userId == userId)
            user = u;
    shell::LoginYear year;
    for (const shell::LoginYear& y : shell::readLoginYears(connection))
        if (y.fyid == t.fyid())
            year = y;
    shell::handOverLogin(*parent, user, year, shell::readBusinessRow(connection));
    parent->load(std::move(connection));
    return parent;
}

// Stand-in windows that record their opening, in the mode of their window's row: modal ones close
// themselves as soon as they run.
struct StandIns {
    QStringList opened;

    void add(shell::WindowCatalog& catalog, const QString& name) {
        const ui::WindowRow* row = ui::findWindowRow(name);
        const bool modal = row && row->mode == ui::WindowMode::Modal;
        catalog.add(name, [this, name, modal](Parent&) -> QWidget* {
            opened << name;
            if (modal) {
                auto* dialog = new QDialog;
                dialog->setWindowTitle(name);
                QTimer::singleShot(0, dialog, &QDialog::accept);
                return dialog;
            }
            auto* window = new QWidget;
            window->setWindowTitle(name);
            return window;
        });
    }
};

// A stand-in for the back-up program: a script that leaves a mark when it runs.
class FakeSterrow {
public:
    FakeSterrow() {
        QFile script(dir_.filePath(shell::sterrowFileName()));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write the stand-in back-up program");
        script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker()).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    QString marker() const { return dir_.filePath(QStringLiteral("started")); }
    bool started() const { return QFile::exists(marker()); }
    // Beside Corvane: the stand-in; the search path: an empty folder, so a real install is never found.
    shell::SterrowLocation location() const { return {dir_.path(), {empty_.path()}}; }
    shell::SterrowLocation nowhere() const { return {empty_.path(), {empty_.path()}}; }

private:
    QTemporaryDir dir_;
    QTemporaryDir empty_;
};
