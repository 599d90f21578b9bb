/*
 * Decides from item configs which items the reaction takes: Serves searches their Items lists for
 * an equal reference, and ServedItems joins the same lists so that the base class can register
 * anchors. Both read the configs anew at each call and skip null entries.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Fly/FlyReactionBase.h"
#include "Core/Items/AbstractItemConfig.h"

namespace Core::Fly {

// Reacts to every item of a list of item configs.
class FlyItemsReaction final : public FlyReactionBase {
public:
    void SetItemConfigs(std::vector<std::shared_ptr<Core::Items::AbstractItemConfig>> configs) {
        _itemConfigs = std::move(configs);
    }

protected:
    bool Serves(const Core::Interface::Items::ItemReference& reference) const override {
        for (const auto& config : _itemConfigs)
            if (config &&
                std::find(config->Items.begin(), config->Items.end(), reference) != config->Items.end())
                return true;
        return false;
    }
    // An item found in two configs comes out twice; the base class's OnEnable registers it once,
    // by skipping items already in its anchors.
    std::vector<Core::Interface::Items::ItemReference> ServedItems() const override {
        std::vector<Core::Interface::Items::ItemReference> items;
        for (const auto& config : _itemConfigs)
            if (config) items.insert(items.end(), config->Items.begin(), config->Items.end());
        return items;
    }

private:
    std::vector<std::shared_ptr<Core::Items::AbstractItemConfig>> _itemConfigs;
};

}  // namespace Core::Fly
