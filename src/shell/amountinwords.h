#pragma once
// An amount of rupees and paise in English words in the Indian system (crore,
// lakh, thousand, hundred), as printed on bills and vouchers:
//   12345678.9 -> " One Crore Twenty Three Lakhs Fourty Five Thousand Six
//                  Hundred Seventy Eight & Ninety  Paise Only "
// The blanks are part of the text: printed bills have always carried these
// exact words, single and double blanks included, and so must ours.

#include <QString>

namespace corvane {

/// `prefixed` picks the text put before the words; both choices are empty, so
/// it never changes the result. Paise are the first two decimals, cut (not
/// rounded). Throws ConversionError (overflow) when the rupees reach
/// 2,147,483,648. A negative amount is worded as "Minus " and its size.
[[nodiscard]] QString AmountInWords(double amount, bool prefixed = false);
/// The same for an amount given as text; throws ConversionError when the text
/// is not a number.
[[nodiscard]] QString AmountInWords(const QString& amount, bool prefixed = false);

}  // namespace corvane
