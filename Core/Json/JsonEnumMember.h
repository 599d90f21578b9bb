#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "Core/Json/JsonReader.h"

namespace Core::Json::detail {

// The enumeration behind a member that is an enumeration or an optional enumeration.
template <class M>
struct EnumMember {
    using Enum = M;
    static constexpr bool Optional = false;
};
template <class E>
struct EnumMember<std::optional<E>> {
    using Enum = E;
    static constexpr bool Optional = true;
};

}  // namespace Core::Json::detail
