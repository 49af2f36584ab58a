#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/Money.h"
#include "report/ReportLayout.h"
#include "report/ReportPages.h"
#include "report/TextMeasure.h"

namespace report {

// The pieces the pagination is built from (LazyPages, paginate): a report's rows walked into bands and a band
// of a section laid out for its rows. Not for use outside the report engine.

constexpr double kEpsilon = 0.01; // mm

// One printed instance of a section, laid out relative to the section's top left corner.
struct Band {
    double height = 0;
    std::vector<PlacedItem> items;
    bool breakAfter = false;
};

inline bool printable(const ReportSection& s) { return s.visible && s.height > 0; }

// A section whose height depends on what it prints: it has a visible item that grows with its text.
bool grows(const ReportSection& s);

// One printed instance of a section, before it is laid out: which section, for which row, how tall, and how it
// keeps with what follows. A report of a year's lines has millions of them, so it is small: the rows above
// its row are found through the path of its row's parent, which the bands of one group share. A band of a
// section that grows is laid out once to learn its height; every band is laid out again when its page is
// asked for.
struct BandRef {
    const ReportRow* row = nullptr; // the row it prints for: the root for the report footer
    double height = 0;
    std::uint32_t parentPath = 0; // where the path of its row's parent starts in the path pool (depth rows)
    std::uint32_t groupEnd = 0;   // headers: one past the last band of the group
    std::uint16_t section = 0;    // in Renderer::sections()
    std::uint8_t depth = 0;
    bool breakAfter : 1 = false;
    bool isHeader : 1 = false;
    bool keepWithNext : 1 = false;
    bool wholeGroup : 1 = false;
};

// Walks a report's rows into its bands in print order and lays a band out for the rows it prints for: texts
// formatted, sums added up, growing items measured and what lies under them moved down.
class Renderer {
public:
    Renderer(const ReportLayout& layout, const ReportRow& root, const ReportContext& context);

    // The bands in print order.
    std::vector<BandRef> bands;

    // The text an item prints for the rows on the path (labels with their date codes filled in).
    QString itemText(const ReportItem& it, int depth);

    // A section laid out for the root row: the report and page sections.
    Band renderForRoot(const ReportSection& section);

    // Walks the report's rows, adding their bands in print order, and the report footer's; tells how many rows
    // it has walked, of how many, now and then.
    void walk(const std::function<void(qint64 rows, qint64 total)>& progress = {});

    // The band at `index` laid out, at its section's top left corner.
    Band layOut(std::size_t index);

private:
    Band render(const ReportSection& section, int depth);
    // The height of a band of a section that grows, for the rows on the path: the section's, unless one of its
    // growing items holds more lines than it has room for.
    double grownHeight(std::uint16_t section, int depth);
    // Whether the item places a text for the rows on the path.
    bool printsText(const ReportItem& it, int depth);
    // Walks the rows under `parent` (at `depth`, its path starting at `parentPath` in the pool).
    void walk(const ReportRow& parent, int depth, std::uint32_t parentPath);
    void rowWalked();
    BandRef& addBand(std::uint16_t section, int depth, const ReportRow& row, std::uint32_t parentPath);
    std::uint16_t indexOf(const ReportSection& section) const;

    // Items below a growing item move down by its growth; bands and lines that span it stretch with it.
    template <typename Growths>
    static void grow(Band& band, double designHeight, const Growths& growths);

    // Whether the item prints an amount, which shrinks rather than run out of its box.
    bool printsAmount(const ReportItem& it);
    // An amount that would come within a millimetre of the next column's text prints in a font just small
    // enough to leave that millimetre inside its box, on the side it reaches towards; one that stands clear
    // prints at its own size.
    void fitAmount(PlacedItem& p, const ReportItem& it, const ReportSection& section);
    // The value of the field for the rows on the path: the nearest row that has the field gives it.
    const QVariant& lookup(const QString& field);
    data::MoneySum sum(const ReportItem& it, int depth);
    void addUp(const ReportRow& row, int depth, const QString& field, data::MoneySum& total);
    void addValue(const QVariant& value, const QString& field, data::MoneySum& total);
    void warnOnce(const QString& field, const char* what);

    const ReportLayout& layout_;
    const ReportContext& context_;
    TextMeasure measure_;
    const int detailDepth_;
    const ReportRow* root_;
    // Every section of the layout, and whether it grows with its text.
    std::vector<const ReportSection*> sections_;
    std::vector<bool> grows_;
    // The paths of the group rows, root first, one after another; the root's alone comes first.
    std::vector<const ReportRow*> pathPool_;
    // The rows the section being laid out prints for, root first.
    std::vector<const ReportRow*> path_;
    std::function<void(qint64 rows, qint64 total)> progress_;
    qint64 rowsWalked_ = 0;
    qint64 rowsInAll_ = 0;
    QHash<QByteArray, double> grownHeights_;
    std::vector<qsizetype> lineCounts_;
    QHash<QString, data::MoneySum> reportSums_;
    QSet<QString> warned_;
};

} // namespace report
