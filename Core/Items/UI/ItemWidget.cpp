/*
 * Shows how many of an item the player holds and holds back the number after a transaction until
 * the item's flights have landed. The first number appears once the widget is both injected and
 * enabled, in whichever order that happens. Later, a completed transaction naming the item stores
 * the new count in _count, AwaitFlights waits, and ShowPendingCount passes the count to
 * UpdateCount. Enabling and disabling add and remove the anchor, while destruction cancels
 * _lifetime and with it the waits still running.
 */
#include "Core/Items/UI/ItemWidget.h"

#include <algorithm>
#include <limits>

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/UI/Animation/BurstAnimator.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Core::Items::UI {

using Core::UI::WidgetState;

const int ItemWidget::IS_ACTIVE = Engine::Animation::Animator::StringToHash("Active");
const int ItemWidget::IS_FULL = Engine::Animation::Animator::StringToHash("Full");
const int ItemWidget::INSTANT = Engine::Animation::Animator::StringToHash("Instant");
const int ItemWidget::HIGHLIGHT = Engine::Animation::Animator::StringToHash("Highlight");

void ItemWidget::DeclareHandlers(Core::Events::HandlerTable<ItemWidget>& t) {
    // Last of all, after the flight processor has attached the transaction's flights.
    t.On(TransactionEvent::COMPLETE, &ItemWidget::OnTransactionComplete, std::numeric_limits<int>::max());
}

void ItemWidget::Inject(Engine::Container::Injector& injector) {
    _itemManager = injector.TryGet<Core::Items::ItemManager>();
    _injected = true;
    Widget::Inject(injector);
    // Covers a widget enabled before its injection; OnEnable covers the other order. _firstShown
    // lets just one of them call OnFirstShow.
    if (IsActiveAndEnabled() && !_firstShown) {
        _firstShown = true;
        OnFirstShow();
    }
}

// Asks whether the object is alive, not whether it is enabled, so a disabled counter still counts
// as a listener.
bool ItemWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this);
}

bool ItemWidget::Valid() const {
    return _item.HasGuid() && !_item.AssetGUID().empty();
}

std::string ItemWidget::ID() const {
    return Valid() ? _item.AssetGUID() : std::string();
}

int ItemWidget::Count() const {
    if (!_itemManager || !Valid()) return 0;
    try {
        const auto consumable = _itemManager->Get<ConsumablePack>(_item);
        const auto transient = _itemManager->Get<TransientPack>(_item);
        // Added in 64 bits because two large amounts can pass the int range: 2147483647 + 1 gives
        // 2147483648, which the clamp brings back to 2147483647.
        const std::int64_t sum = static_cast<std::int64_t>(consumable ? consumable->Amount() : 0) +
                                 (transient ? transient->Amount() : 0);
        return static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } catch (const Core::Common::KeyNotFoundException&) {
        return 0;
    }
}

// The plain text is written only when there is no burst animator. The subclass hook runs in either
// case, even with both parts missing.
void ItemWidget::UpdateCount(int count, bool instant) {
    if (auto burst = _burstAnimator.lock()) {
        burst->Animate(count, instant ? 0.f : CountDuration);
    } else if (auto amount = _amount.lock()) {
        amount->SetText(std::to_string(count));
    }
    OnUpdateCount(count);
}

void ItemWidget::OnFirstShow() {
    if (Valid()) UpdateCount(Count(), true);
}

void ItemWidget::OnEnable() {
    Widget::OnEnable();
    // An anchor still held means the id is registered already. The icon's transform is preferred,
    // with the widget's own as the fallback.
    if (Valid() && !_anchor) {
        auto icon = _icon.lock();
        _anchor = icon ? icon->GetTransform() : GetTransform();
        Core::UI::AnchorManager::Register(ID(), _anchor);
    }
    if (_injected && !_firstShown) {
        _firstShown = true;
        OnFirstShow();
    }
}

void ItemWidget::OnDisable() {
    Widget::OnDisable();
    // Only its own registration: another counter of the item may hold the id.
    if (_anchor) Core::UI::AnchorManager::Unregister(ID(), _anchor);
    _anchor.reset();
}

void ItemWidget::OnDestroy() {
    _lifetime->Cancel();
    Widget::OnDestroy();
}

// Layer and interactivity split the states differently. BackgroundPart is on the background layer
// but takes no taps; Highlight is on the foreground layer, takes none either and sets Active, Full
// and Highlight; Hidden clears Active yet leaves Full set.
void ItemWidget::OnUpdateState(bool instant) {
    const WidgetState state = State();
    const bool background = state == WidgetState::BackgroundFull || state == WidgetState::BackgroundPart;
    if (auto canvas = Canvas()) canvas->SetSortingLayerName(background ? BackgroundLayer : ForegroundLayer);
    const bool interactable = state == WidgetState::BackgroundFull || state == WidgetState::ForegroundFull;
    if (auto button = _thisButton.lock()) button->SetInteractable(interactable);
    if (auto button = _moarButton.lock()) button->SetInteractable(interactable);
    if (auto animator = _stateAnimator.lock()) {
        animator->SetBool(IS_ACTIVE, state != WidgetState::Hidden);
        animator->SetBool(IS_FULL,
                          state != WidgetState::BackgroundPart && state != WidgetState::ForegroundPart);
        animator->SetBool(HIGHLIGHT, state == WidgetState::Highlight);
        if (instant) animator->SetTrigger(INSTANT);
    }
}

void ItemWidget::OnTransactionComplete(const TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction || !Valid()) return;
    const auto& packs = transaction->GetPacks();
    if (std::none_of(packs.begin(), packs.end(),
                     [this](const auto& pack) { return pack && pack->Reference() == _item; }))
        return;
    // Read at completion and kept until the flights land. A second transaction in the meantime
    // overwrites it: with 5 and then 8, the first wait to end shows 8 and the other finds _count
    // empty.
    _count = Count();
    const auto& context = transaction->Context();
    AwaitFlights(SharedFromThis<ItemWidget>(),
                 context ? context->GetAnimationSource(_item) : Engine::Tasks::CompletedTask())
        .Forget();
}

// Static, with the widget as a by-value parameter, so the coroutine frame keeps its memory valid
// during the wait. The scene can still destroy the object, hence the IsAlive check afterwards.
Engine::Tasks::Task<> ItemWidget::AwaitFlights(std::shared_ptr<ItemWidget> self,
                                               Engine::Tasks::Task<> flights) {
    // Destroyed before the flights land: the wait ends cancelled and nothing is shown.
    co_await Engine::Tasks::WithCancellation(std::move(flights), self->_lifetime->Token());
    if (Engine::Scene::IsAlive(self)) self->ShowPendingCount();
}

void ItemWidget::ShowPendingCount() {
    if (!_count) return;
    // Copied out and cleared first, so OnUpdateCount already sees no pending count.
    const int count = *_count;
    _count.reset();
    UpdateCount(count, false);
}

}  // namespace Core::Items::UI
