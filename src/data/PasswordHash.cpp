/*
 * Hashes passwords with PBKDF2-HMAC-SHA256 and checks typed passwords against stored hashes. A
 * stored hash is one string of four '$'-separated parts: a tag, the iteration count, the salt in
 * hex and the key in hex. hashPassword writes it with a fresh 16-byte random salt. verifyPassword
 * splits it and derives the key again from the stored count and salt. passwordMatches first reads
 * the stored string for a user id.
 */
#include "data/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

namespace data {

namespace {

constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// The password is hashed as its UTF-8 bytes, into a key of 32 bytes.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                      reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()), iterations,
                      EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

} // namespace

QString hashPassword(const QString& password) {
    QByteArray salt(kSaltBytes, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes);
    return QStringLiteral("pbkdf2_sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(password, salt, kIterations).toHex()));
}

bool verifyPassword(const QString& typed, const QString& stored) {
    const QStringList parts = stored.split(u'$');
    // A string without four parts and the expected tag counts as no match.
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2_sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The stored count is used, so a hash written with another count still verifies.
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != kKeyBytes)
        return false;
    const QByteArray actual = derive(typed, salt, iterations);
    // CRYPTO_memcmp compares all 32 bytes in a time that does not depend on where they differ.
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kKeyBytes) == 0;
}

bool passwordMatches(const Database& db, int userId, const QString& typed) {
    Statement st = db.prepare(QStringLiteral("SELECT Password FROM Users WHERE UserID = ?1"));
    st.bind(1, userId);
    // An unknown user id has no row and gives false, just like a wrong password.
    if (!st.next())
        return false;
    return verifyPassword(typed, st.textAt(0));
}

} // namespace data
