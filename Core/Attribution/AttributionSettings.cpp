/*
 * Parses the settings from JSON and answers lookups by platform and by event name. Both lookups
 * search in order and compare names exactly, case included.
 */
#include "Core/Attribution/AttributionSettings.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Core::Attribution {

// Built on the first call and kept, so the reference stays valid. FromJson does not check its
// platform names against this list.
const std::vector<std::string>& AttributionConfig::AllPlatforms() {
    static const std::vector<std::string> platforms = {
        "Android",         "iOS",       "Amazon",   "StandaloneWindows64", "StandaloneOSX",
        "StandaloneLinux", "WSAPlayer", "undefined"};
    return platforms;
}

std::shared_ptr<AttributionSettings> AttributionSettings::FromJson(std::string_view json) {
    const auto root = nlohmann::json::parse(json);
    std::vector<AttributionConfig> configs;
    // A missing key yields the default, here no configs at all; a root or entry that is not an
    // object makes value() throw.
    for (const auto& entry : root.value("_configs", nlohmann::json::array())) {
        AttributionConfig config;
        config.Platform = entry.value("_platform", std::string());
        config.AppToken = entry.value("_appToken", std::string());
        for (const auto& token : entry.value("_eventTokens", nlohmann::json::array())) {
            AttributionConfig::EventToken pair{token.value("_event", std::string()),
                                               token.value("_token", std::string())};
            // Checks within one config only: "a" may appear for both iOS and Android, but not
            // twice for iOS. Without this, emplace in TryGet would silently keep the first token.
            if (std::any_of(config.EventTokens.begin(), config.EventTokens.end(),
                            [&](const auto& known) { return known.Event == pair.Event; }))
                throw std::runtime_error("event '" + pair.Event + "' named twice for " + config.Platform);
            config.EventTokens.push_back(std::move(pair));
        }
        configs.push_back(std::move(config));
    }
    return std::make_shared<AttributionSettings>(std::move(configs),
                                                 root.value("_events", std::vector<std::string>()));
}

std::optional<AttributionSettings::Platform> AttributionSettings::TryGet(std::string_view platform) const {
    for (const auto& config : _configs) {
        if (config.Platform != platform) continue;
        // The result is a copy, and later configs of the same platform are not merged into it.
        Platform result{config.AppToken, {}};
        for (const auto& token : config.EventTokens) result.EventTokens.emplace(token.Event, token.Token);
        return result;
    }
    return std::nullopt;
}

bool AttributionSettings::EventExists(std::string_view event) const {
    return std::find(_events.begin(), _events.end(), event) != _events.end();
}

}  // namespace Core::Attribution
