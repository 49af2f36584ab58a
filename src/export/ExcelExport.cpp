#include "export/ExcelExport.h"

#include "export/SheetDescription.h"
#include "export/WorkbookWriter.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace exporting {

namespace {

WorkbookOpener& opener() {
    static WorkbookOpener current;
    return current;
}

QString& folderSetting() {
    static QString folder;
    return folder;
}

// The desktop's launcher starts whether or not any program takes the file, so the launcher's own answer
// cannot say that nothing opened it. Where the desktop keeps a default program per file type, it is asked
// first: with none for workbooks, the user is told where the file is instead.
bool desktopOpensWorkbooks() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true; // nothing to ask: the launcher answers for itself
    QProcess process;
    process.start(query,
                  {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kWorkbookType)});
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

bool openWithDesktop(const QString& path) {
    if (!desktopOpensWorkbooks())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The hourglass and the wait picture, on from the start of an export to its end, whatever happens.
class ExportInProgress {
public:
    explicit ExportInProgress(WaitPicture* wait) : wait_(wait) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (wait_) {
            wait_->show();
            wait_->raise();
        }
        // Let the wait picture paint before the work holds the event loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~ExportInProgress() {
        if (wait_)
            wait_->hide();
        QGuiApplication::restoreOverrideCursor();
    }
    ExportInProgress(const ExportInProgress&) = delete;
    ExportInProgress& operator=(const ExportInProgress&) = delete;

private:
    WaitPicture* wait_;
};

// A new file name that no other export uses; the file stays for the spreadsheet program to read.
QString freshWorkbookPath(QString* error) {
    QString folder = folderSetting();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(folder);
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Corvane-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = file.errorString();
        return {};
    }
    return file.fileName();
}

} // namespace

WaitPicture::WaitPicture(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("WaitPic"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* label =
        new QLabel(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    label->setObjectName(QStringLiteral("WaitLbl"));
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(label);
    hide();
    // A window resized while the picture is up keeps it over its middle.
    if (parent)
        parent->installEventFilter(this);
}

void WaitPicture::showEvent(QShowEvent* event) {
    standOverTheMiddle();
    QFrame::showEvent(event);
}

bool WaitPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        standOverTheMiddle();
    return QFrame::eventFilter(watched, event);
}

void WaitPicture::standOverTheMiddle() {
    // No layout places the picture: without this it keeps a new child's default box in the window's
    // top-left corner, too small for its text.
    resize(sizeHint());
    if (!parentWidget())
        return;
    const QSize window = parentWidget()->size();
    move(std::max(0, (window.width() - width()) / 2), std::max(0, (window.height() - height()) / 2));
}

void setWorkbookOpener(WorkbookOpener newOpener) {
    opener() = std::move(newOpener);
}

void setWorkbookFolder(const QString& folder) {
    folderSetting() = folder;
}

QString exportToWorkbook(QWidget* window, WaitPicture* wait,
                         const std::function<void(SheetDescription&)>& describe) {
    QString path;
    QString failure;
    std::exception_ptr describeError;
    {
        ExportInProgress inProgress(wait);
        SheetDescription sheet;
        try {
            describe(sheet);
        } catch (...) {
            describeError = std::current_exception();
        }
        if (!describeError) {
            path = freshWorkbookPath(&failure);
            if (!path.isEmpty()) {
                failure = writeWorkbook(sheet, path);
                if (!failure.isEmpty()) {
                    QFile::remove(path);
                    failure =
                        QStringLiteral("The workbook could not be written to\n%1\n\n%2").arg(path, failure);
                    path.clear();
                }
            } else {
                failure = QStringLiteral("The workbook could not be written: %1").arg(failure);
            }
        }
    }
    // Every failure is told once the wait picture and the hourglass have gone, not under them.
    if (describeError) {
        ui::guardDb(window, [&] { std::rethrow_exception(describeError); });
        return {};
    }
    if (path.isEmpty()) {
        ui::inform(window, QString::fromLatin1(kExportTitle), failure);
        return {};
    }
    const bool opened = opener() ? opener()(path) : openWithDesktop(path);
    if (!opened) {
        ui::inform(window, QString::fromLatin1(kExportTitle),
                   QStringLiteral("No program could open the workbook. It was saved as\n%1").arg(path));
    }
    return path;
}

} // namespace exporting
