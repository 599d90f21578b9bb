#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonEnumMember.h"
#include "Core/Json/JsonEnumTable.h"

namespace Core::Json {

// An enumeration (or an optional one) as the name of its member (CORE_JSON_ENUM gives the
// names; a value without a name is written as its number in text).
// Reading: a name with exact case, or a number in text, gives that value; a name the
// enumeration does not have gives the fallback, and without one nothing is stored; a JSON
// integer gives the value of that number; null gives the fallback for an optional member
// and fails "Cannot convert null value to {0}." otherwise; any other token fails
// "Unexpected token {0} when parsing enum.".
//
//     v("Period", _period, Core::Json::StringEnum);
//     v("Status", _status, Core::Json::JsonConverterStringEnum(Status::Unknown));
template <class E = void>
class JsonConverterStringEnum {
    using FallbackStore = std::conditional_t<std::is_void_v<E>, std::monostate, std::optional<E>>;

public:
    constexpr JsonConverterStringEnum() = default;
    // clang-format off
    template <class F = E>
        requires(!std::is_void_v<F>)
    explicit JsonConverterStringEnum(F fallback) : _fallback(fallback) {}

    // The fallback, if any (a converter made without one has none).
    template <class F = E>
        requires(!std::is_void_v<F>)
    std::optional<F> Fallback() const { return _fallback; }
    // clang-format on
    bool HasFallback() const {
        if constexpr (std::is_void_v<E>) {
            return false;
        } else {
            return _fallback.has_value();
        }
    }

    template <class M>
    void WriteJson(JsonWriter& writer, const M& member) const {
        using Info = detail::EnumMember<M>;
        static_assert(std::is_enum_v<typename Info::Enum>, "StringEnum converts enumerations");
        if constexpr (Info::Optional) {
            if (!member) {
                writer.Null();
                return;
            }
            writer.String(Text(*member));
        } else {
            writer.String(Text(member));
        }
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& member) const {
        using Info = detail::EnumMember<M>;
        using En = typename Info::Enum;
        static_assert(std::is_enum_v<En>, "StringEnum converts enumerations");
        static_assert(std::is_void_v<E> || std::is_same_v<E, En>, "the fallback is of another enumeration");
        switch (reader.TokenType()) {
            case JsonReader::Token::Null:
                if constexpr (!Info::Optional) {
                    detail::FailEnumNull(reader, detail::EnumName<En>());
                } else {
                    if (HasFallback()) {
                        member = FallbackOf<En>();
                    } else if (!reader.IgnoreNulls()) {
                        member.reset();
                    }
                }
                return;
            case JsonReader::Token::String: {
                En value{};
                bool parsed = false;
                if constexpr (NamedEnum<En>) {
                    parsed = JsonEnumNames(value).TryParse(reader.StringValue(), false, value);
                } else {
                    parsed = JsonEnumTable<En>::TryNumber(reader.StringValue(), value);
                }
                if (parsed) {
                    member = value;
                } else if (HasFallback()) {
                    member = FallbackOf<En>();
                }
                return;
            }
            case JsonReader::Token::Integer:
                member = detail::EnumFromInteger<En>(reader);
                return;
            default:
                detail::FailEnumToken(reader);
        }
    }

private:
    template <class En>
    static std::string Text(En value) {
        if constexpr (NamedEnum<En>) {
            return JsonEnumNames(value).TextOf(value);
        } else {
            return std::to_string(static_cast<std::underlying_type_t<En>>(value));
        }
    }

    template <class En>
    En FallbackOf() const {
        if constexpr (std::is_void_v<E>) {
            return En{};
        } else {
            return *_fallback;
        }
    }

    FallbackStore _fallback{};
};

// clang-format off
JsonConverterStringEnum() -> JsonConverterStringEnum<void>;
template <class E>
JsonConverterStringEnum(E) -> JsonConverterStringEnum<E>;
// clang-format on

// The string-enumeration converter without a fallback.
inline constexpr JsonConverterStringEnum<> StringEnum{};

}  // namespace Core::Json
