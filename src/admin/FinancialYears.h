#pragma once

#include "admin/YearStore.h"
#include "data/LoginState.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace admin {

// The window "Financial Years": the years by their label; a chosen year's dates can be changed, and Add
// begins a new year. Save checks the dates and stores the year together with its opening-balance voucher
// (a new voucher for a new year, the standard header for a changed one) in one transaction, after which
// the window is ready again at once. While a year is being added or its dates were changed, the list and
// Add wait for Save or Cancel. Cancel, Esc and the close box all drop what was not saved and close.
// The login state is not changed: new dates of the logged-in year apply at the next login.
class FinancialYears : public QDialog {
    Q_OBJECT
public:
    explicit FinancialYears(const LoginState& state, QWidget* parent = nullptr);

    // The day Add proposes (today unless a test sets another).
    void setClock(std::function<QDate()> today) { today_ = std::move(today); }

    bool adding() const { return adding_; }
    bool editing() const { return editing_; }
    // The number of the shown year (the new one's while adding), 0 when none is shown.
    int shownFyid() const;

public Q_SLOTS:
    void addYear();
    void saveYear();
    void cancelYear();

private:
    void buildWindow();
    void loadYears(int select);
    void showRow(int row);
    void showDates(const QDate& start, const QDate& end);
    void datesEdited();
    void setBrowsing(bool browsing);

    const LoginState& state_;
    YearStore store_;
    std::vector<FinancialYearRow> years_;
    std::function<QDate()> today_;
    bool adding_ = false;
    bool editing_ = false;
    bool showing_ = false; // the boxes are being filled, not edited

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QListWidget* FYList = nullptr;
    QDateEdit* FYDate0 = nullptr; // "Starting Date"
    QDateEdit* FYDate1 = nullptr; // "Ending Date"
    QLineEdit* FYAbbreviation = nullptr;
    QLineEdit* FID = nullptr; // hidden: the number of the shown year
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
