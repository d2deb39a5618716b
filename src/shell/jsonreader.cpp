/*
 * Parses JSON-like text into a tree of JsonValue nodes, using a recursive reader that moves a
 * single position through the text. The reader is lenient: keys may be unquoted or single-quoted,
 * strings may use single quotes, and commas between members may be missing. Text after the
 * top-level value is not examined. Any step that cannot read throws a JsonFailure, which
 * ParseJson, like an allocation failure, turns into an empty result. Only an object or an array is
 * accepted at the top, and nesting is limited by kJsonMaxDepth.
 */
#include "shell/jsonreader.h"

#include <QSet>

#include <new>

namespace corvane {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// A linear scan returns the first member with the key, or null. The reader rejects duplicate keys,
// so at most one member can match.
const JsonValue* JsonValue::member(const QString& key) const
{
    for (const JsonMember& m : members)
        if (m.key == key)
            return &m.value;
    return nullptr;
}

namespace {

// A step that cannot read the text. The message names the 1-based position and
// what is left of the text; ParseJson drops it, it is kept for debugging.
struct JsonFailure {
    QString message;
};

bool isJsonWhitespace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

class JsonReader {
public:
    explicit JsonReader(const QString& text) : text_(text) {}

    // A top value other than an object or an array gives no result rather than a failure.
    std::optional<JsonValue> readTop()
    {
        SkipJsonWhitespace();
        if (at() == u'{')
            return ParseJsonObject(0);
        if (at() == u'[')
            return ParseJsonArray(0);
        return std::nullopt;
    }

private:
    [[nodiscard]] bool atEnd() const { return pos_ >= text_.size(); }
    /// The character at the position, or NUL past the end.
    [[nodiscard]] QChar at() const { return atEnd() ? QChar() : text_.at(pos_); }

    [[noreturn]] void fail(const QString& what) const
    {
        // The position in the message is 1-based and is followed by up to 80 characters from the
        // point of failure.
        throw JsonFailure{QStringLiteral("Error parsing JSON: %1 at position %2: %3")
                              .arg(what)
                              .arg(pos_ + 1)
                              .arg(text_.mid(pos_, 80))};
    }

    void SkipJsonWhitespace()
    {
        while (!atEnd() && isJsonWhitespace(text_.at(pos_)))
            ++pos_;
    }

    // At the end of the text at() is NUL, which falls through to ParseJsonNumber and fails there
    // with "expecting a number".
    JsonValue ParseJsonValue(int depth)
    {
        SkipJsonWhitespace();
        const QChar c = at();
        if (c == u'{')
            return ParseJsonObject(depth + 1);
        if (c == u'[')
            return ParseJsonArray(depth + 1);
        if (c == u'"' || c == u'\'')
            return ParseJsonString();
        if (c == u't' || c == u'f')
            return ParseJsonBoolean();
        if (c == u'n')
            return ParseJsonNull();
        return ParseJsonNumber();
    }

    // Past the opening character of an object or array, after a depth check.
    void openContainer(QChar open, int depth)
    {
        // The top container is checked at depth 0 and each nested one at one level more, so
        // kJsonMaxDepth counts container levels.
        if (depth >= kJsonMaxDepth)
            fail(QStringLiteral("nested too deeply"));
        if (at() != open)
            fail(QStringLiteral("expecting '%1'").arg(open));
        ++pos_;
    }

    // Before each member: false (and past it) at the closing character; a
    // comma before the member is skipped, and may be missing.
    bool nextMember(QChar close)
    {
        SkipJsonWhitespace();
        if (atEnd())
            fail(QStringLiteral("'%1' missing at the end of the text").arg(close));
        if (at() == close) {
            ++pos_;
            return false;
        }
        // Only one comma is skipped, and a leading one as in [,1] is accepted. A trailing comma as
        // in [1,] fails, because the value read next meets the closing character.
        if (at() == u',') {
            ++pos_;
            SkipJsonWhitespace();
        }
        return true;
    }

    JsonValue ParseJsonObject(int depth)
    {
        openContainer(u'{', depth);
        JsonValue object;
        object.type = JsonValue::Type::Object;
        QSet<QString> seen;  // duplicate check without a scan per member
        while (nextMember(u'}')) {
            QString key = ParseJsonKey();
            // The key is recorded only after its value has parsed, and a repeat of any earlier key
            // fails the whole parse.
            if (seen.contains(key))
                fail(QStringLiteral("duplicate key '%1'").arg(key));
            JsonValue value = ParseJsonValue(depth);
            seen.insert(key);
            object.members.push_back({std::move(key), std::move(value)});
        }
        return object;
    }

    JsonValue ParseJsonArray(int depth)
    {
        openContainer(u'[', depth);
        JsonValue array;
        array.type = JsonValue::Type::Array;
        while (nextMember(u']'))
            array.items.push_back(ParseJsonValue(depth));
        return array;
    }

    // A key in double or single quotes or none. Blanks are dropped wherever
    // they stand; a quote of the other kind or a ':' inside quotes is part of
    // the key.
    QString ParseJsonKey()
    {
        SkipJsonWhitespace();
        QString key;
        bool inDouble = false;
        bool inSingle = false;
        while (!atEnd()) {
            const QChar c = text_.at(pos_);
            const bool quote = (c == u'"' && !inSingle) || (c == u'\'' && !inDouble);
            if (quote) {
                bool& flag = c == u'"' ? inDouble : inSingle;
                flag = !flag;
                ++pos_;
                // After a closing quote only blanks may come before the ':', so "a"b: fails.
                if (!flag) {
                    SkipJsonWhitespace();
                    if (at() != u':')
                        fail(QStringLiteral("expecting ':' after key '%1'").arg(key));
                }
            } else if (c == u':' && !inDouble && !inSingle) {
                ++pos_;
                return key;
            } else {
                if (!isJsonWhitespace(c))
                    key.append(c);
                ++pos_;
            }
        }
        // Reaching the end without a ':' returns what was gathered; the value read next then fails
        // at the end of the text.
        return key;
    }

    JsonValue ParseJsonString()
    {
        // The opening quote, double or single, is the only character that ends the string.
        const QChar quote = at();
        ++pos_;
        JsonValue value;
        value.type = JsonValue::Type::String;
        QString& out = value.text;
        while (!atEnd()) {
            const QChar c = text_.at(pos_++);
            if (c == quote)
                return value;
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (atEnd())
                break;
            const QChar e = text_.at(pos_++);
            switch (e.unicode()) {
            case u'b': out.append(QChar(8)); break;
            case u'f': out.append(QChar(12)); break;
            // \n becomes CR LF rather than a lone line feed.
            case u'n': out.append(u"\r\n"); break;
            case u'r': out.append(QChar(13)); break;
            case u't': out.append(QChar(9)); break;
            case u'u': {
                // Exactly four hexadecimal digits give one UTF-16 code unit.
                const QString hex = text_.mid(pos_, 4);
                bool ok = hex.size() == 4;
                for (QChar h : hex)
                    ok = ok && ((h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f') ||
                                (h >= u'A' && h <= u'F'));
                if (!ok)
                    fail(QStringLiteral("bad \\u escape"));
                out.append(QChar(static_cast<char16_t>(hex.toUInt(nullptr, 16))));
                pos_ += 4;
                break;
            }
            default:  // \" \\ \/ and any other character: the character itself
                out.append(e);
                break;
            }
        }
        // An unterminated string ends at the end of the text with what was read, and raises no
        // failure.
        return value;
    }

    JsonValue ParseJsonNumber()
    {
        static const QString kNumberChars = QStringLiteral("+-0123456789.eE");
        const qsizetype start = pos_;
        while (!atEnd() && kNumberChars.contains(text_.at(pos_)))
            ++pos_;
        const QString run = text_.mid(start, pos_ - start);
        bool ok = false;
        const double number = run.toDouble(&ok);
        if (run.isEmpty() || !ok) {
            // The position is reset so that the message points at the start of the number.
            pos_ = start;
            fail(QStringLiteral("expecting a number"));
        }
        JsonValue value;
        value.type = JsonValue::Type::Number;
        value.number = number;
        return value;
    }

    JsonValue ParseJsonBoolean()
    {
        JsonValue value;
        value.type = JsonValue::Type::Boolean;
        if (QStringView(text_).mid(pos_, 4) == u"true") {
            value.boolean = true;
            pos_ += 4;
        } else if (QStringView(text_).mid(pos_, 5) == u"false") {
            pos_ += 5;
        } else {
            fail(QStringLiteral("expecting 'true' or 'false'"));
        }
        return value;
    }

    JsonValue ParseJsonNull()
    {
        if (QStringView(text_).mid(pos_, 4) != u"null")
            fail(QStringLiteral("expecting 'null'"));
        pos_ += 4;
        // The null value is returned as a default-constructed JsonValue.
        return JsonValue{};
    }

    // This is a reference, so the reader must not outlive the string it reads. ParseJson uses the
    // reader only within one expression.
    const QString& text_;
    qsizetype pos_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(const QString& text)
{
    // Callers see only the empty result; the failure message is dropped.
    try {
        return JsonReader(text).readTop();
    } catch (const JsonFailure&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace corvane
