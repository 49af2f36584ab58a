// Sterrow: backs up, restores, and compacts and repairs the database in "Uninstall" under its own folder.
#include "backup/BackUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    backup::BackUp window;
    window.show();
    return app.exec();
}
