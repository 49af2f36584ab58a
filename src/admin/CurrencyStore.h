#pragma once

#include "data/Database.h"
#include "data/LoginState.h"

#include <QString>
#include <optional>
#include <vector>

namespace admin {

// The countries and their currencies (table Currencies), and the business's currency kept in
// BusinessInfo. The symbol and name columns of Currencies end in two no-break spaces: every statement
// here names them so.

inline constexpr int kCurrencySymbolLimit = 3;
inline constexpr int kCurrencyNameLimit = 100;

struct Currency {
    int serial = 0;
    QString symbol;
    QString name;
    QString country;
};

// Every country, ordered by its name.
std::vector<Currency> readCurrencies(const data::Database& db);
// The position of the country in the list (its name compared without regard to case), or -1.
int findCountry(const std::vector<Currency>& currencies, const QString& country);

// The business's country and currency as stored in BusinessInfo.
struct CurrencySetting {
    QString country;
    QString name;
    QString symbol;
};

// Throws DbError when the business row is missing.
CurrencySetting readCurrencySetting(const data::Database& db);

// Stores the setting in BusinessInfo and, when the country is one of the list (`serial`), the name and
// symbol in that country's Currencies row too: both rows or neither. Without a serial only BusinessInfo
// is written. The business's currency serial is left as it is.
void saveCurrencySetting(const data::Database& db, const CurrencySetting& setting, std::optional<int> serial);

// The currency members of the login state: the name before the amount in words, the symbol in the
// captions of amounts.
void applyCurrencySetting(LoginState& state, const CurrencySetting& setting);

} // namespace admin
