#pragma once

#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"

namespace Game::Quillon {

// The level-end contract of a headless level until the win and lose flows exist: it
// records the first end (won or lost, and its source) and plays nothing. The session reads
// it after each frame, outside the level's own callbacks.
class LevelSessionEnd final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    void Initialize() override { _initialized = true; }
    Engine::Tasks::Task<> Exit(std::string source) override { return Record(false, std::move(source)); }
    Engine::Tasks::Task<> Win(std::string source) override { return Record(true, std::move(source)); }
    Engine::Tasks::Task<> Lose(std::string source) override { return Record(false, std::move(source)); }
    Engine::Tasks::Task<> Retry(std::string source) override { return Record(false, std::move(source)); }

    bool Initialized() const { return _initialized; }
    // Won (true) or lost (false); none while the level runs.
    const std::optional<bool>& Outcome() const { return _outcome; }
    const std::string& Source() const { return _source; }

private:
    Engine::Tasks::Task<> Record(bool win, std::string source) {
        if (!_outcome) {
            _outcome = win;
            _source = std::move(source);
        }
        return Engine::Tasks::CompletedTask();
    }

    bool _initialized = false;
    std::optional<bool> _outcome;
    std::string _source;
};

}  // namespace Game::Quillon
