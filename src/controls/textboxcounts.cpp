/*
 * Counting helpers over the UTF-16 code units of a text, not over whole characters. CountWords
 * first rejects text that is empty or holds only spaces, using TrimSpaces, and then scans unit by
 * unit.
 */
#include "controls/textboxcounts.h"

namespace corvane {
namespace {

bool isAsciiLetter(int byte) { return (byte >= 65 && byte <= 90) || (byte >= 97 && byte <= 122); }

}  // namespace

QString TrimSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

int CountCharacters(const QString& text)
{
    int count = 0;
    for (const QChar c : text) {
        // Read as signed: U+00E9 (233) counts, while U+8000 reads as -32768 and does not.
        if (static_cast<qint16>(c.unicode()) > 32)
            ++count;
    }
    return count;
}

int CountWords(const QString& text)
{
    if (TrimSpaces(text).isEmpty())
        return 0;
    int words = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Only the low byte is tested, so U+0141 (low byte 0x41) starts a word just as 'A' does.
        const int low = text[i].unicode() & 0xFF;
        if (isAsciiLetter(low)) {
            ++words;
            // Consumes the letter and the rest of its run, so "ab1 c" counts as 2 words.
            while (i < n && (text[i].unicode() & 0xFF) >= 33)
                ++i;  // the rest of this word
        } else {
            ++i;
        }
    }
    return words;
}

int BottomLineOf(int topLine, int visibleLines, int lineCount)
{
    // Worked values with 10 lines and 5 visible: top 2 gives 6; top 7 gives 9, because 12 passes
    // the count; top 9 gives 9 whatever fits.
    if (topLine == lineCount - 1)
        return topLine;
    if (topLine + visibleLines > lineCount)
        return lineCount - 1;
    return topLine + visibleLines - 1;
}

}  // namespace corvane
