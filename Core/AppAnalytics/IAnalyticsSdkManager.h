#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Core::AppAnalytics {

// A property value as trackers give it; the SDK takes only text, 64-bit integers and
// doubles, the other kinds are left out.
using SdkValue = std::variant<std::monostate, std::string, std::int64_t, double, std::int32_t, bool, float>;
using SdkProperties = std::vector<std::pair<std::string, SdkValue>>;

// Forwards selected analytics events to the mobile analytics SDK. Main thread only.
class IAnalyticsSdkManager {
public:
    virtual ~IAnalyticsSdkManager() = default;
    virtual void Track(const std::string& event,
                       const std::optional<SdkProperties>& properties = std::nullopt) = 0;
};

}  // namespace Core::AppAnalytics
