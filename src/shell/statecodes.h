#pragma once
// The two-digit GST state codes and the state names the GST reports print for
// them. These spellings are the reports' own ("Orissa", "Telengana"); the
// company's State master may spell a state differently, and such a name has
// no code here.

#include <QString>

namespace corvane {

/// The state name of a code text, read as its leading number and rounded:
/// "07", "7" and "07-Delhi" all give "Delhi". Empty for 0 or any number
/// outside 1 to 37.
[[nodiscard]] QString StateNameFromCode(const QString& code);

/// The two-digit code ("01" to "37") of a state name, matched exactly (letter
/// case and blanks count). Empty when the name is not in the table.
[[nodiscard]] QString StateCodeFromName(const QString& name);

}  // namespace corvane
