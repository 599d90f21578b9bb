/*
 * Keeps one trick's button in step with the player's items, the feature lock, the rewarded ad and
 * the running trick. Initialisation settles the lock, connects the ad view and computes a first
 * state; later events either set a state directly or have it recomputed from the held amount and
 * the ad status. A tap goes to the tricks manager, or first through an ad when that is what the
 * button offers. Each event may concern another trick, so the handlers compare it with the
 * button's own model before acting.
 */
#include "Game/CoreKernel/Tricks/TrickButton.h"

#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertPlacementView.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockEvent.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/IFeatureUnlockConfig.h"
#include "Game/CoreKernel/Tricks/TrickEvent.h"
#include "Game/CoreKernel/Tricks/TricksAdsManager.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"

namespace Game::CoreKernel::Tricks {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;

namespace {

// The part while it lives and is not destroyed.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& part) {
    // A weak pointer can still lock on an object the engine has already destroyed, so both cases
    // are turned into null here.
    auto held = part.lock();
    return Engine::Scene::IsAlive(held) ? held : nullptr;
}

}  // namespace

// SetState hands these names to the state view container as keys, so a renamed string no longer
// selects the same view. A value outside the enum falls back to "Unlocked".
const char* TrickButton::StateName(StateEnum state) {
    switch (state) {
        case StateEnum::Available:
            return "Available";
        case StateEnum::Unlocked:
            return "Unlocked";
        case StateEnum::Locked:
            return "Locked";
        case StateEnum::Active:
            return "Active";
        case StateEnum::AvailableForAd:
            return "AvailableForAd";
    }
    return "Unlocked";
}

void TrickButton::DeclareHandlers(Core::Events::HandlerTable<TrickButton>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &TrickButton::OnTransactionComplete, 0);
    t.On(TrickEvent::ACTIVATED, &TrickButton::OnTrickActivated, 0);
    t.On(TrickEvent::DEACTIVATED, &TrickButton::OnTrickDeactivated, 0);
    t.On(Game::CoreKernel::FeatureUnlock::FeatureUnlockEvent::UNLOCKED, &TrickButton::OnFeatureUnlocked, 0);
}

// The last two services are optional. Without the unlock manager the trick counts as unlocked;
// without the advert manager the ad view is initialised with a null placement.
void TrickButton::Inject(Engine::Container::Injector& injector) {
    _tricksManager = injector.Get<TricksManager>();
    _tricksAdsManager = injector.Get<TricksAdsManager>();
    _itemManager = injector.Get<Core::Items::ItemManager>();
    _featureUnlockManager = injector.TryGet<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    _advertManager = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
}

// Detaches from the previous button first, so a replaced one no longer triggers this trick. Null
// only detaches, and a handle of 0 means nothing is subscribed.
void TrickButton::SetButton(const std::shared_ptr<Engine::UI::Button>& button) {
    if (auto previous = _button.lock(); previous && _clickHandle) previous->OnClick().Remove(_clickHandle);
    _button = button;
    _clickHandle = 0;
    if (!button) return;
    // The handler reads the button again at each click: it may have been destroyed since.
    _clickHandle = button->OnClick().Add([this] {
        if (!IsDestroyed()) OnButtonClick();
    });
}

Engine::Tasks::Task<> TrickButton::OnInitialize(Engine::Tasks::CancellationToken) {
    const auto trick = Model();
    if (!trick) co_return;
    if (const auto price = Alive(_priceView))
        price->SetText(trick->Price() ? std::to_string(trick->Price()->Amount()) : std::string());
    // The anchor id is built from the feature id, which is the item's GUID, so it differs between
    // tricks with different items.
    if (const auto anchor = _anchor.lock()) anchor->SetId("trick_" + trick->FeatureID());

    // The lock is decided first: a locked button ignores the status its ad view reports.
    const std::string& feature = trick->FeatureID();
    const bool unlocked = !_featureUnlockManager || _featureUnlockManager->IsUnlocked(feature);
    if (!unlocked) {
        if (const auto unlockText = _unlockText.lock()) {
            // Stays an empty text when the feature has no unlock config.
            Core::Interface::Localization::LocalizationParameter level{std::string()};
            if (const auto config =
                    _featureUnlockManager
                        ->GetUnlockConfig<Game::CoreKernel::FeatureUnlock::IFeatureUnlockConfig>(feature))
                level = std::to_string(config->UnlockLevel());
            unlockText->UpdateParameters({level});
        }
        SetState(StateEnum::Locked);
    }

    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    if (_advertManager && !_advertManager->TryGetPlacement(trick->AdPlacementId(), placement))
        placement.reset();
    if (const auto view = Alive(_advertPlacement)) {
        // Dropping the earlier subscription keeps a second initialisation from handling each
        // status change twice.
        if (_statusHandle) view->OnStatusChanged.Remove(_statusHandle);
        _statusHandle = view->OnStatusChanged.Add([this](AdvertStatus status) {
            if (!IsDestroyed()) OnAdStatusChanged(status);
        });
        // Comes after the subscription, so a status reported during Initialize already reaches the
        // handler.
        view->Initialize(placement);
    }
    if (unlocked) UpdateState();
}

// Uses plain lock() and not Alive, so the handlers are also removed from parts that are already
// destroyed but still in memory. Both captured a bare this.
void TrickButton::OnDestroyed() {
    if (const auto view = _advertPlacement.lock(); view && _statusHandle)
        view->OnStatusChanged.Remove(_statusHandle);
    if (const auto button = _button.lock(); button && _clickHandle) button->OnClick().Remove(_clickHandle);
    _statusHandle = 0;
    _clickHandle = 0;
    // The services hold the level: a destroyed button kept by someone must not keep it.
    _tricksManager.reset();
    _tricksAdsManager.reset();
    _itemManager.reset();
    _featureUnlockManager.reset();
    _advertManager.reset();
}

// Picks the state by priority: a held item, then a ready ad, then plain Unlocked. With 2 held the
// button is Available whatever the ad says; with 0 held and a ready ad it is AvailableForAd; with
// 0 and no ad it is Unlocked. It does not look for Locked or Active itself, so callers that must
// keep those states check first.
void TrickButton::UpdateState() {
    const auto trick = Model();
    if (!trick) return;
    // An unregistered item counts as none held.
    int amount = 0;
    if (_itemManager && _itemManager->IsRegistered(trick->Item()))
        if (const auto held = _itemManager->Get<Core::Items::ConsumablePack>(trick->Item()))
            amount = held->Amount();
    SetAmount(amount);
    if (amount > 0) {
        SetState(StateEnum::Available);
        return;
    }
    const auto view = Alive(_advertPlacement);
    const bool adReady = view && view->Placement() && view->Status() == AdvertStatus::Ready;
    if (!adReady) {
        SetState(StateEnum::Unlocked);
        return;
    }
    // The offer is already on display. Repeated status changes and transactions come through here,
    // and this keeps them from calling Display again.
    if (_state == StateEnum::AvailableForAd) return;
    SetState(StateEnum::AvailableForAd);
    view->Display();
}

// The state is stored even without a container, so the logic does not depend on the template
// having one.
void TrickButton::SetState(StateEnum state) {
    _state = state;
    if (const auto states = Alive(_stateViewContainer)) states->SetState(StateName(state));
}

void TrickButton::SetAmount(int amount) {
    _amount = amount;
    if (const auto text = Alive(_amountText)) text->SetText(std::to_string(amount));
}

// The reported value is not used: UpdateState reads the current status from the view.
void TrickButton::OnAdStatusChanged(AdvertStatus) {
    if (_state != StateEnum::Locked && _state != StateEnum::Active) UpdateState();
}

// A transaction during a run is skipped on purpose: the manager takes the used item while the
// button is Active, then sends DEACTIVATED, and that handler recounts. With 1 held, the amount
// therefore drops to 0 when the run ends.
void TrickButton::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    const auto trick = Model();
    if (!trick || _state == StateEnum::Locked || _state == StateEnum::Active || !event.Transaction()) return;
    for (const auto& pack : event.Transaction()->GetPacks()) {
        if (std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack) &&
            pack->Reference() == trick->Item()) {
            // One match is enough, since UpdateState reads the whole held amount and not this
            // pack's change.
            UpdateState();
            return;
        }
    }
}

// Compares exact dynamic types: a handler derived from the trick's handler class does not match.
// An event without a handler matches no button.
bool TrickButton::IsOwnHandler(const TrickEvent& event) const {
    const auto trick = Model();
    return trick && event.Handler() && typeid(*event.Handler()) == trick->HandlerType();
}

void TrickButton::OnTrickActivated(const TrickEvent& event) {
    if (IsOwnHandler(event)) SetState(StateEnum::Active);
}

// May come twice for one run, once at the tap that stops it and once when the activation ends. The
// second call simply recomputes the state.
void TrickButton::OnTrickDeactivated(const TrickEvent& event) {
    if (IsOwnHandler(event) && _state != StateEnum::Locked) {
        // A state recomputed from Active: an ad that was ready before is offered again.
        if (_state == StateEnum::Active) _state = StateEnum::Unlocked;
        UpdateState();
    }
}

// The ad, transaction and deactivation handlers leave a locked button alone, so this event is what
// opens it during the level.
void TrickButton::OnFeatureUnlocked(const Game::CoreKernel::FeatureUnlock::FeatureUnlockEvent& event) {
    const auto trick = Model();
    if (!trick || event.FeatureID() != trick->FeatureID()) return;
    SetState(StateEnum::Unlocked);
    UpdateState();
}

// Available, Unlocked and Active all go to UseTrick, which decides between starting, buying and
// stopping. A tap on an Unlocked button can therefore spend the price or open the shop.
void TrickButton::OnButtonClick() {
    const auto trick = Model();
    if (!trick || _state == StateEnum::Locked || !_tricksManager) return;
    if (_state == StateEnum::AvailableForAd) {
        BuyWithAdAndUse(trick).Forget();
        return;
    }
    _tricksManager->UseTrick(trick);
}

// The button may be destroyed while the ad plays, and OnDestroyed clears its services. The local
// copies and the trick taken by value let a watched ad still grant its item and start the trick.
Engine::Tasks::Task<> TrickButton::BuyWithAdAndUse(std::shared_ptr<TrickConfigData> trick) {
    const auto self = SharedFromThis<TrickButton>();
    const auto ads = _tricksAdsManager;
    const auto tricks = _tricksManager;
    if (!ads || !tricks) co_return;
    const auto view = _advertPlacement.lock();
    // A null placement is passed on: ShowAdForTrick answers it with Failure, or with Success when
    // ads are skipped.
    const auto placement = view ? view->Placement() : nullptr;
    const AdvertResult result = co_await ads->ShowAdForTrick(placement);
    if (result != AdvertResult::Success) co_return;
    // The grant comes first so that UseTrick finds an item to consume; a failed grant starts
    // nothing.
    if (ads->TryPurchaseTrickForAds(*trick)) tricks->UseTrick(trick);
}

}  // namespace Game::CoreKernel::Tricks
