/*
 * Reads the list of countries with their currencies and the business's stored currency. It writes
 * a changed setting to BusinessInfo and, when a serial is given, to that country's Currencies row
 * in one transaction. It also copies the currency name and symbol into the login state.
 */
#include "admin/CurrencyStore.h"

#include "admin/BusinessStore.h"

#include <sqlite3.h>

namespace admin {

// Rows come sorted by country, then serial. The SELECT returns serial, symbol, name, country,
// which is the order of the Currency fields.
std::vector<Currency> readCurrencies(const data::Database& db) {
    std::vector<Currency> list;
    data::Statement st =
        db.prepare(QStringLiteral("SELECT Serial, \"CCode\u00A0\u00A0\", \"Curency\u00A0\u00A0\", Country "
                                  "FROM Currencies ORDER BY Country, Serial"));
    while (st.next())
        list.push_back({st.intAt(0), st.textAt(1), st.textAt(2), st.textAt(3)});
    return list;
}

// A linear scan that returns the first match. In a list from readCurrencies that is the lowest
// serial of that country. An empty list gives -1.
int findCountry(const std::vector<Currency>& currencies, const QString& country) {
    for (std::size_t i = 0; i < currencies.size(); ++i)
        if (currencies[i].country.compare(country, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

CurrencySetting readCurrencySetting(const data::Database& db) {
    data::Statement st = db.prepare(QStringLiteral("SELECT country, currencyname, ccode FROM BusinessInfo"));
    if (!st.next())
        throw data::DbError(SQLITE_NOTFOUND,
                            QStringLiteral("the business details are missing from the database"));
    return {st.textAt(0), st.textAt(1), st.textAt(2)};
}

void saveCurrencySetting(const data::Database& db, const CurrencySetting& setting,
                         std::optional<int> serial) {
    const QString country = storedText(setting.country);
    const QString name = storedText(setting.name);
    const QString symbol = storedText(setting.symbol);
    data::Transaction tx(db);
    // There is no WHERE clause, so every BusinessInfo row is overwritten with the same three
    // values.
    db.run(QStringLiteral("UPDATE BusinessInfo SET country = ?1, currencyname = ?2, ccode = ?3"),
           {country, name, symbol});
    if (serial)
        db.run(
            QStringLiteral("UPDATE Currencies SET \"CCode\u00A0\u00A0\" = ?1, \"Curency\u00A0\u00A0\" = ?2 "
                           "WHERE Serial = ?3"),
            {symbol, name, *serial});
    // Reached only after both updates have run without throwing.
    tx.commit();
}

void applyCurrencySetting(LoginState& state, const CurrencySetting& setting) {
    state.CurrencyName = setting.name;
    state.CurrencySymbol = setting.symbol;
}

} // namespace admin
