#pragma once

#include <concepts>
#include <ranges>
#include <type_traits>

namespace Core::Common {

// A sequence of key/value pairs (std::pair, map entries, the entries of this module's
// dictionaries).
template <class R>
concept PairRange = std::ranges::input_range<const R> &&
    requires(std::ranges::range_reference_t<const R> entry) {
    entry.first;
    entry.second;
};

// A dictionary: key and mapped types and a way to look a key up.
template <class D>
concept DictionaryLike = requires {
    typename std::remove_cvref_t<D>::key_type;
    typename std::remove_cvref_t<D>::mapped_type;
};

}  // namespace Core::Common
