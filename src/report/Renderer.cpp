/*
 * Turns a report's tree of rows into bands in print order, then lays out any one band on request.
 * walk() goes through the rows depth first. Each group row yields its header band, the bands of
 * the rows under it and its footer band, and the rows at detailDepth_ yield detail bands. Each
 * band is kept as a compact BandRef that names its rows through an offset into pathPool_. layOut()
 * rebuilds path_ from that offset and calls render(). render(), itemText(), lookup() and sum() all
 * read path_, so path_ must hold the band's rows, root first, before any of them is called.
 */
#include "report/Renderer.h"

#include <QtDebug>
#include <QtMath>

#include <algorithm>
#include <limits>

#include "report/ReportFormat.h"

namespace report {

namespace {

// What an amount keeps from the next column's text, so that two amounts side by side read as two.
constexpr double kAmountGap = 1.0; // mm

// The sides of its box an amount reaches towards as it grows: the left for one aligned right, the right for
// one aligned left, both for one centred.
struct Reach {
    bool left = false;
    bool right = false;
    int sides() const { return int(left) + int(right); }
};

// Centring is tested first, so a centred amount reaches both ways. Any alignment that is neither
// centred nor right, including none at all, reaches to the right.
Reach reachOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return {true, true};
    if (alignment & Qt::AlignRight)
        return {true, false};
    return {false, true};
}

// The width an amount may fill in its box: all of it on a side where the nearest text of its line in the
// section stands a millimetre or more beyond the box, less what that millimetre lacks where one stands closer.
double roomForAmount(const ReportSection& section, const ReportItem& amount, Reach reach) {
    // For a box from 50 to 80 mm with a neighbour ending at 49.5 mm on its left, the left need is
    // 1 - 0.5 = 0.5 mm. A neighbour 3 mm away gives -2, so the max() keeps 0, and the result is
    // the full box less 0.5 where the amount reaches left.
    const QRectF box = amount.rect;
    double left = 0;
    double right = 0;
    for (const ReportItem& other : section.items) {
        if (&other == &amount || !other.visible || other.kind == ItemKind::Line || other.kind == ItemKind::Band)
            continue;
        const QRectF r = other.rect;
        // Only items that overlap the box vertically count, and edges that merely touch within
        // kEpsilon do not.
        if (r.bottom() <= box.top() + kEpsilon || r.top() >= box.bottom() - kEpsilon)
            continue;
        // A neighbour's side is chosen by comparing centres, so an item overlapping the box still
        // counts on one side only.
        if (r.center().x() < box.center().x())
            left = std::max(left, kAmountGap - (box.left() - r.right()));
        else
            right = std::max(right, kAmountGap - (r.left() - box.right()));
    }
    // An overlapping neighbour would ask for more than the gap, and the cap holds the loss to one
    // millimetre per side.
    left = std::min(left, kAmountGap);
    right = std::min(right, kAmountGap);
    // A centred amount grows evenly, so it gives up the larger need on both sides.
    if (reach.left && reach.right)
        return box.width() - 2 * std::max(left, right);
    return box.width() - (reach.left ? left : right);
}

// The rows under `row` (at `depth`) down to the detail rows.
qint64 rowsUnder(const ReportRow& row, int depth, int detailDepth) {
    // Counts what walk() reports through rowWalked(): every group row and every detail row. With
    // two groups (detailDepth 3), it counts the root's children, their children, and the detail
    // rows under those.
    qint64 n = static_cast<qint64>(row.children.size());
    if (depth + 1 < detailDepth) {
        for (const ReportRow& child : row.children)
            n += rowsUnder(child, depth + 1, detailDepth);
    }
    return n;
}

} // namespace

bool grows(const ReportSection& s) {
    return std::any_of(s.items.begin(), s.items.end(), [](const ReportItem& it) { return it.visible && it.canGrow; });
}

// The root is depth 0, each group adds one level and the detail rows sit one below the last group.
// The pool starts with the root alone, so parentPath 0 with depth 1 is the path of every row
// directly under the root.
Renderer::Renderer(const ReportLayout& layout, const ReportRow& root, const ReportContext& context)
    : layout_(layout), context_(context), measure_(layout.fontFamily),
      detailDepth_(static_cast<int>(layout.groups.size()) + 1), root_(&root), sections_(layout.sections()) {
    for (const ReportSection* s : sections_)
        grows_.push_back(grows(*s));
    pathPool_.push_back(&root);
    path_.push_back(&root);
}

// Matches by address, so the section must be the very object that layout.sections() listed, not a
// copy of it.
std::uint16_t Renderer::indexOf(const ReportSection& section) const {
    return static_cast<std::uint16_t>(std::find(sections_.begin(), sections_.end(), &section) - sections_.begin());
}

// Labels keep their page codes, which only a later pass can fill in. Sums are added over the rows
// that sum() chooses for `depth`.
QString Renderer::itemText(const ReportItem& it, int depth) {
    switch (it.kind) {
    case ItemKind::Label:
        return expandDateCodes(it.text, context_.date, layout_.dateFormat, layout_.longDateFormat);
    case ItemKind::Field:
        return formatValue(lookup(it.field), it.format);
    case ItemKind::FlagText:
        return isTrueFlag(lookup(it.field)) ? it.text : QString();
    case ItemKind::Sum:
        return formatValue(ReportRow::money(sum(it, depth)), it.format);
    case ItemKind::Line:
    case ItemKind::Band:
        break;
    }
    return {};
}

// `depth` is the index in path_ of the row this band prints for. Items keep their design rects
// until grow() moves them.
Band Renderer::render(const ReportSection& section, int depth) {
    Band band;
    band.height = section.height;
    band.breakAfter = section.pageBreakAfter;
    band.items.reserve(section.items.size());
    // `index` is the position the grown item will take in band.items, recorded just before it is
    // pushed.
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
            // A line's rect is its normalised bounding box, so grow() can compare its top and
            // bottom whichever way the line was drawn.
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
            // Any percent sign marks the text for the page pass, even one that stands for nothing.
            p.hasPageCodes = p.text.contains(u'%');
            break;
        case ItemKind::Field:
        case ItemKind::FlagText:
        case ItemKind::Sum:
            p.text = itemText(it, depth);
            break;
        }
        // An empty text places nothing at all, which grownHeight() relies on when it keys heights
        // by which items print.
        if (p.text.isEmpty())
            continue;
        p.kind = PlacedItem::Kind::Text;
        p.font = it.font;
        p.textColor = it.textColor;
        p.alignment = it.alignment;
        // A growing item keeps all of its lines and records how far it overflows. A wrapping item
        // that cannot grow is cut to the lines that fit its box.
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
        } else {
            // An item that does not wrap prints on one line, so any line breaks in its value
            // become spaces.
            if (p.text.contains(u'\n'))
                p.text.replace(u'\n', u' ');
            if (printsAmount(it))
                fitAmount(p, it, section);
        }
        band.items.push_back(std::move(p));
    }
    // grow() runs only when some item overflowed, so a band without growth keeps its section's
    // height and its design rects.
    if (!growths.empty())
        grow(band, section.height, growths);
    return band;
}

// Only the root's fields can be found, whatever band was laid out last.
Band Renderer::renderForRoot(const ReportSection& section) {
    path_.assign(1, root_);
    return render(section, 0);
}

// progress_ and the row counters are reset on each call. The final call reports total of total
// even when the row count is not a multiple of kTellEvery.
void Renderer::walk(const std::function<void(qint64 rows, qint64 total)>& progress) {
    progress_ = progress;
    rowsWalked_ = 0;
    rowsInAll_ = rowsUnder(*root_, 0, detailDepth_);
    // Every row prints a band at most, with the report footer's besides.
    bands.reserve(static_cast<std::size_t>(rowsInAll_) + 1);
    path_.assign(1, root_);
    walk(*root_, 0, 0);
    if (progress_)
        progress_(rowsInAll_, rowsInAll_);
    // The report footer comes after every row, for the root at depth 0 with the root's own path.
    if (printable(layout_.reportFooter))
        addBand(indexOf(layout_.reportFooter), 0, *root_, 0);
}

// `d` is the depth of the children being walked. path_ holds the rows down to each child while its
// bands are added, because addBand() may measure them.
void Renderer::walk(const ReportRow& parent, int depth, std::uint32_t parentPath) {
    const int d = depth + 1;
    if (d >= detailDepth_) {
        if (!printable(layout_.detail))
            return;
        const std::uint16_t detail = indexOf(layout_.detail);
        for (const ReportRow& row : parent.children) {
            path_.push_back(&row);
            addBand(detail, d, row, parentPath);
            path_.pop_back();
            rowWalked();
        }
        return;
    }
    // Group levels run from 1, so the group for level d is groups[d - 1].
    const ReportGroup& g = layout_.groups[static_cast<std::size_t>(d - 1)];
    const std::uint16_t header = indexOf(g.header);
    const std::uint16_t footer = indexOf(g.footer);
    for (const ReportRow& row : parent.children) {
        rowWalked();
        path_.push_back(&row);
        // The max value means that no header printed, so there is no groupEnd to fill in.
        std::size_t headerBand = std::numeric_limits<std::size_t>::max();
        if (printable(g.header)) {
            headerBand = bands.size();
            BandRef& b = addBand(header, d, row, parentPath);
            b.isHeader = true;
            // KeepTogether::WholeGroup sets both flags, and any other value besides None sets only
            // keepWithNext.
            b.keepWithNext = g.keepTogether != KeepTogether::None;
            b.wholeGroup = g.keepTogether == KeepTogether::WholeGroup;
        }
        // The rows under this one find it, and the rows above it, through its path.
        const auto rowPath = static_cast<std::uint32_t>(pathPool_.size());
        // Paths are stored contiguously, so the parent's d entries are copied ahead of the row,
        // giving a path of d + 1 rows for the children to slice.
        for (int k = 0; k < d; ++k)
            pathPool_.push_back(pathPool_[parentPath + static_cast<std::uint32_t>(k)]);
        pathPool_.push_back(&row);
        walk(row, d, rowPath);
        if (printable(g.footer))
            addBand(footer, d, row, parentPath);
        // Set after the footer, so groupEnd is one past the group's last band, footer included.
        if (headerBand != std::numeric_limits<std::size_t>::max())
            bands[headerBand].groupEnd = static_cast<std::uint32_t>(bands.size());
        path_.pop_back();
    }
}

// Reports on every 4096th row counted, and only when a callback was given.
void Renderer::rowWalked() {
    constexpr qint64 kTellEvery = 4096;
    if (progress_ && ++rowsWalked_ % kTellEvery == 0)
        progress_(rowsWalked_, rowsInAll_);
}

// A band at depth 2 takes pool[parentPath] and pool[parentPath + 1], the root and its group row,
// and then its own row.
Band Renderer::layOut(std::size_t index) {
    const BandRef& ref = bands[index];
    const auto from = pathPool_.begin() + ref.parentPath;
    path_.assign(from, from + ref.depth);
    path_.push_back(ref.row);
    return render(*sections_[ref.section], ref.depth);
}

BandRef& Renderer::addBand(std::uint16_t section, int depth, const ReportRow& row, std::uint32_t parentPath) {
    const ReportSection& s = *sections_[section];
    // The reference stays valid only until the next band is added, so callers must use it straight
    // away.
    BandRef& b = bands.emplace_back();
    b.row = &row;
    b.section = section;
    b.depth = static_cast<std::uint8_t>(depth);
    b.parentPath = parentPath;
    b.height = s.height;
    b.breakAfter = s.pageBreakAfter;
    // A band that does not grow is as tall as its section. One that grows is as tall as its items make it: it is
    // laid out again only when its page is asked for.
    if (grows_[section])
        b.height = grownHeight(section, depth);
    return b;
}

// Returns the section's own height without building a key when no growing item overflows its box.
double Renderer::grownHeight(std::uint16_t section, int depth) {
    const ReportSection& s = *sections_[section];
    // The height of a band follows from which of its items print (an empty text places nothing) and from how
    // many lines each growing item breaks into: bands alike in these are alike in height, and only the first
    // of them is laid out to learn it. Many lines of a ledger share a long description.
    lineCounts_.clear();
    bool taller = false;
    for (const ReportItem& it : s.items) {
        if (!it.visible || !it.canGrow || it.kind == ItemKind::Line || it.kind == ItemKind::Band)
            continue;
        const QString text = itemText(it, depth);
        // An empty text places nothing, so it counts as zero lines.
        const qsizetype lines = text.isEmpty() ? 0 : measure_.lineCount(text, it.rect.width(), it.font);
        lineCounts_.push_back(lines);
        if (lines * measure_.lineHeight(it.font) > it.rect.height() + kEpsilon)
            taller = true;
    }
    if (!taller)
        return s.height;
    // The key is the section index, then the raw line counts, then a '1' or '0' for each
    // non-growing text item that prints. For example, section 3 with counts {4, 1} and one absent
    // label makes one key shared by all such bands.
    QByteArray key;
    key.append(reinterpret_cast<const char*>(&section), sizeof section);
    key.append(reinterpret_cast<const char*>(lineCounts_.data()),
               static_cast<qsizetype>(lineCounts_.size() * sizeof(qsizetype)));
    for (const ReportItem& it : s.items) {
        if (it.visible && !it.canGrow && it.kind != ItemKind::Line && it.kind != ItemKind::Band)
            key.append(printsText(it, depth) ? '1' : '0');
    }
    if (const auto known = grownHeights_.constFind(key); known != grownHeights_.cend())
        return known.value();
    // Only the first band with a given key pays for a full layout. Later bands with the same key
    // reuse its height.
    const double height = render(s, depth).height;
    grownHeights_.insert(key, height);
    return height;
}

// Avoids formatting where the type alone settles the answer. Anything it cannot settle falls back
// to formatting the text.
bool Renderer::printsText(const ReportItem& it, int depth) {
    if (it.kind == ItemKind::Field) {
        const QVariant& v = lookup(it.field);
        // What formatValue() gives, without formatting: nothing for no value, an amount and a number always show
        // their digits, a date shows when it is one, and a text shows as it is.
        if (!v.isValid() || v.isNull())
            return false;
        if (moneyOf(v))
            return true;
        switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().isValid();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        case QMetaType::QString:
            // With a format, a text may be read as a date and reformatted, so only formatting can
            // tell.
            if (it.format.isEmpty())
                return !static_cast<const QString*>(v.constData())->isEmpty();
            break;
        default:
            break;
        }
    }
    // A sum is treated as always printing.
    if (it.kind == ItemKind::Sum)
        return true;
    return !itemText(it, depth).isEmpty();
}

template <typename Growths>
void Renderer::grow(Band& band, double designHeight, const Growths& growths) {
    const std::size_t n = band.items.size();
    // designBottom is the lowest design edge of any placed item, before anything moves.
    std::vector<QRectF> original(n);
    double designBottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        original[i] = band.items[i].rect;
        designBottom = std::max(designBottom, original[i].bottom());
    }
    std::vector<double> growth(n, 0.0);
    for (const auto& g : growths)
        growth[g.index] = g.amount;
    // textGrowth keeps the text items' growth alone, before lines and bands get growth of their
    // own.
    const std::vector<double> textGrowth = growth;

    // Sorting by top lets each item take its shift from items above it that were already settled,
    // so growth cascades down a column.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return original[a].top() < original[b].top(); });
    std::vector<double> shift(n, 0.0);
    // shift[i] is the largest push from any grown item ending above i's top. If an item at 0–5 mm
    // grows by 4, items starting at 6 and at 12 both move down 4, even when the one at 6 does not
    // grow.
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t g = order[m];
            if (growth[g] > 0 && original[g].bottom() <= original[i].top() + kEpsilon)
                shift[i] = std::max(shift[i], shift[g] + growth[g]);
        }
    }
    // Lines and bands reach from at or above a growing text's top to at or below its bottom. They
    // grow so that their bottom follows that text's moved, grown bottom.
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
        // Only a vertical line drawn downward lengthens, because its second point is the lower
        // one. Every line moves down with its shift.
        if (p.kind == PlacedItem::Kind::Line) {
            const bool vertical = qAbs(p.line.dx()) < kEpsilon;
            p.line.translate(0, shift[i]);
            if (vertical)
                p.line.setP2(QPointF(p.line.x2(), p.line.y2() + (p.line.dy() >= 0 ? growth[i] : 0)));
        }
        bottom = std::max(bottom, p.rect.bottom());
    }
    // A 10 mm design whose lowest item ends at 8 keeps 2 mm of padding, so if growth brings the
    // bottom to 14, the band is 16 mm tall.
    const double pad = std::max(0.0, designHeight - designBottom);
    band.height = std::max(designHeight, bottom + pad);
}

// The neighbours are measured only when the amount fails to fit in its own box less the gap.
void Renderer::fitAmount(PlacedItem& p, const ReportItem& it, const ReportSection& section) {
    // Most amounts leave the gap inside their own box, and whatever stands beside it is not looked at.
    const Reach reach = reachOf(it.alignment);
    // A right-aligned 20 mm box leaves 19 mm, and a centred one leaves 18 mm.
    const double inside = it.rect.width() - reach.sides() * kAmountGap;
    // The 20 mm box with its left neighbour 3 mm away has the full 20 mm of room, so a 19.5 mm
    // amount keeps its font.
    if (measure_.fitsOnOneLine(p.text, inside, it.font) ||
        measure_.fitsOnOneLine(p.text, roomForAmount(section, it, reach), it.font))
        return;
    // When it shrinks, it fits the inner width, not the wider room the neighbours allowed.
    p.font.pointSize = measure_.fittingPointSize(p.text, inside, it.font, kSmallestAmountPoints);
}

// A field counts only while its current value is money, so the same item can shrink for one row
// and not another.
bool Renderer::printsAmount(const ReportItem& it) {
    if (it.shrinkToFit || it.kind == ItemKind::Sum)
        return true;
    return it.kind == ItemKind::Field && moneyOf(lookup(it.field)).has_value();
}

// Looks from the deepest row upwards, so a detail row's field hides a group row's field with the
// same name.
const QVariant& Renderer::lookup(const QString& field) {
    for (auto row = path_.rbegin(); row != path_.rend(); ++row) {
        const RowFields* fields = (*row)->fields();
        if (const int at = fields ? fields->indexOf(field) : -1; at >= 0)
            return (*row)->at(at);
    }
    // The returned reference points either into a row or to one shared empty QVariant.
    warnOnce(field, "no row has the field");
    static const QVariant none;
    return none;
}

// Report-wide totals are cached by field name alone for the Renderer's life. Group totals are
// added up again on each call.
data::MoneySum Renderer::sum(const ReportItem& it, int depth) {
    // At depth 0 there is no group row, so any sum there covers the whole report.
    if (it.sumScope == SumScope::Report || depth == 0) {
        auto cached = reportSums_.constFind(it.field);
        if (cached != reportSums_.cend())
            return cached.value();
        data::MoneySum total;
        addUp(*path_.front(), 0, it.field, total);
        reportSums_.insert(it.field, total);
        return total;
    }
    // path_[depth] is the band's own row, so a group footer sums the detail rows under its group.
    data::MoneySum total;
    addUp(*path_[static_cast<std::size_t>(depth)], depth, it.field, total);
    return total;
}

// Detail rows have no children, so a detail row adds only its own value. Rows above the last group
// recurse. The last group runs over its detail rows directly.
void Renderer::addUp(const ReportRow& row, int depth, const QString& field, data::MoneySum& total) {
    if (depth >= detailDepth_) {
        addValue(row.value(field), field, total);
        return;
    }
    if (depth + 1 < detailDepth_) {
        for (const ReportRow& child : row.children)
            addUp(child, depth + 1, field, total);
        return;
    }
    // The detail rows of one parent are mostly of one kind: the field is looked up once for each kind.
    const RowFields* known = nullptr;
    int at = -1;
    for (const ReportRow& detail : row.children) {
        if (detail.fields() != known) {
            known = detail.fields();
            at = known ? known->indexOf(field) : -1;
        }
        if (at >= 0)
            addValue(detail.at(at), field, total);
    }
}

// Null and invalid values add nothing and raise no warning.
void Renderer::addValue(const QVariant& value, const QString& field, data::MoneySum& total) {
    if (auto m = moneyOf(value))
        total += *m;
    else if (value.isValid() && !value.isNull())
        warnOnce(field, "a summed field holds a value that is not money; it counts as zero");
}

// At most one warning is ever given for each field name, so a second kind of trouble with the same
// field stays silent.
void Renderer::warnOnce(const QString& field, const char* what) {
    if (warned_.contains(field))
        return;
    warned_.insert(field);
    qWarning().noquote() << "Report" << layout_.name << "field" << field << ":" << what;
}

} // namespace report
