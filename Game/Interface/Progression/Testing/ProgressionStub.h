#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Interface::Progression::Testing {

// A player at a fixed global level, at a fixed place in a group (none by default): for code
// that only reads where the player stands. Set the fields to move the player; derive to
// watch the calls.
class ProgressionStub : public IProgressionManager {
public:
    explicit ProgressionStub(int level = 0) : Level(level) {}

    int GlobalLevelID() const override { return Level; }
    std::string ActiveGroupID() const override { return Group; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return GroupLevel; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const override { return nullptr; }
    bool TryGetLevel(const std::string&, int,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>&) const override {
        return false;
    }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int) const override {
        return nullptr;
    }
    void LevelWin(bool) override {}
    void LevelStart() override {}
    void LevelLose() override {}
    void ResetStats() override {}
    void Deferred(int, bool) override {}

    int Level;
    std::string Group;
    int GroupLevel = 0;
};

}  // namespace Game::Interface::Progression::Testing
