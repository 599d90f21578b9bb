#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ItemConfig.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Items {

// The default provider: the items of every bound ItemConfig, in configuration order, all
// consumable, kept in the profile's own ItemProfile.
class ItemProvider final : public AbstractItemProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // For a provider made outside a container.
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::vector<std::shared_ptr<ItemConfig>> configs);

    std::shared_ptr<ItemProfile> Profile() override;
    std::vector<ItemReference> Items() const override;
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::string Name() const override { return "ItemProvider"; }

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::vector<std::shared_ptr<ItemConfig>> _configs;
};

}  // namespace Core::Items
