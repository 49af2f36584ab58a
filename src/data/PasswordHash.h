#pragma once

#include <QString>

namespace data {

// Passwords are stored as "pbkdf2_sha256$<iterations>$<salt hex>$<key hex>" (PBKDF2-HMAC-SHA256).
// The comparison is exact: case-sensitive, no trimming; an empty password is a password like any other.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& typed, const QString& stored);

} // namespace data
