#pragma once

#include <cstdint>
#include <utility>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A dictionary keyed by 32-bit integers as an object named by the keys in decimal. A name
// that is no integer (white space and a leading sign allowed) fails the read. Reading
// replaces the member; null reads empty.
class JsonConverterIntDictionary {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        static_assert(detail::MapLike<M> && std::is_same_v<typename M::key_type, std::int32_t>,
                      "JsonConverterIntDictionary converts dictionaries keyed by int");
        writer.StartObject();
        for (const auto& [key, value] : map) {
            writer.PropertyName(detail::KeyText(key));
            detail::WriteValue(writer, value, false);
        }
        writer.EndObject();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        static_assert(detail::MapLike<M> && std::is_same_v<typename M::key_type, std::int32_t>,
                      "JsonConverterIntDictionary converts dictionaries keyed by int");
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsObject()) detail::FailNotAnObject(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader member = reader.MemberAt(i);
                std::int32_t key = 0;
                if (!detail::TryParseIntegerKey(member.Key(), key)) {
                    detail::FailDictionaryKey(member, member.Key(), typeid(std::int32_t));
                }
                typename M::mapped_type value{};
                detail::ReadValue(member, value);
                detail::MapPut(fresh, key, std::move(value));
            }
        }
        map = std::move(fresh);
    }
};

}  // namespace Core::Json
