#pragma once

#include <string>
#include <utility>

#include "Core/Json/IMappedListEntry.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A dictionary of string keys whose values carry their own key (Key()) as an array of the
// values in the dictionary's order: [{"Key":"a1",...},{"Key":"b2",...}]. Reading adds each
// non-null element under its own key, in the stored order; two elements with one key fail
// the read. Reading replaces the member; null reads empty.
class JsonConverterMappedList {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        static_assert(detail::MapLike<M> && MappedListEntry<typename M::mapped_type>,
                      "JsonConverterMappedList converts dictionaries of entries with Key()");
        writer.StartArray();
        for (const auto& [key, value] : map) detail::WriteValue(writer, value, false);
        writer.EndArray();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        static_assert(detail::MapLike<M> && MappedListEntry<typename M::mapped_type>,
                      "JsonConverterMappedList converts dictionaries of entries with Key()");
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsArray()) detail::FailNotAnArray(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader element = reader.Element(i);
                if (element.IsNull()) continue;
                typename M::mapped_type value{};
                detail::ReadValue(element, value);
                if (detail::IsNull(value)) continue;
                std::string key = MappedListKey(value);
                if (detail::MapContains(fresh, key)) {
                    element.Fail("An item with the same key has already been added. Key: " +
                                 JsonException::Excerpt(key));
                }
                detail::MapPut(fresh, std::move(key), std::move(value));
            }
        }
        map = std::move(fresh);
    }
};

}  // namespace Core::Json
