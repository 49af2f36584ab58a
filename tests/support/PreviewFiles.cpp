/*
 * Turns one report into files: it is paginated once, written as a PDF in the folder, and with
 * pictures each page is also painted on a white image and saved as a PNG. The printed line tells
 * only whether the PDF was written.
 */
#include "PreviewFiles.h"

#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

int savePreviewFiles(const QString& folder, const QString& pdfName, const report::ReportLayout& layout,
                     const report::ReportRow& root, const report::ReportContext& context, bool pictures) {
    const report::Pages pages = report::paginate(layout, root, context);
    const QString path = QDir(folder).filePath(pdfName);
    std::printf("%s %s: %s, %d pages\n", report::writePdf(pages, path) ? "wrote" : "could not write",
                qPrintable(path), qPrintable(layout.name), pages.count());
    if (!pictures)
        return pages.count();
    // At 100 dots per inch a millimetre is about 3.937 dots, so a 210 by 297 mm page becomes 827
    // by 1169 pixels, and 3937 dots per metre make viewers show it at paper size.
    constexpr double kDotsPerMm = 100 / 25.4;
    const QSizeF mm = pages.paperSize();
    for (int i = 0; i < pages.count(); ++i) {
        QImage image(qRound(mm.width() * kDotsPerMm), qRound(mm.height() * kDotsPerMm), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kDotsPerMm * 1000));
        image.setDotsPerMeterY(qRound(kDotsPerMm * 1000));
        image.fill(Qt::white);
        QPainter painter(&image);
        report::paintPage(painter, pages, i);
        painter.end();
        image.save(QDir(folder).filePath(
            QStringLiteral("%1-page%2.png").arg(pdfName.section(u'.', 0, 0)).arg(i + 1)));
    }
    return pages.count();
}
