/*
 * Shows every right in a grid with one operator's status column at a time, and a double-click
 * flips that operator's status in the model. Flips wait in the model; Save hands the pending flags
 * to the store and reloads, and Cancel reloads, which drops them. The constructor loads the rights
 * and the operator list under one guarded call and connects the combo only after filling it.
 */
#include "admin/UserRights.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

UserRights::UserRights(const LoginState& state, QWidget* parent) : QDialog(parent), store_(state.db()) {
    setObjectName(QStringLiteral("UserRights"));
    setWindowTitle(QStringLiteral("User Rights Settings"));
    setModal(true);

    Heading = windowHeading(QStringLiteral("User Rights Settings"), this);
    Hint = new QLabel(QStringLiteral("Double-click on selected right type to change right status."), this);
    Hint->setObjectName(QStringLiteral("Hint"));

    LoginList = new QComboBox(this);
    LoginList->setObjectName(QStringLiteral("LoginList"));
    LoginList->setMinimumWidth(180);

    RightsGrid = new QTableView(this);
    RightsGrid->setObjectName(QStringLiteral("RightsGrid"));
    // Statuses change only by a double-click, never by typing into a cell.
    ui::setUpRowGrid(RightsGrid, &model_);
    RightsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RightsGrid->setColumnWidth(RightsModel::RightIdCol, 70);
    RightsGrid->setColumnWidth(RightsModel::RightTypeCol, 300);
    // Each status column starts 170 pixels wide.
    for (int c = RightsModel::FirstStatusCol; c < RightsModel::ColumnCount; ++c)
        RightsGrid->setColumnWidth(c, 170);
    // The chosen operator's column is the last one shown: it takes the width that is left. The captions
    // stand on the left, so that the blanks they begin with set them in as written.
    RightsGrid->horizontalHeader()->setStretchLastSection(true);
    RightsGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(RightsGrid, &QTableView::doubleClicked, this, &UserRights::flipRight);

    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &UserRights::saveRights);
    connect(CancelBttn, &QPushButton::clicked, this, &UserRights::cancelRights);

    auto* userRow = new QHBoxLayout;
    auto* userLabel = new QLabel(QStringLiteral("Select User"), this);
    userLabel->setBuddy(LoginList);
    userRow->addWidget(userLabel);
    userRow->addWidget(LoginList);
    userRow->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(userRow);
    page->addWidget(Hint);
    page->addWidget(RightsGrid, 1);
    page->addLayout(buttonRow({SaveBttn, CancelBttn}, 80));
    resize(620, 560);

    ui::guardDb(this, [this] {
        loadRights();
        for (const UserRow& u : store_.operators())
            LoginList->addItem(u.userName, u.userId);
    });
    // Connecting only now keeps the first addItem, which makes item 0 current, from calling
    // chooseOperator during the fill.
    connect(LoginList, &QComboBox::currentIndexChanged, this, &UserRights::chooseOperator);
    // An empty combo gets -1, so no operator is chosen.
    LoginList->setCurrentIndex(LoginList->count() > 0 ? 0 : -1);
    // Setting the index that is already current emits nothing, so the column choice is made here
    // explicitly.
    chooseOperator();
}

int UserRights::chosenUserId() const {
    // With no current item, the user number is 0.
    return LoginList->currentIndex() >= 0 ? LoginList->currentData().toInt() : 0;
}

void UserRights::chooseOperator() {
    // Only the chosen operator's column shows; with nobody chosen, none does.
    const int shown = RightsModel::statusColumn(chosenUserId());
    for (int c = RightsModel::FirstStatusCol; c < RightsModel::ColumnCount; ++c)
        RightsGrid->setColumnHidden(c, c != shown);
}

void UserRights::flipRight(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // For a user without a column, or with nobody chosen, flip changes nothing.
    model_.flip(index.row(), chosenUserId());
}

void UserRights::loadRights() {
    // setRights drops any pending flips along with the old rows.
    model_.setRights(store_.rights());
}

void UserRights::saveRights() {
    if (!ui::guardDb(this, data::Attempt::Save, [this] { store_.save(model_.pending()); }))
        return; // nothing was stored: the flips stay pending
    // The reload makes the stored copy match what was saved and empties the pending map.
    ui::guardDb(this, data::Attempt::AfterChange, [this] { loadRights(); });
}

void UserRights::cancelRights() {
    // Cancel drops the flips by reloading, and the dialog stays open.
    ui::guardDb(this, [this] { loadRights(); });
}

} // namespace admin
