/*
 * Names the update statuses and picks the version thresholds that apply to a platform.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateConfig.h"

namespace Core::HardSoftUpdate {

const char* ToLowerString(UpdateStatus status) {
    switch (status) {
        case UpdateStatus::Hard:
            return "hard";
        case UpdateStatus::Soft:
            return "soft";
        case UpdateStatus::None:
            break;
    }
    return "none";
}

const std::set<std::string>& PlatformUpdateVersions::SupportedPlatforms() {
    static const std::set<std::string> platforms{
        "Android", "iOS", "Amazon", "StandaloneWindows64", "StandaloneOSX", "StandaloneLinux", "WSAPlayer"};
    return platforms;
}

// The first entry whose name matches exactly wins, and is used whole: an empty threshold in it is
// not filled from the global one. The reference points into this configuration and lasts no longer
// than its entries.
const IUpdateVersions& HardSoftUpdateConfig::GetVersions(const std::string& platform) const {
    for (const auto& entry : _platformVersions)
        if (entry.Platform() == platform) return entry;
    return *this;
}

}  // namespace Core::HardSoftUpdate
