#pragma once

// A figure on the screen is shown whole or not at all: a box or a grid cell too narrow for an amount or a
// voucher number shows it in a font made just small enough to fit, as the printed reports do, never its tail
// or its head with "…". Only names and descriptions may be cut, and their whole text is then a tooltip.

#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QStyleOptionViewItem;

namespace ui {

// The largest size, from `size` down in steps of `step`, at which a text that is `widthAt(size)` wide takes at
// most `room`; never below `smallest`. Widths scale with the size, so the proportional size nearly fits and a
// step or two down makes up for the rounding of the glyphs. The screen's boxes and the printed amounts both
// shrink a figure this way.
double fittingSize(double size, double room, const std::function<double(double)>& widthAt, double step,
                   double smallest);

// `font`, or the largest smaller size of it (in quarter points) in which `text` takes at most `room` pixels.
QFont fittingFont(const QFont& font, const QString& text, qreal room);

// The box shows its whole text from now on: when the text is wider than the room inside the box, the box
// takes its own font made just small enough, and its former font again once the text fits. Its height stays
// that of its own font, so a row of boxes does not move when one of them shrinks.
void keepWhole(QLineEdit* box);
void keepWhole(QLabel* label);

class ColumnFonts;

// The cells of a row grid: the columns in `cutColumns` (names, descriptions) are cut with "…" where they are
// too narrow, with the whole text as the cell's tooltip; every other column (amounts, voucher numbers, dates,
// codes) shows its text whole. The figures of one column are all drawn in one font, the one its widest
// figure fits the column in, so that their digits and decimal points line up.
class WholeFiguresDelegate : public QStyledItemDelegate {
public:
    WholeFiguresDelegate(std::vector<int> cutColumns, QObject* parent);
    // For a column that holds a figure on some rows and a typed text on others: `mayCut` tells a cell of a
    // name or a text (cut with "…", whole in its tooltip) from one of a figure (whole).
    WholeFiguresDelegate(std::function<bool(const QModelIndex&)> mayCut, QObject* parent);
    ~WholeFiguresDelegate() override;

    // The cell as it is painted: its text, font and elision.
    QStyleOptionViewItem paintedOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The width the cell gives its text: the style's text area less the margins it paints the text within.
    static qreal textRoom(const QStyleOptionViewItem& option);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<bool(const QModelIndex&)> mayCut_;
    std::unique_ptr<ColumnFonts> columnFonts_;
};

} // namespace ui
