/*
 * Builds report layouts and finds their parts by name. Every add method puts a new item at the end
 * of its section's item list through one shared helper and returns a reference that chained
 * setters fill in. Name lookups walk the sections in print order, compare names without regard to
 * case and return the first match. append() stacks a block's items under a section by shifting
 * them down by the section's height. Page geometry comes from paper size, orientation and margins.
 */
#include "report/ReportLayout.h"

namespace report {

namespace {

// The case-blind comparison lets loose names such as "printbylbl" find "PrintByLbl".
bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A new item of that kind at the end of the section's items; the callers fill in the rest.
ReportItem& addItem(std::vector<ReportItem>& items, ItemKind kind, const QRectF& rect, Qt::Alignment alignment) {
    // Members the caller does not set keep their declared defaults, such as a pen of 0.25 mm and
    // the grey fill.
    ReportItem& it = items.emplace_back();
    it.kind = kind;
    it.rect = rect;
    it.alignment = alignment;
    return it;
}

} // namespace

ReportItem& ReportSection::addLabel(const QString& text, const QRectF& rect, Qt::Alignment alignment) {
    ReportItem& it = addItem(items, ItemKind::Label, rect, alignment);
    it.text = text;
    return it;
}

ReportItem& ReportSection::addField(const QString& field, const QRectF& rect, const QString& format,
                                    Qt::Alignment alignment) {
    ReportItem& it = addItem(items, ItemKind::Field, rect, alignment);
    it.field = field;
    it.format = format;
    return it;
}

ReportItem& ReportSection::addFlagText(const QString& field, const QString& text, const QRectF& rect,
                                       Qt::Alignment alignment) {
    ReportItem& it = addItem(items, ItemKind::FlagText, rect, alignment);
    it.field = field;
    it.text = text;
    return it;
}

ReportItem& ReportSection::addSum(const QString& field, const QRectF& rect, const QString& format, SumScope scope,
                                  Qt::Alignment alignment) {
    ReportItem& it = addItem(items, ItemKind::Sum, rect, alignment);
    it.field = field;
    it.format = format;
    it.sumScope = scope;
    return it;
}

ReportItem& ReportSection::addLine(const QLineF& line, double penWidth) {
    // The rect is the line's bounding box, normalized so that a line drawn leftwards or upwards
    // still has a positive size: (50,10)-(20,10) gives x 20, y 10, width 30, height 0.
    ReportItem& it = addItem(items, ItemKind::Line, QRectF(line.p1(), line.p2()).normalized(), kLeft);
    it.line = line;
    it.penWidth = penWidth;
    return it;
}

ReportItem& ReportSection::addRule(double y, double x1, double x2, double penWidth) {
    return addLine(QLineF(x1, y, x2, y), penWidth);
}

ReportItem& ReportSection::addBand(const QRectF& rect, const QColor& fill) {
    ReportItem& it = addItem(items, ItemKind::Band, rect, kLeft);
    it.fill = fill;
    // With a pen width of 0, a band has no border unless the caller sets pen().
    it.penWidth = 0;
    return it;
}

ReportItem* ReportSection::item(const QString& itemName) {
    for (ReportItem& it : items) {
        // Unnamed items never match, so an empty name finds nothing even when unnamed items exist.
        if (!it.name.isEmpty() && sameName(it.name, itemName))
            return &it;
    }
    return nullptr;
}

const ReportItem* ReportSection::item(const QString& itemName) const {
    // Reuses the non-const search, which changes nothing.
    return const_cast<ReportSection*>(this)->item(itemName);
}

void ReportSection::append(const ReportSection& block) {
    // Takes the height before the loop, so every block item moves down by the same amount. For
    // example, with a height of 10, a block item at y 2 lands at y 12.
    const double top = height;
    // Works on copies, which leaves the block unchanged. It shifts both rect and line, because
    // Line items are drawn from line.
    for (ReportItem it : block.items) {
        it.rect.translate(0, top);
        it.line.translate(0, top);
        items.push_back(std::move(it));
    }
    height += block.height;
}

ReportGroup& ReportLayout::addGroup(const QString& headerName, double headerHeight, const QString& footerName,
                                    double footerHeight) {
    ReportGroup g;
    g.header.name = headerName;
    g.header.height = headerHeight;
    g.footer.name = footerName;
    g.footer.height = footerHeight;
    // The returned reference into groups lasts only until the next addGroup.
    return groups.emplace_back(std::move(g));
}

QSizeF ReportLayout::paperSize() const {
    // Landscape swaps the sides, so A4's 210 x 297 becomes 297 x 210.
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        return s.transposed();
    return s;
}

// With the default margins of 15 mm, A4 portrait gives 210 - 30 = 180 mm.
double ReportLayout::contentWidth() const { return paperSize().width() - margins.left() - margins.right(); }

double ReportLayout::contentHeight() const { return paperSize().height() - margins.top() - margins.bottom(); }

std::vector<ReportSection*> ReportLayout::sections() {
    // The order is report header, page header, group headers from outer to inner, detail, group
    // footers from inner to outer, page footer and report footer.
    std::vector<ReportSection*> all{&reportHeader, &pageHeader};
    for (ReportGroup& g : groups)
        all.push_back(&g.header);
    all.push_back(&detail);
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        all.push_back(&g->footer);
    all.push_back(&pageFooter);
    all.push_back(&reportFooter);
    return all;
}

std::vector<const ReportSection*> ReportLayout::sections() const {
    std::vector<const ReportSection*> all;
    // Reuses the non-const list, so both overloads give the same order.
    for (ReportSection* s : const_cast<ReportLayout*>(this)->sections())
        all.push_back(s);
    return all;
}

ReportSection* ReportLayout::section(const QString& sectionName) {
    for (ReportSection* s : sections()) {
        if (!s->name.isEmpty() && sameName(s->name, sectionName))
            return s;
    }
    return nullptr;
}

ReportItem* ReportLayout::item(const QString& itemName) {
    for (ReportSection* s : sections()) {
        // When a name repeats in several sections, the first one in print order wins.
        if (ReportItem* it = s->item(itemName))
            return it;
    }
    return nullptr;
}

ReportItem* ReportLayout::item(const QString& sectionName, const QString& itemName) {
    ReportSection* s = section(sectionName);
    return s ? s->item(itemName) : nullptr;
}

bool ReportLayout::setCaption(const QString& itemName, const QString& text) {
    ReportItem* it = item(itemName);
    if (!it)
        return false;
    // Sets the text whatever the item's kind; on a FlagText it replaces the text shown when its
    // flag is true.
    it->text = text;
    return true;
}

bool ReportLayout::setVisible(const QString& itemName, bool visible) {
    ReportItem* it = item(itemName);
    if (!it)
        return false;
    it->visible = visible;
    return true;
}

} // namespace report
