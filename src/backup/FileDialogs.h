#pragma once

#include <QString>

class QWidget;

namespace backup {

// What a save or open dialog shows.
struct FileDialogRequest {
    QString title;
    QString folder;        // where the dialog starts
    QString proposedName;  // the name a save dialog proposes (without the extension)
    QString defaultSuffix; // added when the user types a name without one
    QString filter;
};

// The file dialogs of the back-up program, behind an interface so that tests can choose the files.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path, or an empty string when the user cancels. The save dialog asks
    // before it returns an existing file.
    virtual QString saveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The chosen existing file's full path, or an empty string when the user cancels.
    virtual QString openFileName(QWidget* parent, const FileDialogRequest& request) = 0;
};

// Qt's file dialogs.
class QtFileDialogs final : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString openFileName(QWidget* parent, const FileDialogRequest& request) override;
};

} // namespace backup
