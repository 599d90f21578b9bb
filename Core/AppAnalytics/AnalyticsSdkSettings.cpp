/*
 * Builds the event filter from JSON and applies it to one event name at a time.
 */
#include "Core/AppAnalytics/AnalyticsSdkSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Core::AppAnalytics {

std::shared_ptr<AnalyticsSdkSettings> AnalyticsSdkSettings::FromJson(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, true, false);
    auto list = [&](const char* key) {
        std::vector<std::string> names;
        // An absent or null list counts as empty; an entry that is not text throws.
        if (const auto found = document.find(key); found != document.end() && !found->is_null())
            for (const auto& name : *found) names.push_back(name.get<std::string>());
        return names;
    };
    // Only 1 means Include; an absent mode or another number gives Exclude.
    const int mode = document.value("_mode", 0);
    return std::make_shared<AnalyticsSdkSettings>(mode == 1 ? Mode::Include : Mode::Exclude,
                                                  list("_supportedEvents"), list("_excludedEvents"));
}

bool AnalyticsSdkSettings::EventSupported(const std::string& name) const {
    if (name.empty()) return false;
    if (IsIncludeMode())
        return std::find(_supportedEvents.begin(), _supportedEvents.end(), name) != _supportedEvents.end();
    // The beginning "lc_" stops "lc_loaded" but not "lc". With no beginnings listed, every
    // non-empty name passes.
    return std::none_of(_excludedEvents.begin(), _excludedEvents.end(),
                        [&](const std::string& beginning) { return name.starts_with(beginning); });
}

}  // namespace Core::AppAnalytics
