#pragma once

#include <memory>

#include "report/ReportLayout.h"
#include "report/ReportPages.h"

namespace report {

// The pages of paginate(), laid out once but made one by one as they are asked for: the report is walked to
// find where each page starts (sections that grow with their text are measured then), and a page's texts are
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
    // The page made for the only time it is asked for: the sections laid out at once are handed over to it,
    // not copied (the whole pagination makes every page once, in order).
    Page takePageOnce(int index) const;

    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace report
