/*
 * Serves one ordered list of levels by index. The constructor copies each entry into a new shared
 * object, so later changes to the source vector do not reach the group, while callers of a lookup
 * share the stored objects with it. Both lookups rest on the one range check in GetLevel.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Interface/Levels/ILevelGroupInfo.h"
#include "Game/Interface/Levels/ILevelInfoProvider.h"
#include "Game/Interface/Quillon/LevelEntry.h"

namespace Game::Quillon {

// One level group of the balance: its own copy of the entries, by index 0 to TotalLevels - 1.
class LevelsGroup final : public Game::Interface::Levels::ILevelGroupInfo,
                          public Game::Interface::Levels::ILevelInfoProvider {
public:
    using Entry = Game::Interface::Quillon::LevelEntry;

    LevelsGroup(std::string id, const std::vector<Entry>& levels, bool infinite)
        : _id(std::move(id)), _infinite(infinite) {
        _levels.reserve(levels.size());
        for (const auto& level : levels) _levels.push_back(std::make_shared<Entry>(level));
    }

    std::string GroupId() const override { return _id; }
    bool Infinite() const override { return _infinite; }
    int TotalLevels() const override { return static_cast<int>(_levels.size()); }
    bool TryGetLevel(int levelID,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>& levelInfo) const override {
        // Written on a miss too, so a failed lookup leaves the caller with null and not with an
        // earlier level.
        levelInfo = GetLevel(levelID);
        return levelInfo != nullptr;
    }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetLevel(int index) const override {
        // With 3 entries, indexes 0 to 2 are served; -1 and 3 give null.
        if (index < 0 || index >= TotalLevels()) return nullptr;
        return _levels[static_cast<std::size_t>(index)];
    }

private:
    std::string _id;
    bool _infinite;
    std::vector<std::shared_ptr<Entry>> _levels;
};

}  // namespace Game::Quillon
