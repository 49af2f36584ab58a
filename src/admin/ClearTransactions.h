#pragma once

#include "data/LoginState.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace admin {

// The window "Clear Transactions": after its confirmation, every voucher of the logged-in year (the
// opening-balance voucher included, with all their lines) is deleted and a fresh, empty opening-balance
// voucher written, in one transaction, and the window closes. Answering No leaves everything as it was;
// No is the confirmation's default, so Enter never clears. A year of many vouchers takes a while: the clear
// runs as long work (ui::runLongWork), so the windows keep painting and say what is being done.
class ClearTransactions : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kConfirmTitle = "Confirmation";
    static constexpr const char* kConfirmText = "Are you sure, you want to clear your transactions? This is "
                                                "an irreversible process and you would not be "
                                                "able to recover your transactions once cleared.";
    // What the window says while a year that takes a while is cleared.
    static constexpr const char* kClearingText = "Clearing Transactions, Please Wait ......";

    explicit ClearTransactions(const LoginState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void clearTransactions();

private:
    const LoginState& state_;
    QLabel* Heading = nullptr;
    QPushButton* ClearBttn = nullptr;
};

} // namespace admin
