#pragma once

namespace Game::Quillon {

// A mechanic view with a sound for its mechanic leaving the board.
class IDestroySoundAbility {
public:
    virtual ~IDestroySoundAbility() = default;
    virtual void PlayDestroySound() = 0;
};

}  // namespace Game::Quillon
