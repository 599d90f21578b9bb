#pragma once

#include <string>

#include "Engine/Container/Installer.h"

namespace Game::Quillon {

// The game's fly system: the fly animations of the shipped settings asset, the one fly system,
// and the level's fly animations layer with its projectiles. Installed once, into the project.
class QuillonFlyInstaller final : public Engine::Container::Installer {
public:
    static constexpr const char* FlyAnimations = "Fly/FlyAnimations";

    explicit QuillonFlyInstaller(std::string animationsAddress = FlyAnimations)
        : _animationsAddress(std::move(animationsAddress)) {}

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::string _animationsAddress;
};

}  // namespace Game::Quillon
