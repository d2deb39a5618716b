/*
 * Encrypts and decrypts stored secrets with AES-256-GCM through OpenSSL's EVP interface.
 * ProtectStoredSecret draws a 12-byte nonce, encrypts, takes the 16-byte tag and writes "enc1:"
 * plus base64 of nonce, ciphertext and tag. ReadStoredSecret splits the same bytes back, and the
 * tag check decides whether any text is returned.
 */
#include "platform/storedsecret.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace corvane {

namespace {
const QString kMark = QStringLiteral("enc1:");
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw std::runtime_error("cannot make a cipher context");
    return ctx;
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}
}  // namespace

bool isProtectedSecret(const QString& stored)
{
    return stored.startsWith(kMark);
}

QString ProtectStoredSecret(const QString& plain, const QByteArray& key)
{
    if (plain.isEmpty())
        return {};
    if (key.size() != kKeyBytes)
        throw std::runtime_error("the secret key must be 32 bytes");
    const QByteArray clear = plain.toUtf8();
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    if (RAND_bytes(bytes(nonce), kNonceBytes) != 1)
        throw std::runtime_error("no random source for a nonce");

    CipherContext ctx = newContext();
    // GCM adds no padding, so the ciphertext is as long as the clear bytes; the resize below to
    // written + last cuts the buffer's extra tag-sized room.
    QByteArray cipher(clear.size() + kTagBytes, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), bytes(cipher), &written, bytes(clear), static_cast<int>(clear.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + written, &last) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) != 1)
        throw std::runtime_error("encryption failed");
    cipher.resize(written + last);
    return kMark + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString ReadStoredSecret(const QString& stored, const QByteArray& key)
{
    // Values without the mark, empty ones included, pass through unchanged.
    if (!isProtectedSecret(stored))
        return stored;
    const QByteArray data = QByteArray::fromBase64(stored.mid(kMark.size()).toLatin1());
    // A wrong key length, or fewer bytes than nonce plus tag, cannot be decrypted and reads as
    // empty text.
    if (key.size() != kKeyBytes || data.size() < kNonceBytes + kTagBytes)
        return {};
    const QByteArray nonce = data.left(kNonceBytes);
    const QByteArray cipher = data.mid(kNonceBytes, data.size() - kNonceBytes - kTagBytes);
    QByteArray tag = data.right(kTagBytes);

    CipherContext ctx = newContext();
    QByteArray clear(cipher.size() + kTagBytes, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    // The expected tag is set before the final step; EVP_DecryptFinal_ex fails when the tag does
    // not match key, nonce and ciphertext, and the decrypted bytes are then dropped for an empty
    // result.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(clear), &written, bytes(cipher), static_cast<int>(cipher.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(clear) + written, &last) != 1)
        return {};
    clear.resize(written + last);
    return QString::fromUtf8(clear);
}

}  // namespace corvane
