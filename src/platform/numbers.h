#pragma once
// Numbers as the books keep them: amounts and quantities are doubles, rounded
// only where the system rounds, and always through these helpers.
//
// Every rounding first reduces the value to 15 significant digits, the
// precision at which the figures were always written out as text, so that a
// binary value like 617.2499999999999 (from 617.25) rounds as 617.25 does.
// Then the decimal digits are rounded exactly, in one of two modes:
//  - half away from zero, as "0.00"-style formatting does (2.675 -> 2.68);
//  - half to even, as whole-rupee `Round` does (10.5 -> 10, 11.5 -> 12).

#include <QString>

#include <optional>

namespace corvane {

/// The value reduced to 15 significant digits.
[[nodiscard]] double toSignificant15(double value);

/// Rounds to `decimals` places (0 for whole numbers), halves away from zero.
[[nodiscard]] double roundHalfAwayFromZero(double value, int decimals);

/// Rounds to `decimals` places (0 for whole numbers), halves to the even digit.
[[nodiscard]] double roundHalfEven(double value, int decimals);

/// True when two amounts are the same once rounded to `decimals` places.
[[nodiscard]] bool sameAmount(double a, double b, int decimals = 2);

/// The value with exactly `decimals` decimals (rounded half away from zero),
/// a point as separator, no grouping: 1234.5 -> "1234.50", -0.001 -> "0.00".
[[nodiscard]] QString fixedText(double value, int decimals);

/// The value as plain decimal text with up to 15 significant digits, no
/// exponent and no trailing zeros: 12345678.9 -> "12345678.9", 0.5 -> "0.5".
[[nodiscard]] QString plainNumberText(double value);

/// Reads the leading number of a text, as a typed box is read: leading and
/// inner blanks and digit-grouping commas are skipped, reading stops at the
/// first character that cannot continue the number, and a text without a
/// number reads 0 ("1,500" -> 1500, "12abc" -> 12, "abc" -> 0, "" -> 0).
[[nodiscard]] double readNumber(const QString& text);

/// Converts a whole text to a number, or nothing when the text is not one
/// (empty, "abc", "12abc"). Surrounding blanks and grouping commas are allowed.
[[nodiscard]] std::optional<double> parseNumber(const QString& text);

}  // namespace corvane
