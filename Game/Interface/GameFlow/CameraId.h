#pragma once

namespace Game::Interface::GameFlow {

// Binding ids of the level scene's two cameras.
struct CameraId {
    // The board and journey-map camera.
    static constexpr const char* GAMEPLAY = "CameraGameplay";
    // The interface camera.
    static constexpr const char* UI = "CameraUI";
};

}  // namespace Game::Interface::GameFlow
