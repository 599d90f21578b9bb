#pragma once

#include <memory>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Interface/Quit/IQuitManager.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Base/UIComponent.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::UI {

class UIAnimator;
class UIModuleInjector;

// The persistent overlay of a game state; each state has its own subclass. Its show
// registers it with the back-button stack and announces the four HUDEvent phases; the show
// and hide animations play through its UI animator with the group not interactable. The
// back button reaching a bare HUD opens the quit prompt with the HUD's class name.
class HUD : public UIComponent<>, public Core::Common::EventSystemContainer::IBackButtonListener {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetAnimator(const std::shared_ptr<UIAnimator>& animator) { _animator = animator; }
    void SetModuleInjector(const std::shared_ptr<UIModuleInjector>& injector) { _moduleInjector = injector; }
    std::shared_ptr<UIModuleInjector> ModuleInjector() const { return _moduleInjector.lock(); }

    Engine::Tasks::Task<> InjectWidget(std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection);
    Engine::Tasks::Task<> InjectWidgets(
        std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> list);
    void RejectWidget(const std::shared_ptr<Core::Interface::UI::IUIModuleInjection>& injection);
    void RejectWidgets(const std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>& list);

    void OnBackButton() override;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    void Dispatch(const char* type) const;
    void SetInteractable(bool on) const;

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Quit::IQuitManager> _quitManager;
    // Components of the HUD's own tree: a strong handle would keep the tree alive for ever.
    std::weak_ptr<UIAnimator> _animator;
    std::weak_ptr<UIModuleInjector> _moduleInjector;
};

}  // namespace Core::UI
