#pragma once

namespace Game::Quillon {

// A mechanic view that shows its mechanic firing (a booster's sound).
class IActivateAbility {
public:
    virtual ~IActivateAbility() = default;
    virtual void Activate() = 0;
};

}  // namespace Game::Quillon
