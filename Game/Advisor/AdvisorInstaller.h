#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Container/Installer.h"

namespace Game::Advisor {

// Binds the AdvisorController of the level scene and the cover over its tutorial pointers and
// hints, and registers the pointer templates. `covers` are the game's own covers (a playing
// full-screen ad), asked every frame.
class AdvisorInstaller final : public Engine::Container::Installer {
public:
    AdvisorInstaller() = default;
    explicit AdvisorInstaller(std::vector<std::function<bool()>> covers) : _covers(std::move(covers)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::vector<std::function<bool()>> _covers;
};

}  // namespace Game::Advisor
