/*
 * Builds a path by adding one step at a time to the caller's string, so the steps have to arrive
 * from the root outwards.
 */
#include "Core/Json/JsonPath.h"

#include <charconv>

#include "Core/Json/JsonException.h"

namespace Core::Json::detail {

namespace {

bool NeedsBrackets(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        switch (c) {
            case '.':
            case ' ':
            case '\'':
            case '/':
            case '"':
            case '[':
            case ']':
            case '(':
            case ')':
            case '\t':
            case '\n':
            case '\r':
            case '\f':
            case '\b':
            case '\\':
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

void AppendPathKey(std::string& path, std::string_view key) {
    // Paths end up in error messages: a long key is shown as its first characters.
    std::string shortened;
    // key is only a view, so the shortened copy has to live outside this block. The "..." that
    // Excerpt adds contains points, so a cut key ends up in brackets.
    if (key.size() > JsonException::ExcerptLength) {
        shortened = JsonException::Excerpt(key);
        key = shortened;
    }
    if (NeedsBrackets(key)) {
        path += "['";
        for (const char c : key) {
            if (c == '\'' || c == '\\') path.push_back('\\');
            path.push_back(c);
        }
        path += "']";
        return;
    }
    // The first key stands without a point: "Offers", then "Offers.Status".
    if (!path.empty()) path.push_back('.');
    path.append(key);
}

void AppendPathIndex(std::string& path, std::size_t index) {
    // A 64-bit index has at most 20 digits, so the conversion cannot run out of room.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), index);
    (void)ec;
    path.push_back('[');
    path.append(buffer, end);
    path.push_back(']');
}

}  // namespace Core::Json::detail
