#pragma once

namespace Core::Interface::Items {

// How a pack's amount is shown. PrefixPlus is the union of DigitGrouping and ShortLiteral,
// not a bit of its own; views store the number.
enum class Format : int {
    None = 0,
    DigitGrouping = 1,
    ShortLiteral = 2,
    PrefixPlus = 3,
    ExcludeOne = 4,
};

constexpr Format operator|(Format a, Format b) {
    return static_cast<Format>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasBits(Format format, Format bits) {
    return (static_cast<int>(format) & static_cast<int>(bits)) == static_cast<int>(bits);
}

}  // namespace Core::Interface::Items
