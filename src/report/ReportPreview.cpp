#include "report/ReportPreview.h"

#include "ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "report/ReportPainter.h"

namespace report {

namespace {

PreviewHandler& handlerSlot() {
    static PreviewHandler handler;
    return handler;
}

void addPdfExport(QPrintPreviewDialog& dialog, const Pages& pages) {
    auto* toolbar = dialog.findChild<QToolBar*>();
    if (!toolbar)
        return;
    toolbar->addSeparator();
    QAction* exportPdf = toolbar->addAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                            QStringLiteral("Export to PDF"));
    exportPdf->setToolTip(QStringLiteral("Export to PDF"));
    QObject::connect(exportPdf, &QAction::triggered, &dialog, [&dialog, &pages] {
        const QString suggested = (pages.title.isEmpty() ? QStringLiteral("Report") : pages.title) + ".pdf";
        QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Export to PDF"), suggested,
                                                    QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty())
            return;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = writePdf(pages, path);
        QGuiApplication::restoreOverrideCursor();
        if (!ok)
            ui::inform(&dialog, QStringLiteral("Export to PDF"),
                       QStringLiteral("The report could not be written to %1.").arg(path));
    });
}

} // namespace

void previewPages(QWidget* parent, const Pages& pages) {
    QPrinter printer(QPrinter::HighResolution);
    // Our pages carry their own margins; the printer's unprintable border is not added to them. Paper and
    // orientation are set one by one: a printer with hardware margins refuses a whole layout without margins.
    printer.setFullPage(true);
    printer.setPageSize(pages.pageSize);
    printer.setPageOrientation(pages.orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(pages.title);

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(pages.title);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(area.width() * 3 / 4, area.height() * 9 / 10);
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages](QPrinter* target) {
        int first = 0;
        int last = pages.count() - 1;
        if (target->printRange() == QPrinter::PageRange && target->fromPage() > 0) {
            first = target->fromPage() - 1;
            if (target->toPage() > 0)
                last = std::min(last, target->toPage() - 1);
        }
        renderPages(*target, pages, first, last);
    });
    addPdfExport(dialog, pages);
    dialog.exec();
}

void showPreview(QWidget* parent, const ReportLayout& layout, const ReportRow& root,
                 const ReportContext& context) {
    if (const PreviewHandler handler = handlerSlot()) {
        handler(layout, root, context);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Pages pages = paginate(layout, root, context);
    QGuiApplication::restoreOverrideCursor();
    previewPages(parent, pages);
}

PreviewHandler setPreviewHandler(PreviewHandler handler) {
    PreviewHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

ScopedPreviewHandler::ScopedPreviewHandler(PreviewHandler handler)
    : previous_(setPreviewHandler(std::move(handler))) {}

ScopedPreviewHandler::~ScopedPreviewHandler() { setPreviewHandler(std::move(previous_)); }

PreviewRecorder::PreviewRecorder() {
    previous_ = setPreviewHandler([this](const ReportLayout& layout, const ReportRow& root,
                                         const ReportContext& context) {
        ++count_;
        layout_ = layout;
        root_ = root;
        context_ = context;
        if (whileOpen)
            whileOpen();
    });
}

PreviewRecorder::~PreviewRecorder() { setPreviewHandler(std::move(previous_)); }

} // namespace report
