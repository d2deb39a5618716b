#pragma once
// Amounts as the registers, ledgers and GST reports print them: two decimals
// and Indian digit grouping (lakh, crore): 1,23,45,678.50.

#include <QString>

#include <stdexcept>

namespace corvane {

/// A value given as text that is not a number (empty, "abc"). Carries the
/// error number the message boxes show for a failed conversion.
class ConversionError : public std::invalid_argument {
public:
    ConversionError(int number, const char* description) : std::invalid_argument(description), number_(number) {}
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

/// Error numbers of conversions.
inline constexpr int kTypeMismatch = 13;
inline constexpr int kOverflow = 6;

/// The amount with exactly two decimals (halves rounded away from zero) and a
/// "," after the 3rd, 5th, 7th, 9th and 11th integer digit from the right; any
/// further digits stay in the first group. No currency sign, no padding.
/// A minus sign is never followed by a separator: -12345.5 -> "-12,345.50".
[[nodiscard]] QString FormatIndianAmount(double amount);
/// The same for an amount given as text; throws ConversionError when the text
/// is not a number.
[[nodiscard]] QString FormatIndianAmount(const QString& amount);

}  // namespace corvane
