#pragma once

// A report layout is plain data: named sections holding items, and the rows are a tree. Layouts are
// built in code by the window that prints them, the way a report designer would have drawn them:
//
//     report::ReportLayout l;
//     l.name = "AccList";
//     l.previewTitle = "Chart of Accounts";
//     l.reportHeader = report::frame::reportHeader(l.contentWidth(), bizName, "Chart of Accounts", {},
//                                                  "RptLbl");
//     auto& type = l.addGroup("Section6", 7, "Section7", 0);      // one group level per tree level
//     type.header.addBand({0, 0.5, l.contentWidth(), 6}).named("Shape1");
//     type.header.addField("typeid", {2, 1, 20, 5}).bold();
//     l.detail.name = "Section1";
//     l.detail.height = 5;
//     l.detail.addField("acccode", {10, 0, 30, 5});
//     l.pageFooter = report::frame::pageFooter(l.contentWidth(), userName);
//
// Units are millimetres. Item rectangles are relative to their section: x from the left margin, y from the
// section's top. Names of sections and items are matched without regard to case, as the start-up code of
// the product names them loosely ("section4", "printbylbl").

#include <QColor>
#include <QDate>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <vector>

#include "data/Money.h"
#include "report/ReportRow.h"

namespace report {

struct ReportFont {
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

enum class ItemKind {
    Label,    // fixed text; "%p" page, "%P" page count, "%d" date, "%D" long date, "%%" a percent sign
    Field,    // a field of the row the section prints for (looked up in its parent rows when missing)
    FlagText, // `text` when the flag field is true (bool true, a non-zero number, "true"), else empty
    Sum,      // exact sum of a money field over the detail rows of a group or of the whole report
    Line,     // a straight line
    Band,     // a shaded rectangle, drawn under the texts of its page
};

// Which detail rows a Sum item adds up.
enum class SumScope {
    Section, // the rows under the row its section prints for: a group's rows in a group header or footer,
             // every row in the report and page sections
    Report,  // every detail row of the report, wherever the item stands
};

// Keeping a group's start away from the bottom of a page.
enum class KeepTogether {
    None,
    WithFirstDetail, // the header moves to the next page unless its first detail fits under it
    WholeGroup,      // the whole group moves to the next page if it fits on one page and not on this one
};

struct ReportItem {
    ItemKind kind = ItemKind::Label;
    QString name;         // control name for setCaption/setVisible; optional
    QRectF rect;          // text, field, sum and band position
    QLineF line;          // Line position
    QString text;         // Label text; the text of a FlagText
    QString field;        // Field, FlagText and Sum
    QString format;       // display format: money ("#,##0.00;(#,##0.00)"), date ("mmmm dd, yyyy"), "0"
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    ReportFont font;
    bool visible = true;
    bool wordWrap = false; // long text breaks into lines within the width (the height stays)
    bool canGrow = false;  // long text breaks into lines and the item and its section grow to show them
    // An amount that would come within a millimetre of the next column's text prints on one line, keeping
    // its alignment, in a font made just small enough to leave that millimetre inside its box (down to
    // kSmallestAmountPoints). Sums and fields that hold money do so without the flag; set it on a label that
    // shows an amount already formatted.
    bool shrinkToFit = false;
    SumScope sumScope = SumScope::Section;
    double penWidth = 0.25;                // mm: lines, and the border of a band (0 = no border)
    QColor fill = QColor(0xD9, 0xD9, 0xD9); // band colour
    QColor textColor = QColor(Qt::black);    // e.g. a light mark printed across other text

    // Setters that chain, for compact layout code: addField(...).named("Text9").bold().size(10).
    ReportItem& named(const QString& n) { name = n; return *this; }
    ReportItem& align(Qt::Alignment a) { alignment = a; return *this; }
    ReportItem& bold(bool on = true) { font.bold = on; return *this; }
    ReportItem& italic(bool on = true) { font.italic = on; return *this; }
    ReportItem& underline(bool on = true) { font.underline = on; return *this; }
    ReportItem& size(double points) { font.pointSize = points; return *this; }
    ReportItem& wrap(bool on = true) { wordWrap = on; return *this; }
    ReportItem& grow(bool on = true) { canGrow = on; return *this; }
    ReportItem& shrink(bool on = true) { shrinkToFit = on; return *this; }
    ReportItem& hidden(bool on = true) { visible = !on; return *this; }
    ReportItem& pen(double mm) { penWidth = mm; return *this; }
    ReportItem& filled(const QColor& c) { fill = c; return *this; }
    ReportItem& colored(const QColor& c) { textColor = c; return *this; }
    ReportItem& scope(SumScope s) { sumScope = s; return *this; }
};

// The smallest font an amount is shrunk to, still readable on paper; an amount too wide even at this size
// prints at it, whole. At this size the largest amount the books hold (17 digits before the point) fits the
// narrowest amount column of the product's layouts with its millimetre beside it, so that no amount runs
// into the next column's.
inline constexpr double kSmallestAmountPoints = 4.0;

inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

struct ReportSection {
    QString name;         // "Section4", ...
    double height = 0;    // mm; a section of height 0 or hidden prints nothing
    bool visible = true;
    bool pageBreakAfter = false; // the next section starts on a new page (never leaves a blank last page)
    std::vector<ReportItem> items;

    // The returned reference is valid until the next item is added.
    ReportItem& addLabel(const QString& text, const QRectF& rect, Qt::Alignment alignment = kLeft);
    ReportItem& addField(const QString& field, const QRectF& rect, const QString& format = {},
                         Qt::Alignment alignment = kLeft);
    ReportItem& addFlagText(const QString& field, const QString& text, const QRectF& rect,
                            Qt::Alignment alignment = kLeft);
    ReportItem& addSum(const QString& field, const QRectF& rect, const QString& format,
                       SumScope scope = SumScope::Section, Qt::Alignment alignment = kRight);
    ReportItem& addLine(const QLineF& line, double penWidth = 0.25);
    // A horizontal rule at y from x1 to x2.
    ReportItem& addRule(double y, double x1, double x2, double penWidth = 0.25);
    ReportItem& addBand(const QRectF& rect, const QColor& fill = QColor(0xD9, 0xD9, 0xD9));

    ReportItem* item(const QString& itemName);
    const ReportItem* item(const QString& itemName) const;
    // Stacks another section's items under this one's (for shared blocks such as the signature row)
    // and adds its height.
    void append(const ReportSection& block);
};

// One level of grouping; group level k (0-based) prints for the rows at depth k + 1 of the row tree.
struct ReportGroup {
    ReportSection header;
    ReportSection footer;
    KeepTogether keepTogether = KeepTogether::WithFirstDetail;
};

struct ReportLayout {
    QString name;          // the layout's name ("AccList")
    QString previewTitle;  // title of the preview window ("Chart of Accounts")
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(15, 12, 15, 12); // mm: left, top, right, bottom
    QString fontFamily = QStringLiteral("DejaVu Sans");
    QString dateFormat = QStringLiteral("dd/mm/yyyy"); // how "%d" shows the report date
    QString longDateFormat = QStringLiteral("mmmm dd, yyyy"); // "%D"

    ReportSection reportHeader; // once, at the top of the first page
    ReportSection pageHeader;   // top of every page (under the report header on the first)
    std::vector<ReportGroup> groups;
    ReportSection detail;       // once per row at depth groups.size() + 1
    ReportSection pageFooter;   // bottom of every page
    ReportSection reportFooter; // once, after the last row

    ReportGroup& addGroup(const QString& headerName, double headerHeight, const QString& footerName = {},
                          double footerHeight = 0);

    QSizeF paperSize() const; // mm, in the layout's orientation
    double contentWidth() const;
    double contentHeight() const;

    // Every section, report header first, in print order of one group path.
    std::vector<ReportSection*> sections();
    std::vector<const ReportSection*> sections() const;
    ReportSection* section(const QString& sectionName);
    // The first item of that name in any section, or in the named section.
    ReportItem* item(const QString& itemName);
    ReportItem* item(const QString& sectionName, const QString& itemName);
    // Set a label's caption or show/hide an item by name; false when no item has that name.
    bool setCaption(const QString& itemName, const QString& text);
    bool setVisible(const QString& itemName, bool visible);
};

// What a run of a layout needs besides the layout and the rows.
struct ReportContext {
    QDate date = QDate::currentDate(); // the report date of "%d" and "%D"
};

} // namespace report
