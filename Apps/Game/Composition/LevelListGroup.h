/*
 * Serves an ordered list of level entries, fixed at construction, by zero-based index. Both
 * lookups go through GetLevel, so the range check sits in one place.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Interface/Levels/ILevelGroupInfo.h"
#include "Game/Interface/Levels/ILevelInfoProvider.h"
#include "Game/Interface/Quillon/LevelEntry.h"

namespace Apps::Game::Composition {

// One group of the level list: its entries by index, nothing outside 0 to TotalLevels - 1.
class LevelListGroup final : public ::Game::Interface::Levels::ILevelGroupInfo,
                             public ::Game::Interface::Levels::ILevelInfoProvider {
public:
    using Entry = std::shared_ptr<::Game::Interface::Quillon::LevelEntry>;

    LevelListGroup(std::string id, bool infinite, std::vector<Entry> entries)
        : _id(std::move(id)), _infinite(infinite), _entries(std::move(entries)) {}

    std::string GroupId() const override { return _id; }
    // Only a flag for the caller: GetLevel does not wrap round. With three entries, index 3 gives
    // null even in an infinite group.
    bool Infinite() const override { return _infinite; }
    int TotalLevels() const override { return static_cast<int>(_entries.size()); }
    // Overwrites levelInfo on failure too, leaving it null.
    bool TryGetLevel(int levelID,
                     std::shared_ptr<::Game::Interface::Levels::ILevelInfo>& levelInfo) const override {
        levelInfo = GetLevel(levelID);
        return levelInfo != nullptr;
    }
    std::shared_ptr<::Game::Interface::Levels::ILevelInfo> GetLevel(int index) const override {
        // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
        if (index < 0 || index >= TotalLevels()) return nullptr;
        return _entries[static_cast<std::size_t>(index)];
    }

private:
    std::string _id;
    bool _infinite;
    std::vector<Entry> _entries;
};

}  // namespace Apps::Game::Composition
