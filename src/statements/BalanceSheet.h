#pragma once

// The balance sheet window "Balance Sheet": the balance sheet of the working year, to date or as on a day.
// Modal; the opener (the Reports menu, the welcome screen) checks right 254.
//
// View writes the figures into TempBS and reads back the report's rows in one transaction, then opens the
// report a moment later (Timer2, once per View). "View" stays disabled from the click until the preview
// closes, or until the error of a failed View has been shown.

#include "data/LoginState.h"
#include "statements/BalanceSheetStore.h"

#include <QDate>
#include <QDialog>
#include <optional>
#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace statements {

class BalanceSheet : public QDialog {
    Q_OBJECT
public:
    // `today` decides the default date and heads the "&To date" balance sheet (the current date but for
    // tests).
    BalanceSheet(LoginState& state, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    // The button's action, and the timer's: the report of the rows View read back.
    void view();
    void showReport();

    // Read by the report: its heading line, and the rows it prints (held only from View until the preview
    // closes).
    QString BalOnDate;
    std::optional<std::vector<BalanceSheetSide>> BSRptRst;

    // Controls, by the names the product gives them.
    QLabel* Label2 = nullptr;        // heading "Balance Sheet"
    QRadioButton* Period0 = nullptr; // "&To date"
    QRadioButton* Period1 = nullptr; // "On &Date"
    QDateEdit* DateOn = nullptr;
    QPushButton* PreviewBttn = nullptr; // "View"
    QTimer* Timer2 = nullptr;

private:
    LoginState& state_;
    QDate today_;
};

} // namespace statements
