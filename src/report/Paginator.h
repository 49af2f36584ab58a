#pragma once

#include <memory>

#include "report/ReportLayout.h"
#include "report/ReportPages.h"

namespace report {

// Lays the rows out on pages, without a painter. The tree is walked once: every row at depth k (1-based)
// prints group header k-1, its rows, then group footer k-1; rows at depth groups.size() + 1 print the
// detail. The report header opens the first page, the page header opens every page (under the report
// header on the first), the page footer closes every page at its bottom, the report footer follows the
// last row. A section never splits across pages; one taller than a page is placed on a page of its own.
// "%p" and "%P" are filled in once the page count is known; "%d" is the context's date.
// Needs a QGuiApplication when a layout has items that wrap (their text is measured with the report font).
Pages paginate(const ReportLayout& layout, const ReportRow& root, const ReportContext& context = {});

// The same pages, laid out once but made one by one as they are asked for: the report is walked to find
// where each page starts (sections that grow with their text are measured then), and a page's texts are
// formatted and placed only when it is asked for. A long report shows its first page at once. The rows
// must outlive it; the layout and context are copied. page() keeps the last pages asked for.
class LazyPages final : public PageSource {
public:
    LazyPages(const ReportLayout& layout, const ReportRow& root, const ReportContext& context = {});
    ~LazyPages() override;
    LazyPages(const LazyPages&) = delete;
    LazyPages& operator=(const LazyPages&) = delete;

    const Pages& format() const override;
    int count() const override;
    const Page& page(int index) const override;
    // The page made afresh, not kept.
    Page takePage(int index) const;

private:
    friend Pages paginate(const ReportLayout& layout, const ReportRow& root, const ReportContext& context);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace report
