#pragma once

namespace Core::Interface::GameState {

// Marker of the parameters handed to a state on entry; a state may get none.
class IGameStateParams {
public:
    virtual ~IGameStateParams() = default;
};

}  // namespace Core::Interface::GameState
