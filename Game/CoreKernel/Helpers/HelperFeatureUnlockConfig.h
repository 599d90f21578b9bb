/*
 * Describes when one helper becomes unlocked, adding the helper's item to the level and
 * requirements handled by the base class.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Items/ItemReference.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockConfig.h"

namespace Game::CoreKernel::Helpers {

// The unlock of a helper: its id is the helper item's GUID.
class HelperFeatureUnlockConfig final : public Game::CoreKernel::FeatureUnlock::FeatureUnlockConfig {
public:
    HelperFeatureUnlockConfig() = default;
    // Level and requirements belong to the base class, so they go through its setters in the body.
    explicit HelperFeatureUnlockConfig(Core::Interface::Items::ItemReference item, int unlockLevel = 0,
                                       Core::Interface::Requirements::RequirementList requirements = {})
        : _item(std::move(item)) {
        SetUnlockLevel(unlockLevel);
        SetUnlockRequirements(std::move(requirements));
    }

    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    // Has to agree with HelperConfig::FeatureID, the id by which the cheats unlock a helper.
    std::string ID() const override { return _item.Guid().value_or(std::string()); }
    std::string ToString() const override { return "Helper " + _item.AssetName(); }

private:
    Core::Interface::Items::ItemReference _item;
};

}  // namespace Game::CoreKernel::Helpers
