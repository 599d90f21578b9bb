#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Interface/Progression/IProgressionConfig.h"
#include "Game/Interface/Quillon/LevelEntry.h"

namespace Game::Quillon {

// The game's balance: every level in play order, the progression's level groups made from
// them ("base": all, once; "high_end_core_loop": the loop levels, for ever) and the level
// numbers at which a won level sends the player home.
class BalanceConfig final : public Game::Interface::Progression::IProgressionConfig {
public:
    static constexpr const char* BaseGroup = "base";
    static constexpr const char* LoopGroup = "high_end_core_loop";

    BalanceConfig() = default;
    explicit BalanceConfig(std::vector<Game::Interface::Quillon::LevelEntry> entries)
        : _entries(std::move(entries)) {}

    // {"LevelToEnterMeta", "LevelToLoopEnterMeta", "LevelCycleToEnterMeta", "LevelsServerUrl",
    // "Entries": [{"Level": guid, "Loop": bool, "Difficulty": 0..3}]}. Throws for a text that
    // is no balance, a difficulty out of range or a negative cycle.
    static std::shared_ptr<BalanceConfig> FromJson(std::string_view text);
    // The asset's balance; an empty one (which the progression refuses, logged) when the
    // asset is missing or refused.
    static std::shared_ptr<BalanceConfig> FromAsset(std::string_view address);

    int LevelToEnterMeta() const { return _levelToEnterMeta; }
    int LevelToLoopEnterMeta() const { return _levelToLoopEnterMeta; }
    int LevelCycleToEnterMeta() const { return _levelCycleToEnterMeta; }
    const std::string& LevelsServerUrl() const { return _levelsServerUrl; }

    // The groups keep the entries they were first built from.
    std::vector<Game::Interface::Quillon::LevelEntry>& Entries() { return _entries; }
    const std::vector<Game::Interface::Quillon::LevelEntry>& Entries() const { return _entries; }

    const std::vector<std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>>& Groups() const;

    std::vector<std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>> GetGroups() const override {
        return Groups();
    }
    bool TryGetGroup(const std::string& groupID,
                     std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>& groupInfo) const override;

private:
    int _levelToEnterMeta = 10;
    int _levelToLoopEnterMeta = 16;
    int _levelCycleToEnterMeta = 5;
    std::string _levelsServerUrl;
    std::vector<Game::Interface::Quillon::LevelEntry> _entries;
    // Built on the first read and kept for the life of the config.
    mutable std::vector<std::shared_ptr<Game::Interface::Levels::ILevelGroupInfo>> _groups;
    mutable bool _groupsBuilt = false;
};

}  // namespace Game::Quillon
