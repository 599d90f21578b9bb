#pragma once

#include <cstdint>
#include <string>

#include "Core/Common/Base/RangeLong.h"
#include "Core/Common/Base/TimeSpan.h"

namespace Core::Interface::Notifications {

// One local notification to schedule. Title and Text are localization keys.
struct Notification {
    std::string ID;
    std::int32_t Priority = 0;
    // Unix seconds in which it may be shown.
    Core::Common::RangeLong Schedule;
    std::int64_t Timestamp = 0;
    std::int64_t Interval = 0;
    bool IsRepeatable = false;
    Core::Common::TimeSpan RepeatInterval{};
    std::string Title;
    std::string Text;
    bool Sound = true;
};

}  // namespace Core::Interface::Notifications
