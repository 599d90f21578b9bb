/*
 * Turns a Version into dotted text and back. Both directions keep the number of components, so
 * "1.4" and "1.4.0" stay different.
 */
#include "Core/Json/Version.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace Core::Json {

std::string Version::ToString() const {
    // Build is tested before revision, so an absent build ends the text after two components.
    if (_build < 0) return fmt::format("{}.{}", _major, _minor);
    if (_revision < 0) return fmt::format("{}.{}.{}", _major, _minor, _build);
    return fmt::format("{}.{}.{}.{}", _major, _minor, _build, _revision);
}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        const std::size_t point = text.find('.');
        const std::string_view part = text.substr(0, point);
        int value = 0;
        // from_chars would take a minus sign, so the first character must be a digit. An empty
        // part, as in "1..2" or "1.", stops here too.
        if (part.empty() || part.front() < '0' || part.front() > '9') return std::nullopt;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Refuses overflow and leftovers such as the x in "1.2x".
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (point == std::string_view::npos) break;
        text = text.substr(point + 1);
    }
    switch (parts.size()) {
        case 2:
            return Version(parts[0], parts[1]);
        case 3:
            return Version(parts[0], parts[1], parts[2]);
        case 4:
            return Version(parts[0], parts[1], parts[2], parts[3]);
        default:
            return std::nullopt;
    }
}

}  // namespace Core::Json
