#pragma once

#include <type_traits>
#include <utility>

#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonEnumTable.h"

namespace Core::Json {

// A dictionary keyed by an enumeration as an object named by the members' names
// ({"Rewarded":3}). Names are matched without regard to case, or as a decimal number; a
// name that matches nothing is logged "[JsonConverterEnumDictionary] Unable to parse enum
// value {0} of type {1}" and skipped. Reading replaces the member; null reads empty.
class JsonConverterEnumDictionary {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        static_assert(detail::MapLike<M> && std::is_enum_v<typename M::key_type>,
                      "JsonConverterEnumDictionary converts "
                      "dictionaries keyed by an enumeration");
        writer.StartObject();
        for (const auto& [key, value] : map) {
            writer.PropertyName(detail::KeyText(key));
            detail::WriteValue(writer, value, false);
        }
        writer.EndObject();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        static_assert(detail::MapLike<M> && std::is_enum_v<typename M::key_type>,
                      "JsonConverterEnumDictionary converts "
                      "dictionaries keyed by an enumeration");
        using K = typename M::key_type;
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsObject()) detail::FailNotAnObject(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader member = reader.MemberAt(i);
                K key{};
                if (!detail::TryKeyOf(member.Key(), key)) {
                    detail::LogEnumKeyError(member.Key(), detail::EnumName<K>());
                    continue;
                }
                typename M::mapped_type value{};
                detail::ReadValue(member, value);
                detail::MapPut(fresh, std::move(key), std::move(value));
            }
        }
        map = std::move(fresh);
    }
};

}  // namespace Core::Json
