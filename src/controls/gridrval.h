#pragma once
// How the grid reads a number out of a cell's text. Totals, check-box values,
// the number sort and the stored column layout all go through `rVal`.

#include <QStringView>

namespace corvane {

/// The number in a text, never failing: the text is upper-cased and trimmed;
/// "&H"/"&O" start a hexadecimal or octal number; then digits, "E", ",", "-"
/// and "." are taken, "$", the pound sign, "/" and blanks are skipped, and any
/// other character ends the scan ("1,234.50 Dr" -> 1234.5, "12/05" -> 1205,
/// "Rs. 5" -> 0). Commas are read as digit grouping. A text without any number
/// character reads as a truth value ("True" -> -1) or 0; what does not convert
/// gives 0.
[[nodiscard]] double rVal(QStringView text);

/// How `FindItem` and `FilterOn` match a cell text t against a search text s:
/// 0 equal, 1 t sorts at or after s, 2 s occurs in t, 4 t starts with the
/// first character of s and sorts at or after s, 5 t starts with s, 6 t ends
/// with s; any other mode never matches. Texts compare by character codes.
[[nodiscard]] bool gridTextMatches(const QString& t, const QString& s, int mode);

}  // namespace corvane
