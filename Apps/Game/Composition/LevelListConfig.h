#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Apps/Game/Composition/LevelListGroup.h"
#include "Game/Interface/Progression/IProgressionConfig.h"

namespace Apps::Game::Composition {

// Stands in for the game's balance configuration until it lands: the level list of a
// config asset, {"Levels": [{"Level": guid, "Loop": bool, "Difficulty": 0..3}]}, as the
// groups "base" (every level in order, played once) and "high_end_core_loop" (the loop
// levels, repeated for ever).
class LevelListConfig final : public ::Game::Interface::Progression::IProgressionConfig {
public:
    static constexpr const char* BaseGroup = "base";
    static constexpr const char* LoopGroup = "high_end_core_loop";

    explicit LevelListConfig(std::vector<LevelListGroup::Entry> levels);

    // Throws for a text that is no level list.
    static std::shared_ptr<LevelListConfig> FromJson(std::string_view text);
    // The asset's list; an empty one (which the progression refuses, logged) when the asset
    // is missing or unreadable.
    static std::shared_ptr<LevelListConfig> FromAsset(std::string_view address);

    std::vector<std::shared_ptr<::Game::Interface::Levels::ILevelGroupInfo>> GetGroups() const override {
        return _groups;
    }
    bool TryGetGroup(const std::string& groupID,
                     std::shared_ptr<::Game::Interface::Levels::ILevelGroupInfo>& groupInfo) const override;

private:
    std::vector<std::shared_ptr<::Game::Interface::Levels::ILevelGroupInfo>> _groups;
};

}  // namespace Apps::Game::Composition
