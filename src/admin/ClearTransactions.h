#pragma once

#include "data/LoginState.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace admin {

// The window "Clear Transactions": after its confirmation, every voucher of the logged-in year (the
// opening-balance voucher included, with all their lines) is deleted and a fresh, empty opening-balance
// voucher written, in one transaction, and the window closes. Answering No leaves everything as it was;
// No is the confirmation's default, so Enter never clears.
class ClearTransactions : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kConfirmTitle = "Confirmation";
    static constexpr const char* kConfirmText = "Are you sure, you want to clear your transactions? This is "
                                                "an irreversible process and you would not be "
                                                "able to recover your transactions once cleared.";

    explicit ClearTransactions(const LoginState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void clearTransactions();

private:
    const LoginState& state_;
    QLabel* Heading = nullptr;
    QPushButton* ClearBttn = nullptr;
};

} // namespace admin
