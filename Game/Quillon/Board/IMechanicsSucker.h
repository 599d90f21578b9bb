#pragma once

namespace Game::Quillon {

// A mechanic that takes the mechanics lying under it into itself when the board is built;
// they leave their cells until it gives them back. Suckers run highest priority first.
class IMechanicsSucker {
public:
    virtual ~IMechanicsSucker() = default;
    virtual int Priority() const = 0;
};

}  // namespace Game::Quillon
