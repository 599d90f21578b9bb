#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace Core::Json {

// An element that carries its own dictionary key (JsonConverterMappedList).
class IMappedListEntry {
public:
    virtual ~IMappedListEntry() = default;
    virtual std::string Key() const = 0;
};

// Anything with a Key() text serves, directly or behind a shared_ptr.
// clang-format off
template <class T>
concept MappedListEntry =
    requires(const T& entry) { { entry.Key() } -> std::convertible_to<std::string_view>; } ||
    requires(const T& entry) { { entry->Key() } -> std::convertible_to<std::string_view>; };
// clang-format on

template <class T>
std::string MappedListKey(const T& entry) {
    if constexpr (requires { entry.Key(); }) {
        return std::string(entry.Key());
    } else {
        return std::string(entry->Key());
    }
}

}  // namespace Core::Json
