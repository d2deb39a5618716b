#pragma once
// JsonConverter: the program's lenient reader of JSON text. It reads what the
// web services it talks to send, and is forgiving the way those replies need:
// strings may be in single quotes, keys need no quotes at all (blanks inside a
// key are dropped, so "my key" reads as mykey), and a comma between members may
// be missing. It only reads; JSON the system writes is built by its writers.
//
//   auto feed = ParseJson(R"([{"Title": 'New', Version: 12.5, "Link": null}])");
//   if (feed && feed->isArray())
//       for (const JsonValue& row : feed->items)
//           title = row.member("Title") ? row.member("Title")->text : QString();
//
// Strings know the usual escapes, with two quirks callers rely on: \n gives a
// carriage return and a line feed, and a backslash before any other character
// just drops the backslash. A string or key cut off by the end of the text ends
// there; an array or object cut off is a failure.

#include <QString>

#include <optional>
#include <vector>

namespace corvane {

struct JsonMember;

/// One value read from JSON text, of any kind, nested to any depth.
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;                                ///< Boolean
    double number = 0;                                   ///< Number
    QString text;                                        ///< String
    std::vector<JsonValue> items;                        ///< Array, in text order
    std::vector<JsonMember> members;                     ///< Object, in text order; keys unique

    // Declared here and defined where JsonMember is complete.
    JsonValue();
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    [[nodiscard]] bool isNull() const { return type == Type::Null; }
    [[nodiscard]] bool isArray() const { return type == Type::Array; }
    [[nodiscard]] bool isObject() const { return type == Type::Object; }
    /// The value of an object's member; keys compare exactly (letter case
    /// counts). Null when there is no such member or this is no object.
    [[nodiscard]] const JsonValue* member(const QString& key) const;
};

/// One member of an object: its key and its value.
struct JsonMember {
    QString key;
    JsonValue value;
};

/// Reads the object or array that `text` holds (whitespace before it is
/// skipped; text after it is not looked at). Gives nothing for anything else:
/// an empty text, a top value that is a scalar, or text the reader cannot read.
/// Never throws. Nesting deeper than kJsonMaxDepth levels is refused too, so
/// that no input can exhaust the stack.
[[nodiscard]] std::optional<JsonValue> ParseJson(const QString& text);

inline constexpr int kJsonMaxDepth = 256;

}  // namespace corvane
