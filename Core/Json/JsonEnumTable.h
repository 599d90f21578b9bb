#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Text/TextUtil.h"

namespace Core::Json {

// The member names of an enumeration, for the converters that write enumerations as
// names. Declare one beside the enumeration with CORE_JSON_ENUM:
//
//     enum class Period { None, Daily, Weekly };
//     CORE_JSON_ENUM(Period, None, Daily, Weekly)
//
// (CORE_JSON_NESTED_ENUM inside a class for an enumeration declared in that class.)
template <class E>
class JsonEnumTable {
    static_assert(std::is_enum_v<E>);

public:
    using Underlying = std::underlying_type_t<E>;

    struct Entry {
        E value;
        std::string name;
    };

    // The values in order and their names as one comma-separated text ("None, Daily").
    JsonEnumTable(std::string_view enumName, std::initializer_list<E> values, std::string_view names)
        : _enumName(enumName) {
        auto value = values.begin();
        while (!names.empty() && value != values.end()) {
            const std::size_t comma = names.find(',');
            _entries.push_back({*value++, std::string(Trim(names.substr(0, comma)))});
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }

    JsonEnumTable(std::string_view enumName, std::initializer_list<std::pair<E, std::string_view>> entries)
        : _enumName(enumName) {
        for (const auto& [value, name] : entries) _entries.push_back({value, std::string(name)});
    }

    const std::string& EnumName() const { return _enumName; }
    const std::vector<Entry>& Entries() const { return _entries; }

    // The member's name, or empty for a value without a member.
    std::string_view NameOf(E value) const {
        for (const Entry& entry : _entries) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }

    // The name, or the number in decimal for a value without a member.
    std::string TextOf(E value) const {
        const std::string_view name = NameOf(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(
            static_cast<std::conditional_t<std::is_signed_v<Underlying>, long long, unsigned long long>>(
                static_cast<Underlying>(value)));
    }

    bool TryFindName(std::string_view name, bool ignoreCase, E& out) const {
        for (const Entry& entry : _entries) {
            if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) {
                out = entry.value;
                return true;
            }
        }
        return false;
    }

    // A member name (white space around it allowed), a number in decimal, or names joined
    // by commas (their values combined, for flags).
    bool TryParse(std::string_view text, bool ignoreCase, E& out) const {
        text = Trim(text);
        if (text.empty()) return false;
        if (IsNumberStart(text.front())) return TryNumber(text, out);
        if (text.find(',') == std::string_view::npos) return TryFindName(text, ignoreCase, out);
        Underlying combined = 0;
        while (true) {
            const std::size_t comma = text.find(',');
            E part{};
            if (!TryFindName(Trim(text.substr(0, comma)), ignoreCase, part)) return false;
            combined = static_cast<Underlying>(combined | static_cast<Underlying>(part));
            if (comma == std::string_view::npos) break;
            text = text.substr(comma + 1);
        }
        out = static_cast<E>(combined);
        return true;
    }

    static bool TryNumber(std::string_view text, E& out) {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        Underlying value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        out = static_cast<E>(value);
        return true;
    }

private:
    static bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
    static std::string_view Trim(std::string_view text) { return Engine::Text::Trim(text, " \t\n\r"); }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return Engine::Text::EqualsIgnoreCase(a, b);
    }

    std::string _enumName;
    std::vector<Entry> _entries;
};

// An enumeration with a name table declared by CORE_JSON_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { JsonEnumNames(value) } -> std::convertible_to<const JsonEnumTable<E>&>;
};

}  // namespace Core::Json

// Declares the name table of an enumeration at namespace scope, beside the enumeration.
#define CORE_JSON_ENUM(Enum, ...)                                                                 \
    [[maybe_unused]] inline const ::Core::Json::JsonEnumTable<Enum>& JsonEnumNames(Enum) {        \
        using enum Enum;                                                                          \
        static const ::Core::Json::JsonEnumTable<Enum> table(#Enum, {__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                                             \
    }

// The same for an enumeration declared inside a class, written inside that class.
#define CORE_JSON_NESTED_ENUM(Enum, ...)                                                          \
    friend const ::Core::Json::JsonEnumTable<Enum>& JsonEnumNames(Enum) {                         \
        using enum Enum;                                                                          \
        static const ::Core::Json::JsonEnumTable<Enum> table(#Enum, {__VA_ARGS__}, #__VA_ARGS__); \
        return table;                                                                             \
    }
