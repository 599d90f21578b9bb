#pragma once

namespace Game::Interface::GameFlow {

// Starts a level from a feature's main screen; true when a level was started (the calling
// screen closes itself on false).
class ICoreRunner {
public:
    virtual ~ICoreRunner() = default;
    virtual bool Play() = 0;
};

}  // namespace Game::Interface::GameFlow
