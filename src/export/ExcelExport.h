#pragma once

#include <QFrame>
#include <QString>
#include <functional>

namespace exporting {

class SheetDescription;

// The wait picture a window shows while it exports: a framed label, hidden except during an export. Shown,
// it takes the size its whole text needs and stands over the middle of the window it belongs to (its
// parent), wherever the window's layout put its other controls.
class WaitPicture : public QFrame {
    Q_OBJECT
public:
    explicit WaitPicture(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void standOverTheMiddle();
};

// Hands a written workbook to the desktop's spreadsheet program; false when no program took it. Tests
// install their own opener, which records the file instead of starting a program.
using WorkbookOpener = std::function<bool(const QString& path)>;
void setWorkbookOpener(WorkbookOpener opener); // an empty opener restores the desktop's
// The folder the workbooks are written into; tests point it at a folder of their own. An empty text
// restores the default (the user's temporary folder).
void setWorkbookFolder(const QString& folder);

// Writes the sheet that `describe` fills to a fresh workbook file and opens it with the spreadsheet
// program, with the hourglass and the wait picture shown meanwhile. Nothing is lost silently: a workbook
// that cannot be written, or that no program opens, is reported over `window` (the second message says
// where the file was saved). `describe` may throw a database error; it is shown like any other. Returns
// the path of the written workbook, or an empty text when none was written.
QString exportToWorkbook(QWidget* window, WaitPicture* wait,
                         const std::function<void(SheetDescription&)>& describe);

// The file type of the workbooks, as the desktop names it.
inline constexpr const char* kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// The titles and texts of the export's own messages.
inline constexpr const char* kExportTitle = "Export to Excel";

} // namespace exporting
