/*
 * Turns the stored balance text into a BalanceConfig and builds the progression's level groups
 * from it. FromJson reads into plain stored structs first and returns the config only once the
 * cycle and every difficulty have passed, so a caller gets a complete config or an exception.
 * FromAsset runs the same path on an asset's text. Groups builds both groups on its first call and
 * TryGetGroup searches that kept list, so changes to the entries must come before either is
 * called.
 */
#include "Game/Quillon/Config/BalanceConfig.h"

#include <stdexcept>

#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Game/Interface/Levels/LevelConfigReference.h"
#include "Game/Quillon/Data/LevelsGroup.h"

namespace Game::Quillon {

using Game::Interface::Levels::Difficulty;
using Game::Interface::Levels::ILevelGroupInfo;
using Game::Interface::Levels::LevelConfigReference;
using Game::Interface::Quillon::LevelEntry;

namespace {

struct StoredEntry {
    LevelConfigReference Level;
    bool Loop = false;
    // A plain int, so that FromJson can check the range before it casts to the enum.
    int Difficulty = 0;

    template <class V>
    void Describe(V& v) {
        v("Level", Level);
        v("Loop", Loop);
        v("Difficulty", Difficulty);
    }
};

struct StoredBalance {
    int LevelToEnterMeta = 10;
    int LevelToLoopEnterMeta = 16;
    int LevelCycleToEnterMeta = 5;
    std::string LevelsServerUrl;
    std::vector<StoredEntry> Entries;

    template <class V>
    void Describe(V& v) {
        v("LevelToEnterMeta", LevelToEnterMeta);
        v("LevelToLoopEnterMeta", LevelToLoopEnterMeta);
        v("LevelCycleToEnterMeta", LevelCycleToEnterMeta);
        v("LevelsServerUrl", LevelsServerUrl);
        v("Entries", Entries);
    }
};

}  // namespace

std::shared_ptr<BalanceConfig> BalanceConfig::FromJson(std::string_view text) {
    const auto stored = Core::Json::Json::Deserialize<StoredBalance>(text);
    // The win flow tests the recurring home visits against this distance; a negative one
    // has no meaning there.
    if (stored.LevelCycleToEnterMeta < 0)
        throw std::invalid_argument("\"LevelCycleToEnterMeta\" is negative");
    auto config = std::make_shared<BalanceConfig>();
    config->_levelToEnterMeta = stored.LevelToEnterMeta;
    config->_levelToLoopEnterMeta = stored.LevelToLoopEnterMeta;
    config->_levelCycleToEnterMeta = stored.LevelCycleToEnterMeta;
    config->_levelsServerUrl = stored.LevelsServerUrl;
    config->_entries.reserve(stored.Entries.size());
    for (const auto& entry : stored.Entries) {
        // Checked before the cast: a stored 3 passes, while 4 or -1 refuses the whole balance and
        // not just that entry.
        if (entry.Difficulty < 0 || entry.Difficulty > static_cast<int>(Difficulty::Bonus))
            throw std::invalid_argument("a level's difficulty is out of range");
        config->_entries.emplace_back(entry.Level, entry.Loop, static_cast<Difficulty>(entry.Difficulty));
    }
    return config;
}

std::shared_ptr<BalanceConfig> BalanceConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[Balance]", true, std::make_shared<BalanceConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

const std::vector<std::shared_ptr<ILevelGroupInfo>>& BalanceConfig::Groups() const {
    if (!_groupsBuilt) {
        std::vector<LevelEntry> loop;
        for (const auto& entry : _entries)
            if (entry.Loop) loop.push_back(entry);
        // The base group takes the loop entries too: entries A, B (loop) and C give A, B, C here
        // and B alone in the loop group.
        _groups.push_back(std::make_shared<LevelsGroup>(BaseGroup, _entries, false));
        _groups.push_back(std::make_shared<LevelsGroup>(LoopGroup, loop, true));
        _groupsBuilt = true;
    }
    return _groups;
}

bool BalanceConfig::TryGetGroup(const std::string& groupID,
                                std::shared_ptr<ILevelGroupInfo>& groupInfo) const {
    for (const auto& group : Groups()) {
        if (group->GroupId() == groupID) {
            groupInfo = group;
            return true;
        }
    }
    // A miss clears the caller's pointer, so a group left there by an earlier lookup cannot pass
    // for a hit.
    groupInfo.reset();
    return false;
}

}  // namespace Game::Quillon
