#include "Game/DailyQuest/DailyQuestPointProvider.h"

#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/DailyQuest/DailyQuestConfig.h"

namespace Game::DailyQuest {

void DailyQuestPointProvider::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<Core::Interface::Profile::IProfileManager>(), injector.TryGet<DailyQuestSettings>());
}

void DailyQuestPointProvider::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                                  std::shared_ptr<DailyQuestSettings> settings) {
    _profiles = std::move(profiles);
    _settings = std::move(settings);
}

std::shared_ptr<Core::Items::ItemProfile> DailyQuestPointProvider::Profile() {
    return _profiles->Get<Core::Items::ItemProfile>();
}

std::vector<DailyQuestPointProvider::ItemReference> DailyQuestPointProvider::Items() const {
    // The asset's item: the item manager maps items to providers once, so an override's item
    // could not be reached anyway.
    if (!_settings || _settings->Defaults().PointItem.AssetGUID().empty()) return {};
    auto item = _settings->Defaults().PointItem;
    // The configuration names the item by GUID alone; lists that show items by name need one.
    if (item.AssetName().empty()) item.SetAssetName("DailyQuestPoints");
    return {item};
}

}  // namespace Game::DailyQuest
