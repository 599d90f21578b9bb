/*
 * Leads from a transaction's packs to animator triggers: OnTransaction filters the packs through
 * CanReact and starts an Observe for each that passes, Observe puts a Watch on each flight of the
 * item, and a landing goes through React. Separately, OnEnable and OnDisable keep the element's
 * anchors in step with its enabled state. The coroutines can outlast the element's life in the
 * scene, so triggers and sounds check IsAlive again before use.
 */
#include "Core/Fly/FlyReactionBase.h"

#include <climits>
#include <exception>
#include <utility>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransientPack.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Fly {

using Core::Interface::Items::ItemReference;
using Engine::Tasks::Task;

const int FlyReactionBase::REACT = Engine::Animation::Animator::StringToHash("React");
const int FlyReactionBase::COMPLETE = Engine::Animation::Animator::StringToHash("Complete");

void FlyReactionBase::DeclareHandlers(Core::Events::HandlerTable<FlyReactionBase>& t) {
    // After every other handler, so that the flights of the transaction have been recorded.
    t.On(Core::Items::TransactionEvent::COMPLETE, &FlyReactionBase::OnTransaction, INT_MAX);
}

void FlyReactionBase::Inject(Engine::Container::Injector& injector) {
    AudioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

// Without _listenAlways, an element hidden by itself or by a parent is inactive but not killed;
// only the end of its scene life makes it killed.
bool FlyReactionBase::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && (_listenAlways || Owner().ActiveInHierarchy());
}

bool FlyReactionBase::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

bool FlyReactionBase::CanReact(const Core::Interface::Items::IPack& pack) const {
    // For both counted kinds 0 and -5 are refused, while 1 goes on to Serves. A pack of neither
    // kind has no amount check.
    if (const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(&pack)) {
        if (consumable->Amount() <= 0) return false;
    } else if (const auto* transient = dynamic_cast<const Core::Items::TransientPack*>(&pack)) {
        if (transient->Amount() < 1) return false;
    }
    return Serves(pack.Reference());
}

void FlyReactionBase::OnTransaction(Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!transaction || !transaction->Context()) return;
    // Each Observe holds this shared pointer, so the object stays in memory while its flights run,
    // even after its scene life has ended.
    auto self = SharedFromThis<FlyReactionBase>();
    for (const auto& pack : transaction->GetPacks()) {
        if (pack && CanReact(*pack)) Observe(self, transaction->Context(), pack->Reference()).Forget();
    }
}

Task<> FlyReactionBase::Observe(std::shared_ptr<FlyReactionBase> self,
                                std::shared_ptr<Core::Items::TransactionContext> context,
                                ItemReference reference) {
    // With no flights the loops do nothing, and COMPLETE is still set one frame later.
    std::vector<Task<>> flights = context->GetAnimationSources(reference);
    std::vector<Task<>> watchers;
    watchers.reserve(flights.size());
    for (auto& flight : flights) watchers.push_back(Watch(self, flight));
    // Each watcher ends when its flight does, landed or failed: a failed flight must not
    // keep the element waiting for good.
    for (auto& watcher : watchers) co_await watcher;
    co_await Engine::Tasks::NextFrame();
    self->SetTrigger(COMPLETE);
}

Task<> FlyReactionBase::Watch(std::shared_ptr<FlyReactionBase> self, Task<> flight) {
    bool landed = true;
    try {
        co_await flight;
    } catch (...) {
        landed = false;
    }
    // Called outside the try, so that an exception from React is not mistaken for a failed flight.
    if (landed) self->React();
}

void FlyReactionBase::React() {
    SetTrigger(REACT);
    // SetTrigger makes its own check; this one guards the sound.
    if (!Engine::Scene::IsAlive(this)) return;
    if (AudioManager && _reactSfx.RuntimeKeyIsValid()) AudioManager->PlaySound(_reactSfx, {});
}

void FlyReactionBase::SetTrigger(int hash) const {
    if (!Engine::Scene::IsAlive(this)) return;
    auto animator = _animator.lock();
    if (animator && Engine::Scene::IsAlive(animator)) animator->SetTrigger(hash);
}

void FlyReactionBase::OnEnable() {
    if (!_useAnchors) return;
    for (const auto& item : ServedItems()) {
        if (!item.RuntimeKeyIsValid() || _anchors.contains(item)) continue;
        auto id = Core::UI::AnchorManager::VerifyId(*item.Guid());
        if (!id) continue;
        Core::UI::AnchorManager::Register(*id, GetTransform());
        // OnDisable unregisters from this record rather than from ServedItems, so a list changed
        // while enabled still has its old anchors removed.
        _anchors.emplace(item, *id);
    }
}

void FlyReactionBase::OnDisable() {
    for (const auto& [item, id] : _anchors) Core::UI::AnchorManager::Unregister(id, GetTransform());
    _anchors.clear();
}

}  // namespace Core::Fly
