#pragma once

// For the tests of the spreadsheet exports: while it lives, the workbooks are written into a folder of the
// test's own and handed to a recorder instead of the desktop's spreadsheet program. Only for tests that
// link the export (corvane_gui).

#include "export/ExcelExport.h"

#include <QStringList>
#include <QTemporaryDir>

class WorkbookCatch {
public:
    WorkbookCatch() {
        exporting::setWorkbookFolder(folder_.path());
        exporting::setWorkbookOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    ~WorkbookCatch() {
        exporting::setWorkbookOpener({});
        exporting::setWorkbookFolder({});
    }
    WorkbookCatch(const WorkbookCatch&) = delete;
    WorkbookCatch& operator=(const WorkbookCatch&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // The workbooks handed over so far, in order.
    QStringList opened;

private:
    QTemporaryDir folder_;
};
