#pragma once

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Game::LevelPlay {

// Counts consecutive wins from the progression's results. No installer binds one; it counts
// where a module creates it.
class WinStreakLogger final : public Engine::Container::IInjectable,
                              public ::Core::Events::HandlesEvents<WinStreakLogger> {
public:
    static void DeclareHandlers(::Core::Events::HandlerTable<WinStreakLogger>& t);
    void Inject(Engine::Container::Injector&) override {}

    // "ProgressionEvent.PUBLISH": 0 after a result with no win streak, else one more.
    void OnLevel(int winStreak) { _wins = winStreak < 1 ? 0 : _wins + 1; }
    int Wins() const { return _wins; }
    void Clear() { _wins = 0; }

private:
    int _wins = 0;
};

}  // namespace Game::LevelPlay
