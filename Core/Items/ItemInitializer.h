#pragma once

#include <memory>
#include <vector>

#include "Core/Profile/IProfileInitializer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Items {

class ItemConfig;
class ItemManager;

// The grant of a new profile: the initial items of every configuration (configurations in
// order, packs in list order, merged by item and kind) as one Free transaction with source
// "initial", before the profile-loaded event. A pack whose item no provider owns is logged
// and left out, so the rest of the grant still reaches the player.
class ItemInitializer final : public Core::Profile::IProfileInitializer,
                              public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<ItemManager> manager, std::vector<std::shared_ptr<ItemConfig>> configs);

    void Initialize() override;

private:
    std::shared_ptr<ItemManager> _manager;
    std::vector<std::shared_ptr<ItemConfig>> _configs;
};

}  // namespace Core::Items
