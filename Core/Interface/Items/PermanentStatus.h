#pragma once

#include <string>

namespace Core::Interface::Items {

// Flags of a permanent item; a status carries one flag of each pair. Acquired and not yet
// obtained (6) marks an item the player owns but has not been shown.
enum class PermanentStatus : int {
    Unacquired = 1,
    Acquired = 2,
    Unobtained = 4,
    Obtained = 8,
};

constexpr int ToInt(PermanentStatus status) {
    return static_cast<int>(status);
}
constexpr bool HasFlags(PermanentStatus status, PermanentStatus flags) {
    return (ToInt(status) & ToInt(flags)) == ToInt(flags);
}
constexpr PermanentStatus operator|(PermanentStatus a, PermanentStatus b) {
    return static_cast<PermanentStatus>(ToInt(a) | ToInt(b));
}

// "Acquired, Obtained": the names of the set flags in value order; "0" for none.
inline std::string FlagNames(PermanentStatus status) {
    static constexpr const char* names[] = {"Unacquired", "Acquired", "Unobtained", "Obtained"};
    std::string text;
    for (int bit = 0; bit < 4; ++bit) {
        if ((ToInt(status) & (1 << bit)) == 0) continue;
        if (!text.empty()) text += ", ";
        text += names[bit];
    }
    return text.empty() ? std::to_string(ToInt(status)) : text;
}

}  // namespace Core::Interface::Items
