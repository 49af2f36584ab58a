/*
 * Shows the message boxes as modal QMessageBox dialogs; each call returns only once the user has
 * closed its box.
 */
#include "backup/BackupMessages.h"

#include <QMessageBox>

namespace backup {

void MessageBoxes::inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxes::confirm(QWidget* parent, const QString& title, const QString& text, Default byDefault) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Any value other than No makes Yes the button Enter presses.
    box.setDefaultButton(byDefault == Default::No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace backup
