#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Game/Quillon/ILevelNotices.h"

namespace Game::Quillon {

// Headless start popups until their views exist: the goals popup hides after
// QuillonGameContext::TimeToShowGoal seconds, the countdown after its steps ("3", "2", "1",
// and "Go" when ShowGo is on; half-second steps when FastCountdown is on). Waits count
// scaled game time.
class StandInLevelNotices final : public ILevelNotices {
public:
    explicit StandInLevelNotices(Engine::Tasks::CancellationToken levelToken = {})
        : _levelToken(std::move(levelToken)) {}

    Engine::Tasks::Task<> ShowGoals(float levelTime, Game::Interface::Levels::Difficulty difficulty) override;
    Engine::Tasks::Task<> ShowCountdown() override;
    void ShowTextNotice(std::string localisationKey) override {
        _textNotices.push_back(std::move(localisationKey));
    }

    // What was shown, in order ("goals", "countdown 3", ...), for the level's own reports.
    const std::vector<std::string>& Shown() const { return _shown; }
    const std::vector<std::string>& TextNotices() const { return _textNotices; }

private:
    Engine::Tasks::CancellationToken _levelToken;
    std::vector<std::string> _shown;
    std::vector<std::string> _textNotices;
};

}  // namespace Game::Quillon
