#pragma once

#include <memory>
#include <string_view>

#include "Core/ActionQueue/ActionPriorityConfig.h"
#include "Engine/Container/Installer.h"

namespace Core::ActionQueue {

// Binds the queue's configuration unless the container already has one: the given asset,
// or a default one (no groups, both limits 3) when none is given.
class ActionQueueSettingsInstaller : public Engine::Container::Installer {
public:
    ActionQueueSettingsInstaller() = default;
    explicit ActionQueueSettingsInstaller(std::shared_ptr<ActionPriorityConfig> config)
        : _config(std::move(config)) {}

    // Reads the asset from its JSON text; a malformed document throws the JSON layer's error.
    static std::shared_ptr<ActionPriorityConfig> FromJson(std::string_view text);

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ActionPriorityConfig> _config;
};

}  // namespace Core::ActionQueue
