#pragma once

#include "admin/BusinessStore.h"
#include "data/LoginState.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// "Voucher Printing Preferences": for each of the nine voucher kinds, whether its printed voucher shows a
// description for every account (the first layout) or not (the second). Save stores the nine choices in
// one write and hands them to the login state at once, so the next print follows them; Cancel closes
// without changing anything.
class VouchPrintOpt : public QDialog {
    Q_OBJECT
public:
    explicit VouchPrintOpt(LoginState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void save();

private:
    LoginState& state_;
    QLabel* Heading = nullptr;
    std::array<QCheckBox*, kPrintPreferenceCount> OptCheck{};
    QLineEdit* ComName = nullptr; // hidden: the business the preferences belong to
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
