#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Engine/Log/Log.h"

namespace Engine::Assets {

// The text of a settings asset (kind "config") of the catalog, read at once: the
// composition reads its settings this way at start-up. A missing asset logs
// "{prefix} No settings asset '{address}'" (an error or a warning), an unreadable file
// "{prefix} Unable to read settings '{path}'"; both give nothing.
std::optional<std::string> ReadConfigText(std::string_view address, std::string_view prefix,
                                          bool missingIsError);

// The settings parsed from that text, or `fallback` when it is missing, unreadable or
// refused by `parse` ("{prefix} Unable to read settings '{address}': {reason}").
template <class T, class Parse>
T ReadSettings(std::string_view address, std::string_view prefix, bool missingIsError, T fallback,
               Parse&& parse) {
    std::optional<std::string> text = ReadConfigText(address, prefix, missingIsError);
    if (!text) return fallback;
    try {
        return std::forward<Parse>(parse)(*text);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("{} Unable to read settings '{}': {}", prefix, address, error.what()));
        return fallback;
    }
}

}  // namespace Engine::Assets
