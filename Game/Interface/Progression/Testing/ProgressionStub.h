#pragma once

#include <memory>
#include <string>

#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Interface::Progression::Testing {

// A player at a fixed global level and nowhere in any group: for code that only reads the
// level count (requirements, unlocks). Set Level to move the player.
class ProgressionStub final : public IProgressionManager {
public:
    explicit ProgressionStub(int level = 0) : Level(level) {}

    int GlobalLevelID() const override { return Level; }
    std::string ActiveGroupID() const override { return {}; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return 0; }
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
};

}  // namespace Game::Interface::Progression::Testing
