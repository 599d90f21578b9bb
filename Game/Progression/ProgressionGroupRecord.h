#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::Progression {

// The player's place in one configured group: {"GroupId", "LevelId", "LoopCount",
// "TotalLevels"}. LevelId is the next level to play; TotalLevels only mirrors the
// configuration (decisions use the configured count).
class ProgressionGroupRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    ProgressionGroupRecord() = default;
    ProgressionGroupRecord(std::string groupId, int totalLevels)
        : _groupId(std::move(groupId)), _totalLevels(totalLevels) {}

    const std::string& GroupId() const { return _groupId; }
    int LevelId() const { return _levelId; }
    int LoopCount() const { return _loopCount; }
    int TotalLevels() const { return _totalLevels; }

    void SetGroupId(std::string value) { Set(_groupId, std::move(value)); }
    void SetLevelId(int value) { Set(_levelId, value); }
    void SetLoopCount(int value) { Set(_loopCount, value); }
    void SetTotalLevels(int value) { Set(_totalLevels, value); }

    template <class V>
    void Describe(V& v) {
        v("GroupId", _groupId);
        v("LevelId", _levelId);
        v("LoopCount", _loopCount);
        v("TotalLevels", _totalLevels);
    }

private:
    std::string _groupId;
    int _levelId = 0;
    int _loopCount = 0;
    int _totalLevels = 0;
};

}  // namespace Game::Progression
