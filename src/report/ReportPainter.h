#pragma once

#include <QString>

#include "report/ReportPages.h"

class QPagedPaintDevice;
class QPainter;

namespace report {

// Paints one page (0-based index). The painter's origin must be the top left corner of the paper; sizes
// follow the painter's device resolution, so the same pages look alike in the preview, on a printer and
// in a PDF. A page larger than the device's paper is scaled down to fit.
void paintPage(QPainter& painter, const Pages& pages, int index);
// Paints one page in the format of `pages` (whose own pages are not read).
void paintPage(QPainter& painter, const Pages& pages, const Page& page);

// Paints pages first..last (0-based, inclusive; last -1 = to the end) onto a paged device whose paint
// area is the whole paper (QPrinter::setFullPage(true), or a QPdfWriter without margins), starting a
// new device page between them. False when the device cannot be painted on.
bool renderPages(QPagedPaintDevice& device, const Pages& pages, int first = 0, int last = -1);
bool renderPages(QPagedPaintDevice& device, const PageSource& pages, int first = 0, int last = -1);

// Writes the pages to a PDF file in their paper size and orientation. False when the file cannot be
// written.
bool writePdf(const Pages& pages, const QString& path);
bool writePdf(const PageSource& pages, const QString& path);

} // namespace report
