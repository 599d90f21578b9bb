#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Core::AppAnalytics {

// Which events reach the analytics SDK: in Include mode the listed names exactly, in
// Exclude mode every name that no listed beginning starts.
class AnalyticsSdkSettings {
public:
    enum class Mode { Exclude = 0, Include = 1 };

    AnalyticsSdkSettings() = default;
    AnalyticsSdkSettings(Mode mode, std::vector<std::string> supported, std::vector<std::string> excluded)
        : _mode(mode), _supportedEvents(std::move(supported)), _excludedEvents(std::move(excluded)) {}
    // {"_mode": 0|1, "_supportedEvents": [...], "_excludedEvents": [...]}; throws on broken text.
    static std::shared_ptr<AnalyticsSdkSettings> FromJson(std::string_view json);

    bool IsIncludeMode() const { return _mode == Mode::Include; }
    bool EventSupported(const std::string& name) const;

private:
    Mode _mode = Mode::Exclude;
    std::vector<std::string> _supportedEvents;
    std::vector<std::string> _excludedEvents;
};

}  // namespace Core::AppAnalytics
