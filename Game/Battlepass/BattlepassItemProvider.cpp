/*
 * Offers a run's score and pass items to the item system, reading the list from the config and the
 * amounts from the run's record.
 */
#include "Game/Battlepass/BattlepassItemProvider.h"

#include <algorithm>

#include "Game/Battlepass/BattlepassConfig.h"

namespace Game::Battlepass {

std::shared_ptr<Core::Items::ItemProfile> BattlepassItemProvider::Profile() {
    return _record->ItemProfile();
}

std::vector<BattlepassItemProvider::ItemReference> BattlepassItemProvider::Items() const {
    std::vector<ItemReference> items;
    const auto add = [&](const ItemReference& item) {
        // An item shared by several score configs, or used both as score and pass, is listed at
        // its first place.
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    };
    for (const auto& config : _config->Balance().ScoreConfigs()) {
        if (config) add(config->ScoreReference());
    }
    for (const auto& item : _config->Balance().PassItems()) add(item);
    return items;
}

std::vector<BattlepassItemProvider::ItemReference> BattlepassItemProvider::Permanent() const {
    return _config->Balance().PassItems();
}

}  // namespace Game::Battlepass
