/*
 * Shows one reward entry and plays its animations. Initialization writes the amount and the icon
 * colour from the model; the later calls work on those same widgets through an optional animator.
 * Triggers the animator lacks are skipped, and the full-board animation falls back to a timed
 * wait, so the view also works without an animator.
 */
#include "Game/Quillon/UI/WinLose/WinScreenRewardView.h"

#include <string>

#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/TransientPack.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Game::Quillon {

namespace {

constexpr const char* Finished = "AnimationFinished";

template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

// Only consumable and transient packs carry an amount. Another kind of pack counts as "1", and no
// pack gives an empty text.
std::string AmountOf(const Core::Interface::Items::PackPtr& pack) {
    if (const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get()))
        return std::to_string(consumable->Amount());
    if (const auto* transient = dynamic_cast<const Core::Items::TransientPack*>(pack.get()))
        return std::to_string(transient->Amount());
    return pack ? "1" : "";
}

}  // namespace

// The hash is computed on the first call and kept, so nothing calls into the animator during
// static initialization.
int WinScreenRewardView::MULTIPLIER() {
    static const int hash = Engine::Animation::Animator::StringToHash("Multiplier");
    return hash;
}
int WinScreenRewardView::FULLBOARD() {
    static const int hash = Engine::Animation::Animator::StringToHash("FullBoard");
    return hash;
}
int WinScreenRewardView::COMPLETED() {
    static const int hash = Engine::Animation::Animator::StringToHash("Completed");
    return hash;
}

void WinScreenRewardView::Inject(Engine::Container::Injector& injector) {
    _itemConfig = injector.TryGet<Core::Items::ItemConfig>();
}

void WinScreenRewardView::SetViews(const Views& views) {
    _amount = views.amount;
    _icon = views.icon;
    _animatorProxy = views.animatorProxy;
}

void WinScreenRewardView::Start() {
    // The list deactivates its elements between fills: a running animation keeps its place.
    if (auto proxy = Alive(_animatorProxy))
        if (auto animator = proxy->Animator()) animator->SetKeepAnimatorStateOnDisable(true);
}

Engine::Tasks::Task<> WinScreenRewardView::OnInitialize(Engine::Tasks::CancellationToken) {
    const auto& entry = Model();
    const auto pack = entry ? entry->Pack() : nullptr;
    if (auto text = Alive(_amount)) text->SetText(AmountOf(pack));
    // Purple stands for a pack that is neither hard nor soft currency, or for a missing item
    // config. Without a pack the icon keeps the colour it had.
    if (auto icon = Alive(_icon); icon && pack) {
        const char* colour = "#B57BFF";
        if (_itemConfig && pack->Reference() == _itemConfig->Hard) colour = "#37D0FF";
        if (_itemConfig && pack->Reference() == _itemConfig->Soft) colour = "#FFC83D";
        icon->SetColor(Core::UI::TemplateShapes::Hex(colour));
    }
    return Engine::Tasks::CompletedTask();
}

std::string WinScreenRewardView::AmountText() const {
    auto text = Alive(_amount);
    return text ? text->GetText() : std::string();
}

void WinScreenRewardView::Trigger(int hash) {
    auto proxy = Alive(_animatorProxy);
    // Nobody waits for this animation; the task is let go on purpose so that callers can stay
    // synchronous.
    if (proxy && proxy->HasTrigger(hash)) proxy->SetTrigger(hash, Finished).Forget();
}

void WinScreenRewardView::AnimateMultiply() {
    Trigger(MULTIPLIER());
}

Engine::Tasks::Task<> WinScreenRewardView::AnimateFullBoard(Engine::Tasks::CancellationToken token) {
    // The reference keeps the members valid during the wait, but the engine may destroy the
    // component meanwhile, hence the IsAlive checks after it.
    auto self = SharedFromThis<WinScreenRewardView>();
    try {
        auto proxy = Alive(self->_animatorProxy);
        if (proxy && proxy->HasTrigger(FULLBOARD()))
            co_await proxy->SetTrigger(FULLBOARD(), Finished, token);
        else
            co_await Engine::Tasks::Delay(FullBoardSeconds, token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A skip jumps to the end state, which also recolours the amount. The rethrow then leaves
        // this method before the recolouring below, so the hook runs once on either path.
        if (Engine::Scene::IsAlive(self)) self->CompleteAnimation();
        throw;
    }
    if (Engine::Scene::IsAlive(self) && self->_changeTextColor) self->_changeTextColor();
}

// Can also be called when no animation runs: without the trigger only the colour changes.
void WinScreenRewardView::CompleteAnimation() {
    Trigger(COMPLETED());
    if (_changeTextColor) _changeTextColor();
}

}  // namespace Game::Quillon
