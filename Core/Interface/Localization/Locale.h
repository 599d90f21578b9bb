#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Core::Interface::Localization {

// The languages the game ships texts for. Stored as its number; device preferences hold
// the name ("EN").
enum class Locale {
    RU = 0,
    EN = 1,
    DE = 2,
    ES = 3,
    FR = 4,
    PT = 5,
    JA = 6,
    KO = 7,
    ZH = 8,
    IT = 9,
    AR = 10,
};

inline constexpr std::array<std::string_view, 11> LOCALE_NAMES{"RU", "EN", "DE", "ES", "FR", "PT",
                                                               "JA", "KO", "ZH", "IT", "AR"};

// "EN" for Locale::EN; "" for a value outside the list.
constexpr std::string_view LocaleName(Locale locale) {
    auto index = static_cast<int>(locale);
    return index >= 0 && index < static_cast<int>(LOCALE_NAMES.size()) ? LOCALE_NAMES[index] : "";
}

// The locale of an exact name ("EN"); nothing for any other text.
constexpr std::optional<Locale> ParseLocale(std::string_view name) {
    for (std::size_t i = 0; i < LOCALE_NAMES.size(); ++i)
        if (LOCALE_NAMES[i] == name) return static_cast<Locale>(i);
    return std::nullopt;
}

}  // namespace Core::Interface::Localization
