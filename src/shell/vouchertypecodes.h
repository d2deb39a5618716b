#pragma once

#include <QString>

namespace corvane {

/// The short code of a transaction type for narrow report columns:
/// "Quick Receipt" -> "Rect", "Purchase Return" -> "PRet". The type is matched
/// exactly; any type without a code ("Contra", "Stock Issue") gives "".
[[nodiscard]] QString VoucherTypeShortCode(const QString& transactionType);

}  // namespace corvane
