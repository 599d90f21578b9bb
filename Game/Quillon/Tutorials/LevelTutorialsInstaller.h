#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Game::Tutorial {
class TutorialsConfig;
}

namespace Game::Quillon::Tutorials {

// The tutorials of the level scene: the tutorial framework's services and the game's one
// tutorials config (every in-level tutorial, each registered while it is not completed). The
// manager asks the level-play state whether tutorials may run, so a level played from the
// editor gets none.
class LevelTutorialsInstaller final : public Engine::Container::Installer {
public:
    static constexpr const char* ConfigAddress = "Tutorials/TutorialsConfig";

    // The game's config, read once (ReadConfig) and shared by every level.
    explicit LevelTutorialsInstaller(std::shared_ptr<Game::Tutorial::TutorialsConfig> config)
        : _config(std::move(config)) {}

    static std::shared_ptr<Game::Tutorial::TutorialsConfig> ReadConfig();

    void InstallBindings(Engine::Container::Container& container) override;

    // The stored tutorial records and the tutorial config classes; before the profile loads,
    // or a stored tutorial profile would be dropped. Idempotent.
    static void RegisterTypes();

private:
    std::shared_ptr<Game::Tutorial::TutorialsConfig> _config;
};

}  // namespace Game::Quillon::Tutorials
