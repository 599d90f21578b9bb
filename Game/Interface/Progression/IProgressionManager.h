#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Levels/ILevelInfo.h"

namespace Game::Interface::Progression {

// The player's position in the configured levels. Until the profile has loaded there is no
// active group: ActiveGroupID, ActiveGroupLoop, GroupLevelID, GetCurrentLevel,
// GetProgressionLevel and LevelWin must not be called before. Main thread only.
class IProgressionManager {
public:
    virtual ~IProgressionManager() = default;

    // Levels won in all, from 0; screens show it + 1.
    virtual int GlobalLevelID() const = 0;
    virtual std::string ActiveGroupID() const = 0;
    // Completed passes through the active group.
    virtual int ActiveGroupLoop() const = 0;
    // The level to play next within the active group.
    virtual int GroupLevelID() const = 0;
    virtual int WinStreak() const = 0;
    virtual int LoseStreak() const = 0;
    // A level was left running while the app was in the background.
    virtual bool DeferredLose() const = 0;
    // The active group's level at GroupLevelID; null outside the group's range.
    virtual std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const = 0;
    // True with the level when that group is configured and holds that index.
    virtual bool TryGetLevel(const std::string& groupId, int levelId,
                             std::shared_ptr<Game::Interface::Levels::ILevelInfo>& levelInfo) const = 0;
    // The level of a global index: within the active group, else counted on through the
    // finite groups into the loop group.
    virtual std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int levelID) const = 0;
    // A win; checkGroup (the won level was not Normal) lets a player in the loop group
    // return to a finite group with levels left.
    virtual void LevelWin(bool checkGroup) = 0;
    // Clears the deferred loss; the level-play state calls it when it enters a level.
    virtual void LevelStart() = 0;
    virtual void LevelLose() = 0;
    virtual void ResetStats() = 0;
    // On unfocus (attempt, true) and focus (attempt - 1, false) while a level runs.
    virtual void Deferred(int attempt, bool lose) = 0;
};

}  // namespace Game::Interface::Progression
