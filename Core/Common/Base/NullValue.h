#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// What "null" means for a C++ value type. The collections of this module were designed
// around reference types whose empty value is null; here the nullable kinds are
// std::optional, pointers (raw and smart), std::function, JSON values (is_null()) and
// types that answer IsNull(). Every other type is never null.
namespace Core::Common {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsFunction : std::false_type {};
template <class T>
struct IsFunction<std::function<T>> : std::true_type {};

}  // namespace detail

template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& value) {
    typename T::element_type;
    { value == nullptr } -> std::convertible_to<bool>;
    value.get();
};

template <class T>
concept NullableValue = std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t> ||
    detail::IsOptional<T>::value || detail::IsFunction<T>::value || PointerLike<T> ||
    requires(const T& value) {
    { value.is_null() } -> std::convertible_to<bool>;
} || requires(const T& value) {
    { value.IsNull() } -> std::convertible_to<bool>;
};

// Whether the value is its type's null.
template <class T>
constexpr bool IsNullValue(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (detail::IsFunction<T>::value) {
        return !value;
    } else if constexpr (PointerLike<T>) {
        return value == nullptr;
    } else if constexpr (requires { value.is_null(); }) {
        return value.is_null();
    } else if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else {
        return false;
    }
}

// Whether the value is its type's default: null for nullable kinds, otherwise equal to
// a value-initialised T (0, false, an empty text).
template <class T>
constexpr bool IsDefaultValue(const T& value) {
    if constexpr (NullableValue<T>) {
        return IsNullValue(value);
    } else if constexpr (std::equality_comparable<T> && std::default_initializable<T>) {
        return value == T{};
    } else {
        return false;
    }
}

}  // namespace Core::Common
