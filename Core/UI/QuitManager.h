#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/UI/IQuitManager.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Events {
template <class T>
class HandlerTable;
}

namespace Core::UI {

class WindowManager;

// Asks before the game quits: Show opens the prompt window with the source (the class that
// took the back key) and quits the main loop when the player confirms. While the game is
// paused, input is blocked or a game state is changing it only logs a warning. Main thread
// only.
class QuitManager final : public Core::Interface::UI::IQuitManager,
                          public Engine::Container::IInjectable,
                          public Core::Events::HandlesEvents<QuitManager> {
public:
    static constexpr const char* Title = "quit.title";
    static constexpr const char* Description = "quit.description";
    static constexpr const char* ConfirmText = "button.yes";
    static constexpr const char* DeclineText = "button.no";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<QuitManager>& t);

    Engine::Tasks::Task<> Show(std::string source) override;

private:
    void OnStateChange() { _changing = true; }
    void OnStateReady() { _changing = false; }
    bool Paused() const;

    std::shared_ptr<WindowManager> _windowManager;
    bool _changing = false;
};

}  // namespace Core::UI
