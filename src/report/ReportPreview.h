#pragma once

#include "report/Paginator.h"
#include "report/ReportLayout.h"
#include "report/ReportPages.h"

#include <functional>

class QWidget;

namespace report {

class LazyPages;

// Shows a report in a modal preview (PreviewDialog) titled with layout.previewTitle and returns when the
// user closes it. The rows are laid out once (LazyPages); the preview makes and paints only the pages that
// come into view, so its first page shows at once however long the report. Its toolbar prints (through the
// printer dialogue, all pages or a range) and exports to PDF ("Export to PDF" asks for a file).
//
// Tests of windows that print: a modal dialog cannot be shown in a test, so they install a preview
// handler. While a handler is installed, showPreview() calls it instead of opening the dialog, with the same
// layout, rows and context, and returns when the handler returns, exactly as if the preview had been
// closed; a window's state "while the preview is open" can be checked from inside it.
void showPreview(QWidget* parent, const ReportLayout& layout, const ReportRow& root,
                 const ReportContext& context = {});
// The same for a report already laid out, as a window lays a long report out while its windows keep painting
// (ui::runLongWork); a preview handler is given what the pages were laid out from.
void showPreview(QWidget* parent, const LazyPages& pages);

// Hands the memory a large report freed back to the system: the C library keeps what a program frees for its
// next allocations otherwise, and a program that showed a report of a year's lines would go on holding it.
// Call it once the rows and the pages are gone; showPreview() does once its pages are.
void releaseFreedMemory();

// Previews pages that were already paginated, or that are made as they are asked for (no handler is
// consulted).
void previewPages(QWidget* parent, const Pages& pages);
void previewPages(QWidget* parent, const PageSource& pages);

using PreviewHandler =
    std::function<void(const ReportLayout& layout, const ReportRow& root, const ReportContext& context)>;

// Installs a handler in place of the preview dialog (an empty one brings the dialog back) and returns
// the one it replaces.
PreviewHandler setPreviewHandler(PreviewHandler handler);

// Installs a handler for its own lifetime and puts the previous one back afterwards.
class ScopedPreviewHandler {
public:
    explicit ScopedPreviewHandler(PreviewHandler handler);
    ~ScopedPreviewHandler();
    ScopedPreviewHandler(const ScopedPreviewHandler&) = delete;
    ScopedPreviewHandler& operator=(const ScopedPreviewHandler&) = delete;

private:
    PreviewHandler previous_;
};

} // namespace report
