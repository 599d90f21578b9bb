#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "Core/Common/Base/NullValue.h"

// Invariant-culture text of values: numbers with a point and no grouping, booleans as
// "True"/"False", floating-point values in their shortest round-trip form ("0.5",
// "1E+15"). Analytics parameters, range texts and other logged or stored texts use it.
namespace Core::Common {

// The shortest text that reads back as the same value; fixed notation unless the
// decimal exponent is large (beyond 15 digits for double, 7 for float) or below -5,
// then "d.dddE+XX". NaN, "Infinity", "-Infinity".
std::string FormatInvariant(double value);
std::string FormatInvariant(float value);

std::string FormatInvariant(std::int64_t value);
std::string FormatInvariant(std::uint64_t value);

namespace detail {

template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view> && !std::same_as<T, std::nullptr_t>;

template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasToStringFunction = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
std::optional<std::string> NonNullText(const T& value);

}  // namespace detail

// The invariant text of any value, or nullopt for a null one. Enumerations give their
// member name through a ToString(value) function found beside the enumeration (without
// one, their number); other classes their ToString() member or, failing that, their fmt
// text. Optionals, pointers and variants give the text of what they hold.
template <class T>
std::optional<std::string> ToInvariantText(const T& value) {
    if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
        return std::nullopt;
    } else {
        if constexpr (NullableValue<T>) {
            if (IsNullValue(value)) return std::nullopt;
        }
        return detail::NonNullText(value);
    }
}

namespace detail {

template <class T>
std::optional<std::string> NonNullText(const T& value) {
    if constexpr (detail::StringLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::floating_point<T>) {
        if constexpr (std::same_as<T, float>) {
            return FormatInvariant(value);
        } else {
            return FormatInvariant(static_cast<double>(value));
        }
    } else if constexpr (std::signed_integral<T>) {
        return FormatInvariant(static_cast<std::int64_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatInvariant(static_cast<std::uint64_t>(value));
    } else if constexpr (detail::IsOptional<T>::value) {  // NOLINT(bugprone-branch-clone): order matters
        return ToInvariantText(*value);
    } else if constexpr (detail::IsVariant<T>::value) {
        return std::visit([](const auto& held) { return ToInvariantText(held); }, value);
    } else if constexpr (PointerLike<T> && !detail::HasToStringMember<T>) {
        return ToInvariantText(*value);
    } else if constexpr (detail::HasToStringMember<T>) {
        return std::string(value.ToString());
    } else if constexpr (detail::HasToStringFunction<T>) {
        return std::string(ToString(value));
    } else if constexpr (std::is_enum_v<T>) {
        return ToInvariantText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        static_assert(sizeof(T) == 0, "ToInvariantText: the type has no text form");
    }
}

}  // namespace detail

// The text, with the empty string standing for null.
template <class T>
std::string ToInvariantTextOrEmpty(const T& value) {
    auto text = ToInvariantText(value);
    return text ? std::move(*text) : std::string();
}

}  // namespace Core::Common
