/*
 * The drop-down account list of a picker. filter runs AccountSearch and swaps the model's rows,
 * and showAt places the list and shows it. Enter, Tab or a double-click copies the current account
 * through accountChosen and hands the focus back to the owner. An application-wide focus hook
 * keeps pickerFocus_ and returnTo_ current and drives hiding. Focus leaving the list hides it at
 * once; focus leaving the owner starts hideTimer_, which hides the list only if the focus has not
 * come back. Until setDatabase is called, filter does nothing.
 */
#include "accounts/AccountPicker.h"

#include <QApplication>
#include <QKeyEvent>

namespace accounts {

AccountPicker::AccountPicker(QWidget* host, int hideDelayMs) : QListView(host), model_(new AccountPickerModel(this)) {
    setObjectName(QStringLiteral("AccCodeList"));
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The size is given in twips: 7995 / 15 = 533 and 3660 / 15 = 244 pixels, with integer
    // division.
    setFixedSize(twipsToPixels(kPickerListWidthTwips), twipsToPixels(kPickerListHeightTwips));
    hideTimer_.setObjectName(QStringLiteral("IListTimer"));
    hideTimer_.setInterval(hideDelayMs);
    connect(&hideTimer_, &QTimer::timeout, this, &AccountPicker::onHideTimer);
    // Every focus change in the application passes through onFocusChanged, not only changes that
    // involve this list.
    connect(qApp, &QApplication::focusChanged, this, &AccountPicker::onFocusChanged);
    hide();
}

void AccountPicker::showAt(const PickerPlacement& place) {
    // Twips are converted with integer division, so a place that is not a multiple of 15 is
    // truncated to a whole pixel.
    move(twipsToPixels(place.leftTwips), twipsToPixels(place.topTwips));
    moveFirst();
    raise();
    show();
}

void AccountPicker::filter(const QString& typed) {
    if (!db_)
        return;
    // If the query throws, the list keeps its old rows and current row.
    try {
        model_->setChoices(AccountSearch(*db_, typed));
    } catch (const std::exception&) {
        // The list keeps what it showed; the user goes on typing.
        return;
    }
    moveFirst();
}

void AccountPicker::moveFirst() {
    // With no rows, no current row is set; the list only scrolls to the top.
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(0));
    scrollToTop();
}

std::optional<AccountChoice> AccountPicker::currentChoice() const {
    const QModelIndex i = currentIndex();
    const AccountChoice* c = i.isValid() ? model_->choiceAt(i.row()) : nullptr;
    if (!c)
        return std::nullopt;
    // A copy is returned, so it stays valid after a later setChoices resets the model.
    return *c;
}

void AccountPicker::takeFocus() {
    if (!currentIndex().isValid() && model_->rowCount() > 0)
        setCurrentIndex(model_->index(0));
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    setFocus(Qt::OtherFocusReason);
}

// Tab is caught here rather than in keyPressEvent because QWidget::event uses Tab for focus moves
// before keyPressEvent sees it. Ctrl+Tab and Alt+Tab fall through to the default handling.
bool AccountPicker::event(QEvent* e) {
    // Tab chooses like Enter instead of moving the focus on.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            chooseCurrent();
            returnToOwner();
            return true;
        }
    }
    return QListView::event(e);
}

void AccountPicker::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseCurrent();
        returnToOwner();
        return;
    case Qt::Key_Escape:
        escapeToOwner();
        return;
    default:
        QListView::keyPressEvent(e);
    }
}

void AccountPicker::mouseDoubleClickEvent(QMouseEvent* e) {
    // After the base handling, whatever row is current is copied and the focus goes back to the
    // owner.
    QListView::mouseDoubleClickEvent(e);
    chooseCurrent();
    returnToOwner();
}

void AccountPicker::hideEvent(QHideEvent* e) {
    // Stopping the timer on hide means it no longer ticks while the list is hidden.
    hideTimer_.stop();
    QListView::hideEvent(e);
}

void AccountPicker::chooseCurrent() {
    // With no current row nothing is emitted, although the callers still return the focus.
    if (const auto c = currentChoice())
        emit accountChosen(c->code, c->name);
}

void AccountPicker::returnToOwner() {
    if (owner_)
        owner_->setFocus(Qt::OtherFocusReason);
}

void AccountPicker::escapeToOwner() {
    // returnTo_ is used only while the widget still exists (the QPointer is null after its
    // deletion) and lies inside the owner; otherwise the focus goes to the owner.
    if (QWidget* back = returnTo_.data(); back && inOwner(back))
        back->setFocus(Qt::OtherFocusReason);
    else
        returnToOwner();
}

bool AccountPicker::inOwner(const QWidget* w) const {
    return w && owner_ && (w == owner_ || owner_->isAncestorOf(w));
}

// The last check must run after the resets. Example: focus moves from the owner's cell editor into
// the list. ownerLost clears pickerFocus_ and starts the timer, then now == this sets it back to
// true, so the timer's ticks return early.
void AccountPicker::onFocusChanged(QWidget* old, QWidget* now) {
    const bool listLost = old == this && now != this;
    const bool ownerLost = inOwner(old) && !inOwner(now);
    if (listLost) {
        pickerFocus_ = false;
        returnTo_ = nullptr;
        hide();
    }
    if (ownerLost) {
        pickerFocus_ = false;
        if (isVisible())
            hideTimer_.start();
    }
    if (inOwner(now) || now == this)
        pickerFocus_ = true;
}

void AccountPicker::onHideTimer() {
    // The timer goes on ticking while the owner or the list has the focus.
    if (pickerFocus_)
        return;
    hide();
    hideTimer_.stop();
}

} // namespace accounts
