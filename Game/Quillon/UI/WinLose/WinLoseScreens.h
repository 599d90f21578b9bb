#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Container/IInjectable.h"
#include "Game/Quillon/UI/WinLose/IWinLoseScreens.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::Quillon {

// The win and lose flows' windows, shown through the window queue. Each task ends once its
// window has hidden; a window that never showed (refused by the queue, its view not made, no
// window manager at all) is logged and answers at once: false for the win screen, none for
// the lose screen, the alert's decline. A window that showed and was then torn down with its
// level answers as a close: false, Restart, the alert's Cancel.
class WinLoseScreens final : public IWinLoseScreens, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel> model) override;
    Engine::Tasks::Task<std::optional<LoseWindowResult>> ShowLose(
        std::shared_ptr<LoseScreenModel> model) override;
    Engine::Tasks::Task<Core::UI::AlertResult> ShowAlert(
        std::shared_ptr<Core::UI::AlertWindowModel> model) override;

private:
    std::shared_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Game::Quillon
