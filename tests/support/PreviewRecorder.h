#pragma once

#include "report/ReportPages.h"
#include "report/ReportPreview.h"

#include <functional>
#include <optional>

// Stands in for the preview dialog while it lives (a modal dialog cannot be shown in a test): counts the
// previews a window asks for and keeps a copy of the last one, then puts the previous handler back.
//
//     PreviewRecorder previews;
//     window.saveAndPrint();
//     QTRY_COMPARE(previews.count(), 1);          // printed once per save
//     QCOMPARE(previews.lastLayout().previewTitle, QString("Voucher"));
//     const report::Pages pages = previews.lastPages();   // paginated, to check texts
//
// It runs inside showPreview(), so a window's state "while the preview is open" can be checked from
// whileOpen.
class PreviewRecorder {
public:
    PreviewRecorder();
    ~PreviewRecorder();
    PreviewRecorder(const PreviewRecorder&) = delete;
    PreviewRecorder& operator=(const PreviewRecorder&) = delete;

    // The last* accessors need count() > 0 (they throw std::bad_optional_access before the first preview).
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    const report::ReportLayout& lastLayout() const { return layout_.value(); }
    const report::ReportRow& lastRoot() const { return root_.value(); }
    const report::ReportContext& lastContext() const { return context_.value(); }
    report::Pages lastPages() const;

    // Runs during each preview, as if the user were looking at it.
    std::function<void()> whileOpen;

private:
    int count_ = 0;
    std::optional<report::ReportLayout> layout_;
    std::optional<report::ReportRow> root_;
    std::optional<report::ReportContext> context_;
    report::PreviewHandler previous_;
};
