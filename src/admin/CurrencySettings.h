#pragma once

#include "admin/CurrencyStore.h"
#include "data/LoginState.h"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace admin {

// "Currency Settings": the business's country and its currency name and symbol. Picking a country
// proposes that country's currency, which may then be edited. Save stores the three in the business row
// and the name and symbol in the country's own row, both or neither, and hands name and symbol to the
// login state, so windows and reports opened afterwards show them; Cancel changes nothing.
//
// A stored country that is not in the list of countries is offered at the top of the list with the
// stored name and symbol unchanged; saving it writes only the business row.
class CurrencySettings : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySettings(LoginState& state, QWidget* parent = nullptr);

    // The Currencies row of the country shown, or none for a stored country that is not in the list.
    std::optional<int> chosenSerial() const;

public Q_SLOTS:
    void save();

private:
    void countryChanged(int index);

    LoginState& state_;
    std::vector<Currency> currencies_;
    CurrencySetting stored_;

    QLabel* Heading = nullptr;
    QComboBox* CountryList = nullptr;
    QLineEdit* CName = nullptr;
    QLineEdit* CSymbol = nullptr;
    // Hidden: the shown country's own currency and row, and the business.
    QLineEdit* CurName = nullptr;
    QLineEdit* CurSymbol = nullptr;
    QLineEdit* CSerial = nullptr;
    QLineEdit* CoyName = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
};

} // namespace admin
