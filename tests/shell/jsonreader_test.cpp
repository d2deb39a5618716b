/*
 * Feeds text to ParseJson and inspects the JsonValue tree it returns, or the empty result it gives
 * when the text cannot be read. Arrays keep their items in order and objects keep their members in
 * order, looked up by exact key through member(). The reader accepts looser forms than strict
 * JSON, such as single quotes, bare keys, missing commas, a leading comma in an array and trailing
 * text, while still refusing cut-off text, duplicate keys, bad literals and nesting beyond
 * kJsonMaxDepth.
 */
#include "shell/jsonreader.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Type = JsonValue::Type;

TEST(JsonReader, ArrayOfObjectsKeepsOrderAndKinds)
{
    // The leading CR LF and blanks are skipped, and -3e2 reads as -300.
    const auto result = ParseJson(QStringLiteral(
        "\r\n   [{\"Title\": \"GST update\", \"Version\": 12.5, \"Link\": null},"
        " {\"Title\": \"Diary\", \"Version\": -3e2, \"Link\": null}]"));
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->isArray());
    ASSERT_EQ(result->items.size(), 2u);
    const JsonValue& first = result->items[0];
    ASSERT_TRUE(first.isObject());
    ASSERT_EQ(first.members.size(), 3u);
    EXPECT_EQ(first.members[0].key, "Title");
    EXPECT_EQ(first.members[1].key, "Version");
    EXPECT_EQ(first.members[2].key, "Link");
    EXPECT_EQ(first.member("Title")->text, "GST update");
    EXPECT_EQ(first.member("Version")->type, Type::Number);
    EXPECT_DOUBLE_EQ(first.member("Version")->number, 12.5);
    EXPECT_TRUE(first.member("Link")->isNull());
    EXPECT_EQ(first.member("title"), nullptr);  // keys compare exactly
    EXPECT_DOUBLE_EQ(result->items[1].member("Version")->number, -300);
}

TEST(JsonReader, LenientFormsReadLikeStrictOnes)
{
    // The strict form gives the values every lenient form below must match.
    const auto strict = ParseJson(QStringLiteral(R"({"a": "x", "b": [true, false], "c": {"d": 1}})"));
    ASSERT_TRUE(strict);
    for (const char* text : {
             R"({'a': 'x', 'b': [true, false], 'c': {'d': 1}})",  // single quotes
             R"({a: "x", b: [true false], c: {d: 1}})",             // unquoted keys, missing comma
             R"({"a": "x" "b": [true, false] "c": {"d": 1}})",      // missing commas between members
             R"({  "a"  :"x","b":[,true,false],"c":{"d":1}} trailing text is not examined)",
         }) {
        SCOPED_TRACE(text);
        const auto lenient = ParseJson(QString::fromUtf8(text));
        ASSERT_TRUE(lenient);
        ASSERT_EQ(lenient->members.size(), 3u);
        EXPECT_EQ(lenient->member("a")->text, "x");
        ASSERT_EQ(lenient->member("b")->items.size(), 2u);
        EXPECT_TRUE(lenient->member("b")->items[0].boolean);
        EXPECT_FALSE(lenient->member("b")->items[1].boolean);
        EXPECT_DOUBLE_EQ(lenient->member("c")->member("d")->number, 1);
    }
}

TEST(JsonReader, KeysLoseTheirBlanks)
{
    // All blanks inside keys are removed, quoted or not, so "my key" becomes "mykey".
    const auto result = ParseJson(QStringLiteral(R"({"my key": 1, 'other  key' : 2, plain key: 3})"));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->members.size(), 3u);
    EXPECT_EQ(result->members[0].key, "mykey");
    EXPECT_EQ(result->members[1].key, "otherkey");
    EXPECT_EQ(result->members[2].key, "plainkey");
    // A ":" or a quote of the other kind inside quotes belongs to the key.
    const auto odd = ParseJson(QStringLiteral(R"({"a:b'c": 1})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->members[0].key, "a:b'c");
}

TEST(JsonReader, StringEscapes)
{
    struct Case {
        const char* json;  // the string's JSON form
        QString text;      // what it reads as
    };
    const Case cases[] = {
        {R"("a\nb")", QStringLiteral("a\r\nb")},  // \n gives CR LF
        {R"("\u0041")", QStringLiteral("A")},
        {R"("\u20b9 100")", QString(QChar(0x20B9)) + " 100"},
        {R"("C:\\Data")", QStringLiteral("C:\\Data")},
        {R"("say \"hi\"")", QStringLiteral("say \"hi\"")},
        {R"("a\/b")", QStringLiteral("a/b")},
        {R"("\b\f\r\t")", QString(QChar(8)) + QChar(12) + QChar(13) + QChar(9)},
        {R"("\q\'")", QStringLiteral("q'")},  // any other escaped character is itself
        {R"('it"s')", QStringLiteral("it\"s")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each string is wrapped in brackets because a bare string is refused at top level.
        const auto result = ParseJson("[" + QString::fromUtf8(c.json) + "]");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->items.size(), 1u);
        EXPECT_EQ(result->items[0].type, Type::String);
        EXPECT_EQ(result->items[0].text, c.text);
    }
}

TEST(JsonReader, UnreadableTextGivesNothing)
{
    // Each text must give an empty result: no top-level array or object, a cut-off structure, a
    // wrong closer, a trailing comma, a repeated key, a bad literal, number or escape, or a value
    // that cannot be read.
    for (const char* text : {
             "",
             "   ",
             R"("just a string")",
             "42",
             "true",
             R"([1, 2)",                      // array cut off
             R"({"a": 1)",                     // object cut off
             R"({"a": [1, 2})",                // array closed by a brace
             R"({"a": 1,})",                   // trailing comma before the brace
             R"([1, 2,])",                     // trailing comma before the bracket
             R"({"a": 1, "a": 2})",            // key twice
             R"({"a" 1})",                     // no ":" after a quoted key
             R"([True])",                      // booleans are lower case
             R"([nul])",
             R"([fals])",
             R"([1-2])",                       // a run that is no number
             R"([1e999])",                     // out of range
             R"([@])",                         // a value no rule accepts
             R"(["\u12G4"])",                  // not four hex digits
             R"(["\u12)",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseJson(QString::fromUtf8(text)));
    }
}

TEST(JsonReader, NumbersConvertWithAPoint)
{
    // A leading plus sign and a leading point are both accepted, and exponents may use either E or
    // e.
    const auto result = ParseJson(QStringLiteral("[0, -1.25, +7, .5, 2E3, 1e-2]"));
    ASSERT_TRUE(result);
    const double expected[] = {0, -1.25, 7, 0.5, 2000, 0.01};
    ASSERT_EQ(result->items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_DOUBLE_EQ(result->items[i].number, expected[i]);
}

TEST(JsonReader, DeepNestingIsRefusedNotACrash)
{
    // Either bracket nesting or object nesting 100000 deep is refused with an empty result.
    const int deep = 100000;
    EXPECT_FALSE(ParseJson(QString(deep, u'[') + QString(deep, u']')));
    EXPECT_FALSE(ParseJson(QStringLiteral("{a:") .repeated(deep)));
    // Nesting within the limit still reads.
    const int fine = kJsonMaxDepth - 1;
    const auto nested = ParseJson(QString(fine, u'[') + QString(fine, u']'));
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->isArray());
}

}  // namespace
}  // namespace corvane
