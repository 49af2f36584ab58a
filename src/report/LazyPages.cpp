/*
 * Splits a report into pages in two stages. Construction renders the report header, page header
 * and page footer once, has the renderer walk the rows into measured bands, and records the range
 * of bands that falls on each page. makePage later lays those bands out and places them. page()
 * keeps up to sixteen made pages in first-in, first-out order, while takePage builds a page each
 * time without keeping it.
 */
#include "report/LazyPages.h"

#include <deque>
#include <optional>

#include "report/ReportFormat.h"
#include "report/Renderer.h"

namespace report {

namespace {

// Copies the items shifted by (x, y) and leaves the band whole, so a header or footer can be
// placed on every page.
void place(Page& page, const Band& band, double x, double y) {
    for (const PlacedItem& it : band.items) {
        PlacedItem& p = page.items.emplace_back(it);
        p.rect.translate(x, y);
        p.line.translate(x, y);
    }
}

// Moves the items out instead of copying them, for a band laid out for this page alone; the band
// ends up empty.
void placeMoving(Page& page, Band& band, double x, double y) {
    for (PlacedItem& it : band.items) {
        it.rect.translate(x, y);
        it.line.translate(x, y);
        page.items.push_back(std::move(it));
    }
    band.items.clear();
}

} // namespace

// What laying the report out once gives: the bands and the pages they fall on, with the sections printed on
// every page already laid out. A page's items are made when the page is asked for.
struct LazyPages::Impl {
    // The renderer is built from this object's own copies of layout and context, so those members
    // must stay declared before it.
    Impl(const ReportLayout& l, const ReportRow& r, const ReportContext& c)
        : layout(l), context(c), root(r), renderer(layout, root, context) {}

    ReportLayout layout;
    ReportContext context;
    const ReportRow& root;
    Renderer renderer;
    Pages format;
    std::optional<Band> reportHeader;
    std::optional<Band> pageHeader;
    std::optional<Band> pageFooter;
    double left = 0;
    double top = 0;
    double footerTop = 0;
    struct Span {
        std::size_t first = 0; // the bands on the page
        std::size_t end = 0;
    };
    std::vector<Span> pages;
    // The pages last asked for, kept until a few others were asked for.
    std::deque<std::pair<int, Page>> kept;

    void layOutPages(const Progress& progress);
    Page makePage(int index);
};

void LazyPages::Impl::layOutPages(const Progress& progress) {
    const auto once = [this](const ReportSection& s) {
        return printable(s) ? std::optional(renderer.renderForRoot(s)) : std::nullopt;
    };
    reportHeader = once(layout.reportHeader);
    pageHeader = once(layout.pageHeader);
    pageFooter = once(layout.pageFooter);
    renderer.walk(progress);
    const std::vector<BandRef>& bands = renderer.bands;

    format.title = layout.previewTitle;
    format.documentName = layout.name;
    format.pageSize = layout.pageSize;
    format.orientation = layout.orientation;
    format.fontFamily = layout.fontFamily;

    const QSizeF paper = layout.paperSize();
    left = layout.margins.left();
    top = layout.margins.top();
    // E.g. paper height 297, bottom margin 10 and footer height 8 give 279: no band may end below
    // it.
    footerTop = paper.height() - layout.margins.bottom() - (pageFooter ? pageFooter->height : 0.0);
    const double freshStart = top + (pageHeader ? pageHeader->height : 0.0);

    // E.g. heights 5, 7, 3 give 0, 5, 12, 15, so bands i..k-1 are before[k] - before[i] high.
    std::vector<double> before(bands.size() + 1, 0.0); // heights of the bands before each band
    for (std::size_t i = 0; i < bands.size(); ++i)
        before[i + 1] = before[i] + bands[i].height;

    double y = top;
    double contentStart = top;
    auto newPage = [&](bool first, std::size_t at) {
        if (!pages.empty())
            pages.back().end = at;
        pages.push_back({at, at});
        y = top;
        if (first && reportHeader)
            y += reportHeader->height;
        if (pageHeader)
            y += pageHeader->height;
        contentStart = y;
    };

    // What must fit under the current position before band i may start there.
    auto needed = [&](std::size_t i) {
        double need = bands[i].height;
        if (!bands[i].keepWithNext)
            return need;
        // Adds each next band while the one before it keeps with the next and forces no break, up
        // to the group end; a header met on the way narrows that end to its own group.
        std::size_t end = bands[i].groupEnd;
        std::size_t j = i;
        while (bands[j].keepWithNext && !bands[j].breakAfter && j + 1 < end) {
            ++j;
            need += bands[j].height;
            if (bands[j].isHeader)
                end = std::min<std::size_t>(end, bands[j].groupEnd);
        }
        // The whole group is demanded only if it fits on a fresh page under the page header; a
        // longer group may split.
        if (bands[i].wholeGroup) {
            const double whole = before[bands[i].groupEnd] - before[i];
            if (whole <= footerTop - freshStart + kEpsilon)
                need = std::max(need, whole);
        }
        return need;
    };

    newPage(true, 0);
    bool pendingBreak = reportHeader && reportHeader->breakAfter;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (pendingBreak) {
            newPage(false, i);
            pendingBreak = false;
        }
        // A band that does not fit starts a page only if the current page already holds content,
        // so a band taller than a page is placed alone rather than after an empty page.
        if (y + needed(i) > footerTop + kEpsilon && y > contentStart + kEpsilon)
            newPage(false, i);
        y += bands[i].height;
        pendingBreak = bands[i].breakAfter;
    }
    pages.back().end = bands.size();
}

Page LazyPages::Impl::makePage(int index) {
    Page page;
    const Span& span = pages[static_cast<std::size_t>(index)];
    double y = top;
    if (index == 0 && reportHeader) {
        place(page, *reportHeader, left, y);
        y += reportHeader->height;
    }
    if (pageHeader) {
        place(page, *pageHeader, left, y);
        y += pageHeader->height;
    }
    for (std::size_t i = span.first; i < span.end; ++i) {
        Band band = renderer.layOut(i);
        // The height measured in the walk advances y, so the page matches the spans found by
        // layOutPages.
        const double h = renderer.bands[i].height;
        placeMoving(page, band, left, y);
        y += h;
    }
    if (pageFooter)
        place(page, *pageFooter, left, footerTop);
    const int count = static_cast<int>(pages.size());
    for (PlacedItem& it : page.items) {
        if (it.hasPageCodes) {
            // E.g. index 2 of 10 pages expands with 3 and 10; the flag is cleared so the text is
            // not expanded again.
            it.text = expandPageCodes(it.text, index + 1, count);
            it.hasPageCodes = false;
        }
    }
    return page;
}

LazyPages::LazyPages(const ReportLayout& layout, const ReportRow& root, const ReportContext& context,
                     const Progress& progress)
    : d_(std::make_unique<Impl>(layout, root, context)) {
    d_->layOutPages(progress);
}

LazyPages::~LazyPages() = default;

const Pages& LazyPages::format() const { return d_->format; }

int LazyPages::count() const { return static_cast<int>(d_->pages.size()); }

// A hit is not moved to the back, so once sixteen pages are kept the oldest one made is dropped
// first. A returned reference stays valid until its page is dropped, which takes sixteen further
// misses.
const Page& LazyPages::page(int index) const {
    for (const auto& [at, kept] : d_->kept)
        if (at == index)
            return kept;
    constexpr std::size_t kKept = 16;
    if (d_->kept.size() == kKept)
        d_->kept.pop_front();
    return d_->kept.emplace_back(index, d_->makePage(index)).second;
}

// Made afresh on every call, so pages wanted only once, as by paginate, are not also kept.
Page LazyPages::takePage(int index) const { return d_->makePage(index); }

const ReportLayout& LazyPages::layout() const { return d_->layout; }

const ReportRow& LazyPages::root() const { return d_->root; }

const ReportContext& LazyPages::context() const { return d_->context; }

} // namespace report
