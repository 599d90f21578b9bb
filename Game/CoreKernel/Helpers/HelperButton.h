/*
 * Declares a scene component that stands for one helper item and mirrors whether it can be used,
 * bought or neither. Views, button and helper reference are set first, then Inject fetches the
 * services and computes the first state; the setters alone refresh nothing. From there clicks and
 * completed transactions lead back to the private UpdateState, which brings the state, count and
 * unlocked flag in step with the services.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::Items {
class ItemManager;
class Transaction;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class Anchor;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Game::CoreKernel::Helpers {

class HelperEvent;
class HelpersManager;

// One helper's button: applies a held helper, buys one when none is held, and shows the
// unlock level while the helper is locked. Its state view receives "available",
// "purchasable" or "locked".
class HelperButton : public Engine::Scene::Component,
                     public Engine::Container::IInjectable,
                     public Core::Events::IEventListener,
                     public Core::Events::HandlesEvents<HelperButton> {
public:
    enum class State { Available = 0, Purchasable = 1, Locked = 2 };
    static const char* StateName(State state);
    static constexpr const char* IncreaseTrigger = "Increase";
    // The unlock level shown when the helper has no config.
    static constexpr int MissingUnlockLevel = 42;

    // Carries shared pointers just for the call; SetViews keeps weak ones, so something else has
    // to own each view.
    struct Views {
        std::shared_ptr<Engine::UI::Text> priceValue;
        std::shared_ptr<Engine::UI::Text> amount;
        std::shared_ptr<Core::UI::StateViewContainer> stateViewContainer;
        std::shared_ptr<Core::Localization::LocalizationModule> unlockLevelText;
        std::shared_ptr<Engine::Animation::Animator> counterAnimator;
        std::shared_ptr<Engine::Animation::Animator> rootAnimator;
        std::shared_ptr<Core::UI::Anchor> anchor;
        std::shared_ptr<Engine::Scene::GameObject> highlightParticles;
    };
    // Held weakly: they live in the button's own tree; each may be missing.
    void SetViews(const Views& views);
    void SetButton(std::shared_ptr<Engine::UI::Button> button);
    // Changes neither the shown state until the next UpdateState nor the anchor's id, which is set
    // in Inject.
    void SetHelperReference(Core::Interface::Items::ItemReference reference) {
        _helperReference = std::move(reference);
    }
    const Core::Interface::Items::ItemReference& HelperReference() const { return _helperReference; }

    static void DeclareHandlers(Core::Events::HandlerTable<HelperButton>& t);
    void Inject(Engine::Container::Injector& injector) override;

    // The two answers are opposites: a listener is active until it is destroyed, even while its
    // object is hidden.
    bool IsListenerActive() const override { return !IsDestroyed(); }
    bool IsListenerKilled() const override { return IsDestroyed(); }

    // Tells whether a helper has been assigned, not whether the component is active in the scene.
    bool IsActive() const { return _helperReference.HasGuid() && !_helperReference.AssetGUID().empty(); }
    State CurrentState() const { return _state; }
    int Count() const { return _count; }
    bool IsHelperUnlocked() const { return _isHelperUnlocked; }

    void OnClick();
    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    void OnHighlight(const HelperEvent& event);
    void OnRemoveHighlight(const HelperEvent& event);
    void OnShowHighlightTutorial(const HelperEvent& event);
    void OnHideHighlightTutorial(const HelperEvent& event);

protected:
    // Applies one held helper; a game's button may do more.
    virtual void ApplyHelper();
    // An override has to call this one, since it removes the click handler and lets go of the
    // services.
    void OnDestroy() override;

private:
    void UpdateState();
    void SetState(State state);
    int Held() const;
    void PlayRoot(const char* state);
    void SetParticles(const HelperEvent& event, bool on);
    Engine::Tasks::Task<> BuyAndApply();
    Engine::Tasks::Task<> AfterTransaction(std::shared_ptr<Core::Items::Transaction> transaction);

    Core::Interface::Items::ItemReference _helperReference;
    std::weak_ptr<Engine::UI::Text> _priceValue;
    std::weak_ptr<Engine::UI::Text> _amount;
    // Held strongly, unlike the views, so that OnDestroy can still remove the click handler from
    // it.
    std::shared_ptr<Engine::UI::Button> _button;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Core::Localization::LocalizationModule> _unlockLevelText;
    std::weak_ptr<Engine::Animation::Animator> _counterAnimator;
    std::weak_ptr<Engine::Animation::Animator> _rootAnimator;
    std::weak_ptr<Core::UI::Anchor> _anchor;
    std::weak_ptr<Engine::Scene::GameObject> _highlightParticles;
    // Belongs to the current _button; 0 means that no handler is attached.
    Engine::Runtime::Signal<>::Handle _clickHandle = 0;

    // Locked until Inject runs, so an earlier click does nothing.
    State _state = State::Locked;
    // The amount seen at a refresh, not a live count; it is kept to tell whether a transaction
    // raised it.
    int _count = 0;
    bool _isHelperUnlocked = false;

    std::shared_ptr<HelpersManager> _helpersManager;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
};

}  // namespace Game::CoreKernel::Helpers
