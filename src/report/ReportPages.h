#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

#include "report/ReportLayout.h"

namespace report {

// What a paginated report is made of: pages of positioned items in millimetres from the top left corner
// of the paper, ready to paint on any device and easy to read in a test.
struct PlacedItem {
    enum class Kind { Text, Line, Band };
    Kind kind = Kind::Text;
    QRectF rect;          // Text and Band; for Line its bounding box
    QLineF line;          // Line
    QString text;         // final text; wrapped lines are separated by '\n'
    ReportFont font;
    Qt::Alignment alignment = kLeft;
    double penWidth = 0;  // mm
    QColor fill;          // Band
    QColor textColor = QColor(Qt::black);
    QString name;         // the item's name in the layout (may be empty)
    QString section;      // the name of the section it came from
    bool hasPageCodes = false; // a label whose "%p"/"%P" are filled in once the page count is known
};

struct Page {
    std::vector<PlacedItem> items;

    // The texts of the page in the order they were placed.
    QStringList texts() const;
    // The first text item whose text equals `text` / contains `part`; null when none.
    const PlacedItem* findText(const QString& text) const;
    const PlacedItem* findTextContaining(const QString& part) const;
    // The first item placed from an item of that name (matched without regard to case).
    const PlacedItem* findNamed(const QString& itemName) const;
};

struct Pages {
    QString title;        // the preview title
    QString documentName; // the layout's name
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString fontFamily;
    std::vector<Page> pages;

    int count() const { return static_cast<int>(pages.size()); }
    QSizeF paperSize() const; // mm, in the orientation of the pages
};

// Pages as the preview, the printer and the PDF take them: their format (title, paper, orientation and font;
// its `pages` may be empty) and each page by its index, made when it is asked for or read from a Pages.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual const Pages& format() const = 0;
    virtual int count() const = 0;
    // The page (0-based); the reference holds at least until the next call.
    virtual const Page& page(int index) const = 0;
};

// Pages already made, as a PageSource.
class PagesSource final : public PageSource {
public:
    explicit PagesSource(const Pages& pages) : pages_(pages) {}
    const Pages& format() const override { return pages_; }
    int count() const override { return pages_.count(); }
    const Page& page(int index) const override { return pages_.pages[static_cast<std::size_t>(index)]; }

private:
    const Pages& pages_;
};

// The font a report item is measured and drawn with.
QFont reportFont(const QString& family, const ReportFont& font);

} // namespace report
