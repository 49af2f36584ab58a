#pragma once

// The day book window "Journal Report": the journal of the working year for a period, every line with an
// amount of every saved voucher (unposted included, cancelled left out), with the debit and credit totals;
// Print shows the same rows as the landscape report "GJ". A double-click on a row opens its voucher. A
// modeless MDI child; the opener checks right 180. A year of many vouchers takes a while to read: the rows are
// read as long work (ui::runLongWork), so the windows keep painting and say what is being done.

#include <QDate>
#include <QWidget>

#include "data/LoginState.h"
#include "vouchers/DayBookQuery.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ui {
class WindowHost;
}

namespace vouchers {

class DayBookModel;

class DailyJournal : public QWidget {
    Q_OBJECT
public:
    // What the window says while a period that takes a while is read.
    static constexpr const char* kReadingText = "Reading Journal, Please Wait ......";

    // `today` decides the default period; it is the current date but for tests.
    DailyJournal(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr,
                 const QDate& today = QDate::currentDate());
    ~DailyJournal() override;

    // The rows of the last Display or Print (empty before the first); the report reads them.
    const DayBook& GJQry() const;
    // The current row's voucher (LTranNo / LTranType); 0 when there is no current row.
    qint64 currentTranNo() const;
    int currentTranType() const;
    DayBookModel* dayBookModel() const { return model_; }

    // The buttons' actions, as a click runs them.
    void display();
    void print();
    // The double-click of the grid: the voucher of the current row.
    void openCurrentVoucher();

    // Controls, by the names the product gives them.
    QLabel* Label2 = nullptr;        // heading "Journal Report"
    QDateEdit* LedgerDt0 = nullptr;  // the period, both ends included
    QDateEdit* LedgerDt1 = nullptr;
    QPushButton* ViewBttn = nullptr; // "Display"
    QPushButton* PrintBttn = nullptr;
    QTableView* GJGrid = nullptr;
    QLabel* TranType = nullptr;      // the current row's long reference
    QGroupBox* LedgerTotals = nullptr;
    QLabel* TtlLbl = nullptr;        // "Totals " + currency symbol
    QLineEdit* TotalDr = nullptr;
    QLineEdit* TotalCr = nullptr;

private:
    void ShowDayBook();
    void updateCurrentReference();

    LoginState& state_;
    ui::WindowHost* host_;
    DayBookModel* model_ = nullptr;
};

} // namespace vouchers
