/*
 * Paints laid-out report pages onto any QPainter device, turning the millimetre positions of each
 * PlacedItem into device pixels through the device's logical resolution. paintPage draws a page in
 * three passes over its items: bands first, then lines, then texts, so rules and text always lie
 * on top of fills. renderPages walks a range of pages from a PageSource, starting a new device
 * page between them. writePdf sets up a QPdfWriter without margins in the report's paper size and
 * hands it to renderPages. The overloads taking Pages wrap them in a PagesSource.
 */
#include "report/ReportPainter.h"

#include "report/TextMeasure.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;

// Pixels per millimetre on each axis; at 96 dpi x is 96 / 25.4 ≈ 3.78, so a 10 mm wide rect
// becomes about 37.8 px.
struct DeviceScale {
    double x;
    double y;
    QRectF rect(const QRectF& mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
    QPointF point(const QPointF& mm) const { return {mm.x() * x, mm.y() * y}; }
};

// A text broken into lines is drawn line by line at the line spacing it was measured with. Left to the
// painter, the lines would follow the device's own spacing, which the screen's whole pixels make taller: in
// the preview the last lines would run into the row under them.
void drawLines(QPainter& painter, const DeviceScale& px, const PlacedItem& it, double lineHeight) {
    const QStringList lines = it.text.split(u'\n');
    // The block is as tall as the measured spacing gives, not the device's: 3 lines at 4 mm make
    // 12 mm, and in a 20 mm rect centred vertically the first line starts 4 mm below the top.
    const double block = lines.size() * lineHeight;
    double top = it.rect.top();
    if (it.alignment & Qt::AlignVCenter)
        top += (it.rect.height() - block) / 2;
    else if (it.alignment & Qt::AlignBottom)
        top += it.rect.height() - block;
    // Only the item's horizontal alignment is kept; each line is centred vertically in its own
    // slice, and TextDontClip lets glyphs reach past the slice.
    const int flags = static_cast<int>(it.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                      Qt::TextSingleLine | Qt::TextDontClip;
    for (const QString& line : lines) {
        painter.drawText(px.rect({it.rect.left(), top, it.rect.width(), lineHeight}), flags, line);
        top += lineHeight;
    }
}

} // namespace

void paintPage(QPainter& painter, const Pages& pages, int index) {
    // An index outside the pages paints nothing.
    if (index < 0 || index >= pages.count())
        return;
    paintPage(painter, pages, pages.pages[static_cast<std::size_t>(index)]);
}

void paintPage(QPainter& painter, const Pages& pages, const Page& page) {
    QPaintDevice* device = painter.device();
    const DeviceScale px{device->logicalDpiX() / kMmPerInch, device->logicalDpiY() / kMmPerInch};

    // Saved here and restored at the end, so the scale, pen and font set below do not leak to the
    // caller's painter.
    painter.save();
    const QSizeF paper = pages.paperSize();
    // The share of our paper the device offers, capped at 1 so a page is never enlarged: a device
    // 200 mm wide for 210 mm paper gives about 0.952, and the page is shrunk.
    const double fit = std::min({1.0, device->width() / px.x / paper.width(), device->height() / px.y / paper.height()});
    // A paper a little smaller than ours (rounding of page sizes) is not worth shrinking for.
    if (fit < 0.995)
        painter.scale(fit, fit);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Bands go first so lines and texts paint over their fills.
    for (const PlacedItem& it : page.items) {
        if (it.kind != PlacedItem::Kind::Band)
            continue;
        const QRectF r = px.rect(it.rect);
        painter.fillRect(r, it.fill);
        // The frame is drawn only for a positive pen width, with no brush so drawRect does not
        // fill the band again.
        if (it.penWidth > 0) {
            painter.setPen(QPen(Qt::black, it.penWidth * px.x));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
        }
    }
    for (const PlacedItem& it : page.items) {
        if (it.kind != PlacedItem::Kind::Line)
            continue;
        // Lines of zero width are drawn 0.05 mm wide so they still show; flat caps stop the ends
        // running past the line's points.
        QPen pen(Qt::black, std::max(it.penWidth, 0.05) * px.x);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(px.point(it.line.p1()), px.point(it.line.p2()));
    }
    TextMeasure measure(pages.fontFamily);
    QColor pen(Qt::black);
    painter.setPen(pen);
    QFont current;
    bool haveFont = false;
    ReportFont currentKey;
    for (const PlacedItem& it : page.items) {
        if (it.kind != PlacedItem::Kind::Text)
            continue;
        // A QFont is built only when the font differs from the previous text item's, so runs of
        // items in one font reuse it.
        if (!haveFont || !(currentKey == it.font)) {
            current = reportFont(pages.fontFamily, it.font);
            painter.setFont(current);
            currentKey = it.font;
            haveFont = true;
        }
        if (it.textColor != pen) {
            pen = it.textColor;
            painter.setPen(pen);
        }
        // Text with line breaks is spaced by the measured line height, so it matches the space the
        // layout gave it.
        if (it.text.contains(u'\n'))
            drawLines(painter, px, it, measure.lineHeight(it.font));
        else
            painter.drawText(px.rect(it.rect), static_cast<int>(it.alignment) | Qt::TextSingleLine | Qt::TextDontClip,
                             it.text);
    }
    painter.restore();
}

bool renderPages(QPagedPaintDevice& device, const Pages& pages, int first, int last) {
    return renderPages(device, PagesSource(pages), first, last);
}

bool renderPages(QPagedPaintDevice& device, const PageSource& pages, int first, int last) {
    // A last out of range means the end; with no pages last becomes -1 and nothing is painted.
    if (last < 0 || last >= pages.count())
        last = pages.count() - 1;
    first = std::max(first, 0);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = first; i <= last; ++i) {
        // The device starts with one page, so a new one is asked for only before the second and
        // later pages.
        if (i > first && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, pages.format(), pages.page(i));
    }
    return painter.end();
}

bool writePdf(const Pages& pages, const QString& path) { return writePdf(PagesSource(pages), path); }

bool writePdf(const PageSource& source, const QString& path) {
    const Pages& pages = source.format();
    // Checked before the writer is made, since making it may create the file.
    const bool existed = QFile::exists(path);
    bool ok = false;
    {
        // The writer lives only in this block, so it is gone before the file may be removed below.
        QPdfWriter writer(path);
        writer.setTitle(pages.title);
        writer.setCreator(QStringLiteral("Corvane"));
        // Zero margins make the paint area the whole paper, as renderPages needs.
        writer.setPageLayout(
            QPageLayout(pages.pageSize, pages.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        ok = renderPages(writer, source);
    }
    // A half-written file of ours is no use to anyone; someone else's file is left as it was.
    if (!ok && !existed)
        QFile::remove(path);
    return ok;
}

} // namespace report
