#pragma once
// Counts over the text of a multi-line text box, as the text box wrapper
// (textboxwrapper.h) reports them.

#include <QString>

namespace corvane {

/// Code units above 32 (read as signed 16-bit values): spaces, line ends and
/// control characters do not count, nor do units from U+8000 up.
[[nodiscard]] int CountCharacters(const QString& text);

/// Words: runs of units whose low byte is 33 or more, separated by units whose
/// low byte is below 33 (spaces, tabs, line ends); a run counts once when it
/// holds an ASCII letter, not at all otherwise ("12 34" has no words). A text
/// of spaces only has none.
[[nodiscard]] int CountWords(const QString& text);

/// The text without leading and trailing spaces (only spaces; tabs and line
/// ends stay).
[[nodiscard]] QString TrimSpaces(const QString& text);

/// The last visible line from the top line, the number of lines that fit and
/// the line count.
[[nodiscard]] int BottomLineOf(int topLine, int visibleLines, int lineCount);

}  // namespace corvane
