#include "report/Paginator.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <deque>
#include <optional>
#include <limits>

#include "report/ReportFormat.h"

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
// Text is measured at printer resolution, where glyph advances scale linearly with the font size, so that
// a line measured here fits when it is drawn on the printer or into a PDF.
constexpr int kMeasureDpi = 1200;
constexpr double kEpsilon = 0.01; // mm

class TextMeasure {
public:
    explicit TextMeasure(QString family) : family_(std::move(family)) {}

    double lineHeight(const ReportFont& font) { return metrics(font).lineSpacing() * mmPerPixel(); }

    QStringList wrap(const QString& text, double widthMm, const ReportFont& font) {
        const QFontMetricsF& fm = metrics(font);
        const double width = widthMm / mmPerPixel();
        // Most texts fit on one line: one measurement instead of one per word, and a text that comes again (a
        // description repeated down a ledger) is not measured again.
        if (!text.contains(u'\n') && advance(fm, font, text) <= width)
            return {text};
        // A text that breaks is broken once for each width it is printed at: a long description that comes
        // again down a ledger is not measured word by word again.
        QHash<QString, QStringList>& known = brokenTexts(font, widthMm);
        if (const auto it = known.constFind(text); it != known.cend())
            return it.value();
        QStringList lines = breakLines(fm, text, width);
        known.insert(text, lines);
        return lines;
    }

private:
    struct BrokenKey {
        ReportFont font;
        double widthMm;
    };

    QHash<QString, QStringList>& brokenTexts(const ReportFont& font, double widthMm) {
        for (auto& [key, texts] : broken_) {
            if (key.font == font && key.widthMm == widthMm)
                return texts;
        }
        return broken_.emplace_back(BrokenKey{font, widthMm}, QHash<QString, QStringList>()).second;
    }

    static QStringList breakLines(const QFontMetricsF& fm, const QString& text, double width) {
        QStringList lines;
        for (const QString& paragraph : text.split(u'\n')) {
            QString line;
            for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
                const QString candidate = line.isEmpty() ? word : line + u' ' + word;
                if (fm.horizontalAdvance(candidate) <= width) {
                    line = candidate;
                    continue;
                }
                if (!line.isEmpty())
                    lines << line;
                line = word;
                // A word wider than the item is cut where it must be.
                while (fm.horizontalAdvance(line) > width && line.size() > 1) {
                    qsizetype fit = 1;
                    while (fit < line.size() && fm.horizontalAdvance(line.left(fit + 1)) <= width)
                        ++fit;
                    lines << line.left(fit);
                    line = line.mid(fit);
                }
            }
            lines << line;
        }
        return lines;
    }

    double mmPerPixel() const { return kMmPerInch / kMeasureDpi; }

    double advance(const QFontMetricsF& fm, const ReportFont& font, const QString& text) {
        QHash<QString, double>* widths = nullptr;
        for (auto& [key, known] : widths_) {
            if (key == font) {
                widths = &known;
                break;
            }
        }
        if (!widths)
            widths = &widths_.emplace_back(font, QHash<QString, double>()).second;
        const auto known = widths->constFind(text);
        if (known != widths->cend())
            return known.value();
        const double w = fm.horizontalAdvance(text);
        widths->insert(text, w);
        return w;
    }

    const QFontMetricsF& metrics(const ReportFont& font) {
        for (auto& [key, fm] : cache_) {
            if (key == font)
                return fm;
        }
        if (device_.isNull()) {
            device_ = QImage(1, 1, QImage::Format_RGB32);
            const int dotsPerMeter = qRound(kMeasureDpi / kMmPerInch * 1000.0);
            device_.setDotsPerMeterX(dotsPerMeter);
            device_.setDotsPerMeterY(dotsPerMeter);
        }
        return cache_.emplace_back(font, QFontMetricsF(reportFont(family_, font), &device_)).second;
    }

    QString family_;
    QImage device_;
    std::vector<std::pair<ReportFont, QFontMetricsF>> cache_;
    std::vector<std::pair<ReportFont, QHash<QString, double>>> widths_;
    std::vector<std::pair<BrokenKey, QHash<QString, QStringList>>> broken_;
};

// One printed instance of a section, laid out relative to the section's top left corner.
struct Band {
    double height = 0;
    std::vector<PlacedItem> items;
    bool breakAfter = false;
    bool isHeader = false;
    bool keepWithNext = false;
    bool wholeGroup = false;
    std::size_t groupEnd = 0; // headers: one past the last band of the group
};

bool printable(const ReportSection& s) { return s.visible && s.height > 0; }

// A section whose height depends on what it prints: it has a visible item that grows with its text.
bool grows(const ReportSection& s) {
    return std::any_of(s.items.begin(), s.items.end(), [](const ReportItem& it) { return it.visible && it.canGrow; });
}

// One printed instance of a section, before it is laid out: which section, for which rows (its path from
// the root row), how tall, and how it keeps with what follows. A section that grows is laid out at once
// (its height is only known then); the others are laid out when their page is asked for.
struct BandRef {
    const ReportSection* section = nullptr;
    int depth = 0;
    std::size_t pathStart = 0; // in the shared path pool: depth + 1 rows, the root first
    double height = 0;
    bool breakAfter = false;
    bool isHeader = false;
    bool keepWithNext = false;
    bool wholeGroup = false;
    std::size_t groupEnd = 0;  // headers: one past the last band of the group
    std::ptrdiff_t laidOut = -1; // index of the band laid out at once, if the section grows
};

class Renderer {
public:
    Renderer(const ReportLayout& layout, const ReportRow& root, const ReportContext& context)
        : layout_(layout), context_(context), measure_(layout.fontFamily),
          detailDepth_(static_cast<int>(layout.groups.size()) + 1), root_(&root) {
        path_.push_back(&root);
    }

    const ReportRow* bandsRoot() const { return root_; }

    // The bands in print order, the rows each prints for, and the bands of growing sections laid out.
    std::vector<BandRef> bands;
    std::vector<const ReportRow*> pathPool;
    std::vector<Band> laidOut;

    // Prints for the rows path[0..depth] from here on (the root first).
    void setPath(const ReportRow* const* path, int depth) { path_.assign(path, path + depth + 1); }

    // The text an item prints for the rows on the path (labels with their date codes filled in).
    QString itemText(const ReportItem& it, int depth) {
        switch (it.kind) {
        case ItemKind::Label:
            return expandDateCodes(it.text, context_.date, layout_.dateFormat, layout_.longDateFormat);
        case ItemKind::Field:
            return formatValue(lookup(it.field), it.format);
        case ItemKind::FlagText:
            return isTrueFlag(lookup(it.field)) ? it.text : QString();
        case ItemKind::Sum:
            return formatValue(QVariant::fromValue(sum(it, depth)), it.format);
        case ItemKind::Line:
        case ItemKind::Band:
            break;
        }
        return {};
    }

    Band render(const ReportSection& section, int depth) {
        Band band;
        band.height = section.height;
        band.breakAfter = section.pageBreakAfter;
        band.items.reserve(section.items.size());
        struct Growth {
            std::size_t index;
            double amount;
        };
        std::vector<Growth> growths;
        for (const ReportItem& it : section.items) {
            if (!it.visible)
                continue;
            PlacedItem p;
            p.name = it.name;
            p.section = section.name;
            p.rect = it.rect;
            switch (it.kind) {
            case ItemKind::Line:
                p.kind = PlacedItem::Kind::Line;
                p.line = it.line;
                p.rect = QRectF(it.line.p1(), it.line.p2()).normalized();
                p.penWidth = it.penWidth;
                band.items.push_back(std::move(p));
                continue;
            case ItemKind::Band:
                p.kind = PlacedItem::Kind::Band;
                p.fill = it.fill;
                p.penWidth = it.penWidth;
                band.items.push_back(std::move(p));
                continue;
            case ItemKind::Label:
                p.text = itemText(it, depth);
                p.hasPageCodes = p.text.contains(u'%');
                break;
            case ItemKind::Field:
            case ItemKind::FlagText:
            case ItemKind::Sum:
                p.text = itemText(it, depth);
                break;
            }
            if (p.text.isEmpty())
                continue;
            p.kind = PlacedItem::Kind::Text;
            p.font = it.font;
            p.textColor = it.textColor;
            p.alignment = it.alignment;
            if (it.wordWrap || it.canGrow) {
                QStringList lines = measure_.wrap(p.text, it.rect.width(), it.font);
                const double lineHeight = measure_.lineHeight(it.font);
                if (it.canGrow) {
                    const double needed = lines.size() * lineHeight;
                    if (needed > it.rect.height() + kEpsilon)
                        growths.push_back({band.items.size(), needed - it.rect.height()});
                } else {
                    // A fixed item shows the lines it has room for.
                    const auto room = std::max<qsizetype>(1, qFloor((it.rect.height() + kEpsilon) / lineHeight));
                    if (lines.size() > room)
                        lines.resize(room);
                }
                p.text = lines.join(u'\n');
            } else if (p.text.contains(u'\n')) {
                p.text.replace(u'\n', u' ');
            }
            band.items.push_back(std::move(p));
        }
        if (!growths.empty())
            grow(band, section.height, growths);
        return band;
    }

    // Whether a band of the section, for the rows on the path, is taller than the section: one of its growing
    // items holds more lines than it has room for. Only its growing items are looked at.
    bool grewTaller(const ReportSection& section, int depth) {
        for (const ReportItem& it : section.items) {
            if (!it.visible || !it.canGrow || it.kind == ItemKind::Line || it.kind == ItemKind::Band)
                continue;
            const QString text = itemText(it, depth);
            if (text.isEmpty())
                continue;
            const qsizetype lines = measure_.wrap(text, it.rect.width(), it.font).size();
            if (lines * measure_.lineHeight(it.font) > it.rect.height() + kEpsilon)
                return true;
        }
        return false;
    }

    // Walks the rows under `parent` (at `depth`), adding their bands in print order.
    void walk(const ReportRow& parent, int depth) {
        const int d = depth + 1;
        for (const ReportRow& row : parent.children) {
            path_.push_back(&row);
            if (d < detailDepth_) {
                const ReportGroup& g = layout_.groups[static_cast<std::size_t>(d - 1)];
                std::size_t header = std::numeric_limits<std::size_t>::max();
                if (printable(g.header)) {
                    header = bands.size();
                    BandRef& b = addBand(g.header, d);
                    b.isHeader = true;
                    b.keepWithNext = g.keepTogether != KeepTogether::None;
                    b.wholeGroup = g.keepTogether == KeepTogether::WholeGroup;
                }
                walk(row, d);
                if (printable(g.footer))
                    addBand(g.footer, d);
                if (header != std::numeric_limits<std::size_t>::max())
                    bands[header].groupEnd = bands.size();
            } else if (printable(layout_.detail)) {
                addBand(layout_.detail, d);
            }
            path_.pop_back();
        }
    }

    // The band at `index` laid out, at its section's top left corner.
    // `consume`: the band is asked for once only, so a band laid out at once is handed over, not copied.
    Band layOut(std::size_t index, bool consume) {
        const BandRef& ref = bands[index];
        if (ref.laidOut >= 0) {
            Band& band = laidOut[static_cast<std::size_t>(ref.laidOut)];
            return consume ? std::move(band) : band;
        }
        setPath(pathPool.data() + ref.pathStart, ref.depth);
        return render(*ref.section, ref.depth);
    }

private:
    BandRef& addBand(const ReportSection& section, int depth) {
        BandRef& b = bands.emplace_back();
        b.section = &section;
        b.depth = depth;
        b.pathStart = pathPool.size();
        pathPool.insert(pathPool.end(), path_.begin(), path_.end());
        b.height = section.height;
        b.breakAfter = section.pageBreakAfter;
        // A band that does not grow is as tall as its section: it is laid out when its page is asked for,
        // like any other. Only one that grows is laid out now, to know its height.
        if (grows(section) && grewTaller(section, depth)) {
            Band band = render(section, depth);
            b.height = band.height;
            b.laidOut = static_cast<std::ptrdiff_t>(laidOut.size());
            laidOut.push_back(std::move(band));
        }
        return b;
    }

    // Items below a growing item move down by its growth; bands and lines that span it stretch with it.
    template <typename Growths>
    static void grow(Band& band, double designHeight, const Growths& growths) {
        const std::size_t n = band.items.size();
        std::vector<QRectF> original(n);
        double designBottom = 0;
        for (std::size_t i = 0; i < n; ++i) {
            original[i] = band.items[i].rect;
            designBottom = std::max(designBottom, original[i].bottom());
        }
        std::vector<double> growth(n, 0.0);
        for (const auto& g : growths)
            growth[g.index] = g.amount;
        const std::vector<double> textGrowth = growth;

        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return original[a].top() < original[b].top(); });
        std::vector<double> shift(n, 0.0);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = order[k];
            for (std::size_t m = 0; m < k; ++m) {
                const std::size_t g = order[m];
                if (growth[g] > 0 && original[g].bottom() <= original[i].top() + kEpsilon)
                    shift[i] = std::max(shift[i], shift[g] + growth[g]);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            PlacedItem& p = band.items[i];
            if (p.kind == PlacedItem::Kind::Text)
                continue;
            for (std::size_t g = 0; g < n; ++g) {
                if (textGrowth[g] > 0 && original[i].top() <= original[g].top() + kEpsilon &&
                    original[i].bottom() >= original[g].bottom() - kEpsilon)
                    growth[i] = std::max(growth[i], shift[g] - shift[i] + textGrowth[g]);
            }
        }
        double bottom = 0;
        for (std::size_t i = 0; i < n; ++i) {
            PlacedItem& p = band.items[i];
            p.rect = original[i].translated(0, shift[i]);
            p.rect.setHeight(original[i].height() + growth[i]);
            if (p.kind == PlacedItem::Kind::Line) {
                const bool vertical = qAbs(p.line.dx()) < kEpsilon;
                p.line.translate(0, shift[i]);
                if (vertical)
                    p.line.setP2(QPointF(p.line.x2(), p.line.y2() + (p.line.dy() >= 0 ? growth[i] : 0)));
            }
            bottom = std::max(bottom, p.rect.bottom());
        }
        const double pad = std::max(0.0, designHeight - designBottom);
        band.height = std::max(designHeight, bottom + pad);
    }

    QVariant lookup(const QString& field) {
        for (auto row = path_.rbegin(); row != path_.rend(); ++row) {
            QVariant v = (*row)->value(field);
            if (v.isValid())
                return v;
            if ((*row)->has(field))
                return {};
        }
        warnOnce(field, "no row has the field");
        return {};
    }

    data::Money sum(const ReportItem& it, int depth) {
        if (it.sumScope == SumScope::Report || depth == 0) {
            auto cached = reportSums_.constFind(it.field);
            if (cached != reportSums_.cend())
                return cached.value();
            data::Money total;
            addUp(*path_.front(), 0, it.field, total);
            reportSums_.insert(it.field, total);
            return total;
        }
        data::Money total;
        addUp(*path_[static_cast<std::size_t>(depth)], depth, it.field, total);
        return total;
    }

    void addUp(const ReportRow& row, int depth, const QString& field, data::Money& total) {
        if (depth >= detailDepth_) {
            const QVariant v = row.value(field);
            if (auto m = moneyOf(v))
                total += *m;
            else if (v.isValid() && !v.isNull())
                warnOnce(field, "a summed field holds a value that is not money; it counts as zero");
            return;
        }
        for (const ReportRow& child : row.children)
            addUp(child, depth + 1, field, total);
    }

    void warnOnce(const QString& field, const char* what) {
        if (warned_.contains(field))
            return;
        warned_.insert(field);
        qWarning().noquote() << "Report" << layout_.name << "field" << field << ":" << what;
    }

    const ReportLayout& layout_;
    const ReportContext& context_;
    TextMeasure measure_;
    const int detailDepth_;
    const ReportRow* root_;
    std::vector<const ReportRow*> path_;
    QHash<QString, data::Money> reportSums_;
    QSet<QString> warned_;
};

void place(Page& page, const Band& band, double x, double y) {
    for (const PlacedItem& it : band.items) {
        PlacedItem& p = page.items.emplace_back(it);
        p.rect.translate(x, y);
        p.line.translate(x, y);
    }
}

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
    Impl(const ReportLayout& l, const ReportRow& root, const ReportContext& c)
        : layout(l), context(c), renderer(layout, root, context) {}

    ReportLayout layout;
    ReportContext context;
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

    void layOutPages();
    // `consume`: every page is made once, in order (the whole pagination).
    Page makePage(int index, bool consume = false);
};

void LazyPages::Impl::layOutPages() {
    reportHeader = printable(layout.reportHeader) ? std::optional(renderer.render(layout.reportHeader, 0)) : std::nullopt;
    pageHeader = printable(layout.pageHeader) ? std::optional(renderer.render(layout.pageHeader, 0)) : std::nullopt;
    pageFooter = printable(layout.pageFooter) ? std::optional(renderer.render(layout.pageFooter, 0)) : std::nullopt;
    renderer.walk(*renderer.bandsRoot(), 0);
    if (printable(layout.reportFooter)) {
        const ReportRow* root = renderer.bandsRoot();
        BandRef& b = renderer.bands.emplace_back();
        b.section = &layout.reportFooter;
        b.depth = 0;
        b.pathStart = renderer.pathPool.size();
        renderer.pathPool.push_back(root);
        b.height = layout.reportFooter.height;
        b.breakAfter = layout.reportFooter.pageBreakAfter;
        if (grows(layout.reportFooter)) {
            Band band = renderer.render(layout.reportFooter, 0);
            b.height = band.height;
            b.laidOut = static_cast<std::ptrdiff_t>(renderer.laidOut.size());
            renderer.laidOut.push_back(std::move(band));
        }
    }
    const std::vector<BandRef>& bands = renderer.bands;

    format.title = layout.previewTitle;
    format.documentName = layout.name;
    format.pageSize = layout.pageSize;
    format.orientation = layout.orientation;
    format.fontFamily = layout.fontFamily;

    const QSizeF paper = layout.paperSize();
    left = layout.margins.left();
    top = layout.margins.top();
    footerTop = paper.height() - layout.margins.bottom() - (pageFooter ? pageFooter->height : 0.0);
    const double freshStart = top + (pageHeader ? pageHeader->height : 0.0);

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
        std::size_t end = bands[i].groupEnd;
        std::size_t j = i;
        while (bands[j].keepWithNext && !bands[j].breakAfter && j + 1 < end) {
            ++j;
            need += bands[j].height;
            if (bands[j].isHeader)
                end = std::min(end, bands[j].groupEnd);
        }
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
        if (y + needed(i) > footerTop + kEpsilon && y > contentStart + kEpsilon)
            newPage(false, i);
        y += bands[i].height;
        pendingBreak = bands[i].breakAfter;
    }
    pages.back().end = bands.size();
}

Page LazyPages::Impl::makePage(int index, bool consume) {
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
        Band band = renderer.layOut(i, consume);
        const double h = renderer.bands[i].height;
        placeMoving(page, band, left, y);
        y += h;
    }
    if (pageFooter)
        place(page, *pageFooter, left, footerTop);
    const int count = static_cast<int>(pages.size());
    for (PlacedItem& it : page.items) {
        if (it.hasPageCodes) {
            it.text = expandPageCodes(it.text, index + 1, count);
            it.hasPageCodes = false;
        }
    }
    return page;
}

LazyPages::LazyPages(const ReportLayout& layout, const ReportRow& root, const ReportContext& context)
    : d_(std::make_unique<Impl>(layout, root, context)) {
    d_->layOutPages();
}

LazyPages::~LazyPages() = default;

const Pages& LazyPages::format() const { return d_->format; }

int LazyPages::count() const { return static_cast<int>(d_->pages.size()); }

const Page& LazyPages::page(int index) const {
    for (const auto& [at, kept] : d_->kept)
        if (at == index)
            return kept;
    constexpr std::size_t kKept = 16;
    if (d_->kept.size() == kKept)
        d_->kept.pop_front();
    return d_->kept.emplace_back(index, d_->makePage(index)).second;
}

Page LazyPages::takePage(int index) const { return d_->makePage(index); }

Pages paginate(const ReportLayout& layout, const ReportRow& root, const ReportContext& context) {
    const LazyPages lazy(layout, root, context);
    Pages out = lazy.format();
    out.pages.reserve(static_cast<std::size_t>(lazy.count()));
    for (int k = 0; k < lazy.count(); ++k)
        out.pages.push_back(lazy.d_->makePage(k, true));
    return out;
}

} // namespace report
