#pragma once

#include <cstdint>
#include <string>

#include "Core/Common/Time/Time.h"

namespace Game::DailyReward {

// The short countdown form of every daily reward view ("1 h 5 m").
inline std::string ShortDuration(std::int64_t seconds) {
    return Core::Common::Time::Format(seconds < 0 ? 0 : seconds, Core::Common::TimeFormat::d_h_m_s_short,
                                      " ");
}

}  // namespace Game::DailyReward
