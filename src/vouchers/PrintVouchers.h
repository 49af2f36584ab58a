#pragma once

// The voucher printing window "Print Vouchers": prints the vouchers of one kind of the working year, all
// of them, those dated within a period, or those numbered within a range, in the layout the kind's print
// preference chooses. Modal; the opener checks right 184. The window stays open after each preview, with
// its choices as they were, ready for another print.

#include <QDate>
#include <QDialog>
#include <QMap>

#include <array>

#include "data/LoginState.h"
#include "vouchers/PrintVouchersRules.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vouchers {

class PrintVouchers : public QDialog {
    Q_OBJECT
public:
    // `today` decides the default period (the current date but for tests).
    PrintVouchers(LoginState& state, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    // The chosen kind (21 at load, then the kind option last picked).
    int chosenKind() const { return chosenKind_; }
    // What the controls hold, as Print reads them.
    PrintVouchersForm form() const;
    // Print, as the button runs it: the checks, then the preview.
    void print();

    // Controls, by the names the product gives them.
    QLabel* Label2 = nullptr;                      // heading "Print Vouchers"
    QMap<int, QRadioButton*> TypeOpt;              // by TranType
    std::array<QRadioButton*, 3> Selection{};      // "All Records", "Date From", "Serial From"
    QDateEdit* DateFrom = nullptr;
    QDateEdit* DateTo = nullptr;
    QLineEdit* SerialFrom = nullptr;
    QLineEdit* SerialTo = nullptr;
    QPushButton* PreviewBttn = nullptr;            // "Print "

private:
    void selectionChanged();

    LoginState& state_;
    int chosenKind_ = 21;
};

} // namespace vouchers
