#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/AbstractItemProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::DailyQuest {

class DailyQuestSettings;

// The day's points: the configured point item, a consumable kept in the shared item profile
// and left out of item analytics. Declares nothing without settings.
class DailyQuestPointProvider final : public Core::Items::AbstractItemProvider,
                                      public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<DailyQuestSettings> settings);

    std::shared_ptr<Core::Items::ItemProfile> Profile() override;
    std::vector<ItemReference> Items() const override;
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::vector<ItemReference> Untracked() const override { return Items(); }
    std::string Name() const override { return "DailyQuestPointProvider"; }

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<DailyQuestSettings> _settings;
};

}  // namespace Game::DailyQuest
