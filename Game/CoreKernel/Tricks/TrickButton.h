#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Game/CoreKernel/Tricks/TrickConfigData.h"

namespace Core::Interface::Advert {
class IAdvertManager;
enum class AdvertStatus;
}  // namespace Core::Interface::Advert
namespace Core::Items {
class ItemManager;
class TransactionEvent;
}  // namespace Core::Items
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class Anchor;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::Advert {
class AdvertPlacementView;
}
namespace Game::CoreKernel::FeatureUnlock {
class FeatureUnlockEvent;
class FeatureUnlockManager;
}  // namespace Game::CoreKernel::FeatureUnlock

namespace Game::CoreKernel::Tricks {

class TrickEvent;
class TricksAdsManager;
class TricksManager;

// One trick of the boosters panel: its icon, held amount, price, lock with its level and ad
// badge, shown through the state of its state views. A locked trick ignores taps,
// transactions and ad status changes until its feature unlocks; a running one stays Active
// until its handler's activation ends.
class TrickButton : public Core::UI::ListViewComponent<std::shared_ptr<TrickConfigData>>,
                    public Engine::Container::IInjectable,
                    public Core::Events::IEventListener,
                    public Core::Events::HandlesEvents<TrickButton> {
public:
    enum class StateEnum { Available = 0, Unlocked = 1, Locked = 2, Active = 3, AvailableForAd = 4 };
    static const char* StateName(StateEnum state);

    static void DeclareHandlers(Core::Events::HandlerTable<TrickButton>& t);
    void Inject(Engine::Container::Injector& injector) override;

    bool IsListenerActive() const override { return !IsDestroyed(); }
    bool IsListenerKilled() const override { return IsDestroyed(); }

    // The parts of the button's template.
    void SetItemView(std::shared_ptr<Engine::UI::Image> view) { _itemView = std::move(view); }
    void SetAmountText(std::shared_ptr<Engine::UI::Text> text) { _amountText = std::move(text); }
    void SetButton(std::shared_ptr<Engine::UI::Button> button);
    void SetStateViewContainer(std::shared_ptr<Core::UI::StateViewContainer> container) {
        _stateViewContainer = std::move(container);
    }
    void SetPriceView(std::shared_ptr<Engine::UI::Text> view) { _priceView = std::move(view); }
    void SetUnlockText(std::shared_ptr<Core::Localization::LocalizationModule> text) {
        _unlockText = std::move(text);
    }
    void SetAnchor(std::shared_ptr<Core::UI::Anchor> anchor) { _anchor = std::move(anchor); }
    void SetAdvertPlacement(std::shared_ptr<Game::Advert::AdvertPlacementView> view) {
        _advertPlacement = std::move(view);
    }

    StateEnum State() const { return _state; }
    int Amount() const { return _amount; }

    // The tap. A game's button may refuse it first and then call this.
    virtual void OnButtonClick();

    void OnTransactionComplete(const Core::Items::TransactionEvent& event);
    void OnTrickActivated(const TrickEvent& event);
    void OnTrickDeactivated(const TrickEvent& event);
    void OnFeatureUnlocked(const Game::CoreKernel::FeatureUnlock::FeatureUnlockEvent& event);

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void OnDestroyed() override;

private:
    void UpdateState();
    void SetState(StateEnum state);
    void SetAmount(int amount);
    void OnAdStatusChanged(Core::Interface::Advert::AdvertStatus status);
    bool IsOwnHandler(const TrickEvent& event) const;
    Engine::Tasks::Task<> BuyWithAdAndUse(std::shared_ptr<TrickConfigData> trick);

    std::shared_ptr<Engine::UI::Image> _itemView;
    std::shared_ptr<Engine::UI::Text> _amountText;
    std::shared_ptr<Engine::UI::Button> _button;
    std::shared_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::shared_ptr<Engine::UI::Text> _priceView;
    std::shared_ptr<Core::Localization::LocalizationModule> _unlockText;
    std::shared_ptr<Core::UI::Anchor> _anchor;
    std::shared_ptr<Game::Advert::AdvertPlacementView> _advertPlacement;

    std::shared_ptr<TricksManager> _tricksManager;
    std::shared_ptr<TricksAdsManager> _tricksAdsManager;
    std::shared_ptr<Core::Items::ItemManager> _itemManager;
    std::shared_ptr<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager> _featureUnlockManager;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _advertManager;

    Engine::Runtime::Signal<>::Handle _clickHandle = 0;
    Engine::Runtime::Signal<Core::Interface::Advert::AdvertStatus>::Handle _statusHandle = 0;
    int _amount = 0;
    StateEnum _state = StateEnum::Unlocked;
};

}  // namespace Game::CoreKernel::Tricks
