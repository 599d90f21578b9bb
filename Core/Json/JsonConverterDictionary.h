#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A dictionary as an object, one member per entry in the dictionary's own order: string
// keys as they are, a key class by its text form (ToString()). Values are written as plain
// objects, without "$type" at their top. Reading replaces the member with a new
// dictionary holding exactly the stored entries (constructor defaults do not survive) and
// a JSON null gives an empty one. A key class without a constructor from one string reads
// empty.
class JsonConverterDictionary {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        static_assert(detail::MapLike<M>, "JsonConverterDictionary converts dictionaries");
        writer.StartObject();
        for (const auto& [key, value] : map) {
            writer.PropertyName(detail::KeyText(key));
            detail::WriteValue(writer, value, false);
        }
        writer.EndObject();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        static_assert(detail::MapLike<M>, "JsonConverterDictionary converts dictionaries");
        using K = typename M::key_type;
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsObject()) detail::FailNotAnObject(reader);
            if constexpr (std::is_same_v<K, std::string> || std::is_constructible_v<K, std::string>) {
                const std::size_t size = reader.Size();
                for (std::size_t i = 0; i < size; ++i) {
                    const JsonReader member = reader.MemberAt(i);
                    typename M::mapped_type value{};
                    detail::ReadValue(member, value);
                    detail::MapPut(fresh, K(std::string(member.Key())), std::move(value));
                }
            }
        }
        map = std::move(fresh);
    }
};

}  // namespace Core::Json
