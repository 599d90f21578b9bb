#pragma once

#include <string>
#include <utility>

#include "Engine/Container/Installer.h"

namespace Game::Quillon {

// The game's fly system: the fly animations and the item projectiles of the shipped settings
// assets, the one fly system, and the level's fly animations layer with its projectiles.
// Installed once, into the project, so every scene's item flights read the shipped projectiles.
class QuillonFlyInstaller final : public Engine::Container::Installer {
public:
    static constexpr const char* FlyAnimations = "Fly/FlyAnimations";
    static constexpr const char* ProjectileConfig = "Fly/ProjectileConfig";

    explicit QuillonFlyInstaller(std::string animationsAddress = FlyAnimations,
                                 std::string projectilesAddress = ProjectileConfig)
        : _animationsAddress(std::move(animationsAddress)),
          _projectilesAddress(std::move(projectilesAddress)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::string _animationsAddress;
    std::string _projectilesAddress;
};

}  // namespace Game::Quillon
