#pragma once

// The account ledger window "Accounts Ledgers": one account's ledger for the whole working year or for a
// period, with the brought-forward balance, the running balance after every line, the totals and the
// closing balance. From it the user opens the voucher of a row, prints the ledger, exports it, and opens
// the window that prints several ledgers. A modeless MDI child; the opener checks right 240.
//
// The accounts balances window hands an account over by setting AccCodeRef and BOpen in the login state
// and opening this window anew: the window then shows that account's whole year at once (also when the
// code names no account) and clears BOpen.

#include <QDate>
#include <QWidget>

#include <functional>

#include "data/LoginState.h"
#include "ledgers/LedgerDrillDown.h"
#include "ledgers/LedgerRule.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace exporting {
class WaitPicture;
}

namespace ui {
class WindowHost;
}

namespace ledgers {

class CodeBoxPicker;
class LedgerModel;

class AccLedgers : public QWidget {
    Q_OBJECT
public:
    // `today` decides the default period shown at load; it is the current date but for tests.
    AccLedgers(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr,
               const QDate& today = QDate::currentDate());
    ~AccLedgers() override;

    // The date of printing, read each time Print or Excel runs: the heading without a period and the
    // report's "Date" line. The window may have been open since an earlier day. Tests set their own (an empty
    // clock restores the current date).
    using Clock = std::function<QDate()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // The drill-down of a grid row: opens the voucher of that row (its TranNo and TranType) after the
    // kind's right, through vouchers::OpenVoucherFromLedger and the window host. Another opener can be set
    // in its place (an empty one restores it).
    void setVoucherOpener(VoucherOpener opener) { voucherOpener_ = std::move(opener); }

    // The ledger as last computed (the lines the grid shows, with their running balances); the report and
    // the spreadsheet export read it without computing again.
    const Ledger& LedgerQry() const;
    // The current row of the grid (TranNo and TranType of LTranNo / LTranType); 0 when there is none.
    qint64 currentTranNo() const;
    int currentTranType() const;

    // The buttons' actions, as a click runs them.
    void display();
    void print();
    void exportToExcel();
    void printMultiple();
    // The double-click of the grid: the voucher of the current row.
    void openCurrentVoucher();

    CodeBoxPicker* picker() const { return picker_; }
    LedgerModel* ledgerModel() const { return model_; }

    // Controls, by the names the product gives them; other windows and the report read them.
    QLabel* Label5 = nullptr;      // heading "Account Ledgers"
    QLabel* Label1 = nullptr;      // "Select Account"
    QLineEdit* ACodeTxt = nullptr; // account code (at most 8 characters)
    QLineEdit* Acc = nullptr;      // the account's name, read-only; empty when the code names no account
    QCheckBox* DateOpt = nullptr;  // "Period From"
    QDateEdit* LedgerDt0 = nullptr;
    QDateEdit* LedgerDt1 = nullptr;
    QPushButton* ViewBttn = nullptr;
    QPushButton* PrintBttn = nullptr;
    QPushButton* ExcelBttn = nullptr;
    QPushButton* MultiBttn = nullptr;
    QTableView* LedgerGrid = nullptr;
    QLabel* OBLbl1 = nullptr;      // brought-forward caption, amount, side
    QLabel* OBLbl2 = nullptr;
    QLabel* OBLbl3 = nullptr;
    QLabel* TtlLbl = nullptr;      // "Totals " + currency symbol
    QLineEdit* TotalDr = nullptr;
    QLineEdit* TotalCr = nullptr;
    QLineEdit* Balance = nullptr;  // closing balance, unsigned
    QLineEdit* Status = nullptr;   // its side
    QLabel* TranType = nullptr;    // long reference of the grid's current row
    exporting::WaitPicture* WaitPic = nullptr; // shown by the spreadsheet export while it runs

private:
    void computeLedger();
    void updateCurrentReference();
    // Display, Print and Excel start alike: without an account the refusal shows and the code box takes
    // the focus; else the ledger is computed afresh and the picker's list closes. True when it was computed.
    bool showChosenLedger(const QString& refusal);

    LoginState& state_;
    ui::WindowHost* host_;
    QDate today_;
    Clock clock_;
    CodeBoxPicker* picker_ = nullptr;
    LedgerModel* model_ = nullptr;
    VoucherOpener voucherOpener_;
};

} // namespace ledgers
