#pragma once
// A cell or total written through its column's display format ("0", "0.00",
// "#,##0.00"): the number of zeros after the point gives the decimals, a
// comma asks for digit grouping (Indian: 1,23,45,678.50). A text that holds
// no number, or a column without a numeric format, is shown as it stands.

#include <QString>

namespace corvane {

[[nodiscard]] QString gridFormatText(const QString& text, const QString& format);
[[nodiscard]] QString gridFormatNumber(double value, const QString& format);

}  // namespace corvane
