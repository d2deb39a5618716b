// ParseJson must end on any text without crashing, throwing or running away.
// The input is read as UTF-8 (invalid sequences become U+FFFD) and, from the
// same bytes, as UTF-16, so that every 16-bit character is reachable.

#include "shell/jsonreader.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Every value the reader gives is of a known kind, and objects keep unique keys.
void check(const corvane::JsonValue& value, int depth)
{
    using Type = corvane::JsonValue::Type;
    if (depth > corvane::kJsonMaxDepth)
        std::abort();
    switch (value.type) {
    case Type::Array:
        for (const auto& item : value.items)
            check(item, depth + 1);
        break;
    case Type::Object:
        for (std::size_t i = 0; i < value.members.size(); ++i) {
            if (value.member(value.members[i].key) != &value.members[i].value)
                std::abort();
            check(value.members[i].value, depth + 1);
        }
        break;
    case Type::Null:
    case Type::Boolean:
    case Type::Number:
    case Type::String:
        break;
    default:
        std::abort();
    }
}

void run(const QString& text)
{
    if (const auto result = corvane::ParseJson(text)) {
        if (!result->isArray() && !result->isObject())
            std::abort();
        check(*result, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    run(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    run(QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2)));
    return 0;
}
