#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

// Lets any view follow the HUD: each HUD phase sets its animator trigger when one is named.
// The dispatcher drops it for good once its object has been deactivated.
class HUDReaction : public Engine::Scene::Component,
                    public Engine::Container::IInjectable,
                    public Core::Events::IEventListener,
                    public Core::Events::HandlesEvents<HUDReaction> {
public:
    struct Triggers {
        std::string showInitiation, showCompletion, hideInitiation, hideCompletion;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<HUDReaction>& t);
    void Inject(Engine::Container::Injector&) override {}

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetTriggers(Triggers triggers) { _triggers = std::move(triggers); }

    void OnShowInitiation() { Fire(_triggers.showInitiation); }
    void OnShowCompletion() { Fire(_triggers.showCompletion); }
    void OnHideInitiation() { Fire(_triggers.hideInitiation); }
    void OnHideCompletion() { Fire(_triggers.hideCompletion); }

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override { return !IsListenerActive(); }

private:
    void Fire(const std::string& trigger) const;

    std::weak_ptr<Engine::Animation::Animator> _animator;
    Triggers _triggers;
};

}  // namespace Core::UI
