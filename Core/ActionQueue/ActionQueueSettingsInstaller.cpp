/*
 * Turns JSON text into a configuration object and binds a configuration for the queue.
 */
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"

#include "Core/Json/Json.h"
#include "Engine/Container/Container.h"

namespace Core::ActionQueue {

std::shared_ptr<ActionPriorityConfig> ActionQueueSettingsInstaller::FromJson(std::string_view text) {
    return std::make_shared<ActionPriorityConfig>(Core::Json::Json::Deserialize<ActionPriorityConfig>(text));
}

void ActionQueueSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    // A null asset is replaced here; where a configuration is already bound, this one goes unused.
    auto config = _config ? _config : std::make_shared<ActionPriorityConfig>();
    container.Bind<ActionPriorityConfig>().IfNotBound().FromInstance(std::move(config));
}

}  // namespace Core::ActionQueue
