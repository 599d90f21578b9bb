#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Attribution {

// One platform's app token and the tokens of its forwarded events.
struct AttributionConfig {
    struct EventToken {
        std::string Event;
        std::string Token;
    };
    std::string Platform;
    std::string AppToken;
    std::vector<EventToken> EventTokens;

    static const std::vector<std::string>& AllPlatforms();
};

// Which analytics events may reach the attribution SDK, and each platform's tokens.
class AttributionSettings {
public:
    using Tokens = std::map<std::string, std::string, std::less<>>;
    struct Platform {
        std::string AppToken;
        Tokens EventTokens;
    };

    AttributionSettings() = default;
    AttributionSettings(std::vector<AttributionConfig> configs, std::vector<std::string> events)
        : _configs(std::move(configs)), _events(std::move(events)) {}
    // {"_configs": [{"_platform", "_appToken", "_eventTokens": [{"_event", "_token"}]}],
    //  "_events": [...]}; throws on broken text or an event named twice in one config.
    static std::shared_ptr<AttributionSettings> FromJson(std::string_view json);

    // The first config of that platform.
    std::optional<Platform> TryGet(std::string_view platform) const;
    bool EventExists(std::string_view event) const;

private:
    std::vector<AttributionConfig> _configs;
    std::vector<std::string> _events;
};

}  // namespace Core::Attribution
