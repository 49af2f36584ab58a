#pragma once

// The income statement window "Income Statement": the income statement of the working year to date, up to
// a day, or for a period. Modal; the opener (the Reports menu, the welcome screen) checks right 252.
// "View" stays disabled from a View that passed the date check until the preview closes, or until the
// error of a failed View has been shown.

#include "data/LoginState.h"
#include "statements/IncomeStatementQuery.h"

#include <QDate>
#include <QDialog>
#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace statements {

class IncomeStatement : public QDialog {
    Q_OBJECT
public:
    // `today` decides the default dates and heads the "To &date" statement (the current date but for tests).
    IncomeStatement(LoginState& state, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    // What the options and pickers hold, as View reads them.
    IncomePeriodChoice choice() const;
    // The button's action: the date check, then the report.
    void view();

    // Read by the report: its period line, and the figures it prints (held only while the preview shows).
    QString PLSPeriod;
    std::optional<IncomeStatementFigures> PLSRst;

    // Controls, by the names the product gives them.
    QLabel* Label2 = nullptr;        // heading "Income Statement"
    QRadioButton* Period0 = nullptr; // "To &date"
    QRadioButton* Period1 = nullptr; // "&Upto"
    QRadioButton* Period2 = nullptr; // "For Period &From"
    QDateEdit* DateUpto = nullptr;
    QDateEdit* DateFrom = nullptr;
    QLabel* Label1 = nullptr; // "To"
    QDateEdit* DateTo = nullptr;
    QPushButton* PreviewBttn = nullptr; // "View"

private:
    void periodChanged();

    LoginState& state_;
    QDate today_;
};

} // namespace statements
