#pragma once

#include <string>

namespace Game::Quillon {

// A mechanic view with an effect for its mechanic leaving the board: the board view copies
// the template at the cell and plays it.
class IDestroyEffectAbility {
public:
    virtual ~IDestroyEffectAbility() = default;
    // The effect template's address; empty for none.
    virtual const std::string& DestroyEffect() const = 0;
};

}  // namespace Game::Quillon
