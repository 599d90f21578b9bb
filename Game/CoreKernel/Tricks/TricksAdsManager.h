#pragma once

#include <memory>

#include "Core/Interface/Advert/AdvertResult.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/Tricks/TrickConfigData.h"

namespace Core::Interface::Advert {
class IAdvertPlacement;
}
namespace Core::Items {
class ItemManager;
}

namespace Game::CoreKernel::Tricks {

// Pays for one trick item with a rewarded ad.
class TricksAdsManager final : public Engine::Container::IInjectable {
public:
    // A developer cheat: every trick ad succeeds without being shown.
    static inline bool SkipAd = false;

    void Inject(Engine::Container::Injector& injector) override;

    // Success at once with SkipAd; Failure at once without a placement; else the watch.
    Engine::Tasks::Task<Core::Interface::Advert::AdvertResult> ShowAdForTrick(
        const std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& placement) const;
    // Grants one trick item under a new payload, as an ad purchase.
    bool TryPurchaseTrickForAds(const TrickConfigData& trick) const;

private:
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
};

}  // namespace Game::CoreKernel::Tricks
