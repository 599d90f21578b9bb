/*
 * Keeps the history of shows as unix seconds, oldest first, and counts the recent ones against a
 * period.
 */
#include "Game/RateUs/RateUsProfile.h"

#include <algorithm>

#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"

namespace Game::RateUs {

void RateUsProfile::Register() {
    Core::Json::JsonPolymorphBuilder::Register<RateUsProfile>("Game.RateUs.RateUsProfile, Game.RateUs",
                                                              Core::Json::JsonPolymorphAttribute());
}

void RateUsProfile::RecordShow() {
    // A stored list longer than the limit shrinks to it here rather than keeping its excess.
    while (_shows.size() > LIMIT) _shows.erase(_shows.begin());
    // Appending keeps the newest time last, where the timeout requirement reads it.
    _shows.push_back(Core::Common::TimeMachine::NowUnixSeconds(true));
    // The list is changed in place, so the record has to be marked by hand.
    SetDirty();
}

int RateUsProfile::GetPlaceCount(Core::Common::Period period) const {
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const std::int64_t span = Core::Common::PeriodExtensions::Value(period);
    // The bound is strict: with a span of 60, a show 59 seconds ago counts and one 60 seconds ago
    // does not.
    return static_cast<int>(
        std::count_if(_shows.begin(), _shows.end(), [&](std::int64_t shown) { return now - shown < span; }));
}

}  // namespace Game::RateUs
