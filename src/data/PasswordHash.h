#pragma once

#include "data/Database.h"

#include <QString>

namespace data {

// Passwords are stored as "pbkdf2_sha256$<iterations>$<salt hex>$<key hex>" (PBKDF2-HMAC-SHA256).
// The comparison is exact: case-sensitive, no trimming; an empty password is a password like any other.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& typed, const QString& stored);

// Compares a typed password with the user's stored one (`Users.Password`), as verifyPassword does: an
// empty stored password matches an empty box. An unknown user never matches. The login and the password
// window both check through here, so the stored hash is read in this one place.
bool passwordMatches(const Database& db, int userId, const QString& typed);

} // namespace data
