/*
 * Holds the settings of one helper as plain values behind getters and setters, and checks none of
 * them. The item is the key: its GUID ties the helper to its unlock, and HelpersConfig finds a
 * helper by its item. Windows, events and cheats hold the same config object through shared
 * pointers, so a later setter call shows up for all of them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/ConsumablePack.h"

namespace Game::CoreKernel::Helpers {

// One helper: its consumable item (whose GUID is the helper's feature id), what one purchase
// costs and grants, what an ad and the unlock grant, and the texts and icon of its windows.
// A pack left null is not configured.
class HelperConfig {
public:
    using PackPtr = std::shared_ptr<Core::Items::ConsumablePack>;

    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    void SetItem(Core::Interface::Items::ItemReference item) { _item = std::move(item); }
    // Empty when the item has no GUID, so helpers without one would share the same id. Returned by
    // value, because the fallback is a temporary.
    std::string FeatureID() const { return _item.Guid().value_or(std::string()); }

    // Check for null before use. The button shows this pack's amount as the price, so a pack of
    // 100 reads "100".
    const PackPtr& Price() const { return _price; }
    void SetPrice(PackPtr price) { _price = std::move(price); }
    const std::string& CannotApplyMessageHintId() const { return _cannotApplyMessageHintId; }
    void SetCannotApplyMessageHintId(std::string id) { _cannotApplyMessageHintId = std::move(id); }
    const std::string& CannotApplyMessageKey() const { return _cannotApplyMessageKey; }
    void SetCannotApplyMessageKey(std::string key) { _cannotApplyMessageKey = std::move(key); }
    const Core::Common::TemplateReference& HintTemplate() const { return _hintTemplate; }
    void SetHintTemplate(Core::Common::TemplateReference reference) { _hintTemplate = std::move(reference); }
    // The cheats also build their labels from it, as in "Unlock: " followed by this name.
    const std::string& AnalyticsName() const { return _analyticsName; }
    void SetAnalyticsName(std::string name) { _analyticsName = std::move(name); }
    // BuyBoosterWindowModel passes on this key together with the icon, the description and the
    // rewards for coins and ads.
    const std::string& WindowHeaderKey() const { return _windowHeaderKey; }
    void SetWindowHeaderKey(std::string key) { _windowHeaderKey = std::move(key); }
    const Core::Common::TemplateReference& WindowIconTemplate() const { return _windowIconTemplate; }
    void SetWindowIconTemplate(Core::Common::TemplateReference reference) {
        _windowIconTemplate = std::move(reference);
    }
    const std::string& WindowDescriptionKey() const { return _windowDescriptionKey; }
    void SetWindowDescriptionKey(std::string key) { _windowDescriptionKey = std::move(key); }
    // What a purchase with coins grants, kept apart from Price, which is what it costs.
    const PackPtr& RewardForCoins() const { return _rewardForCoins; }
    void SetRewardForCoins(PackPtr reward) { _rewardForCoins = std::move(reward); }
    // Separate from the coin reward, so an ad can grant a different amount.
    const PackPtr& RewardForAds() const { return _rewardForAds; }
    void SetRewardForAds(PackPtr reward) { _rewardForAds = std::move(reward); }
    const std::string& AdPlacementId() const { return _adPlacementId; }
    void SetAdPlacementId(std::string id) { _adPlacementId = std::move(id); }
    const std::string& WindowUnlockTopHeaderKey() const { return _windowUnlockTopHeaderKey; }
    void SetWindowUnlockTopHeaderKey(std::string key) { _windowUnlockTopHeaderKey = std::move(key); }
    const std::string& WindowUnlockDescriptionKey() const { return _windowUnlockDescriptionKey; }
    void SetWindowUnlockDescriptionKey(std::string key) { _windowUnlockDescriptionKey = std::move(key); }
    // Like the other getters, returns a reference to the stored member; copy the pointer if the
    // setter may run while the pack is in use.
    const PackPtr& UnlockReward() const { return _unlockReward; }
    void SetUnlockReward(PackPtr reward) { _unlockReward = std::move(reward); }

private:
    Core::Interface::Items::ItemReference _item;
    PackPtr _price;
    std::string _cannotApplyMessageHintId;
    std::string _cannotApplyMessageKey;
    Core::Common::TemplateReference _hintTemplate;
    std::string _analyticsName;
    std::string _windowHeaderKey;
    Core::Common::TemplateReference _windowIconTemplate;
    std::string _windowDescriptionKey;
    PackPtr _rewardForCoins;
    PackPtr _rewardForAds;
    std::string _adPlacementId;
    std::string _windowUnlockTopHeaderKey;
    std::string _windowUnlockDescriptionKey;
    PackPtr _unlockReward;
};

}  // namespace Game::CoreKernel::Helpers
