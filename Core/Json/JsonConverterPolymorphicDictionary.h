#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Json/IStringConvertible.h"
#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// A dictionary of shared_ptr<T> values as an object, one member per entry named by the
// key (a string, or the text form of an IStringConvertible key made back by FromString),
// each value tagged with "__type". Reading builds a new dictionary (null reads empty):
// untagged or unregistered values are dropped, a value that is no object fails. A null
// value fails the write.
class JsonConverterPolymorphicDictionary {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        Check<M>();
        writer.StartObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<typename M::key_type, std::string>) {
                writer.PropertyName(key);
            } else {
                writer.PropertyName(key.ToString());
            }
            if (!value) detail::FailNullElement(writer);
            detail::WriteTagged(writer, *value);
        }
        writer.EndObject();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        Check<M>();
        using K = typename M::key_type;
        using T = typename M::mapped_type::element_type;
        M fresh{};
        if (!reader.IsNull()) {
            if (!reader.IsObject()) detail::FailNotAnObject(reader);
            const std::size_t size = reader.Size();
            for (std::size_t i = 0; i < size; ++i) {
                const JsonReader member = reader.MemberAt(i);
                if (!member.IsObject()) detail::FailNotAnObject(member);
                std::shared_ptr<T> value = detail::ReadTagged<T>(member, false);
                if (!value) continue;
                if constexpr (std::is_same_v<K, std::string>) {
                    detail::MapPut(fresh, std::string(member.Key()), std::move(value));
                } else {
                    detail::MapPut(fresh, K(K::FromString(member.Key())), std::move(value));
                }
            }
        }
        map = std::move(fresh);
    }

private:
    template <class M>
    static constexpr void Check() {
        static_assert(detail::MapLike<M> && detail::IsSharedPtr<typename M::mapped_type>::value,
                      "JsonConverterPolymorphicDictionary converts dictionaries of shared_ptr");
        static_assert(
            std::is_same_v<typename M::key_type, std::string> || IStringConvertible<typename M::key_type>,
            "keys are strings or IStringConvertible");
    }
};

}  // namespace Core::Json
