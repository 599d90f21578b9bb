#pragma once

#include <memory>

#include "Core/Profile/IProfileInitializer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Items {
class ItemManager;
}

namespace Game::Lives {

class LivesConfig;

// The lives of a new profile: the configuration's initial packs as one Free "initial"
// transaction; nothing without a configuration.
class LivesInitializer final : public Core::Profile::IProfileInitializer,
                               public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Items::ItemManager> itemManager, std::shared_ptr<LivesConfig> config);
    void Initialize() override;

private:
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<LivesConfig> _config;
};

}  // namespace Game::Lives
