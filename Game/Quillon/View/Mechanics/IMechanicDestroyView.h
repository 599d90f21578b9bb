#pragma once

namespace Game::Quillon {

// A mechanic view that plays its own effect when its mechanic leaves the board.
class IMechanicDestroyView {
public:
    virtual ~IMechanicDestroyView() = default;
    virtual void PlayDestroyEffect() = 0;
};

}  // namespace Game::Quillon
