#pragma once

#include <cstdint>
#include <type_traits>

#include "Core/Json/JsonConverterPolymorphic.h"
#include "Core/Json/JsonConverterPolymorphicDictionary.h"
#include "Core/Json/JsonConverterPolymorphicIntDictionary.h"
#include "Core/Json/JsonConverterPolymorphicList.h"

namespace Core::Json {

// The polymorphic converter chosen by the member's type: JsonConverterPolymorphic for a
// shared_ptr, JsonConverterPolymorphicList for a list, JsonConverterPolymorphicDictionary
// for a dictionary keyed by strings (or IStringConvertible keys) and
// JsonConverterPolymorphicIntDictionary for one keyed by int.
//
//     v("Rule", _rule, Core::Json::Polymorph);
//     v("Rules", _rules, Core::Json::Polymorph);
class JsonPolymorphConverter {
public:
    template <class M>
    void WriteJson(JsonWriter& writer, const M& member) const {
        Pick<M>().WriteJson(writer, member);
    }
    template <class M>
    void ReadJson(const JsonReader& reader, M& member) const {
        Pick<M>().ReadJson(reader, member);
    }

private:
    template <class M>
    static constexpr auto Pick() {
        if constexpr (detail::IsSharedPtr<M>::value) {
            return JsonConverterPolymorphic{};
        } else if constexpr (detail::MapLike<M>) {
            if constexpr (std::is_same_v<typename M::key_type, std::int32_t>) {
                return JsonConverterPolymorphicIntDictionary{};
            } else {
                return JsonConverterPolymorphicDictionary{};
            }
        } else {
            return JsonConverterPolymorphicList{};
        }
    }
};

inline constexpr JsonPolymorphConverter Polymorph{};

}  // namespace Core::Json
