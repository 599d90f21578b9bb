#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Core::Json {

// A key value type made from text (FromString) and written as its text (ToString), for
// the two-parameter polymorphic dictionary.
template <class T>
concept IStringConvertible = requires(std::string_view text, const T& value) {
    { T::FromString(text) } -> std::convertible_to<T>;
    { value.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace Core::Json
