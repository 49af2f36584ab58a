#pragma once

// The window "Print Accounts Ledgers": prints the ledgers of many accounts in one report (all accounts, the
// accounts of one main type or one sub type, or a range of codes), for the whole working year or a period,
// each on a new page if asked. Modal; the Reports menu checks right 240 first, the account ledger window's
// "Print Multiple Ledgers" opens it without a check.
//
// When it opens it first recomputes and stores the running balance of every line of the working year (the
// printed ledgers read them): the wait labels show meanwhile and the choices appear when that is done. The
// update runs on a worker thread over a connection of its own, so the window keeps painting; it writes all
// lines in one transaction or none. Closing the window while it updates stops the update, writing nothing.

#include "data/LoginState.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/MultiLedgerQuery.h"
#include "ledgers/RunningBalances.h"
#include "report/ReportLayout.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThread;
class QTimer;

namespace ledgers {

class CodeBoxPicker;

class PrintLedgers : public QDialog {
    Q_OBJECT
public:
    // `today` decides the default period (the current date but for tests).
    PrintLedgers(LoginState& state, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    ~PrintLedgers() override;

    // The date of printing, read each time Print runs (the caption without a period and the report's
    // date). Tests set their own; an empty clock restores the current date.
    using Clock = std::function<QDate()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // True once the stored running balances are up to date and the choices show.
    bool isReady() const { return ready_; }
    bool isUpdating() const;
    const RunningBalancesResult& updateResult() const { return result_; }

    // The accounts and period that Print would use, from the controls as they stand.
    MultiLedgerRequest request() const;
    // Print, as the button runs it: the checks, the rows, then the report.
    void print();
    // The rows of the report on show: one group per account with its lines. Filled by Print and released
    // when the preview closes, so that each print reads them afresh; empty otherwise.
    const report::ReportRow& MultiLedgersQry() const;

    // Null when the window could not read its lists and closes before it can be used.
    CodeBoxPicker* picker() const { return picker_; }

    // Controls, by the names the product gives them.
    QLabel* Label1 = nullptr;   // heading "Print Accounts Ledgers"
    QLabel* WaitLbl = nullptr;  // "Updating Ledgers, Please Wait ......"
    QLabel* WaitLbl2 = nullptr; // "(This may take a few minutes.)"
    QFrame* LFrame = nullptr;   // every choice and the Print button; hidden until the update is done
    std::array<QRadioButton*, 3> LedgerOpt{}; // "All Accounts", "Main Account Type", "Range"
    QComboBox* MainList = nullptr;
    QCheckBox* SubTypeOpt = nullptr;
    QComboBox* SubList = nullptr;
    QLineEdit* CodeFrom = nullptr;
    QLineEdit* AccFrom = nullptr;
    QLineEdit* CodeTo = nullptr;
    QLineEdit* AccTo = nullptr;
    QLabel* Label3 = nullptr;       // "From"
    QLabel* Label2 = nullptr;       // "To"
    QCheckBox* PeriodOpt = nullptr; // "For Period From"
    QDateEdit* LedgerDt0 = nullptr;
    QDateEdit* LedgerDt1 = nullptr;
    QCheckBox* NewPageOpt = nullptr;
    QPushButton* PrintBttn = nullptr;
    QTimer* Timer1 = nullptr; // starts the update 200 ms after the window opens

signals:
    // The update ended (done, stopped or failed); the choices show when it is done.
    void updateFinished();

protected:
    void done(int result) override;

private:
    void startUpdate();
    void finishUpdate();
    // Says why the window cannot be used and closes it.
    void closeAfter(const std::exception_ptr& failure);
    void stopUpdate();
    void choiceChanged();
    void mainTypeEdited(const QString& text);
    // The item whose text the box holds (matched without regard to case), or nullptr.
    static const ChoiceItem* matched(const std::vector<ChoiceItem>& items, const QString& text);

    LoginState& state_;
    Clock clock_;
    CodeBoxPicker* picker_ = nullptr;
    std::vector<ChoiceItem> mainTypes_;
    std::vector<ChoiceItem> subTypes_;

    QThread* worker_ = nullptr;
    std::atomic<bool> stop_{false};
    RunningBalancesResult result_;
    // What the worker failed with, rethrown on the window's thread to be shown there.
    std::exception_ptr workerFailure_;
    // What reading the main types failed with as the window was made; it closes the window as a failed
    // update does.
    std::exception_ptr loadFailure_;
    bool ready_ = false;
    std::unique_ptr<report::ReportRow> rows_;
};

} // namespace ledgers
