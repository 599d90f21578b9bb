#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon::Testing {

// Start popups that record what they show and take about the time the real ones take: the
// goals popup hides after QuillonGameContext::TimeToShowGoal seconds, the countdown after its steps ("3",
// "2", "1", and "Go" when ShowGo is on; half-second steps when FastCountdown is on). Waits count scaled game
// time.
class TimedLevelNotices final : public ILevelNotices {
public:
    explicit TimedLevelNotices(Engine::Tasks::CancellationToken levelToken = {})
        : _levelToken(std::move(levelToken)) {}

    Engine::Tasks::Task<> ShowGoals(float levelTime, Game::Interface::Levels::Difficulty difficulty) override;
    Engine::Tasks::Task<> ShowCountdown() override;
    void ShowTextNotice(std::string localisationKey) override {
        _textNotices.push_back(std::move(localisationKey));
    }

    // What was shown, in order ("goals shown", "3", ...).
    const std::vector<std::string>& Shown() const { return _shown; }
    const std::vector<std::string>& TextNotices() const { return _textNotices; }

private:
    Engine::Tasks::CancellationToken _levelToken;
    std::vector<std::string> _shown;
    std::vector<std::string> _textNotices;
};

inline Engine::Tasks::Task<> TimedLevelNotices::ShowGoals(
    float /*levelTime*/, Game::Interface::Levels::Difficulty /*difficulty*/) {
    _shown.emplace_back("goals shown");
    co_await Engine::Tasks::Delay(QuillonGameContext::TimeToShowGoal, _levelToken);
    _shown.emplace_back("goals hidden");
}

inline Engine::Tasks::Task<> TimedLevelNotices::ShowCountdown() {
    _shown.emplace_back("countdown shown");
    const double step = QuillonGameContext::FastCountdown ? 0.5 : 1.0;
    for (const char* text : {"3", "2", "1"}) {
        _shown.emplace_back(text);
        co_await Engine::Tasks::Delay(step, _levelToken);
    }
    if (QuillonGameContext::ShowGo) {
        _shown.emplace_back("Go");
        co_await Engine::Tasks::Delay(step, _levelToken);
    }
    _shown.emplace_back("countdown hidden");
}

}  // namespace Game::Quillon::Testing
