#pragma once

// The report preview: the pages of a paginated report one under the other, each painted only when it comes
// into view (and kept for a few pages), so that a report of thousands of pages opens as fast as one of a
// single page. Its toolbar moves between pages, zooms, prints through the printer dialogue (all pages or a
// range) and exports to PDF. Printing and the PDF paint every page asked for, as they always did.

#include "report/ReportPages.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QDialog>
#include <QImage>

class QAction;
class QLabel;
class QPrinter;
class QSpinBox;

namespace report {

// The scrolling column of pages.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(const PageSource& pages, QWidget* parent = nullptr);

    // Pixels per millimetre of paper on the screen.
    double zoom() const { return zoom_; }
    void setZoom(double pixelsPerMm);
    // The zoom at which a page fills the width of the view, and keeping to it as the view is resized.
    double fitWidthZoom() const;
    void fitToWidth();
    // The zoom at which a whole page shows in the view, and keeping to it as the view is resized.
    double fitPageZoom() const;
    void fitToPage();
    // The page at the middle of the view (0-based), and scrolling to the top of one.
    int currentPage() const;
    void showPage(int index);
    // How many times a page was painted from the report (not from the kept pictures): what "on demand" costs.
    int pagesPainted() const { return painted_; }

signals:
    void currentPageChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pageSize() const; // in device-independent pixels at the current zoom
    int pageStep() const { return pageSize().height() + kGap; }
    void updateScrollBars();
    const QImage& pageImage(int index);

    static constexpr int kGap = 12;
    const PageSource& pages_;
    double zoom_ = 3.0;
    enum class Fit { None, Width, Page };
    double fitZoom() const; // for the fit kept, or the current zoom
    Fit fit_ = Fit::Width;
    int painted_ = 0;
    int lastCurrent_ = -1;
    QCache<int, QImage> images_;
};

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The pages must outlive the dialog.
    explicit PreviewDialog(const PageSource& pages, QWidget* parent = nullptr);

    PageView* view() const { return view_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }

    // Prints pages first..last (0-based; last -1 = to the end) on a printer set up for these pages.
    bool printTo(QPrinter& printer, int first = 0, int last = -1) const;
    // A printer set up for these pages: their paper and orientation, the whole paper as paint area.
    void setUpPrinter(QPrinter& printer) const;

private:
    void print();
    void exportPdf();
    void pageChanged(int index);

    const PageSource& pages_;
    PageView* view_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
};

} // namespace report
