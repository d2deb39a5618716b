#pragma once
// The states offered by the company creation window, the state codes it fills
// in for them, and its type-ahead completion. The creation window has its own
// table: it knows two spellings of several states, gives no code for
// "Other Territory" and "Andrapradesh(New)", and "Andhra Pradesh" is "37"
// here (the shell's StateCodeFromName differs on purpose).

#include <QString>
#include <QStringList>

namespace corvane {

/// The 38 state names of the creation window's list, in its order.
[[nodiscard]] const QStringList& CreationStateList();

/// The two-digit code of a state name, matched exactly (letter case
/// included); either spelling of the table is accepted. Empty when the name
/// has no code, in which case the state code box keeps what it holds.
[[nodiscard]] QString creationStateCode(const QString& stateName);

/// Type-ahead completion: the first entry of `list` that begins with `typed`,
/// ignoring letter case, or an empty text when none does (or `typed` is empty).
[[nodiscard]] QString completeFromList(const QStringList& list, const QString& typed);

}  // namespace corvane
