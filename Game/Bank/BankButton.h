#pragma once

#include <memory>
#include <string>

#include "Core/UI/Base/UIBase.h"
#include "Game/Interface/Bank/BankOption.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Game::Bank {

// The shop-side button of a screen: a tap asks for the shop ("BankEvent.SHOW" with its
// source, reason User and a close button), so a HUD that forwards the request sees it too.
class BankButton : public Core::UI::UIBase {
public:
    static constexpr const char* Address = "Bank/Widgets/BankButton";

    void Inject(Engine::Container::Injector& injector) override;
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }
    void SetSource(std::string source) { _source = std::move(source); }
    const std::string& Source() const { return _source; }
    void SetButton(const std::shared_ptr<Engine::UI::Button>& button);

    void Click();

    // A round coin button with a plus, the shop's entry on a HUD.
    static std::shared_ptr<Engine::Scene::GameObject> Build();
    static void RegisterTemplate();

private:
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::string _source = "hud";
};

}  // namespace Game::Bank
