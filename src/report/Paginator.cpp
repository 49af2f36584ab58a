/*
 * Builds every page at once: LazyPages lays the report out, then each page is made fresh, in
 * order.
 */
#include "report/Paginator.h"

#include "report/LazyPages.h"

namespace report {

Pages paginate(const ReportLayout& layout, const ReportRow& root, const ReportContext& context) {
    const LazyPages lazy(layout, root, context);
    Pages out = lazy.format();
    out.pages.reserve(static_cast<std::size_t>(lazy.count()));
    for (int k = 0; k < lazy.count(); ++k)
        out.pages.push_back(lazy.takePage(k));
    return out;
}

} // namespace report
