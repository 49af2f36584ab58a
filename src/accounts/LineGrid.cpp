#include "accounts/LineGrid.h"

#include "ui/MessageService.h"
#include "ui/TextLimit.h"
#include "ui/WholeFigures.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace accounts {

namespace {

bool isCtrlS(const QKeyEvent* e) {
    return e->key() == Qt::Key_S && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

bool isPlainTab(const QKeyEvent* e) {
    return e->key() == Qt::Key_Tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QString editorText(QWidget* editor) {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    return {};
}

} // namespace

// Hands the keys of an open cell editor to the grid before the usual editing keys act on them. Amounts and
// codes show whole (a line read from the books may be longer than one typed); names and descriptions are cut.
class LineGridDelegate : public ui::WholeFiguresDelegate {
public:
    explicit LineGridDelegate(LineGrid* grid)
        : ui::WholeFiguresDelegate({LineGridModel::AccNameCol, LineGridModel::DescCol}, grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress &&
            grid_->editorKeyPress(editor, static_cast<QKeyEvent*>(event)))
            return true;
        // Losing the focus would commit and close the editor: not while the user looks through the
        // account list, which either copies an account or hands the cell back as typed.
        if (editor && event->type() == QEvent::FocusOut && grid_->parkEditor(editor))
            return false;
        const bool done = ui::WholeFiguresDelegate::eventFilter(object, event);
        if (editor && event->type() == QEvent::KeyRelease)
            grid_->editorKeyRelease(editor);
        return done;
    }

    // A description stops taking characters at its limit, as the voucher's own Description box does, and a
    // longer paste keeps what fits: the cell never holds more than the lines take, so Enter never loses it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = ui::WholeFiguresDelegate::createEditor(parent, option, index);
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (box && index.column() == LineGridModel::DescCol)
            ui::TextLimit::install(box, LineGridModel::kMaxDescLength);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const int column = index.column();
        if (column == LineGridModel::DebitCol || column == LineGridModel::CreditCol) {
            const QString refusal = grid_->lineModel()->amountRefusal(index.row(), column, editorText(editor));
            if (!refusal.isEmpty()) {
                grid_->refuseAmount(refusal);
                return;
            }
        }
        ui::WholeFiguresDelegate::setModelData(editor, model, index);
    }

private:
    LineGrid* grid_;
};

LineGrid::LineGrid(const LineGridConfig& config, QWidget* parent)
    : QTableView(parent), model_(new LineGridModel(config, this)),
      picker_(new AccountPicker(parent ? parent : this, config.pickerHideDelayMs)), pickerHost_(parent) {
    setObjectName(QStringLiteral("Grid"));
    setModel(model_);
    setItemDelegate(new LineGridDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Always there, so the columns do not move when the lines outgrow the grid.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->setMinimumSectionSize(18);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Record selectors: a click selects a whole line, which Delete then removes.
    verticalHeader()->setFixedWidth(16);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyHeader();

    picker_->setOwner(this);
    connect(picker_, &AccountPicker::accountChosen, this, [this](qint64 code, const QString& name) {
        const QModelIndex cur = currentIndex();
        if (!cur.isValid())
            return;
        // The chosen account replaces whatever was typed: the open edit is dropped, not committed.
        if (QWidget* editor = takeParkedEditor())
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        model_->chooseAccount(cur.row(), code, name);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!parkedEditor_ || old != picker_.data())
            return;
        if (now == parkedEditor_) {
            parkedEditor_ = nullptr; // an ordinary edit again
            return;
        }
        // The focus left the list for somewhere else: the edit ends as if the editor had lost the focus.
        if (QWidget* editor = takeParkedEditor())
            finishEdit(editor);
    });

    dTot_ = new QLineEdit(parent);
    dTot_->setObjectName(QStringLiteral("DTot"));
    cTot_ = new QLineEdit(parent);
    cTot_->setObjectName(QStringLiteral("CTot"));
    for (QLineEdit* box : {dTot_.data(), cTot_.data()}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::keepWhole(box);
    }
    diffLbl_ = new QLabel(parent);
    diffLbl_->setObjectName(QStringLiteral("DiffLbl"));

    // Totals follow accepted amounts, removed rows and every load of lines.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) {
                if (br.column() >= LineGridModel::DebitCol && tl.column() <= LineGridModel::CreditCol)
                    TotalValue();
            });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &LineGrid::TotalValue);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        picker_->hide();
        TotalValue();
    });
    TotalValue();
}

LineGrid::~LineGrid() {
    // Nothing is committed on the way out, whatever the focus does while the list goes.
    parkedEditor_ = nullptr;
    // The list lives in the host window but serves only this grid.
    delete picker_.data();
    // Totals that no host took into its layout belong to the grid.
    for (QWidget* w : {static_cast<QWidget*>(dTot_.data()), static_cast<QWidget*>(cTot_.data()),
                       static_cast<QWidget*>(diffLbl_.data())}) {
        if (w && !w->parentWidget())
            delete w;
    }
}

void LineGrid::setConfig(const LineGridConfig& config) {
    model_->setConfig(config);
    picker_->setHideDelay(config.pickerHideDelayMs);
    applyHeader();
    TotalValue();
}

void LineGrid::setPickerHost(QWidget* host) {
    pickerHost_ = host;
    if (host && picker_->parentWidget() != host)
        picker_->setParent(host);
}

void LineGrid::applyHeader() {
    // The line's description takes whatever width the window gives beyond the others' fixed widths, so
    // the amount columns stay at the grid's right edge, where the host places the totals under them.
    static constexpr int kWidths[LineGridModel::ColumnCount] = {135, 230, 230, 120, 120};
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < LineGridModel::ColumnCount; ++c) {
        header->setSectionResizeMode(c, c == LineGridModel::DescCol ? QHeaderView::Stretch : QHeaderView::Fixed);
        setColumnWidth(c, kWidths[c]);
    }
}

void LineGrid::TotalValue() {
    const LineTotals t = model_->totals();
    if (dTot_)
        dTot_->setText(t.debitText);
    if (cTot_)
        cTot_->setText(t.creditText);
    if (diffLbl_)
        diffLbl_->setText(t.differenceText);
    emit totalsChanged(t);
}

bool LineGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opens = trigger == AllEditTriggers || (trigger != NoEditTriggers && (editTriggers() & trigger));
    if (!index.isValid() || !opens || (state() == EditingState && indexWidget(index)))
        return QTableView::edit(index, trigger, event);
    const EditDecision d = model_->checkEditStart(index.row(), index.column());
    if (!d.allowed) {
        if (!d.message.isEmpty())
            ui::inform(this, d.title, d.message);
        return false;
    }
    if (index.column() == LineGridModel::AccCodeCol)
        placePicker(index);
    return QTableView::edit(index, trigger, event);
}

void LineGrid::placePicker(const QModelIndex& index) {
    QWidget* host = pickerHost_ ? pickerHost_.data() : (parentWidget() ? parentWidget() : this);
    if (picker_->parentWidget() != host)
        picker_->setParent(host);
    const int topRow = rowAt(0);
    const int visibleRow = topRow < 0 ? 0 : index.row() - topRow;
    const int rowTop = rowViewportPosition(index.row()) + viewport()->y();
    const int col0Left = columnViewportPosition(LineGridModel::AccCodeCol) + viewport()->x();
    const QPoint gridPos = host == this ? QPoint(0, 0) : host->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    picker_->showAt(placePickerList(visibleRow, pixelsToTwips(rowTop), pixelsToTwips(gridPos.y()),
                                    pixelsToTwips(gridPos.x()), pixelsToTwips(col0Left), config().pickerThreshold));
}

bool LineGrid::event(QEvent* e) {
    // Ctrl+S is the grid's key, also while a cell editor has the focus (the editor leaves the override
    // to its parents): the host's own Ctrl+S shortcut must not save a second time.
    if (e->type() == QEvent::ShortcutOverride && isCtrlS(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (isPlainTab(k)) {
            if (tabMovesInGrid_)
                moveToNextCell();
            else
                focusNextChild();
            return true;
        }
    }
    return QTableView::event(e);
}

void LineGrid::requestSave(const QKeyEvent* e) {
    if (!e->isAutoRepeat())
        emit saveRequested();
}

void LineGrid::refuseAmount(const QString& message) {
    // The refusal can come from the focus leaving the cell, even for a click on a button: the message waits
    // for that click to be handled, and a host that saves on it shows the message first (tellRefusedAmount).
    const bool waiting = !refusedAmount_.isEmpty();
    refusedAmount_ = message;
    if (!waiting)
        QTimer::singleShot(0, this, [this] { tellRefusedAmount(); });
}

bool LineGrid::tellRefusedAmount() {
    if (refusedAmount_.isEmpty())
        return false;
    const QString message = std::exchange(refusedAmount_, QString());
    ui::inform(this, LineGridModel::kAmountNotTaken, message);
    return true;
}

void LineGrid::keyPressEvent(QKeyEvent* e) {
    if (isCtrlS(e)) {
        requestSave(e);
        e->accept();
        return;
    }
    if (isEnter(e)) {
        tabMovesInGrid_ = true;
        moveToNextCell();
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        TotalValue();
        e->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (picker_->isVisible()) {
            picker_->takeFocus();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (!selectionModel()->selectedRows().isEmpty()) {
            removeSelectedRows();
            e->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (!e->text().isEmpty())
        tabMovesInGrid_ = false;
    QTableView::keyPressEvent(e);
}

void LineGrid::keyReleaseEvent(QKeyEvent* e) {
    QTableView::keyReleaseEvent(e);
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && cur.column() == LineGridModel::AccCodeCol && state() != EditingState)
        picker_->filter(model_->cellText(cur.row(), cur.column()));
}

bool LineGrid::editorKeyPress(QWidget* editor, QKeyEvent* e) {
    if (isCtrlS(e)) {
        finishEdit(editor);
        requestSave(e);
        return true;
    }
    if (isEnter(e) || (isPlainTab(e) && tabMovesInGrid_)) {
        tabMovesInGrid_ = true;
        finishEdit(editor);
        moveToNextCell();
        return true;
    }
    if (isPlainTab(e) || e->key() == Qt::Key_Backtab) {
        finishEdit(editor);
        if (e->key() == Qt::Key_Backtab)
            focusPreviousChild();
        else
            focusNextChild();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        // The delegate abandons the edit; the totals are those of the unchanged lines.
        TotalValue();
        return false;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (currentIndex().column() == LineGridModel::AccCodeCol && picker_->isVisible()) {
            picker_->takeFocus();
            return true;
        }
        return false;
    default:
        if (!e->text().isEmpty())
            tabMovesInGrid_ = false;
        return false;
    }
}

void LineGrid::editorKeyRelease(QWidget* editor) {
    const QModelIndex cur = currentIndex();
    if (cur.isValid() && cur.column() == LineGridModel::AccCodeCol && indexWidget(cur) == editor)
        picker_->filter(editorText(editor));
}

bool LineGrid::parkEditor(QWidget* editor) {
    const QModelIndex cur = currentIndex();
    if (!picker_ || QApplication::focusWidget() != picker_.data() || !cur.isValid() ||
        cur.column() != LineGridModel::AccCodeCol || indexWidget(cur) != editor)
        return false;
    parkedEditor_ = editor;
    picker_->setReturnFocus(editor);
    return true;
}

QWidget* LineGrid::takeParkedEditor() {
    QWidget* editor = parkedEditor_.data();
    parkedEditor_ = nullptr;
    if (picker_)
        picker_->setReturnFocus(nullptr);
    // Only an editor that is still open for its cell.
    const QModelIndex cur = currentIndex();
    return editor && cur.isValid() && indexWidget(cur) == editor ? editor : nullptr;
}

void LineGrid::finishEdit(QWidget* editor) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void LineGrid::moveToNextCell() {
    QModelIndex cur = currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    int col = cur.isValid() ? cur.column() + 1 : 0;
    if (col >= LineGridModel::ColumnCount) {
        col = 0;
        ++row;
    }
    if (row >= model_->rowCount())
        return;
    setCurrentIndex(model_->index(row, col));
}

void LineGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    const bool leftAccountCell = previous.isValid() && previous.column() == LineGridModel::AccCodeCol &&
                                 (current.column() != LineGridModel::AccCodeCol || current.row() != previous.row());
    if (!leftAccountCell)
        return;
    picker_->hide();
    // The next account cell starts from the whole list.
    if (picker_->pickerFocus())
        picker_->resetToAll();
}

void LineGrid::removeSelectedRows() {
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.append(i.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        model_->removeLine(r);
}

} // namespace accounts
