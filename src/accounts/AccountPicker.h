#pragma once

#include <QListView>
#include <QPointer>
#include <QTimer>

#include <optional>

#include "accounts/AccountPickerModel.h"
#include "accounts/AccountPickerRules.h"
#include "data/Database.h"

namespace accounts {

// The account picker's drop-down list (AccCodeList): accounts shown as "code  name", narrowed by a
// contains-filter as the user types in the control it serves (its owner: a grid's account cell or a code
// box). Down or Up in the owner moves into the list; Enter, Tab or a double-click copies the account
// (accountChosen) and returns to the owner; Esc returns without copying, to the widget the focus came from
// when the owner named one (setReturnFocus), else to the owner. The list hides when it loses the focus,
// and on the hide timer (IListTimer) once neither the owner nor the list has the focus.
class AccountPicker : public QListView {
    Q_OBJECT
public:
    explicit AccountPicker(QWidget* host, int hideDelayMs = kGridHideDelayMs);

    void setDatabase(const data::Database* db) { db_ = db; }
    // The control the list serves; focus anywhere inside it counts as the picker's focus.
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }
    void setHideDelay(int ms) { hideTimer_.setInterval(ms); }
    int hideDelay() const { return hideTimer_.interval(); }
    QTimer* hideTimer() { return &hideTimer_; }
    AccountPickerModel* accountModel() const { return model_; }

    // PickerFocus: the owner or the list has the focus.
    bool pickerFocus() const { return pickerFocus_; }

    // Shows the list at a place in the host's twips, on its first row.
    void showAt(const PickerPlacement& place);
    // Re-queries the list: accounts containing the text, or all of them for an empty text. A failing
    // query leaves the list as it was.
    void filter(const QString& typed);
    void resetToAll() { filter(QString()); }
    // The list's current row becomes its first one.
    void moveFirst();
    // The account of the list's current row (AccCodeTxt), if any.
    std::optional<AccountChoice> currentChoice() const;
    // The list takes the focus with its current account selected.
    void takeFocus();
    // Where Esc in the list gives the focus back to, while that widget exists: a cell editor of the owner
    // that stays open with its text while the user looks through the list. Forgotten when the list loses
    // the focus.
    void setReturnFocus(QWidget* w) { returnTo_ = w; }

Q_SIGNALS:
    void accountChosen(qint64 code, const QString& name);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    void onHideTimer();
    bool inOwner(const QWidget* w) const;
    void chooseCurrent();
    void returnToOwner();
    void escapeToOwner();

    const data::Database* db_ = nullptr;
    QPointer<QWidget> owner_;
    QPointer<QWidget> returnTo_;
    AccountPickerModel* model_;
    QTimer hideTimer_;
    bool pickerFocus_ = false;
};

} // namespace accounts
