#pragma once

#include <utility>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A set as an array of its elements. Reading replaces the member; repeated elements
// collapse into one, null elements are left out, a JSON null reads empty.
class JsonConverterHashSet {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& set) const {
        static_assert(detail::SetLike<M>, "JsonConverterHashSet converts sets");
        writer.StartArray();
        for (const auto& element : set) detail::WriteValue(writer, element);
        writer.EndArray();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& set) const {
        static_assert(detail::SetLike<M>, "JsonConverterHashSet converts sets");
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsArray()) detail::FailNotAnArray(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader element = reader.Element(i);
                if constexpr (detail::Nullable<typename M::value_type>) {
                    if (element.IsNull()) continue;
                }
                typename M::value_type value{};
                detail::ReadValue(element, value);
                fresh.insert(std::move(value));
            }
        }
        set = std::move(fresh);
    }
};

}  // namespace Core::Json
