#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Quit/IQuitManager.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::Quit {

// Asks before the game quits: the quit window at once, the game standing still (time scale
// 0) while it is fully shown and going on as it starts to hide. Refused, with a warning,
// while the game is paused, input is blocked, a state change runs or the window is up.
// Main thread only.
class QuitManager final : public Core::Interface::Quit::IQuitManager,
                          public Engine::Container::IInjectable,
                          public Core::Events::HandlesEvents<QuitManager>,
                          public std::enable_shared_from_this<QuitManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetWindows(std::shared_ptr<Core::UI::WindowManager> windows) { _windows = std::move(windows); }
    static void DeclareHandlers(Core::Events::HandlerTable<QuitManager>& t);

    Engine::Tasks::Task<> Show(std::string source) override;
    bool Locked() const { return _locked; }

    void OnStateChange() { _locked = true; }
    void OnStateChanged() { _locked = false; }

private:
    Engine::Tasks::Task<> ShowAsync(std::string source);

    std::shared_ptr<Core::UI::WindowManager> _windows;
    bool _locked = false;
};

}  // namespace Game::Quit
