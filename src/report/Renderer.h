#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <cstddef>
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
    bool isHeader = false;
    bool keepWithNext = false;
    bool wholeGroup = false;
    std::size_t groupEnd = 0; // headers: one past the last band of the group
};

inline bool printable(const ReportSection& s) { return s.visible && s.height > 0; }

// A section whose height depends on what it prints: it has a visible item that grows with its text.
bool grows(const ReportSection& s);

// One printed instance of a section, before it is laid out: which section, for which rows (its path from
// the root row), how tall, and how it keeps with what follows. A section that grows is laid out at once
// (its height is only known then); the others are laid out when their page is asked for.
struct BandRef {
    const ReportSection* section = nullptr;
    int depth = 0;
    std::size_t pathStart = 0; // in the shared path pool: depth + 1 rows, the root first
    double height = 0;
    bool breakAfter = false;
    bool isHeader = false;
    bool keepWithNext = false;
    bool wholeGroup = false;
    std::size_t groupEnd = 0;  // headers: one past the last band of the group
    std::ptrdiff_t laidOut = -1; // index of the band laid out at once, if the section grows
};

// Walks a report's rows into its bands in print order and lays a band out for the rows it prints for: texts
// formatted, sums added up, growing items measured and what lies under them moved down.
class Renderer {
public:
    Renderer(const ReportLayout& layout, const ReportRow& root, const ReportContext& context);

    const ReportRow* bandsRoot() const { return root_; }

    // The bands in print order, the rows each prints for, and the bands of growing sections laid out.
    std::vector<BandRef> bands;
    std::vector<const ReportRow*> pathPool;
    std::vector<Band> laidOut;

    // Prints for the rows path[0..depth] from here on (the root first).
    void setPath(const ReportRow* const* path, int depth) { path_.assign(path, path + depth + 1); }

    // The text an item prints for the rows on the path (labels with their date codes filled in).
    QString itemText(const ReportItem& it, int depth);

    Band render(const ReportSection& section, int depth);

    // Whether a band of the section, for the rows on the path, is taller than the section: one of its growing
    // items holds more lines than it has room for. Only its growing items are looked at.
    bool grewTaller(const ReportSection& section, int depth);

    // Walks the rows under `parent` (at `depth`), adding their bands in print order.
    void walk(const ReportRow& parent, int depth);

    // The band at `index` laid out, at its section's top left corner.
    // `consume`: the band is asked for once only, so a band laid out at once is handed over, not copied.
    Band layOut(std::size_t index, bool consume);

private:
    BandRef& addBand(const ReportSection& section, int depth);

    // Items below a growing item move down by its growth; bands and lines that span it stretch with it.
    template <typename Growths>
    static void grow(Band& band, double designHeight, const Growths& growths);

    // Whether the item prints an amount, which shrinks rather than run out of its box.
    bool printsAmount(const ReportItem& it);
    // An amount that would come within a millimetre of the next column's text prints in a font just small
    // enough to leave that millimetre inside its box, on the side it reaches towards; one that stands clear
    // prints at its own size.
    void fitAmount(PlacedItem& p, const ReportItem& it, const ReportSection& section);
    QVariant lookup(const QString& field);
    data::MoneySum sum(const ReportItem& it, int depth);
    void addUp(const ReportRow& row, int depth, const QString& field, data::MoneySum& total);
    void warnOnce(const QString& field, const char* what);

    const ReportLayout& layout_;
    const ReportContext& context_;
    TextMeasure measure_;
    const int detailDepth_;
    const ReportRow* root_;
    std::vector<const ReportRow*> path_;
    QHash<QString, data::MoneySum> reportSums_;
    QSet<QString> warned_;
};

} // namespace report
