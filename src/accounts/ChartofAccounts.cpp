/*
 * Builds the modal chart browser: a search box and a "Refresh" button above a grid fed by a
 * ChartBrowserModel. The constructor loads the rows once through refresh. Typing narrows them
 * through search, which both the textEdited signal and the key-release filter call; applied_ stops
 * the same text from being filtered twice. A double-click copies the chosen row, emits
 * accountChosen with its type id, level-two id and account code, and accepts the dialog.
 */
#include "accounts/ChartofAccounts.h"

#include "accounts/ChartBrowserModel.h"
#include "accounts/ChartStore.h"
#include "ui/DbGuard.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace accounts {

ChartofAccounts::ChartofAccounts(LoginState& state, QWidget* parent)
    : QDialog(parent), state_(state), model_(new ChartBrowserModel(this)) {
    setObjectName(QStringLiteral("ChartofAccounts"));
    setWindowTitle(QStringLiteral("Chart of Accounts"));
    setModal(true);

    auto* searchLbl = new QLabel(QStringLiteral("Search Account"), this);
    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    ui::TextLimit::install(SearchBox, 250);
    searchLbl->setBuddy(SearchBox);
    RefBttn = ui::actionButton(QStringLiteral("Refresh"), QStringLiteral("RefBttn"), this);

    InvGrid = new QTableView(this);
    InvGrid->setObjectName(QStringLiteral("InvGrid"));
    // Fixed row heights and column widths keep a long chart quick to show and to narrow.
    ui::setUpRowGrid(InvGrid, model_);
    InvGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The account code and the two ids are hidden columns; choose takes them from the model's row,
    // not from the grid.
    InvGrid->setColumnHidden(ChartBrowserModel::AccCodeCol, true);
    InvGrid->setColumnHidden(ChartBrowserModel::TypeIdCol, true);
    InvGrid->setColumnHidden(ChartBrowserModel::Level2IdCol, true);
    InvGrid->setColumnWidth(ChartBrowserModel::AccountCol, 300);
    InvGrid->setColumnWidth(ChartBrowserModel::MainTypeCol, 240);
    InvGrid->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(searchLbl);
    top->addWidget(SearchBox, 1);
    top->addWidget(RefBttn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(InvGrid, 1);
    resize(860, 520);

    SearchBox->installEventFilter(this);
    // Both this signal and eventFilter lead to search, so one keystroke can call it twice; the
    // second call stops at the applied_ check.
    connect(SearchBox, &QLineEdit::textEdited, this, &ChartofAccounts::search);
    connect(RefBttn, &QPushButton::clicked, this, &ChartofAccounts::refresh);
    connect(InvGrid, &QTableView::doubleClicked, this, &ChartofAccounts::choose);

    // Loads the chart before the dialog is first shown.
    refresh();
}

void ChartofAccounts::refresh() {
    // When guardDb reports failure the model gets no rows, so a failed refresh leaves an empty
    // grid rather than the old rows.
    if (!ui::guardDb(this, [this] { model_->setRows(ChartStore(state_.db()).browserRows()); }))
        model_->setRows({});
    // applied_ is cleared with the box so the next typed text filters again; clear() is a
    // programmatic change and does not emit textEdited, so no search runs here.
    applied_.clear();
    SearchBox->clear();
}

void ChartofAccounts::search() {
    // With no rows there is nothing to narrow, and applied_ keeps its old value.
    if (model_->totalRows() == 0)
        return;
    const QString text = SearchBox->text();
    // Key releases that change nothing, such as arrow keys, also arrive here; unchanged text is
    // not filtered again.
    if (text == applied_)
        return;
    // An emptied box shows every account again. The rows read at opening are still the chart's: nothing
    // else writes the chart while the browser is open over the chart window ("Refresh" reads it again).
    model_->setFilter(text);
    applied_ = text;
}

void ChartofAccounts::choose(const QModelIndex& index) {
    // An invalid index or a row the model no longer has gives no choice, and the dialog stays
    // open.
    const BrowserRow* row = index.isValid() ? model_->rowAt(index.row()) : nullptr;
    if (!row)
        return;
    // The row is copied so the emitted values do not depend on the model's storage while connected
    // slots run.
    const BrowserRow chosen = *row;
    Q_EMIT accountChosen(chosen.typeId, chosen.level2Id, chosen.accCode);
    accept();
}

bool ChartofAccounts::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases in the search box start a search; every event still goes on to
    // QDialog::eventFilter, whose result is returned.
    if (watched == SearchBox && event->type() == QEvent::KeyRelease)
        search();
    return QDialog::eventFilter(watched, event);
}

} // namespace accounts
