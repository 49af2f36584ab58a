#pragma once

#include "data/Database.h"
#include "data/LoginState.h"

#include <QString>
#include <QStringView>
#include <array>
#include <span>

namespace admin {

// The business's own row, BusinessInfo, as the administration windows read and write it: the business
// details, the posting preference and the voucher print preferences. Each save is one statement in one
// transaction, with bound values; the caller brings the login state up to date only after it succeeded,
// so that the state never claims what the database does not hold.

// A box left empty is stored as empty text, as typed, not as Null.
inline QString storedText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// ---------------------------------------------------------------------------------- business details

// The details in the order of the boxes of the business details window.
enum BusinessField {
    NameField,
    AddressField,
    TelephonesField,
    FaxField,
    WebsiteField,
    EmailField,
    NtnField,
    SalesTaxRegField,
    DescriptionField,
    BusinessFieldCount
};

struct BusinessFieldSpec {
    QStringView column; // BusinessInfo's column
    QStringView label;  // the caption beside the box
    int limit;          // the most characters the box takes
};

std::span<const BusinessFieldSpec, BusinessFieldCount> businessFields();

using BusinessDetails = std::array<QString, BusinessFieldCount>;

// Throws DbError when the row is missing. A Null detail reads as empty.
BusinessDetails readBusinessDetails(const data::Database& db);
// Stores the nine details as given; nothing is refused, an empty name included.
void saveBusinessDetails(const data::Database& db, const BusinessDetails& details);

// "Tel: " and the telephones, then "   Fax: " and the fax when one is given.
QString businessTelephoneLine(const QString& telephones, const QString& fax);
// "E-Mail: " and the address.
QString businessEmailLine(const QString& email);
// The business members of the login state, built as the login builds them, so the next report prints
// the details just stored.
void applyBusinessDetails(LoginState& state, const BusinessDetails& details);

// ------------------------------------------------------------------------------------- preferences

// Whether new vouchers are posted when saved.
bool readPostingPreference(const data::Database& db);
void savePostingPreference(const data::Database& db, bool autoPost);

// The print preference of each voucher kind, in the order of the printing preferences window: true
// prints a description under every account (the first layout), false the compact second layout.
struct PrintPreferenceSpec {
    QStringView column;   // BusinessInfo's column
    QStringView kindName; // the row's caption
    bool LoginState::*member;
};

inline constexpr int kPrintPreferenceCount = 9;
std::span<const PrintPreferenceSpec, kPrintPreferenceCount> printPreferences();

using PrintPreferences = std::array<bool, kPrintPreferenceCount>;

PrintPreferences readPrintPreferences(const data::Database& db);
void savePrintPreferences(const data::Database& db, const PrintPreferences& preferences);
void applyPrintPreferences(LoginState& state, const PrintPreferences& preferences);

} // namespace admin
