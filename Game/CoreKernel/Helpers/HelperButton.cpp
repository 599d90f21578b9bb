/*
 * Drives a helper's button from two services: the helper manager tells whether the helper is
 * unlocked, the item manager how many are held. UpdateState turns both into one of three states,
 * and a click acts on the state last stored. A completed transaction that touches this helper
 * refreshes the button once its item animation is over. The two coroutines can outlast the
 * button's time in the scene, so each keeps the object alive and checks for destruction after
 * waiting.
 */
#include "Game/CoreKernel/Helpers/HelperButton.h"

#include <limits>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionContext.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/CoreKernel/Helpers/HelperEvent.h"
#include "Game/CoreKernel/Helpers/HelpersManager.h"

namespace Game::CoreKernel::Helpers {

const char* HelperButton::StateName(State state) {
    switch (state) {
        case State::Available:
            return "available";
        case State::Purchasable:
            return "purchasable";
        case State::Locked:
            return "locked";
    }
    // Reached only by a value outside the enum, which then reads as locked.
    return "locked";
}

void HelperButton::DeclareHandlers(Core::Events::HandlerTable<HelperButton>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &HelperButton::OnTransactionComplete,
         std::numeric_limits<int>::max());
    t.On(HelperEvent::HIGHLIGHT, &HelperButton::OnHighlight, 0);
    t.On(HelperEvent::REMOVE_HIGHLIGHT, &HelperButton::OnRemoveHighlight, 0);
    t.On(HelperEvent::SHOW_HIGHLIGHT_TUTORIAL, &HelperButton::OnShowHighlightTutorial, 0);
    t.On(HelperEvent::HIDE_HIGHLIGHT_TUTORIAL, &HelperButton::OnHideHighlightTutorial, 0);
}

void HelperButton::SetViews(const Views& views) {
    _priceValue = views.priceValue;
    _amount = views.amount;
    _stateViewContainer = views.stateViewContainer;
    _unlockLevelText = views.unlockLevelText;
    _counterAnimator = views.counterAnimator;
    _rootAnimator = views.rootAnimator;
    _anchor = views.anchor;
    _highlightParticles = views.highlightParticles;
}

void HelperButton::SetButton(std::shared_ptr<Engine::UI::Button> button) {
    // Handle 0 stands for no handler. The old button has to lose its handler first, or it would go
    // on driving this component.
    if (_button && _clickHandle) _button->OnClick().Remove(_clickHandle);
    _button = std::move(button);
    _clickHandle = 0;
    if (!_button) return;
    // The handler asks again at each click: the button may have been destroyed since.
    _clickHandle = _button->OnClick().Add([this] {
        if (!IsDestroyed() && GetGameObject()->ActiveInHierarchy()) OnClick();
    });
}

void HelperButton::Inject(Engine::Container::Injector& injector) {
    _helpersManager = injector.Get<HelpersManager>();
    // Without an item manager Held answers 0, so an unlocked helper shows as purchasable. Both
    // services have to be in place before UpdateState reads them.
    _itemManager = injector.TryGet<Core::Items::ItemManager>();
    UpdateState();
    if (auto anchor = _anchor.lock())
        anchor->SetId(IsActive() ? _helperReference.AssetGUID() : std::string());
}

void HelperButton::OnDestroy() {
    // The click handler captures a bare this, so it has to come off the signal before the
    // component goes away.
    if (_button && _clickHandle) _button->OnClick().Remove(_clickHandle);
    _clickHandle = 0;
    _button.reset();
    // The services hold the scene: a destroyed button kept by someone must not keep it.
    _helpersManager.reset();
    _itemManager.reset();
}

int HelperButton::Held() const {
    if (!_itemManager || !IsActive() || !_itemManager->IsRegistered(_helperReference)) return 0;
    const auto held = _itemManager->Get<Core::Items::ConsumablePack>(_helperReference);
    return held ? held->Amount() : 0;
}

void HelperButton::UpdateState() {
    const auto config = _helpersManager && IsActive() ? _helpersManager->Get(_helperReference) : nullptr;
    auto unlockText = _unlockLevelText.lock();
    if (!config) {
        _isHelperUnlocked = false;
        SetState(State::Locked);
        if (unlockText) unlockText->UpdateParameters({MissingUnlockLevel});
        return;
    }
    // Undoes the disabling left by an earlier locked refresh; the locked branch at the end turns
    // it off again.
    if (_button) _button->SetInteractable(true);
    int level = 0;
    const bool hasLevel = _helpersManager->TryGetHelperUnlockLevel(*config, level);
    // A helper with no unlock level counts as unlocked, whatever IsHelperUnlocked says.
    if (_helpersManager->IsHelperUnlocked(config.get()) || !hasLevel) {
        _isHelperUnlocked = true;
        _count = Held();
        if (_count > 0) {
            SetState(State::Available);
            if (auto amount = _amount.lock()) amount->SetText(std::to_string(_count));
        } else {
            SetState(State::Purchasable);
            if (auto price = _priceValue.lock(); price && config->Price())
                price->SetText(std::to_string(config->Price()->Amount()));
        }
        return;
    }
    _isHelperUnlocked = false;
    SetState(State::Locked);
    // The level is shown one higher than the manager gives it: 4 reads as 5.
    if (unlockText) unlockText->UpdateParameters({level + 1});
    if (_button) _button->SetInteractable(false);
}

void HelperButton::SetState(State state) {
    // Stored even when the view is gone, because clicks and highlights depend on this field and
    // not on the view.
    _state = state;
    if (auto states = _stateViewContainer.lock()) states->SetState(StateName(state));
}

void HelperButton::OnClick() {
    if (!IsActive() || !_helpersManager) return;
    switch (_state) {
        case State::Available:
            ApplyHelper();
            break;
        case State::Purchasable:
            BuyAndApply().Forget();
            break;
        case State::Locked:
            break;
    }
    // Applying a helper is overridable and may destroy the button, hence the check. A purchase
    // isn't awaited here, so BuyAndApply makes its own refresh when it ends.
    if (!IsDestroyed()) UpdateState();
}

void HelperButton::ApplyHelper() {
    if (_helpersManager) _helpersManager->TryApplyHelper(_helperReference);
}

Engine::Tasks::Task<> HelperButton::BuyAndApply() {
    auto self = SharedFromThis<HelperButton>();
    // A separate copy, because OnDestroy clears the member while the purchase may still be
    // waiting.
    auto helpers = self->_helpersManager;
    const bool bought = co_await helpers->BuyHelperProcess(self->_helperReference);
    if (!bought || self->IsDestroyed()) co_return;
    self->ApplyHelper();
    if (!self->IsDestroyed()) self->UpdateState();
}

void HelperButton::OnTransactionComplete(const Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction || !IsActive()) return;
    for (const auto& pack : transaction->GetPacks()) {
        if (pack && pack->Reference() == _helperReference) {
            // One refresh covers the whole transaction, even when several of its packs hold this
            // item.
            AfterTransaction(transaction).Forget();
            return;
        }
    }
}

// Takes the transaction by value so that the coroutine frame keeps it alive across the wait.
Engine::Tasks::Task<> HelperButton::AfterTransaction(std::shared_ptr<Core::Items::Transaction> transaction) {
    auto self = SharedFromThis<HelperButton>();
    // Both amounts are read before the wait, since UpdateState overwrites _count. With 2 counted
    // before and 5 held now the counter animation fires; with 5 before and 4 held it doesn't.
    const int previous = self->_count;
    const int amount = self->Held();
    // The counter changes when the items have landed on it.
    if (const auto& context = transaction->Context())
        co_await context->GetAnimationSource(self->_helperReference);
    if (self->IsDestroyed()) co_return;
    // Has to be read before UpdateState, which overwrites the flag; the unlock effect plays only
    // on a change.
    const bool wasUnlocked = self->_isHelperUnlocked;
    self->UpdateState();
    if (self->_isHelperUnlocked != wasUnlocked) self->PlayRoot("HelperFxUnlock");
    if (amount > previous)
        if (auto counter = self->_counterAnimator.lock()) counter->SetTrigger(IncreaseTrigger);
    self->_count = amount;
}

void HelperButton::PlayRoot(const char* state) {
    if (auto root = _rootAnimator.lock()) root->Play(state);
}

void HelperButton::OnHighlight(const HelperEvent&) {
    // The event's content isn't looked at, so the animation plays on whichever unlocked button
    // receives it.
    if (_state != State::Locked) PlayRoot("HelperFXStart");
}

void HelperButton::OnRemoveHighlight(const HelperEvent&) {
    if (_state != State::Locked) PlayRoot("HelperFXEnd");
}

void HelperButton::SetParticles(const HelperEvent& event, bool on) {
    // The item match picks out the button meant; IsActive keeps a button without a helper from
    // matching an event whose item is empty as well.
    if (_state == State::Locked || !IsActive() || event.HelperReference() != _helperReference) return;
    if (auto particles = _highlightParticles.lock()) particles->SetActive(on);
}

void HelperButton::OnShowHighlightTutorial(const HelperEvent& event) {
    SetParticles(event, true);
}

void HelperButton::OnHideHighlightTutorial(const HelperEvent& event) {
    SetParticles(event, false);
}

}  // namespace Game::CoreKernel::Helpers
