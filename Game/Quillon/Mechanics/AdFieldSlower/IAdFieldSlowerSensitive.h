#pragma once

namespace Game::Quillon {

// A mechanic the ad field slower slows down (bots, bot spawners, hatch spawners and the
// stop-bot booster).
class IAdFieldSlowerSensitive {
public:
    virtual ~IAdFieldSlowerSensitive() = default;
};

}  // namespace Game::Quillon
