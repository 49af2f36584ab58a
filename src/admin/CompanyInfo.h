#pragma once

#include "admin/BusinessStore.h"
#include "data/LoginState.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// "Company Setup": the business's name and contact details. Save stores the nine boxes as typed (nothing
// is refused) and rebuilds the business lines of the login state, so the next report prints them;
// Cancel closes without changing anything. Like every modal window, it opens centred over the main window.
class CompanyInfo : public QDialog {
    Q_OBJECT
public:
    explicit CompanyInfo(LoginState& state, QWidget* parent = nullptr);

    // The details as the boxes hold them.
    BusinessDetails detailsFromBoxes() const;

public Q_SLOTS:
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LoginState& state_;
    bool placed_ = false;
    QLabel* Heading = nullptr;
    std::array<QLineEdit*, BusinessFieldCount> Info{};
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
