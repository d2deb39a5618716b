#pragma once
// The country list of the creation and company information windows: each
// entry is the country's name, two or three blanks and its dialling code in
// braces ("India   {91}"). A company stores the entry as it stands, its
// position in the list and the bare country name ("India").

#include <QString>
#include <QStringList>

namespace corvane {

/// The 234 entries, in their fixed order.
[[nodiscard]] const QStringList& CountryList();

/// Position of "India   {91}", chosen when the creation window opens.
inline constexpr int kIndiaCountryIndex = 95;
/// Position of "Pakistan   {92}", whose tax numbers have other captions.
inline constexpr int kPakistanCountryIndex = 161;

/// The position of an entry in the list, or -1 for a text that is no entry.
[[nodiscard]] int countryIndexOf(const QString& entry);

/// The country name of an entry or a typed text: the text before its first
/// "{" (all of it when there is none) with every blank removed:
/// "Sri Lanka   {94}" gives "SriLanka".
[[nodiscard]] QString countryNameOf(const QString& entry);

}  // namespace corvane
