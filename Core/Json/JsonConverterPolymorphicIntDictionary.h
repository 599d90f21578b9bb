/*
 * Writes and reads maps of shared_ptr keyed by std::int32_t as one JSON object. Each entry passes
 * through the detail helpers: KeyText and TryParseIntegerKey convert the key, WriteTagged and
 * ReadTagged the value. Reading collects entries in a fresh map and moves it over the target at
 * the end, so a failed read leaves the caller's map as it was.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Core/Json/JsonDescribe.h"

namespace Core::Json {

// As JsonConverterPolymorphicDictionary for 32-bit integer keys written in decimal; a
// member name that is no integer is skipped.
class JsonConverterPolymorphicIntDictionary {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& map) const {
        Check<M>();
        writer.StartObject();
        for (const auto& [key, value] : map) {
            writer.PropertyName(detail::KeyText(key));
            if (!value) detail::FailNullElement(writer);
            detail::WriteTagged(writer, *value);
        }
        writer.EndObject();
    }

    template <class M>
    void ReadJson(const JsonReader& reader, M& map) const {
        Check<M>();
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
                std::int32_t key = 0;
                // The value has already been read at this point, so a malformed object under a
                // name such as "abc" still fails the whole read; the name is skipped only when its
                // value was readable.
                if (!detail::TryParseIntegerKey(member.Key(), key)) continue;
                detail::MapPut(fresh, key, std::move(value));
            }
        }
        map = std::move(fresh);
    }

private:
    template <class M>
    static constexpr void Check() {
        static_assert(detail::MapLike<M> && detail::IsSharedPtr<typename M::mapped_type>::value &&
                          std::is_same_v<typename M::key_type, std::int32_t>,
                      "JsonConverterPolymorphicIntDictionary converts dictionaries of int to shared_ptr");
    }
};

}  // namespace Core::Json
