#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/Quillon/IWinLoseScreens.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::Quillon {

// The win and lose flows' windows, shown through the window queue. Each task ends once its
// window has hidden; a window that never showed (dropped by the queue, its level torn down)
// answers as a close: false for the win screen, Restart for the lose screen, the alert's
// Cancel (declined when there is no window manager at all).
class WinLoseScreens final : public IWinLoseScreens, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel> model) override;
    Engine::Tasks::Task<LoseWindowResult> ShowLose(std::shared_ptr<LoseScreenModel> model) override;
    Engine::Tasks::Task<Core::UI::AlertResult> ShowAlert(
        std::shared_ptr<Core::UI::AlertWindowModel> model) override;

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Game::Quillon
