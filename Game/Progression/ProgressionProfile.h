#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/IProfileParameterProvider.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Game/Progression/ProgressionGroupRecord.h"

namespace Game::Progression {

// The stored progression: the global level, the streaks, the active group's id and one
// record per configured group ever seen, in the order first met. Records of groups that
// are no longer configured stay.
class ProgressionProfile final : public Core::Interface::Profile::ProfileRecord,
                                 public Core::Interface::Profile::IProfileParameterProvider {
public:
    using GroupRecords = std::vector<std::shared_ptr<ProgressionGroupRecord>>;

    // The highest global level: beyond any play (a level a minute for nineteen centuries), and
    // far enough inside the int range that what the views add to it (its number, the home
    // map's cells ahead) stays inside too.
    static constexpr int MaxLevelGlobalID = 999'999'999;

    int LevelGlobalID() const { return _levelGlobalID; }
    int LoseStreak() const { return _loseStreak; }
    bool DeferredLose() const { return _deferredLose; }
    int WinStreak() const { return _winStreak; }
    const std::string& CurrentGroupID() const { return _currentGroupID; }
    const GroupRecords& Groups() const { return _groups; }

    void SetLevelGlobalID(int value) { Set(_levelGlobalID, value); }
    void SetLoseStreak(int value) { Set(_loseStreak, value); }
    void SetDeferredLose(bool value) { Set(_deferredLose, value); }
    void SetWinStreak(int value) { Set(_winStreak, value); }
    void SetCurrentGroupID(std::string value) { Set(_currentGroupID, std::move(value)); }

    // The first record with that id; null when there is none.
    std::shared_ptr<ProgressionGroupRecord> GetGroup(const std::string& groupId) const {
        for (const auto& group : _groups)
            if (group && group->GroupId() == groupId) return group;
        return nullptr;
    }
    void AddGroup(std::shared_ptr<ProgressionGroupRecord> group) {
        _groups.push_back(std::move(group));
        SetDirty();
    }
    // Removes the first record with that id.
    void RemoveGroup(const std::string& groupId) {
        for (auto it = _groups.begin(); it != _groups.end(); ++it) {
            if (*it && (*it)->GroupId() == groupId) {
                _groups.erase(it);
                SetDirty();
                return;
            }
        }
    }

    // "level" (the global level + 1, in 64 bits: the stored value may be any int) and
    // "core_group".
    Core::Interface::Profile::ProfileParameters Parameters() const override {
        return {{"level", std::int64_t{_levelGlobalID} + 1}, {"core_group", _currentGroupID}};
    }

    template <class V>
    void Describe(V& v) {
        v("LevelGlobalID", _levelGlobalID);
        v("LoseStreak", _loseStreak);
        v("DeferredLose", _deferredLose);
        v("WinStreak", _winStreak);
        v("CurrentGroupID", _currentGroupID);
        v("Groups", _groups, Core::Json::JsonConverterPolymorphicList());
    }

private:
    int _levelGlobalID = 0;
    int _loseStreak = 0;
    bool _deferredLose = false;
    int _winStreak = 0;
    std::string _currentGroupID;
    GroupRecords _groups;
};

}  // namespace Game::Progression
