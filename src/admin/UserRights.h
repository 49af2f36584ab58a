#pragma once

#include "admin/RightsModel.h"
#include "admin/RightsStore.h"
#include "data/LoginState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace admin {

// The window "User Rights Settings": every right in a grid with the status column of the chosen operator
// only. A double-click on a right flips that operator's status between "Not Allowed" and allowed (empty);
// flips for several operators stay pending until one Save stores them all, Cancel drops them (the window
// stays open), and so does closing the window. Saved rights apply at the next check of each right.
class UserRights : public QDialog {
    Q_OBJECT
public:
    explicit UserRights(const LoginState& state, QWidget* parent = nullptr);

    // The chosen operator's number, 0 when there is none.
    int chosenUserId() const;
    const RightsModel& model() const { return model_; }

public Q_SLOTS:
    void chooseOperator();
    void flipRight(const QModelIndex& index);
    void saveRights();
    void cancelRights();

private:
    void loadRights();

    RightsStore store_;
    RightsModel model_;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QLabel* Hint = nullptr;
    QComboBox* LoginList = nullptr;
    QTableView* RightsGrid = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
