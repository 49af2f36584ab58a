#pragma once

#include <QPointer>
#include <QTableView>

#include <vector>

#include "accounts/AccountPicker.h"
#include "accounts/LineGridModel.h"

#include <QLabel>
#include <QLineEdit>

namespace accounts {

// The lines grid (Grid) of a voucher: the five columns of LineGridModel, with the account picker on the
// account column, the edit and accept rules, the totals DTot and CTot and the difference notice DiffLbl.
//
// The host (voucher window, opening balances window) gives the configuration, the database for the
// picker's list and the shared account list for typed codes, places the grid, its totals and notice in
// its layout, and connects. The description column takes the width the others leave and the vertical
// scroll bar is always there, so the amount columns keep their place at the grid's right edge: totals as
// wide as their columns, right-aligned with ui::scrollBarRoom() after them, stand under them.
// The host connects:
//  - saveRequested: Ctrl+S pressed in the grid (an open cell edit is accepted first); once per press;
//  - totalsChanged: after every refresh of the totals, for a host that shows more (amount in words).
// Keys: Enter moves to the next cell (from the last column to the first cell of the next row); after an
// Enter, Tab does the same, after any other key Tab leaves the grid. Esc abandons a cell edit and
// refreshes the totals. Delete removes the rows selected by their row selectors. Down or Up in an account
// cell, or a click in the picker's list, moves into the list with the cell's edit left open: a chosen
// account replaces the typed text, Esc goes back to the edit as typed, and the focus going anywhere else
// ends the edit as leaving the cell does. A text an amount cell does not take leaves the cell as it was,
// and a message says so.
class LineGrid : public QTableView {
    Q_OBJECT
public:
    explicit LineGrid(const LineGridConfig& config = LineGridConfig::voucher(), QWidget* parent = nullptr);
    ~LineGrid() override;

    void setConfig(const LineGridConfig& config);
    const LineGridConfig& config() const { return model_->config(); }
    void setDatabase(const data::Database* db) { picker_->setDatabase(db); }
    void setAccountList(const data::AccountList* list) { model_->setAccountList(list); }
    // The widget the picker's list is placed in (its coordinates are the window's); by default the
    // grid's parent at the time the list is first shown.
    void setPickerHost(QWidget* host);

    LineGridModel* lineModel() const { return model_; }
    AccountPicker* picker() const { return picker_.data(); }
    QLineEdit* DTot() const { return dTot_; }
    QLineEdit* CTot() const { return cTot_; }
    QLabel* DiffLbl() const { return diffLbl_; }

    // Loading and reading the lines (the totals are refreshed after a load).
    void setLines(std::vector<GridLine> lines) { model_->setLines(std::move(lines)); }
    std::vector<GridLine> lines() const { return model_->lines(); }
    LineTotals totals() const { return model_->totals(); }
    // A cell is open for editing.
    bool isEditing() const { return state() == EditingState; }
    // Shows, if one waits, the message of a text an amount cell did not take (LineGridModel::amountRefusal);
    // true when it did. The message follows the refusal by itself; a host that is about to act on the lines
    // (a save) asks first, so that the user hears of the refused amount before anything is stored.
    bool tellRefusedAmount();

public Q_SLOTS:
    // Recomputes DTot, CTot and DiffLbl from all lines, then emits totalsChanged.
    void TotalValue();

Q_SIGNALS:
    void saveRequested();
    void totalsChanged(const accounts::LineTotals& totals);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString&) override {}

private:
    friend class LineGridDelegate;
    // Keys reaching an open cell editor before the editor's own handling; true when consumed.
    bool editorKeyPress(QWidget* editor, QKeyEvent* e);
    void editorKeyRelease(QWidget* editor);
    void finishEdit(QWidget* editor);
    // The account cell's editor stays open while the focus goes from it into the picker's list; true when
    // it was kept so.
    bool parkEditor(QWidget* editor);
    // The kept editor, if it is still open, and forgets it.
    QWidget* takeParkedEditor();
    void moveToNextCell();
    void requestSave(const QKeyEvent* e);
    void refuseAmount(const QString& message);
    void placePicker(const QModelIndex& index);
    void removeSelectedRows();
    void applyHeader();

    LineGridModel* model_;
    QPointer<AccountPicker> picker_; // a child of the picker host, owned by the grid
    QPointer<QWidget> pickerHost_;
    QPointer<QLineEdit> dTot_;
    QPointer<QLineEdit> cTot_;
    QPointer<QLabel> diffLbl_;
    QPointer<QWidget> parkedEditor_; // the account cell's open editor while the list has the focus
    bool tabMovesInGrid_ = false; // set by Enter, cleared by any other character key
    QString refusedAmount_;       // the message of a refused amount not yet shown
};

} // namespace accounts
