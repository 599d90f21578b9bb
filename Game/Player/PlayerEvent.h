#pragma once

namespace Game::Player {

// Sent as a payload-free signal when the player saves a changed identity.
struct PlayerEvent {
    static constexpr const char* UPDATE = "PlayerEvent.UPDATE";
};

}  // namespace Game::Player
