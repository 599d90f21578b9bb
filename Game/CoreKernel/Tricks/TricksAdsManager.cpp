/*
 * Turns a rewarded ad into one trick item in two separate steps: the caller awaits the ad, and
 * asks for the grant only on success. The grant itself does not check that an ad was watched.
 */
#include "Game/CoreKernel/Tricks/TricksAdsManager.h"

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/Tricks/TransactionSource.h"

namespace Game::CoreKernel::Tricks {

using Core::Interface::Advert::AdvertResult;

void TricksAdsManager::Inject(Engine::Container::Injector& injector) {
    _itemManager = injector.Get<Core::Items::ItemManager>();
}

// Not a coroutine: it returns a finished task or the placement's own. SkipAd is tested first, so
// it succeeds even with a null placement.
Engine::Tasks::Task<AdvertResult> TricksAdsManager::ShowAdForTrick(
    const std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& placement) const {
    if (SkipAd) return Engine::Tasks::FromResult(AdvertResult::Success);
    if (!placement) return Engine::Tasks::FromResult(AdvertResult::Failure);
    return placement->Watch();
}

// False means nothing was granted, either because the item is not registered or because the
// transaction was refused.
bool TricksAdsManager::TryPurchaseTrickForAds(const TrickConfigData& trick) const {
    if (!_itemManager || !_itemManager->IsRegistered(trick.Item())) return false;
    return _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
        Core::Common::PayloadGenerator::Generate(), Core::Interface::Items::TransactionType::Advt,
        std::make_shared<Core::Items::ConsumablePack>(trick.Item(), 1), TransactionSource::TRICK_PURCHASE));
}

}  // namespace Game::CoreKernel::Tricks
