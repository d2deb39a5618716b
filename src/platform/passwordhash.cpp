/*
 * Makes and checks stored password hashes with PBKDF2-HMAC-SHA256 from OpenSSL. hashPassword draws
 * a 16-byte salt and joins scheme, iteration count, salt and 32-byte digest with '$'.
 * verifyPassword parses that form and derives again with the stored salt and count.
 */
#include "platform/passwordhash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace corvane {

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 210000;
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
// The highest iteration count a stored hash may name, so one stored value cannot demand unbounded
// work.
constexpr int kMaxIterations = 10'000'000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray digest(kDigestBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kDigestBytes, reinterpret_cast<unsigned char*>(digest.data()))
        != 1)
        throw std::runtime_error("password hashing failed");
    return digest;
}
}  // namespace

QString hashPassword(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw std::runtime_error("no random source for a password salt");
    const QByteArray digest = derive(password, salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(digest.toBase64()));
}

bool verifyPassword(const QString& password, const QString& storedHash)
{
    const QStringList parts = storedHash.split(u'$');
    // Any shape other than four '$'-separated parts with this scheme name is refused, which covers
    // an empty stored value.
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // A digest of any length other than 32 bytes cannot be compared with the derived one.
    if (salt.isEmpty() || expected.size() != kDigestBytes)
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    // CRYPTO_memcmp takes the same time whichever bytes differ.
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kDigestBytes) == 0;
}

}  // namespace corvane
