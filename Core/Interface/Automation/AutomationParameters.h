#pragma once

namespace Core::Interface::Automation {

// Keys of the automation parameters.
class AutomationParameters {
public:
    // A server environment name ("Production", "Staging"; letter case ignored).
    static constexpr const char* ENVIRONMENT = "environment";
    // A live-ops environment name.
    static constexpr const char* QUORREL_ENVIRONMENT = "quorrel_environment";
    // Boolean: show no ads.
    static constexpr const char* NO_ADS = "no_ads";
    // Boolean: run no loadable campaigns.
    static constexpr const char* NO_LIVEOPS = "no_liveops";
};

}  // namespace Core::Interface::Automation
