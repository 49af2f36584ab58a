#pragma once

#include "data/LoginState.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// "Voucher Posting Preferences": whether new vouchers are posted when saved, for the whole business.
// Save stores the choice and hands it to the login state at once, so the next new voucher follows it;
// Cancel closes without changing anything.
class PostingOption : public QDialog {
    Q_OBJECT
public:
    explicit PostingOption(LoginState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void save();

private:
    LoginState& state_;
    QLabel* Heading = nullptr;
    QCheckBox* OptCheck = nullptr;
    QLineEdit* ComName = nullptr; // hidden: the business the preference belongs to
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
