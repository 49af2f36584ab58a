#pragma once

#include <QDialog>

#include "data/LoginState.h"

class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace accounts {

class ChartBrowserModel;

// The chart browser "Chart of Accounts": every account with its main and sub type, narrowed while the
// user types. A double-click on an account reports it (accountChosen) and closes; the chart of accounts
// window then makes it current.
class ChartofAccounts : public QDialog {
    Q_OBJECT
public:
    explicit ChartofAccounts(LoginState& state, QWidget* parent = nullptr);

    ChartBrowserModel* model() const { return model_; }
    QTableView* grid() const { return InvGrid; }
    QLineEdit* searchBox() const { return SearchBox; }

    // Shows the whole list again and empties the search box ("Refresh").
    void refresh();

Q_SIGNALS:
    void accountChosen(int typeId, int level2Id, qint64 accCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void choose(const QModelIndex& index);

    LoginState& state_;
    ChartBrowserModel* model_;
    QTableView* InvGrid;
    QLineEdit* SearchBox;
    QPushButton* RefBttn;
    QString applied_; // the search text the list shows; empty when it shows every account
};

} // namespace accounts
