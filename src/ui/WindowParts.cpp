#include "ui/WindowParts.h"

#include "ui/DateBox.h"
#include "ui/WholeFigures.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Moves its window's MDI sub-window to the corner at the window's first show, then leaves.
class TopLeftOnFirstShow : public QObject {
public:
    explicit TopLeftOnFirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget()))
                sub->move(0, 0);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A box scrolls its text to show its cursor, and QLineEdit::setText puts the cursor after the text: a text
// the window puts in the box, or one the user typed and left for a button, would show its end. Out of the
// user's hands the cursor stays at the text's beginning. The user's hands are in the box from a key, a click,
// a drop or the focus until the focus leaves it; a box left for a message or a list that pops up over it
// keeps its cursor for the user's return.
class FromStartWhenLeft : public QObject {
public:
    explicit FromStartWhenLeft(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            // A text the window selects for the user to type over stays selected.
            if (!working_ && !box_->hasFocus() && !box_->hasSelectedText())
                box_->setCursorPosition(0);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::FocusIn:
            working_ = true;
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                working_ = false;
                box_->setCursorPosition(0);
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* box_;
    bool working_ = false;
};

} // namespace

void makeHeading(QLabel* label, double scale) {
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
}

QPushButton* actionButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    fitCaption(b);
    return b;
}

void fitCaption(QPushButton* button) {
    QStyle* style = button->style();
    const int side = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    button->setMinimumWidth(std::max(button->minimumWidth(), caption + 2 * side));
}

QDateEdit* datePicker(QWidget* parent, const QString& name, const QString& format) {
    auto* d = new DateBox(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    return d;
}

QDateEdit* entryDatePicker(QWidget* parent, const QString& name, const QString& format) {
    QDateEdit* d = datePicker(parent, name, format);
    d->setDateRange(kFirstEntryDate, kLastEntryDate);
    return d;
}

bool typedDatesTaken(QWidget* window) {
    for (DateBox* box : window->findChildren<DateBox*>()) {
        // A box switched off (its option not chosen) gives the window no date, and the user could not go
        // back to it: whatever it refused holds nothing against the action.
        if (!box->isEnabled())
            continue;
        if (!box->dateTaken()) {
            box->returnToRefusal();
            return false;
        }
    }
    return true;
}

void anotherRecordShown(QWidget* window) {
    for (DateBox* box : window->findChildren<DateBox*>())
        box->settleRefusal();
}

void showStoredTextsFromStart(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // A date, number or list box keeps its text where its own editing wants it.
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        new FromStartWhenLeft(box);
    }
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLineEdit* totalBox(QWidget* parent, const QString& name, int width) {
    QLineEdit* box = readOnlyBox(parent, name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(width);
    keepWhole(box);
    return box;
}

void setUpRowGrid(QTableView* grid, QAbstractItemModel* model) {
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->hide();
}

void standOnFirstRow(QAbstractItemView* grid) {
    const QAbstractItemModel* model = grid->model();
    if (model && model->rowCount() > 0)
        grid->setCurrentIndex(model->index(0, 0));
}

QTableView* fixedColumnGrid(QWidget* parent, const QString& name, QAbstractItemModel* model,
                            std::span<const int> widths, int stretchColumn,
                            std::initializer_list<int> namedColumns) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    setUpRowGrid(grid, model);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedColumns(grid, widths, stretchColumn, namedColumns);
    return grid;
}

void setFixedColumns(QTableView* grid, std::span<const int> widths, int stretchColumn,
                     std::initializer_list<int> namedColumns) {
    std::vector<int> cut(namedColumns);
    cut.push_back(stretchColumn);
    grid->setItemDelegate(new WholeFiguresDelegate(std::move(cut), grid));
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    for (int c = 0; c < int(widths.size()); ++c) {
        header->setSectionResizeMode(c, c == stretchColumn ? QHeaderView::Stretch : QHeaderView::Fixed);
        grid->setColumnWidth(c, widths[std::size_t(c)]);
    }
}

int scrollBarRoom(const QTableView* grid) {
    // Right of the columns: the scroll bar, then the grid's frame on that one side.
    return grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) + grid->frameWidth();
}

void openAtTopLeft(QWidget* window) { new TopLeftOnFirstShow(window); }

} // namespace ui
