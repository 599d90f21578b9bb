/*
 * Keeps the record of planned notifications and turns it into shown counts. Add stores a plan
 * entry as not yet shown, and Flush later decides from the clock which entries have fired.
 * GetDailyShownCount then reads what Flush left, so its answer is as fresh as the last flush.
 */
#include "Core/Notifications/NotificationProfile.h"

#include <algorithm>
#include <limits>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Core::Notifications {

using Core::Common::TimeMachine;

void NotificationProfile::Register() {
    Core::Json::JsonPolymorphBuilder::Register<NotificationProfile>(
        "Core.Notifications.NotificationProfile, Core.Notifications", Core::Json::JsonPolymorphAttribute());
}

void NotificationProfile::Add(const Core::Interface::Notifications::Notification& notification) {
    _notifications.push_back({notification.ID, notification.Timestamp, false});
    SetDirty();
}

void NotificationProfile::Flush() {
    const std::int64_t midnight = TimeMachine::TotalUnixSeconds(TimeMachine::Today());
    const std::int64_t now = TimeMachine::NowUnixSeconds(true);
    for (auto& entry : _notifications) {
        // The Shown flag stops a second flush from counting the same entry again.
        if (entry.Timestamp < now && !entry.Shown) {
            auto& counter = _counters[entry.ID];
            // A stored count at the top stays there rather than wrapping.
            if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
            entry.Shown = true;
        }
    }
    // Counting comes before this removal, so an entry that fired yesterday at 21:00 still raises
    // its lifetime counter before it goes. Unshown future entries go too, so a new plan has to be
    // added after the flush.
    std::erase_if(_notifications, [midnight](const NotificationProfileData& entry) {
        return entry.Timestamp < midnight || !entry.Shown;
    });
    SetDirty();
}

int NotificationProfile::GetDailyShownCount(const std::string& id) const {
    const std::int64_t midnight = TimeMachine::TotalUnixSeconds(TimeMachine::Today());
    return static_cast<int>(
        std::count_if(_notifications.begin(), _notifications.end(), [&](const auto& entry) {
            return entry.Shown && entry.Timestamp >= midnight && (id.empty() || entry.ID == id);
        }));
}

void NotificationProfile::ForceFlush() {
    // An empty record is not marked dirty. The registration flag survives a forced flush.
    if (_counters.empty() && _notifications.empty()) return;
    _counters.clear();
    _notifications.clear();
    SetDirty();
}

}  // namespace Core::Notifications
