#pragma once

#include <memory>
#include <utility>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A list of shared_ptr<T> as an array of objects, each tagged with "__type" as by
// JsonConverterPolymorphic. Reading builds a new list (null reads empty): an element
// without "__type", or with a key that is not registered, is dropped without a message;
// an element that is no object fails the read. A null element fails the write.
class JsonConverterPolymorphicList {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& list) const {
        static_assert(detail::SequenceLike<M> && detail::IsSharedPtr<typename M::value_type>::value,
                      "JsonConverterPolymorphicList converts lists of shared_ptr");
        writer.StartArray();
        for (const auto& element : list) {
            if (!element) detail::FailNullElement(writer);
            detail::WriteTagged(writer, *element);
        }
        writer.EndArray();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& list) const {
        static_assert(detail::SequenceLike<M> && detail::IsSharedPtr<typename M::value_type>::value,
                      "JsonConverterPolymorphicList converts lists of shared_ptr");
        using T = typename M::value_type::element_type;
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsArray()) detail::FailNotAnArray(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader element = reader.Element(i);
                if (!element.IsObject()) detail::FailNotAnObject(element);
                if (std::shared_ptr<T> value = detail::ReadTagged<T>(element, false))
                    fresh.push_back(std::move(value));
            }
        }
        list = std::move(fresh);
    }
};

}  // namespace Core::Json
