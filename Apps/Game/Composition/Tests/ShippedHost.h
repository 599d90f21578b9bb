#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "Engine/Host/EngineHost.h"
#include "Engine/Testing/TestPaths.h"

namespace Apps::Game::Composition::Testing {

// The engine host as the game makes it, over the shipped content: headless, or a hidden
// window (on SDL's dummy drivers under test).
inline std::unique_ptr<Engine::Host::EngineHost> ShippedHost(bool hiddenWindow = false) {
    Engine::Host::HostOptions options;
    options.headless = !hiddenWindow;
    options.hiddenWindow = hiddenWindow;
    options.contentFolder = (std::filesystem::path(GAME_SOURCE_DIR) / "Content").string();
    return Engine::Host::EngineHost::Create(options);
}

// The bound on a wait that plays a level to its end (the autopilot or hinted swipes over
// minutes of game time): longer than a wait on one worker's result, still wall-clock time.
inline constexpr std::chrono::steady_clock::duration PlayTimeout = std::chrono::minutes(5);

}  // namespace Apps::Game::Composition::Testing
