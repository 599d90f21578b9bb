#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/AbstractItemProvider.h"

namespace Game::Battlepass {

class BattlepassConfig;
class BattlepassRecord;

// Keeps a run's score items and pass items in the run's own record, so every run has its own
// score and purchase flags. None of them is tracked per pack.
class BattlepassItemProvider final : public Core::Items::AbstractItemProvider {
public:
    BattlepassItemProvider(std::shared_ptr<const BattlepassConfig> config,
                           std::shared_ptr<BattlepassRecord> record)
        : _config(std::move(config)), _record(std::move(record)) {}

    const std::shared_ptr<const BattlepassConfig>& Config() const { return _config; }
    const std::shared_ptr<BattlepassRecord>& Record() const { return _record; }

    std::shared_ptr<Core::Items::ItemProfile> Profile() override;
    // The score configs' items, then the pass items, each once.
    std::vector<ItemReference> Items() const override;
    std::vector<ItemReference> Permanent() const override;
    std::vector<ItemReference> Untracked() const override { return Items(); }
    std::string Name() const override { return "BattlepassItemProvider"; }

private:
    std::shared_ptr<const BattlepassConfig> _config;
    std::shared_ptr<BattlepassRecord> _record;
};

}  // namespace Game::Battlepass
