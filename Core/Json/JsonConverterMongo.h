#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonEnumMember.h"

namespace Core::Json {

// Writes enumerations and 64-bit integers (and 32-bit integers when `write` is set) in a
// document database shell's notation: NumberInt(5), NumberLong(5). The output is then no
// longer plain JSON. It never reads: members it is attached to are read as usual.
class JsonConverterMongo {
public:
    explicit JsonConverterMongo(bool write) : _write(write) {}

    bool CanRead() const { return false; }
    bool CanWrite() const { return _write; }

    template <class M>
    static constexpr bool CanConvert(bool write) {
        using V = typename detail::EnumMember<M>::Enum;
        return std::is_enum_v<V> || std::is_same_v<V, std::int64_t> ||
               (write && std::is_same_v<V, std::int32_t>);
    }

    template <class M>
    void WriteJson(JsonWriter& writer, const M& member) const {
        using Info = detail::EnumMember<M>;
        using V = typename Info::Enum;
        if constexpr (!std::is_enum_v<V> && !std::is_same_v<V, std::int64_t> &&
                      !std::is_same_v<V, std::int32_t>) {
            detail::WriteValue(writer, member);
        } else if constexpr (Info::Optional) {
            if (!member) {
                writer.Null();
            } else {
                Write(writer, *member);
            }
        } else {
            Write(writer, member);
        }
    }

    template <class M>
    void ReadJson(const JsonReader&, M&) const {
        throw std::logic_error("Unnecessary because CanRead is false. The type will skip the converter.");
    }

private:
    template <class V>
    static void Write(JsonWriter& writer, V value) {
        if constexpr (std::is_same_v<V, std::int64_t>) {
            writer.RawValue("NumberLong(" + std::to_string(value) + ")");
        } else {
            writer.RawValue("NumberInt(" + std::to_string(static_cast<std::int32_t>(value)) + ")");
        }
    }

    bool _write;
};

}  // namespace Core::Json
