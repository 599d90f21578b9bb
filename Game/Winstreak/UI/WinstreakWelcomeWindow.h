#pragma once

#include <memory>

#include "Core/UI/Windows/Window.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Core::UI {
class Timer;
}

namespace Game::Winstreak {

// Introduces the event: opening marks the record introduced; the start button starts it
// and opens the ladder, or, shown from the queue, only closes so that the queued start
// action starts it.
class WinstreakWelcomeWindow final : public Core::UI::Window<WinstreakWelcomeWindowModel> {
public:
    void SetTimer(const std::shared_ptr<Core::UI::Timer>& timer) { _timer = timer; }
    void OnStartClick();

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::Timer> _timer;
};

}  // namespace Game::Winstreak
