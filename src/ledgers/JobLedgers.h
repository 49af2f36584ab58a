#pragma once

// The job ledger window "Job Ledgers": one job's income-statement lines of the working year with the
// running profit or loss, the totals, the drill-down to a row's voucher and the printed ledger. A
// modeless MDI child; the opener checks right 30. Every job is offered, completed ones included; a job
// can only be picked from the list, never typed.
//
// The four boxes under the list follow the job picked; the grid keeps the job of the last Display or
// Print until the next one.

#include "accounts/JobStore.h"
#include "data/LoginState.h"
#include "ledgers/JobLedgerQuery.h"
#include "ledgers/LedgerDrillDown.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ui {
class WindowHost;
}

namespace ledgers {

class JobLedgerModel;

class JobLedgers : public QWidget {
    Q_OBJECT
public:
    JobLedgers(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr);
    ~JobLedgers() override;

    // The drill-down of a grid row: opens the voucher of that row after the kind's right, through
    // vouchers::OpenVoucherFromLedger and the window host. Tests set another opener (an empty one restores
    // it).
    void setVoucherOpener(VoucherOpener opener) { voucherOpener_ = std::move(opener); }

    // The ledger as last computed; the report reads it without computing again.
    const JobLedger& JobLedgerQry() const;
    // The jobs the list offers, in its order.
    const std::vector<accounts::Job>& jobs() const { return jobs_; }
    // The picked job's key, or 0 when none is picked.
    qint64 chosenJobId() const;
    // The current row of the grid (TranNo and TranType of LTranNo / LTranType); 0 when there is none.
    qint64 currentTranNo() const;
    int currentTranType() const;

    // The buttons' actions, as a click runs them, and the grid's double-click.
    void display();
    void print();
    void openCurrentVoucher();

    // Controls, by the names the product gives them; the report reads JobList and Balance.
    QLabel* Label5 = nullptr;        // heading "Job Ledgers"
    QLabel* Label1 = nullptr;        // "Job No. & Description"
    QComboBox* JobList = nullptr;    // "<number> (<description>)"; pick only
    QLineEdit* JobTxt[4] = {};       // customer name, job in charge, estimated cost, value of job
    QPushButton* ViewBttn = nullptr; // "Display"
    QPushButton* PrintBttn = nullptr;
    QTableView* LedgerGrid = nullptr;
    QLabel* TranType = nullptr;     // long reference of the grid's current row
    QFrame* LedgerTotals = nullptr; // the totals, under their columns
    QLabel* TtlLbl = nullptr;       // "Totals"
    QLineEdit* TotalDr = nullptr;
    QLineEdit* TotalCr = nullptr;
    QLineEdit* Balance = nullptr; // the final profit, signed: a loss in parentheses

private:
    void loadJobs();
    void showChosenJob();
    // Display and Print start alike: without a picked job the refusal shows and the list takes the focus;
    // else the ledger is computed afresh. True when it was computed.
    bool computeChosenLedger();
    void computeJobLedger(qint64 jobId);
    void updateCurrentReference();

    LoginState& state_;
    ui::WindowHost* host_;
    std::vector<accounts::Job> jobs_;
    JobLedgerModel* model_ = nullptr;
    VoucherOpener voucherOpener_;
};

} // namespace ledgers
