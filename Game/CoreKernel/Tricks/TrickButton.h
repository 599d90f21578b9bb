#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/UI/Lists/ListViewComponent.h"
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

    // The parts of the button's template. Held weakly: they live in the button's own tree, which
    // a strong hold would keep in memory once destroyed.
    void SetItemView(const std::shared_ptr<Engine::UI::Image>& view) { _itemView = view; }
    void SetAmountText(const std::shared_ptr<Engine::UI::Text>& text) { _amountText = text; }
    void SetButton(const std::shared_ptr<Engine::UI::Button>& button);
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetPriceView(const std::shared_ptr<Engine::UI::Text>& view) { _priceView = view; }
    void SetUnlockText(const std::shared_ptr<Core::Localization::LocalizationModule>& text) {
        _unlockText = text;
    }
    void SetAnchor(const std::shared_ptr<Core::UI::Anchor>& anchor) { _anchor = anchor; }
    void SetAdvertPlacement(const std::shared_ptr<Game::Advert::AdvertPlacementView>& view) {
        _advertPlacement = view;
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

    std::weak_ptr<Engine::UI::Image> _itemView;
    std::weak_ptr<Engine::UI::Text> _amountText;
    std::weak_ptr<Engine::UI::Button> _button;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Engine::UI::Text> _priceView;
    std::weak_ptr<Core::Localization::LocalizationModule> _unlockText;
    std::weak_ptr<Core::UI::Anchor> _anchor;
    std::weak_ptr<Game::Advert::AdvertPlacementView> _advertPlacement;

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
