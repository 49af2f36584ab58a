#include "backup/PageAuthentication.h"

#include "backup/DatabaseCopy.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace backup {

namespace {

// How the engine (SQLCipher 3) lays out and authenticates a page. The file begins with a random salt of 16
// bytes, in place of the first 16 bytes of page 1. The encryption key is PBKDF2-HMAC-SHA1 of the passphrase
// over that salt; the authentication key is PBKDF2-HMAC-SHA1 of the encryption key over the salt with every
// byte masked, in a few iterations. Each page ends in a reserved part of whole cipher blocks: the page's
// random IV, then the HMAC-SHA1 of the page's cipher text and IV followed by the page's number in four bytes,
// least significant first. The iteration counts and the mask are asked of the engine, which has just used
// them to open the file.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIvBytes = 16;
constexpr int kMacBytes = 20;
constexpr int kCipherBlock = 16;
constexpr int kReservedBytes = (kIvBytes + kMacBytes + kCipherBlock - 1) / kCipherBlock * kCipherBlock;

// Read at a time: a whole number of pages of every size the engine allows, and few enough bytes to stay in
// the processor's cache between their read and their check.
constexpr qint64 kPiece = 256 * 1024;

using Key = std::array<unsigned char, kKeyBytes>;

// The cryptographic library failed at a step it never fails at unless it is broken or out of memory.
CopyError uncheckable(const char* step) {
    return CopyError(QStringLiteral("the pages of the file could not be checked"),
                     QStringLiteral("Please try again."),
                     QStringLiteral("Detail: %1").arg(QString::fromLatin1(step)));
}

Key pbkdf2Sha1(const unsigned char* secret, int secretBytes, const unsigned char* salt, int iterations) {
    Key key{};
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(secret), secretBytes, salt, kSaltBytes, iterations,
                          EVP_sha1(), kKeyBytes, key.data()) != 1)
        throw uncheckable("the key could not be derived");
    return key;
}

struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};
using MacContext = std::unique_ptr<EVP_MAC_CTX, MacDeleter>;

// HMAC-SHA1 under one key, set once: each page starts from a copy of the keyed context.
class PageMac {
public:
    explicit PageMac(const Key& key) {
        const std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
        keyed_.reset(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
        char digest[] = OSSL_DIGEST_NAME_SHA1;
        const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
        if (!keyed_ || EVP_MAC_init(keyed_.get(), key.data(), key.size(), params) != 1)
            throw uncheckable("the authentication code could not be set up");
    }

    // True when `code` is the HMAC of `bytes` followed by the page's number.
    bool matches(const unsigned char* bytes, std::size_t size, quint32 pageNumber,
                 const unsigned char* code) const {
        const MacContext ctx(EVP_MAC_CTX_dup(keyed_.get()));
        const std::array<unsigned char, 4> number = {
            static_cast<unsigned char>(pageNumber), static_cast<unsigned char>(pageNumber >> 8),
            static_cast<unsigned char>(pageNumber >> 16), static_cast<unsigned char>(pageNumber >> 24)};
        std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
        std::size_t outSize = 0;
        if (!ctx || EVP_MAC_update(ctx.get(), bytes, size) != 1 ||
            EVP_MAC_update(ctx.get(), number.data(), number.size()) != 1 ||
            EVP_MAC_final(ctx.get(), out.data(), &outSize, out.size()) != 1)
            throw uncheckable("the authentication code of a page could not be computed");
        return outSize == kMacBytes && std::memcmp(out.data(), code, kMacBytes) == 0;
    }

private:
    MacContext keyed_;
};

} // namespace

std::optional<DamagedPage> firstDamagedPage(const data::Database& db, const QByteArray& key) {
    const qint64 pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    const int iterations = db.scalar(QStringLiteral("PRAGMA kdf_iter")).toInt();
    const int macIterations = db.scalar(QStringLiteral("PRAGMA fast_kdf_iter")).toInt();
    const auto saltMask = static_cast<unsigned char>(
        db.scalar(QStringLiteral("PRAGMA cipher_hmac_salt_mask")).toString().toInt(nullptr, 16));
    const HeldDatabaseFile file(db);
    const qint64 pages = file.size() / pageSize;
    if (pages == 0)
        return std::nullopt;

    std::vector<char> piece(static_cast<std::size_t>(std::min(kPiece, pages * pageSize)));
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    file.read(piece.data(), pageSize, 0);
    std::array<unsigned char, kSaltBytes> salt{};
    std::memcpy(salt.data(), bytes, kSaltBytes);
    const Key encryptionKey = pbkdf2Sha1(reinterpret_cast<const unsigned char*>(key.constData()),
                                         static_cast<int>(key.size()), salt.data(), iterations);
    for (unsigned char& byte : salt)
        byte ^= saltMask;
    const PageMac mac(pbkdf2Sha1(encryptionKey.data(), kKeyBytes, salt.data(), macIterations));

    const auto signedBytes = static_cast<std::size_t>(pageSize - kReservedBytes + kIvBytes);
    for (qint64 first = 0; first < pages;) {
        const qint64 count = std::min(static_cast<qint64>(piece.size()) / pageSize, pages - first);
        file.read(piece.data(), count * pageSize, first * pageSize);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 number = first + i + 1;
            const unsigned char* page = bytes + i * pageSize;
            // Page 1's first bytes are the salt, outside the cipher text.
            const std::size_t skip = number == 1 ? kSaltBytes : 0;
            if (!mac.matches(page + skip, signedBytes - skip, static_cast<quint32>(number),
                             page + signedBytes))
                return DamagedPage{number, pages};
        }
        first += count;
    }
    return std::nullopt;
}

} // namespace backup
