#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

#include "report/ReportLayout.h"
#include "report/ReportPages.h"

namespace report {

// The pages of paginate(), laid out once but made one by one as they are asked for: the report is walked to
// find where each page starts (sections that grow with their text are measured then), and a page's texts are
// formatted and placed only when it is asked for. A long report shows its first page at once. The rows
// must outlive it; the layout and context are copied. page() keeps the last pages asked for.
//
// Laying a report of a year's lines out takes a while: it may be done on another thread than the one that
// then asks for the pages (one at a time), and tells how far it has come in rows.
class LazyPages final : public PageSource {
public:
    // How many of the report's rows have been laid out, of how many.
    using Progress = std::function<void(qint64 rows, qint64 total)>;

    LazyPages(const ReportLayout& layout, const ReportRow& root, const ReportContext& context = {},
              const Progress& progress = {});
    ~LazyPages() override;
    LazyPages(const LazyPages&) = delete;
    LazyPages& operator=(const LazyPages&) = delete;

    const Pages& format() const override;
    int count() const override;
    const Page& page(int index) const override;
    // The page made afresh, not kept.
    Page takePage(int index) const;

    // What it was laid out from.
    const ReportLayout& layout() const;
    const ReportRow& root() const;
    const ReportContext& context() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace report
