#pragma once
// Passwords of outside accounts (the sender mail account, the e-way-bill
// portal) that a company database must keep so the program can use them.
// They are stored encrypted and authenticated (AES-256-GCM, a fresh random
// nonce per value) under the installation's key, which lives outside the
// company database (see InstallationSettings::secretKey):
//
//   enc1:<base64 of nonce | ciphertext | tag>
//
// The "enc1:" mark tells a protected value from one stored in clear by an
// older version; such a value is read back unchanged.

#include <QByteArray>
#include <QString>

namespace corvane {

/// The stored form of a password: empty stays empty, anything else is
/// encrypted under `key` (32 bytes). Throws std::runtime_error on a bad key.
[[nodiscard]] QString ProtectStoredSecret(const QString& plain, const QByteArray& key);

/// The password of a stored value: a marked value is decrypted with `key`, an
/// unmarked one is returned as it stands. A marked value that does not
/// decrypt (another installation's key, altered text) gives an empty text.
[[nodiscard]] QString ReadStoredSecret(const QString& stored, const QByteArray& key);

/// True when `stored` carries the protection mark.
[[nodiscard]] bool isProtectedSecret(const QString& stored);

}  // namespace corvane
