#pragma once

#include <cstdint>
#include <type_traits>

#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonEnumMember.h"
#include "Core/Json/JsonEnumTable.h"

namespace Core::Json {

// An enumeration (or an optional one) as its number. Reading takes a JSON integer within
// the underlying type's range, or the exact name of a member; anything else fails "Error
// converting value {0} to type '{1}'."; null is none for an optional member and fails
// "Cannot convert null value to {0}." otherwise; other tokens fail "Unexpected token {0}
// when parsing enum.".
class JsonConverterIntEnum {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& member) const {
        using Info = detail::EnumMember<M>;
        static_assert(std::is_enum_v<typename Info::Enum>, "JsonConverterIntEnum converts enumerations");
        if constexpr (Info::Optional) {
            if (!member) {
                writer.Null();
                return;
            }
            detail::WriteValue(writer, *member);
        } else {
            detail::WriteValue(writer, member);
        }
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& member) const {
        using Info = detail::EnumMember<M>;
        using En = typename Info::Enum;
        static_assert(std::is_enum_v<En>, "JsonConverterIntEnum converts enumerations");
        switch (reader.TokenType()) {
            case JsonReader::Token::Null:
                if constexpr (!Info::Optional) {
                    detail::FailEnumNull(reader, detail::EnumName<En>());
                } else {
                    if (!reader.IgnoreNulls()) member.reset();
                }
                return;
            case JsonReader::Token::Integer:
                member = detail::EnumFromInteger<En>(reader);
                return;
            case JsonReader::Token::String: {
                En value{};
                bool parsed = false;
                if constexpr (NamedEnum<En>)
                    parsed = JsonEnumNames(value).TryParse(reader.StringValue(), false, value);
                if (!parsed) reader.FailConversion(detail::EnumName<En>());
                member = value;
                return;
            }
            default:
                detail::FailEnumToken(reader);
        }
    }
};

}  // namespace Core::Json
