#pragma once

#include "Engine/Container/Installer.h"

namespace Game::Quillon::Tutorials {

// The tutorials of the level scene: the tutorial framework's services and the game's one
// tutorials config (every in-level tutorial, each registered while it is not completed). The
// manager asks the level-play state whether tutorials may run, so a level played from the
// editor gets none.
class LevelTutorialsInstaller final : public Engine::Container::Installer {
public:
    static constexpr const char* ConfigAddress = "Tutorials/TutorialsConfig";

    void InstallBindings(Engine::Container::Container& container) override;

    // The stored tutorial records and the tutorial config classes; before the profile loads,
    // or a stored tutorial profile would be dropped. Idempotent.
    static void RegisterTypes();
};

}  // namespace Game::Quillon::Tutorials
