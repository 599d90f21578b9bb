#pragma once

namespace Core::Interface::GameState {

// A service that holds data for the running state only; every one that the state's scene
// container resolves is cleared when the state exits.
class IGameStateContainer {
public:
    virtual ~IGameStateContainer() = default;
    virtual void Clear() = 0;
};

}  // namespace Core::Interface::GameState
