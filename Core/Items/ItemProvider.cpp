#include "Core/Items/ItemProvider.h"

#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"

namespace Core::Items {

void ItemProvider::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(), injector.GetAll<ItemConfig>());
}

void ItemProvider::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
                       std::vector<std::shared_ptr<ItemConfig>> configs) {
    _profileManager = std::move(profileManager);
    _configs = std::move(configs);
}

std::shared_ptr<ItemProfile> ItemProvider::Profile() {
    return _profileManager->Get<ItemProfile>();
}

std::vector<ItemProvider::ItemReference> ItemProvider::Items() const {
    std::vector<ItemReference> items;
    for (const auto& config : _configs)
        if (config) items.insert(items.end(), config->Items.begin(), config->Items.end());
    return items;
}

}  // namespace Core::Items
