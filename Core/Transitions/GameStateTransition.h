#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Core/Events/TypeNames.h"
#include "Core/Interface/GameState/IGameStateTransition.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/Transitions/InputBlock.h"
#include "Core/UI/Base/UIComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"

namespace Core::Transitions {

// Base of the transitions: Show puts the loading screen up, Hide takes it down, each with
// the input blocked meanwhile. The screen is a single-instance view made through the UI
// manager from LoadingScreenTemplate(); without a UI manager nothing is shown. One object
// serves one state change.
template <class TLoadingScreen>
class GameStateTransition : public Core::Interface::GameState::IGameStateTransition,
                            public Engine::Container::IInjectable,
                            public std::enable_shared_from_this<GameStateTransition<TLoadingScreen>> {
    static_assert(std::is_base_of_v<Core::UI::UIComponent<>, TLoadingScreen>,
                  "a loading screen is a UI component");

public:
    void Inject(Engine::Container::Injector& injector) override {
        _uiManager = injector.TryGet<Core::Interface::UI::IUIManager>();
    }

    Engine::Tasks::Task<> Show() override {
        auto self = this->shared_from_this();
        InputBlock block(Core::Events::TypeName(typeid(*this)));
        co_await ShowScreen();
    }

    Engine::Tasks::Task<> Hide() override {
        auto self = this->shared_from_this();
        InputBlock block(Core::Events::TypeName(typeid(*this)));
        co_await HideScreen();
    }

    // The catalog address of the screen's template.
    virtual std::string LoadingScreenTemplate() const = 0;
    // Null until shown.
    const std::shared_ptr<TLoadingScreen>& Screen() const { return _screen; }
    const std::shared_ptr<Core::Interface::UI::IUIManager>& UIManager() const { return _uiManager; }

protected:
    virtual Engine::Tasks::Task<> ShowScreen() {
        auto self = this->shared_from_this();
        if (_uiManager)
            _screen = co_await _uiManager->template CreateUI<TLoadingScreen>(
                LoadingScreenTemplate(), Core::Interface::UI::UILayer::None);
        if (auto screen = _screen) {
            Engine::Scene::DontDestroyOnLoad(screen->GetGameObject());
            co_await screen->Show();
        }
    }

    virtual Engine::Tasks::Task<> HideScreen() {
        auto self = this->shared_from_this();
        if (auto screen = _screen) {
            co_await screen->Hide();
            Engine::Scene::Destroy(screen->GetGameObject());
        }
    }

    void SetScreen(std::shared_ptr<TLoadingScreen> screen) { _screen = std::move(screen); }

private:
    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::shared_ptr<TLoadingScreen> _screen;
};

}  // namespace Core::Transitions
