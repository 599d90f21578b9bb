#pragma once

namespace Game::Quillon {

// A mechanic view that shows its mechanic being hit.
class IDamageAnimationView {
public:
    virtual ~IDamageAnimationView() = default;
    virtual void PlayDamageAnimation() = 0;
};

}  // namespace Game::Quillon
