#pragma once
// User passwords are kept only as salted, slow one-way hashes, in one form for
// the whole system (company creation, the users window, the login):
//
//   pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>
//
// The form names its own algorithm and work factor, so a stored hash stays
// checkable when the number of iterations for new hashes is raised.

#include <QString>

namespace corvane {

/// A new stored hash of `password`, with a fresh random salt.
[[nodiscard]] QString hashPassword(const QString& password);

/// True when `password` is the one `storedHash` was made from. An empty or
/// malformed stored value never matches.
[[nodiscard]] bool verifyPassword(const QString& password, const QString& storedHash);

}  // namespace corvane
