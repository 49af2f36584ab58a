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
    const QRectF box = amount.rect;
    double left = 0;
    double right = 0;
    for (const ReportItem& other : section.items) {
        if (&other == &amount || !other.visible || other.kind == ItemKind::Line || other.kind == ItemKind::Band)
            continue;
        const QRectF r = other.rect;
        if (r.bottom() <= box.top() + kEpsilon || r.top() >= box.bottom() - kEpsilon)
            continue;
        if (r.center().x() < box.center().x())
            left = std::max(left, kAmountGap - (box.left() - r.right()));
        else
            right = std::max(right, kAmountGap - (r.left() - box.right()));
    }
    left = std::min(left, kAmountGap);
    right = std::min(right, kAmountGap);
    if (reach.left && reach.right)
        return box.width() - 2 * std::max(left, right);
    return box.width() - (reach.left ? left : right);
}

} // namespace

bool grows(const ReportSection& s) {
    return std::any_of(s.items.begin(), s.items.end(), [](const ReportItem& it) { return it.visible && it.canGrow; });
}

Renderer::Renderer(const ReportLayout& layout, const ReportRow& root, const ReportContext& context)
    : layout_(layout), context_(context), measure_(layout.fontFamily),
      detailDepth_(static_cast<int>(layout.groups.size()) + 1), root_(&root) {
    path_.push_back(&root);
}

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

Band Renderer::render(const ReportSection& section, int depth) {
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
        } else {
            if (p.text.contains(u'\n'))
                p.text.replace(u'\n', u' ');
            if (printsAmount(it))
                fitAmount(p, it, section);
        }
        band.items.push_back(std::move(p));
    }
    if (!growths.empty())
        grow(band, section.height, growths);
    return band;
}

bool Renderer::grewTaller(const ReportSection& section, int depth) {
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

void Renderer::walk(const ReportRow& parent, int depth) {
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

Band Renderer::layOut(std::size_t index, bool consume) {
    const BandRef& ref = bands[index];
    if (ref.laidOut >= 0) {
        Band& band = laidOut[static_cast<std::size_t>(ref.laidOut)];
        return consume ? std::move(band) : band;
    }
    setPath(pathPool.data() + ref.pathStart, ref.depth);
    return render(*ref.section, ref.depth);
}

BandRef& Renderer::addBand(const ReportSection& section, int depth) {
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

template <typename Growths>
void Renderer::grow(Band& band, double designHeight, const Growths& growths) {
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

void Renderer::fitAmount(PlacedItem& p, const ReportItem& it, const ReportSection& section) {
    // Most amounts leave the gap inside their own box, and whatever stands beside it is not looked at.
    const Reach reach = reachOf(it.alignment);
    const double inside = it.rect.width() - reach.sides() * kAmountGap;
    if (measure_.fitsOnOneLine(p.text, inside, it.font) ||
        measure_.fitsOnOneLine(p.text, roomForAmount(section, it, reach), it.font))
        return;
    p.font.pointSize = measure_.fittingPointSize(p.text, inside, it.font, kSmallestAmountPoints);
}

bool Renderer::printsAmount(const ReportItem& it) {
    if (it.shrinkToFit || it.kind == ItemKind::Sum)
        return true;
    return it.kind == ItemKind::Field && moneyOf(lookup(it.field)).has_value();
}

QVariant Renderer::lookup(const QString& field) {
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

data::MoneySum Renderer::sum(const ReportItem& it, int depth) {
    if (it.sumScope == SumScope::Report || depth == 0) {
        auto cached = reportSums_.constFind(it.field);
        if (cached != reportSums_.cend())
            return cached.value();
        data::MoneySum total;
        addUp(*path_.front(), 0, it.field, total);
        reportSums_.insert(it.field, total);
        return total;
    }
    data::MoneySum total;
    addUp(*path_[static_cast<std::size_t>(depth)], depth, it.field, total);
    return total;
}

void Renderer::addUp(const ReportRow& row, int depth, const QString& field, data::MoneySum& total) {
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

void Renderer::warnOnce(const QString& field, const char* what) {
    if (warned_.contains(field))
        return;
    warned_.insert(field);
    qWarning().noquote() << "Report" << layout_.name << "field" << field << ":" << what;
}

} // namespace report
