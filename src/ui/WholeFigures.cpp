#include "ui/WholeFigures.h"

#include "ui/WidestFigures.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <array>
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

// A text's width estimated from its characters' own advances is within a hair of the width it is laid out
// at: a figure whose estimate falls this far short of the widest so far cannot be wider than it.
constexpr qreal kEstimateSlack = 0.9;

} // namespace

// The font of each figure column of one model: the widest figure of the column, found once for each change of
// the model's rows (and only in the rows added when rows are added), and the size of the cells' font it fits
// the column's width at. A model of many rows tells the column's widest figures itself (kWidestFiguresRole);
// of any other, only the rows it holds are read: a model that fetches rows as the view scrolls tells of the
// new ones as it adds them.
class ColumnFonts : public QObject {
public:
    // A cell's figure as the delegate paints it; empty for a cell that is cut like a name.
    using FigureText = std::function<QString(const QModelIndex&, const QLocale&)>;
    explicit ColumnFonts(FigureText figureText) : figureText_(std::move(figureText)) {}

    QFont font(const QStyleOptionViewItem& option, const QModelIndex& index) {
        watch(index.model());
        const int column = index.column();
        Column& c = columns_[column];
        if (!c.known || c.measuredIn != option.font || c.locale != option.locale) {
            c = Column{};
            c.known = true;
            c.measuredIn = option.font;
            c.locale = option.locale;
            const QVariant widest = model_->headerData(column, Qt::Horizontal, kWidestFiguresRole);
            c.told = widest.isValid();
            Measure measure(c);
            if (c.told) {
                for (const QString& text : widest.toStringList())
                    measure.take(text);
            } else {
                scan(measure, column, 0, model_->rowCount(index.parent()) - 1, index.parent());
            }
        }
        // The room the cell of the widest figure gives it: a style may lay a cell's text out to its own width.
        QStyleOptionViewItem widestCell = option;
        widestCell.text = c.widest;
        const qreal room = WholeFiguresDelegate::textRoom(widestCell);
        if (c.room != room || c.base != option.font) {
            c.fitted = fittingFont(option.font, c.widest, room);
            c.room = room;
            c.base = option.font;
        }
        return c.fitted;
    }

private:
    struct Column {
        bool known = false;
        bool told = false; // by the model (kWidestFiguresRole), not read from its rows
        QFont measuredIn;
        QLocale locale;
        QString widest;
        qreal widestAdvance = 0;
        // The last fitting: a column's width and the cells' font seldom change.
        qreal room = -1;
        QFont base;
        QFont fitted;
    };

    // Takes texts into a column's widest. Each text is first reckoned from its characters' own advances,
    // and only one that may be the widest is laid out and measured.
    class Measure {
    public:
        explicit Measure(Column& c) : c_(c), metrics_(c.measuredIn), other_(metrics_.maxWidth()) {
            for (std::size_t ch = 0; ch < ascii_.size(); ++ch)
                ascii_[ch] = metrics_.horizontalAdvance(QChar(char16_t(ch)));
        }
        const QLocale& locale() const { return c_.locale; }
        void take(const QString& text) {
            if (text.isEmpty())
                return;
            qreal estimate = 0;
            for (QChar ch : text)
                estimate += ch.unicode() < ascii_.size() ? ascii_[ch.unicode()] : other_;
            if (estimate < c_.widestAdvance * kEstimateSlack)
                return;
            const qreal width = metrics_.horizontalAdvance(text);
            if (width > c_.widestAdvance) {
                c_.widest = text;
                c_.widestAdvance = width;
                c_.room = -1; // to be fitted again
            }
        }

    private:
        Column& c_;
        QFontMetricsF metrics_;
        std::array<qreal, 128> ascii_{};
        qreal other_;
    };

    void watch(const QAbstractItemModel* model) {
        if (model == model_)
            return;
        for (const QMetaObject::Connection& c : connections_)
            disconnect(c);
        connections_.clear();
        columns_.clear();
        model_ = model;
        if (!model)
            return;
        const auto forgetAll = [this] { columns_.clear(); };
        using M = QAbstractItemModel;
        connections_ = {
            connect(model, &M::modelReset, this, forgetAll),
            connect(model, &M::layoutChanged, this, forgetAll),
            connect(model, &M::rowsRemoved, this, forgetAll),
            connect(model, &M::rowsMoved, this, forgetAll),
            connect(model, &M::columnsInserted, this, forgetAll),
            connect(model, &M::columnsRemoved, this, forgetAll),
            connect(model, &M::columnsMoved, this, forgetAll),
            connect(model, &M::headerDataChanged, this, forgetAll),
            // Rows fetched or added: only they are read, into what the column knows already.
            connect(model, &M::rowsInserted, this,
                    [this](const QModelIndex& parent, int first, int last) {
                        for (auto it = columns_.begin(); it != columns_.end();) {
                            if (it->told) {
                                it = columns_.erase(it);
                            } else {
                                Measure measure(*it);
                                scan(measure, it.key(), first, last, parent);
                                ++it;
                            }
                        }
                    }),
            connect(model, &M::dataChanged, this,
                    [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                        if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
                            return;
                        for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                            columns_.remove(column);
                    }),
        };
    }

    void scan(Measure& measure, int column, int first, int last, const QModelIndex& parent) const {
        for (int row = first; row <= last; ++row)
            measure.take(figureText_(model_->index(row, column, parent), measure.locale()));
    }

    FigureText figureText_;
    QPointer<const QAbstractItemModel> model_;
    std::vector<QMetaObject::Connection> connections_;
    QHash<int, Column> columns_;
};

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
    : QStyledItemDelegate(parent), mayCut_(std::move(mayCut)),
      columnFonts_(std::make_unique<ColumnFonts>([this](const QModelIndex& index, const QLocale& locale) {
          if (mayCut_(index))
              return QString();
          const QVariant value = index.data(Qt::DisplayRole);
          return value.isValid() && !value.isNull() ? displayText(value, locale) : QString();
      })) {}

WholeFiguresDelegate::~WholeFiguresDelegate() = default;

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
    // The column's one font; smaller still only for a figure the column has not yet been told of.
    const QFont fitting = fittingFont(columnFonts_->font(*option, index), option->text, textRoom(*option));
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
