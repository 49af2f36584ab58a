#include "ui/WholeFigures.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ui {

namespace {

// Quarter points keep the sizes a column of large figures is shown in few.
constexpr qreal kPointStep = 0.25;
// Below this the glyphs are no longer drawn as letters at all; no box of the product is that narrow for a
// figure it can hold.
constexpr qreal kSmallestPoints = 3.0;

qreal advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// What a line edit keeps around its text: the style's frame, the text margins, the two pixels it leaves on
// each side, and one pixel for the cursor it measures the text with even when read-only.
constexpr int kLineEditSideMargin = 2;
constexpr int kLineEditCursor = 1;

qreal lineEditRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
    return contents.width() - 2 * kLineEditSideMargin - kLineEditCursor;
}

qreal labelRoom(const QLabel* label, const QFont& font) {
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2 : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

// Watches one box: its text is refitted whenever it, the box's size or the box's own font changes.
class WholeText : public QObject {
public:
    WholeText(QWidget* box, std::function<QString()> text, std::function<qreal(const QFont&)> room)
        : QObject(box), box_(box), text_(std::move(text)), room_(std::move(room)), ownFont_(box->font()) {
        // The box keeps the height of its own font: its row must not move when the figure shrinks.
        box->setMinimumHeight(std::max(box->minimumHeight(), box->sizeHint().height()));
        box->installEventFilter(this);
    }

    void refit() {
        const QFont wanted = fittingFont(ownFont_, text_(), room_(ownFont_));
        if (wanted == box_->font())
            return;
        refitting_ = true;
        box_->setFont(wanted);
        refitting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_) {
            switch (event->type()) {
            case QEvent::FontChange:
                // A font the window gives the box is its own font from now on.
                if (!refitting_) {
                    ownFont_ = box_->font();
                    refit();
                }
                break;
            case QEvent::Resize:
            case QEvent::StyleChange:
            case QEvent::Paint: // a label says nothing when its text changes: it is fitted before it paints
                refit();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* box_;
    std::function<QString()> text_;
    std::function<qreal(const QFont&)> room_;
    QFont ownFont_;
    bool refitting_ = false;
};

} // namespace

double fittingSize(double size, double room, const std::function<double(double)>& widthAt, double step,
                   double smallest) {
    const double natural = widthAt(size);
    if (natural <= room)
        return size;
    double fitting = std::max(std::floor(size * room / natural / step) * step, smallest);
    while (fitting > smallest && widthAt(fitting) > room)
        fitting -= step;
    return std::max(fitting, smallest);
}

QFont fittingFont(const QFont& font, const QString& text, qreal room) {
    if (text.isEmpty() || room <= 0 || advance(font, text) <= room)
        return font;
    QFont smaller = font;
    if (font.pointSizeF() > 0) {
        const auto widthAt = [&smaller, &text](double points) {
            smaller.setPointSizeF(points);
            return advance(smaller, text);
        };
        smaller.setPointSizeF(fittingSize(font.pointSizeF(), room, widthAt, kPointStep, kSmallestPoints));
    } else {
        const auto widthAt = [&smaller, &text](double pixels) {
            smaller.setPixelSize(int(pixels));
            return advance(smaller, text);
        };
        smaller.setPixelSize(int(fittingSize(font.pixelSize(), room, widthAt, 1, 1)));
    }
    return smaller;
}

void keepWhole(QLineEdit* box) {
    auto* whole = new WholeText(
        box, [box] { return box->text(); }, [box](const QFont&) { return lineEditRoom(box); });
    QObject::connect(box, &QLineEdit::textChanged, whole, [whole] { whole->refit(); });
    whole->refit();
}

void keepWhole(QLabel* label) {
    auto* whole = new WholeText(
        label, [label] { return label->text(); }, [label](const QFont& font) { return labelRoom(label, font); });
    whole->refit();
}

WholeFiguresDelegate::WholeFiguresDelegate(std::vector<int> cutColumns, QObject* parent)
    : WholeFiguresDelegate(
          [cut = std::move(cutColumns)](const QModelIndex& index) {
              return std::find(cut.begin(), cut.end(), index.column()) != cut.end();
          },
          parent) {}

WholeFiguresDelegate::WholeFiguresDelegate(std::function<bool(const QModelIndex&)> mayCut, QObject* parent)
    : QStyledItemDelegate(parent), mayCut_(std::move(mayCut)) {}

qreal WholeFiguresDelegate::textRoom(const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (!style)
        return option.rect.width();
    // The style paints the text inside its text area less the focus frame's margin and one pixel each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width() - 2 * margin;
}

void WholeFiguresDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (mayCut_(index) || option->text.isEmpty())
        return;
    option->textElideMode = Qt::ElideNone;
    const QFont fitting = fittingFont(option->font, option->text, textRoom(*option));
    if (fitting != option->font) {
        option->font = fitting;
        option->fontMetrics = QFontMetrics(fitting);
    }
}

QStyleOptionViewItem WholeFiguresDelegate::paintedOption(const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const {
    QStyleOptionViewItem painted = option;
    initStyleOption(&painted, index);
    return painted;
}

bool WholeFiguresDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || !mayCut_(index) ||
        index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QStyleOptionViewItem painted = paintedOption(option, index);
    if (advance(painted.font, painted.text) <= textRoom(painted)) {
        // Shown whole already: nothing to add.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), painted.text, view, view->visualRect(index));
    return true;
}

} // namespace ui
