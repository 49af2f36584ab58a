/*
 * Shows a PageSource as a scrolling column of page images and wraps it in a dialog with page,
 * zoom, print and PDF controls. PageView derives every position from the zoom (pixels per
 * millimetre of paper) and the scroll values. It paints a page into an image only when the page is
 * visible and keeps up to twelve such images, which any zoom change discards. The dialog drives
 * the view through showPage and setZoom and mirrors the view's current page into its spin box;
 * printing and export hand the same page source to renderPages and writePdf.
 */
#include "report/PreviewDialog.h"

#include "report/ReportPainter.h"
#include "ui/MessageService.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 12.0;
constexpr double kZoomStep = 1.25;
// Pages kept painted: those in view and a few around them.
constexpr int kKeptPages = 12;

} // namespace

PageView::PageView(const PageSource& pages, QWidget* parent) : QAbstractScrollArea(parent), pages_(pages) {
    setObjectName(QStringLiteral("PageView"));
    // Each image is inserted with QCache's default cost of one, so this caps the kept images at
    // twelve.
    images_.setMaxCost(kKeptPages);
    // paintEvent fills its whole rectangle itself, so the viewport needs no background fill.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PageView::pageSize() const {
    const QSizeF paper = pages_.format().paperSize();
    // E.g. A4 paper, 210 by 297 mm, at zoom 3.0 gives 630 by 891 pixels.
    return {qRound(paper.width() * zoom_), qRound(paper.height() * zoom_)};
}

double PageView::fitWidthZoom() const {
    // A gap is kept on both sides, e.g. a 654-pixel viewport gives 630 / 210 = 3.0.
    const double room = viewport()->width() - 2 * kGap;
    return std::clamp(room / pages_.format().paperSize().width(), kMinZoom, kMaxZoom);
}

double PageView::fitPageZoom() const {
    const QSizeF paper = pages_.format().paperSize();
    const double across = (viewport()->width() - 2 * kGap) / paper.width();
    const double down = (viewport()->height() - 2 * kGap) / paper.height();
    return std::clamp(std::min(across, down), kMinZoom, kMaxZoom);
}

double PageView::fitZoom() const {
    switch (fit_) {
    case Fit::Width:
        return fitWidthZoom();
    case Fit::Page:
        return fitPageZoom();
    case Fit::None:
        break;
    }
    return zoom_;
}

void PageView::fitToWidth() {
    // fit_ is set after setZoom because setZoom resets it to None.
    setZoom(fitWidthZoom());
    fit_ = Fit::Width;
}

void PageView::fitToPage() {
    setZoom(fitPageZoom());
    fit_ = Fit::Page;
}

void PageView::setZoom(double pixelsPerMm) {
    const double z = std::clamp(pixelsPerMm, kMinZoom, kMaxZoom);
    if (std::abs(z - zoom_) < 1e-6)
        return;
    // The page in view stays in view at the new size.
    const int page = currentPage();
    zoom_ = z;
    fit_ = Fit::None;
    images_.clear();
    // The scroll range is updated before showPage, because the scroll bar clamps a new value to
    // its range.
    updateScrollBars();
    showPage(page);
    viewport()->update();
}

int PageView::currentPage() const {
    if (pages_.count() == 0)
        return 0;
    // E.g. page step 903, scroll value 2000 and viewport height 800 give 2400 / 903, page 2.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    return std::clamp(middle / pageStep(), 0, pages_.count() - 1);
}

void PageView::showPage(int index) {
    // Scrolling to index × step leaves the top gap above the page; the clamp turns -1 or one past
    // the end into the first or last page.
    verticalScrollBar()->setValue(std::clamp(index, 0, std::max(0, pages_.count() - 1)) * pageStep());
}

void PageView::keyPressEvent(QKeyEvent* event) {
    // Page Up and Page Down scroll a screenful (the scroll area's own); Home and End go to the first and the
    // last page, as in any page viewer.
    switch (event->key()) {
    case Qt::Key_Home:
        showPage(0);
        // Home also scrolls back to the left edge.
        horizontalScrollBar()->setValue(0);
        return;
    case Qt::Key_End:
        showPage(pages_.count() - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::updateScrollBars() {
    const QSize page = pageSize();
    // Each page takes its height plus one gap, with one more gap above the first, e.g. 3 pages of
    // step 903 need 2721 pixels.
    const int contentHeight = pages_.count() * pageStep() + kGap;
    const int contentWidth = page.width() + 2 * kGap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // In a fit mode the zoom is set directly rather than through setZoom, which would drop the fit
    // mode and scroll to a page.
    if (fit_ != Fit::None) {
        const double z = fitZoom();
        if (std::abs(z - zoom_) > 1e-6) {
            zoom_ = z;
            images_.clear();
        }
    }
    // The ranges depend on the viewport size, so they are updated on every resize, even when the
    // zoom stays.
    updateScrollBars();
}

void PageView::scrollContentsBy(int, int) {
    // Pages are painted from the scroll values, so the whole viewport is repainted rather than
    // shifted; the signal fires only when the middle page changes, including the first time, since
    // lastCurrent_ starts at -1.
    viewport()->update();
    const int current = currentPage();
    if (current != lastCurrent_) {
        lastCurrent_ = current;
        emit currentPageChanged(current);
    }
}

const QImage& PageView::pageImage(int index) {
    if (const QImage* kept = images_.object(index))
        return *kept;
    const qreal ratio = viewport()->devicePixelRatioF();
    // The image has device pixels, e.g. 630 by 891 at ratio 2 gives 1260 by 1782, and the ratio
    // set on it makes it draw at the logical size.
    const QSize size = pageSize() * ratio;
    auto* image = new QImage(size, QImage::Format_RGB32);
    image->setDevicePixelRatio(ratio);
    // The image's resolution is the zoom, so the page fills it exactly.
    const int dotsPerMeter = qRound(zoom_ * ratio * 1000.0);
    // E.g. zoom 3.0 at ratio 2 gives 6000 dots per metre, six per millimetre.
    image->setDotsPerMeterX(dotsPerMeter);
    image->setDotsPerMeterY(dotsPerMeter);
    image->fill(Qt::white);
    {
        // The painter lives in its own scope so painting ends before the cache takes ownership of
        // the image.
        QPainter painter(image);
        paintPage(painter, pages_.format(), pages_.page(index));
    }
    ++painted_;
    images_.insert(index, image);
    // The reference stays valid only until the cache drops this image on a later insert, so
    // callers use it at once.
    return *images_.object(index);
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (pages_.count() == 0)
        return;
    const QSize page = pageSize();
    const int step = pageStep();
    const int top = verticalScrollBar()->value();
    // Pages are centred with at least one gap at the left, then shifted by the horizontal scroll.
    const int x = std::max(kGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    // Only pages that may cross the repainted rectangle are visited, e.g. step 903, scroll 2000
    // and rows 0..799 give pages 2 and 3.
    const int first = std::max(0, (top + event->rect().top() - kGap) / step);
    const int last = std::min(pages_.count() - 1, (top + event->rect().bottom()) / step);
    for (int i = first; i <= last; ++i) {
        const QRect r(x, kGap + i * step - top, page.width(), page.height());
        if (!r.intersects(event->rect()))
            continue;
        // A translucent copy offset by three pixels is the page's shadow.
        painter.fillRect(r.translated(3, 3), QColor(0, 0, 0, 60));
        painter.drawImage(r.topLeft(), pageImage(i));
    }
}

PreviewDialog::PreviewDialog(const PageSource& pages, QWidget* parent) : QDialog(parent), pages_(pages) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(pages.format().title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    view_ = new PageView(pages_, this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    QAction* firstPage =
        bar->addAction(s->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("First Page"));
    QAction* previous =
        bar->addAction(s->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Previous Page"));
    pageBox_ = new QSpinBox(bar);
    pageBox_->setObjectName(QStringLiteral("PageBox"));
    // At least 1, so a report with no pages still gets a valid range.
    pageBox_->setRange(1, std::max(1, pages.count()));
    // valueChanged fires only when typing is finished, so typing 12 does not first jump to page 1.
    pageBox_->setKeyboardTracking(false);
    bar->addWidget(pageBox_);
    pageCount_ = new QLabel(QStringLiteral(" of %1 ").arg(pages.count()), bar);
    bar->addWidget(pageCount_);
    QAction* next = bar->addAction(s->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Next Page"));
    QAction* lastPage =
        bar->addAction(s->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Last Page"));
    bar->addSeparator();
    QAction* zoomOut = bar->addAction(QStringLiteral("Zoom Out"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction* zoomIn = bar->addAction(QStringLiteral("Zoom In"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction* fit = bar->addAction(QStringLiteral("Fit Width"));
    QAction* fitPage = bar->addAction(QStringLiteral("Fit Page"));
    bar->addSeparator();
    print_ = bar->addAction(s->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Print"));
    print_->setShortcut(QKeySequence::Print);
    pdf_ = bar->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Export to PDF"));
    pdf_->setToolTip(QStringLiteral("Export to PDF"));

    // The page buttons show their pictures only, the words in their tool tips, as page viewers do: so the
    // whole toolbar, zoom, Print and Export to PDF with it, fits the width of the smallest screen.
    for (QAction* a : {firstPage, previous, next, lastPage})
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);

    connect(firstPage, &QAction::triggered, this, [this] { view_->showPage(0); });
    // Stepping past either end is harmless because showPage clamps the index.
    connect(previous, &QAction::triggered, this, [this] { view_->showPage(view_->currentPage() - 1); });
    connect(next, &QAction::triggered, this, [this] { view_->showPage(view_->currentPage() + 1); });
    connect(lastPage, &QAction::triggered, this, [this] { view_->showPage(pages_.count() - 1); });
    connect(zoomOut, &QAction::triggered, this, [this] { view_->setZoom(view_->zoom() / kZoomStep); });
    connect(zoomIn, &QAction::triggered, this, [this] { view_->setZoom(view_->zoom() * kZoomStep); });
    connect(fit, &QAction::triggered, view_, &PageView::fitToWidth);
    connect(fitPage, &QAction::triggered, view_, &PageView::fitToPage);
    // The spin box counts from 1, the view from 0.
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { view_->showPage(page - 1); });
    connect(view_, &PageView::currentPageChanged, this, &PreviewDialog::pageChanged);
    connect(print_, &QAction::triggered, this, &PreviewDialog::print);
    connect(pdf_, &QAction::triggered, this, &PreviewDialog::exportPdf);

    // Three quarters of the screen's width, and never narrower than the toolbar needs to show every button
    // while the screen has room for it.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // E.g. a 1280-pixel screen and a 1100-pixel toolbar give max(960, 1100) = 1100; a
        // 1000-pixel screen caps it at 1000.
        const int width = std::min(area.width(), std::max(area.width() * 3 / 4, bar->sizeHint().width()));
        resize(width, area.height() * 9 / 10);
    }
    // Focus goes to the view so that Home and End work at once.
    view_->setFocus();
}

void PreviewDialog::pageChanged(int index) {
    // The blocker stops setValue from firing valueChanged, which would call showPage and snap the
    // scroll to that page's top while the user scrolls.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(index + 1);
}

void PreviewDialog::setUpPrinter(QPrinter& printer) const {
    // Our pages carry their own margins; the printer's unprintable border is not added to them. Paper and
    // orientation are set one by one: a printer with hardware margins refuses a whole layout without margins.
    printer.setFullPage(true);
    printer.setPageSize(pages_.format().pageSize);
    printer.setPageOrientation(pages_.format().orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(pages_.format().title);
}

bool PreviewDialog::printTo(QPrinter& printer, int first, int last) const {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = renderPages(printer, pages_, first, last);
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

void PreviewDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, pages_.count()));
    // Lets the user choose a page range, bounded by 1 and the page count, at least 1.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 0;
    int last = -1;
    // The dialog's pages count from 1 and become 0-based; a toPage of 0 leaves last at -1, which
    // prints to the end.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        if (printer.toPage() > 0)
            last = printer.toPage() - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // The current page is the one at the middle of the view.
        first = last = view_->currentPage();
    }
    if (!printTo(printer, first, last))
        ui::inform(this, QStringLiteral("Print"), QStringLiteral("The report could not be printed."));
}

void PreviewDialog::exportPdf() {
    // The file name suggested is the title, or Report when the title is empty.
    const QString suggested = (pages_.format().title.isEmpty() ? QStringLiteral("Report") : pages_.format().title) + ".pdf";
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export to PDF"), suggested,
                                                QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name without a suffix gets .pdf; a name with any other suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = writePdf(pages_, path);
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        ui::inform(this, QStringLiteral("Export to PDF"),
                   QStringLiteral("The report could not be written to %1.").arg(path));
}

} // namespace report
