#pragma once

namespace Game::Quillon {

// What the speed-up booster accelerates: the cleaner piece.
class ISpeedUpTarget {
public:
    virtual ~ISpeedUpTarget() = default;
    // Shortens the step time by `percent` until `cellCount` step ends have been counted;
    // a new call replaces the rest of the previous one.
    virtual void ActivateSpeedUp(int cellCount, int percent) = 0;
};

}  // namespace Game::Quillon
