/*
 * Keeps the view of one chain link in step with the manager by comparing the link's index with the
 * active index. Initialisation hooks up the ad placement, applies the status at once and then
 * loads the picture asynchronously. Clicks do not alter the status themselves: they go to the
 * manager or raise a notice, and the status is read again when the chain event arrives. Inject has
 * to run before initialisation, because the manager is dereferenced without a test. Views are held
 * weakly, so they are locked at each use.
 */
#include "Game/DailyReward/DailyRewardChainItem.h"

#include <fmt/format.h>

#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemAsset.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/PositionTransactionContext.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertPlacementView.h"
#include "Game/DailyReward/DailyRewardConfig.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardFormat.h"
#include "Game/DailyReward/DailyRewardManager.h"
#include "Game/DailyReward/DailyRewardPrice.h"

namespace Game::DailyReward {

using Engine::Animation::Animator;

// Hashed once during static initialisation, so later calls pass an int. The texts have to match
// the names used in the animators.
const int DailyRewardChainItem::LOCK = Animator::StringToHash("lock");
const int DailyRewardChainItem::OPEN = Animator::StringToHash("open");
const int DailyRewardChainItem::ACTIVATE = Animator::StringToHash("Activate");
const int DailyRewardChainItem::COMPLETE = Animator::StringToHash("Complete");
// Goes to Play rather than SetTrigger, so it has to name an animation state, not a trigger.
const int DailyRewardChainItem::APPEAR = Animator::StringToHash("Appear");
const int DailyRewardChainItem::PRESSED = Animator::StringToHash("Pressed");
const int DailyRewardChainItem::RELEASED = Animator::StringToHash("Released");

namespace {

// A successful lock only proves that the memory still exists, so the scene object is tested as
// well. An unset, expired or destroyed animator is skipped silently.
void Trigger(const std::weak_ptr<Animator>& animator, int hash) {
    if (auto held = animator.lock(); held && Engine::Scene::IsAlive(held)) held->SetTrigger(hash);
}

}  // namespace

void DailyRewardChainItem::DeclareHandlers(Core::Events::HandlerTable<DailyRewardChainItem>& t) {
    t.On(DailyRewardEvent::CHAIN_REWARD_COLLECTED, &DailyRewardChainItem::OnChainRewardCollected, 0);
}

void DailyRewardChainItem::Inject(Engine::Container::Injector& injector) {
    // Used later without a null test, whereas the three services below are optional and tested
    // before use.
    _manager = injector.Get<DailyRewardManager>();
    _adverts = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _notices = injector.TryGet<Core::UI::NoticeController>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void DailyRewardChainItem::SetViews(const Views& views) {
    // Filled by position, so this order must follow the declaration of Parts. The last three
    // entries share one type: swapping them would compile and animate the wrong object.
    _parts = {views.placementView,   views.collectState,  views.lineState,    views.icon,
              views.count,           views.collectButton, views.lockedButton, views.lockedButtonAnimator,
              views.nextLineSegment, views.lockAnimator,  views.adAnimator,   views.pointAnimator};
    _completedSound = views.completedSound;
}

bool DailyRewardChainItem::IsListenerActive() const {
    // Life is tested first, so a destroyed item is not asked for its owner.
    return Engine::Scene::IsAlive(this) && Owner().ActiveInHierarchy();
}

bool DailyRewardChainItem::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

std::string DailyRewardChainItem::CollectState() const {
    auto state = _parts.collectState.lock();
    return state ? state->State() : std::string();
}

std::string DailyRewardChainItem::LineState() const {
    auto state = _parts.lineState.lock();
    return state ? state->State() : std::string();
}

bool DailyRewardChainItem::CollectShown() const {
    auto button = _parts.collectButton.lock();
    // Reads the button's own flag, so the answer can be true while a parent is hidden.
    return button && button->Owner().ActiveSelf();
}

bool DailyRewardChainItem::LockedShown() const {
    auto button = _parts.lockedButton.lock();
    return button && button->Owner().ActiveSelf();
}

void DailyRewardChainItem::ShowButtons(bool collect, bool locked) {
    if (auto button = _parts.collectButton.lock()) button->Owner().SetActive(collect);
    if (auto button = _parts.lockedButton.lock()) button->Owner().SetActive(locked);
}

void DailyRewardChainItem::Display() {
    // Set even when the placement view is gone, so Display is not tried again before the next
    // initialisation.
    _displayed = true;
    if (auto view = _parts.placementView.lock()) view->Display();
}

Engine::Tasks::Task<> DailyRewardChainItem::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Keeps the memory valid across the suspension below. It does not keep the scene object alive,
    // hence the IsAlive test after loading.
    auto self = SharedFromThis<DailyRewardChainItem>();
    const auto& chain = self->_manager->GetChainRewards().Rewards;
    const int index = self->Model();
    // An index outside the chain leaves the item as it was, with neither status nor picture
    // updated.
    if (index < 0 || index >= static_cast<int>(chain.size())) co_return;
    const auto& link = chain[static_cast<std::size_t>(index)];
    self->_pack = link.Packs.empty() ? nullptr : link.Packs.front();
    // Cleared before UpdateStatus, which calls Display for the active link only while this is
    // false.
    self->_displayed = false;
    // The placement has to reach the view before UpdateStatus, which may display it straight away.
    // Links with another kind of price skip this step.
    if (auto ad = std::dynamic_pointer_cast<DailyRewardAdPriceConfig>(link.Price); ad && self->_adverts) {
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
        if (self->_adverts->TryGetPlacement(ad->PlacementId(), placement))
            if (auto view = self->_parts.placementView.lock()) view->Initialize(placement);
    }
    self->UpdateStatus(true);
    // A local copy, since another initialisation could replace the member while the asset is
    // loading.
    auto pack = self->_pack;
    if (!pack) co_return;
    std::shared_ptr<Core::Items::ItemAsset> item;
    try {
        item = co_await Core::Items::ItemExtensions::Load(pack->Reference(), token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Cancellation goes on to the awaiting caller instead of being logged as a missing
        // picture.
        throw;
    } catch (const std::exception& error) {
        // An item without its asset keeps the template's picture.
        Engine::Log::Warning(fmt::format("[DailyReward] No picture of a chain link: {}", error.what()));
        co_return;
    }
    if (!item || !Engine::Scene::IsAlive(self)) co_return;
    auto icon = self->_parts.icon.lock();
    auto count = self->_parts.count.lock();
    std::shared_ptr<Engine::Render::Sprite> sprite;
    // A pack of neither kind leaves sprite null, so both the icon and the count stay untouched.
    if (auto consumable = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(pack)) {
        sprite = item->Sprite();
        if (count) count->SetText(std::to_string(consumable->Amount()));
    } else if (auto unlimited = std::dynamic_pointer_cast<Core::Items::UnlimitedPack>(pack)) {
        sprite = item->GetSpriteData("unlimited_ui").Sprite();
        if (count) count->SetText(ShortDuration(unlimited->Period()));
    }
    if (icon && sprite) {
        icon->SetSprite(sprite);
        icon->SetColor(Engine::Scene::Color::White());
    }
}

// With an active index of 2, links 0 and 1 are completed, link 2 is active and link 3 onwards is
// locked.
void DailyRewardChainItem::UpdateStatus(bool instant) {
    const int index = Model();
    const int next = _manager->GetChainRewardActiveIndex();
    const int links = static_cast<int>(_manager->GetChainRewards().Rewards.size());
    const bool completed = index < next;
    const bool active = index == next;
    const bool last = index + 1 == links;
    if (auto state = _parts.collectState.lock())
        state->SetState(completed ? COMPLETED_STATE : active ? ACTIVE_STATE : LOCKED_STATE);
    if (completed) {
        Trigger(_parts.pointAnimator, COMPLETE);
        // Initialisation passes instant as true, so drawing links that were completed earlier
        // makes no sound.
        if (!instant && _audio && _completedSound.HasGuid()) _audio->PlaySound(_completedSound, {});
    }
    // When a live update unlocks a link, Unlock fires this trigger later, once the lock has had
    // time to open.
    if (active && !_wasLocked) Trigger(_parts.pointAnimator, ACTIVATE);
    // Buttons switch at once for a completed link or an instant update. A live unlock leaves them
    // alone here, because Unlock swaps them after its animation.
    if (completed || instant) {
        ShowButtons(active, !completed && !active);
        if (active && !_displayed) Display();
    } else if (active) {
        if (_wasLocked) Unlock().Forget();
        if (!_displayed) Display();
    }
    // Written after the branches above have read the previous value. It turns false when the link
    // becomes active, so the next event does not start Unlock again.
    _wasLocked = !completed && !active;
    auto segment = _parts.nextLineSegment.lock();
    if (last) {
        if (segment) segment->SetActive(false);
    } else {
        // The segment leads to the next link, so it is active only when that link is completed
        // too. With an active index of 2, link 0 gets an active line and link 1 a default one.
        if (auto line = _parts.lineState.lock())
            line->SetState(index + 1 < next ? ACTIVE_STATE : DEFAULT_STATE);
        if (segment) segment->SetActive(true);
    }
}

// Runs detached from UpdateStatus, so the item may be destroyed during either delay and is tested
// after both. The locked button stays in place until the second delay ends.
Engine::Tasks::Task<> DailyRewardChainItem::Unlock() {
    auto self = SharedFromThis<DailyRewardChainItem>();
    Trigger(self->_parts.lockAnimator, OPEN);
    co_await Engine::Tasks::Delay(1.0);
    if (!Engine::Scene::IsAlive(self)) co_return;
    Trigger(self->_parts.pointAnimator, ACTIVATE);
    Trigger(self->_parts.lockedButtonAnimator, PRESSED);
    co_await Engine::Tasks::Delay(0.05);
    if (!Engine::Scene::IsAlive(self)) co_return;
    self->ShowButtons(true, false);
    Trigger(self->_parts.lockedButtonAnimator, RELEASED);
    if (auto ad = self->_parts.adAnimator.lock(); ad && Engine::Scene::IsAlive(ad)) ad->Play(APPEAR);
}

void DailyRewardChainItem::OnCollectClick() {
    auto button = _parts.collectButton.lock();
    // Without the button a default position is used, and collecting still goes ahead.
    auto context = std::make_shared<Core::Items::PositionTransactionContext>(
        button ? button->GetGameObject()->GetTransform()->Position() : Engine::Scene::Vec3{});
    // Not awaited: the item redraws when the collected event reaches OnChainRewardCollected.
    _manager->TryCollectChainReward(context, _source).Forget();
}

void DailyRewardChainItem::OnLockedClick() {
    if (_notices) _notices->Show(std::make_shared<Core::UI::TextNoticeModel>(LockedKey));
    Trigger(_parts.lockAnimator, LOCK);
}

}  // namespace Game::DailyReward
