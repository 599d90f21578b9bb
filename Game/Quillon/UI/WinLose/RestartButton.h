#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Button;
}
namespace Game::Interface::Quillon {
class IGameplayWinLoseManager;
}

namespace Game::Quillon {

// Retries the level ("retry_core") when clicked; it listens while it is enabled. Without a
// win/lose manager a click does nothing.
class RestartButton final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr const char* Source = "retry_core";

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: it lives in the button's tree.
    // Set after the component was enabled, the button listens at once.
    void SetButton(const std::shared_ptr<Engine::UI::Button>& button);

    void OnButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Engine::UI::Button> _button;
    std::shared_ptr<Game::Interface::Quillon::IGameplayWinLoseManager> _winLoseManager;
    Engine::Runtime::Connection _click;
};

}  // namespace Game::Quillon
