#pragma once

// The accounts balances window "Trial Balance": for all accounts, a main type (or one of its sub types) or
// a range of account codes, and a period of the working year, the six-column balances (opening, the
// period's debits and credits, closing) and the two-column trial balance as on the period's end. Both are
// computed together by every Display, Print and Excel; "6 Columns" / "2 Columns" only chooses the grid
// shown. A double-click on a row opens that account's ledger for the whole year. A modeless MDI child;
// the opener checks right 248.

#include "data/LoginState.h"
#include "ledgers/AccountBalancesQuery.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace exporting {
class WaitPicture;
}

namespace ui {
class WindowHost;
}

namespace ledgers {

class BalancesModel;
class CodeBoxPicker;

class AccBalances : public QWidget {
    Q_OBJECT
public:
    // `today` decides the period's end shown at load; it is the current date but for tests.
    AccBalances(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr,
                const QDate& today = QDate::currentDate());
    ~AccBalances() override;

    // The date of printing (the reports' "Date" line); the current date unless a test sets a clock.
    using Clock = std::function<QDate()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The balances as last computed: the rows of both grids and their totals.
    const AccountBalances& balances() const { return *balances_; }

    // The buttons' actions, as a click runs them.
    void display();
    void print();
    void exportToExcel();
    // The double-click of a grid: the ledger of the account of its current row.
    void openLedgerOfCurrentRow(QTableView* grid);

    CodeBoxPicker* picker() const { return picker_; }
    BalancesModel* sixColumnModel() const { return sixModel_; }
    BalancesModel* twoColumnModel() const { return twoModel_; }

    // Controls, by the names the product gives them.
    QLabel* Label5 = nullptr;          // heading "Trial Balance"
    QRadioButton* AllOpt = nullptr;    // "All Accounts"
    QRadioButton* SelectOpt = nullptr; // "Main Account Type"
    QComboBox* Acc = nullptr;          // the main types, "Type (Nature)"
    QCheckBox* SubTypeOpt = nullptr;   // "Sub Type"
    QComboBox* SubList = nullptr;      // the sub types of the chosen main type
    QRadioButton* RangeOpt = nullptr;  // "Range"
    QLineEdit* CodeFrom = nullptr;
    QLineEdit* CodeTo = nullptr;
    QLineEdit* AccFrom = nullptr; // the names of the accounts in CodeFrom and CodeTo
    QLineEdit* AccTo = nullptr;
    QDateEdit* BalDt0 = nullptr;       // "For Period From"
    QDateEdit* BalDt1 = nullptr;       // "To"
    QRadioButton* TrialOpt0 = nullptr; // "6 Columns"
    QRadioButton* TrialOpt1 = nullptr; // "2 Columns"
    QTableView* DetailGrid = nullptr;  // six columns
    QFrame* LedgerTotals = nullptr;
    QLabel* TtlLbl = nullptr; // "Totals " + currency symbol
    QLineEdit* OpenBalance = nullptr;
    QLineEdit* TotalDr = nullptr;
    QLineEdit* TotalCr = nullptr;
    QLineEdit* CloseBalance = nullptr;
    QTableView* DetailGrid2 = nullptr; // two columns
    QFrame* LedgerTotals2 = nullptr;
    QLineEdit* TDr = nullptr;
    QLineEdit* TCr = nullptr;
    QLineEdit* BalCode = nullptr; // hidden: the account code of each grid's current row
    QLineEdit* BalCode2 = nullptr;
    QPushButton* ViewBttn = nullptr;
    QPushButton* PrintBttn = nullptr;
    QPushButton* ExcelBttn = nullptr;
    exporting::WaitPicture* WaitPic = nullptr;

private:
    enum class Action { View, Print, Export };
    bool passesChecks(Action action);
    // ShowBalances: both grids and all totals for the current choice and dates, then the three buttons
    // enabled again. False when the database failed (the error has been shown).
    bool showBalances();
    BalanceFilter chosenFilter() const;
    void setButtonsEnabled(bool on);
    void chooseAll();
    void chooseMainType();
    void chooseRange();
    // "All Accounts" and "Range" alike: the type lists emptied and disabled, the code boxes enabled for a
    // range only.
    void leaveTypeChoice(bool rangeChosen);
    void setCodeBoxesEnabled(bool on);
    void mainTypeTextChanged();
    void showColumns();
    void updateCurrentCodes();

    LoginState& state_;
    ui::WindowHost* host_;
    QDate today_;
    Clock clock_;
    std::shared_ptr<const AccountBalances> balances_;
    BalancesModel* sixModel_ = nullptr;
    BalancesModel* twoModel_ = nullptr;
    CodeBoxPicker* picker_ = nullptr;
    QButtonGroup* choiceGroup_ = nullptr;
    QButtonGroup* columnsGroup_ = nullptr;
};

} // namespace ledgers
