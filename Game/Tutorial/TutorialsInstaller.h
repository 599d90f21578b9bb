#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Container/Installer.h"

namespace Game::Tutorial {

class TutorialsConfig;

// Binds the tutorials configs the manager registers: every config of the list (null ones
// skipped), so all tutorials of the game may sit in one config or be spread over several.
class TutorialsInstaller : public Engine::Container::Installer {
public:
    TutorialsInstaller() = default;
    explicit TutorialsInstaller(std::vector<std::shared_ptr<TutorialsConfig>> configs)
        : _configs(std::move(configs)) {}
    explicit TutorialsInstaller(std::shared_ptr<TutorialsConfig> config) : _configs{std::move(config)} {}

    const std::vector<std::shared_ptr<TutorialsConfig>>& Configs() const { return _configs; }

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::vector<std::shared_ptr<TutorialsConfig>> _configs;
};

}  // namespace Game::Tutorial
