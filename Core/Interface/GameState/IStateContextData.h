#pragma once

namespace Core::Interface::GameState {

// Marker of data that a state's context carries for the game.
class IStateContextData {
public:
    virtual ~IStateContextData() = default;
};

}  // namespace Core::Interface::GameState
