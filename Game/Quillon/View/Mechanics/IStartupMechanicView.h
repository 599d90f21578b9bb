#pragma once

namespace Game::Quillon {

// A mechanic view that starts its own look once play starts, or at once when its mechanic
// arrives during play.
class IStartupMechanicView {
public:
    virtual ~IStartupMechanicView() = default;
    virtual void Startup() = 0;
};

}  // namespace Game::Quillon
