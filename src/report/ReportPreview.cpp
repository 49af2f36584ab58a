/*
 * Sends a report either to an installed preview handler or to a modal PreviewDialog. The one
 * handler lives in a function-local static; setPreviewHandler swaps it and ScopedPreviewHandler
 * swaps it back when destroyed.
 */
#include "report/ReportPreview.h"

#include "report/LazyPages.h"
#include "report/PreviewDialog.h"

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {

namespace {

PreviewHandler& handlerSlot() {
    // Empty until a handler is installed, which means the dialog is shown.
    static PreviewHandler handler;
    return handler;
}

} // namespace

void previewPages(QWidget* parent, const Pages& pages) { previewPages(parent, PagesSource(pages)); }

void previewPages(QWidget* parent, const PageSource& pages) {
    PreviewDialog dialog(pages, parent);
    dialog.exec();
}

void showPreview(QWidget* parent, const ReportLayout& layout, const ReportRow& root,
                 const ReportContext& context) {
    // The handler is copied before it is called, so one that installs another handler while it
    // runs keeps running.
    if (const PreviewHandler handler = handlerSlot()) {
        handler(layout, root, context);
        return;
    }
    {
        // The pages are found at once; each is made when the preview, the printer or the PDF asks for it.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Destroyed at the end of this block, so its memory is freed before releaseFreedMemory
        // runs.
        const LazyPages pages(layout, root, context);
        QGuiApplication::restoreOverrideCursor();
        previewPages(parent, pages);
    }
    // Only after the dialog; the handler path returns before this.
    releaseFreedMemory();
}

void showPreview(QWidget* parent, const LazyPages& pages) {
    if (const PreviewHandler handler = handlerSlot()) {
        handler(pages.layout(), pages.root(), pages.context());
        return;
    }
    // The caller owns these pages, so no memory is released here.
    previewPages(parent, pages);
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PreviewHandler setPreviewHandler(PreviewHandler handler) {
    // The old handler is moved out before the new one takes its place, then returned.
    PreviewHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

ScopedPreviewHandler::ScopedPreviewHandler(PreviewHandler handler)
    : previous_(setPreviewHandler(std::move(handler))) {}

ScopedPreviewHandler::~ScopedPreviewHandler() {
    setPreviewHandler(std::move(previous_));
}

} // namespace report
