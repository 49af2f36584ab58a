#pragma once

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
// The pages are made through LazyPages (LazyPages.h), which makes them one by one as they are asked for.
Pages paginate(const ReportLayout& layout, const ReportRow& root, const ReportContext& context = {});

} // namespace report
