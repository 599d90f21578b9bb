/*
 * Turns completed transactions into projectile flights. For each pack with a context, the
 * processor asks its overridable methods for projectile, target, source and container, then starts
 * one detached coroutine per projectile. Each coroutine waits for the context's hold, takes an
 * instance from the pool, plays the flight, returns the instance and completes a source that the
 * context also holds. The pool and the cancellation token source are shared by the flights, and
 * Dispose cancels the token to end them. The remaining helpers convert positions between the
 * gameplay and UI cameras.
 */
#include "Core/Items/Fly/TransactionFlyProcessor.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "Core/Events/HandlerTable.h"
#include "Core/Fly/FlyAnimation.h"
#include "Core/Fly/IFlySystem.h"
#include "Core/Fly/ProjectileItemView.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Lerp/AnimationTargetFunc.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/WithCancellation.h"

namespace Core::Items::Fly {

TransactionFlyProcessor::TransactionFlyProcessor()
    : _pool(std::make_shared<Core::Common::AssetPool>()),
      _lifetime(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

TransactionFlyProcessor::~TransactionFlyProcessor() = default;

// Each dependency may be absent: without a fly system transactions are ignored, without audio
// flights are silent, and without both cameras positions stay unconverted.
void TransactionFlyProcessor::Inject(Engine::Container::Injector& injector) {
    _flySystem = injector.TryGet<Core::Fly::IFlySystem>();
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _cameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
    _cameraGameplay = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
}

void TransactionFlyProcessor::Dispose() {
    if (_disposed) return;
    // Set before anything is torn down, so a repeated call returns at once and later transactions
    // start no flights.
    _disposed = true;
    // Cancelling comes before the pool is emptied, so flights are told to stop before their
    // instances' pool goes.
    _lifetime->Cancel();
    _pool->Clear();
    _pool->Destroy();
}

void TransactionFlyProcessor::DeclareHandlers(Core::Events::HandlerTable<TransactionFlyProcessor>& t) {
    t.On(TransactionEvent::COMPLETE, &TransactionFlyProcessor::OnTransaction, 0);
}

void TransactionFlyProcessor::OnTransaction(const TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!_flySystem || _disposed || !transaction) return;
    for (const auto& pack : transaction->GetPacks())
        if (pack) Process(pack, transaction->Context());
}

// The result is at least 1: a consumable spend of -1 and an unlimited pack both count as 1, and
// the entry's range then decides how many fly.
int TransactionFlyProcessor::GetAmount(const PackPtr& pack) const {
    if (auto consumable = std::dynamic_pointer_cast<ConsumablePack>(pack);
        consumable && consumable->Amount() > 0)
        return consumable->Amount();
    if (auto transient = std::dynamic_pointer_cast<TransientPack>(pack))
        return std::max<int>(1, transient->Amount());
    return 1;
}

void TransactionFlyProcessor::Process(const PackPtr& pack, const ContextPtr& context) {
    // A plain transaction has no context and flies nothing; its counters update at once.
    if (!context) return;
    Core::Common::TemplateReference projectile;
    int count = 0;
    std::shared_ptr<Core::Fly::FlyAnimation> animation;
    // All questions that can call the flight off come before the sound, so a pack that flies
    // nothing plays nothing. The sound plays once per pack, not once per projectile.
    if (!TryGetProjectile(pack, context, GetAmount(pack), projectile, count, animation)) return;
    TargetPtr to;
    TargetPtr from;
    if (!TryGetTarget(pack, context, to) || !TryGetSource(pack, context, from)) return;
    auto container = GetContainer(pack, context);
    if (!container) return;
    if (Core::Interface::Audio::AudioReference sound; _audioManager && TryGetSound(pack, sound))
        _audioManager->PlaySound(sound, {});
    const std::string name = animation && !animation->Name().empty() ? animation->Name() : DefaultAnimation;
    for (int i = 0; i < count; ++i) {
        // Every projectile gets its own completion, shared by its flight and the context, so
        // neither depends on the other's lifetime.
        auto completion = std::make_shared<Engine::Tasks::CompletionSource<>>();
        PlayInternal(shared_from_this(), pack, context->AnimationSource(), completion, projectile, container,
                     from, to, name, i)
            .Forget();
        context->AddAnimationSource(pack->Reference(), completion);
    }
}

Engine::Tasks::Task<TransactionFlyProcessor::ObjectPtr> TransactionFlyProcessor::GetProjectileInstance(
    PackPtr pack, Core::Common::TemplateReference projectile, NodePtr container,
    Engine::Tasks::CancellationToken token) {
    // The local copy keeps the pool alive across the awaits below.
    auto pool = _pool;
    auto instance = co_await pool->Spawn(Core::Common::AssetKey(projectile), std::move(container), token);
    if (!instance) co_return nullptr;
    if (auto view = instance->GetComponent<Core::Fly::ProjectileItemView>()) {
        try {
            // The view is initialized with the pack before the instance is returned, so it is
            // ready before the flight starts.
            co_await view->Initialize(pack, token);
        } catch (...) {
            // The caller returns what it was not given: the instance goes back here.
            if (Engine::Scene::IsAlive(instance)) pool->Despawn(instance);
            throw;
        }
    }
    co_return instance;
}

// Arguments are taken by value because the coroutine outlives the loop that started it. Holding
// self keeps the processor alive until the flight ends. Nobody awaits the task, so exceptions from
// the flight are handled here.
Engine::Tasks::Task<> TransactionFlyProcessor::PlayInternal(
    std::shared_ptr<TransactionFlyProcessor> self, PackPtr pack, TransactionContext::Source animationSource,
    TransactionContext::Source completion, Core::Common::TemplateReference projectile, NodePtr container,
    TargetPtr from, TargetPtr to, std::string animation, int index) {
    // Copied up front along with the pool, so the cleanup at the end works with the same pool the
    // instance came from.
    const auto token = self->_lifetime->Token();
    auto pool = self->_pool;
    ObjectPtr instance;
    try {
        // Without a hold the flight goes straight on. With one, the token can end the wait even if
        // the hold is never released.
        if (animationSource) co_await Engine::Tasks::WithCancellation(animationSource->Task(), token);
        instance = co_await self->GetProjectileInstance(pack, projectile, container, token);
        if (instance) {
            co_await self->_flySystem->Play(instance, from, to, animation, index, token);
        } else {
            Engine::Log::Error("[TransactionFlyProcessor] No projectile instance for " + pack->ToString());
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Disposed with the container: the flight just ends.
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[TransactionFlyProcessor] ") + e.what());
    } catch (...) {
        Engine::Log::Error("[TransactionFlyProcessor] Unknown error while flying " + pack->ToString());
    }
    // Reached after success, failure and cancellation alike. The instance is null if spawning
    // failed, and may have been destroyed in the meantime, so both are checked before it goes back
    // to the pool.
    if (instance && Engine::Scene::IsAlive(instance)) pool->Despawn(instance);
    // Landed or not, the counter of the item may now show its new amount.
    completion->TrySetResult();
}

namespace {

// Goes from world to screen with one camera and from screen to world with the other. If either
// camera is missing or destroyed, the position is returned unchanged.
Engine::Scene::Vec3 Through(const std::shared_ptr<Engine::Render::Camera>& from,
                            const std::shared_ptr<Engine::Render::Camera>& to, Engine::Scene::Vec3 position) {
    if (!from || !to || !Engine::Scene::IsAlive(from) || !Engine::Scene::IsAlive(to)) return position;
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
}

// The conversion happens on each call of the function, not once at creation, so a moving camera or
// node is followed during the flight.
std::shared_ptr<Core::Lerp::IAnimationTarget> Live(std::shared_ptr<Engine::Render::Camera> from,
                                                   std::shared_ptr<Engine::Render::Camera> to,
                                                   std::function<Engine::Scene::Vec3()> read) {
    return std::make_shared<Core::Lerp::AnimationTargetFunc>(
        [from = std::move(from), to = std::move(to), read = std::move(read)] {
            return Through(from, to, read());
        });
}

// Holds the node weakly so that a flight does not keep it alive. Once the node is gone the last
// position read is returned, or the zero vector if none was ever read, so the target does not jump
// when a node disappears mid-flight.
std::function<Engine::Scene::Vec3()> Reader(const std::shared_ptr<Engine::Scene::Transform>& node) {
    return [weak = std::weak_ptr<Engine::Scene::Transform>(node), last = Engine::Scene::Vec3{}]() mutable {
        if (auto live = weak.lock(); live && Engine::Scene::IsAlive(live)) last = live->Position();
        return last;
    };
}

}  // namespace

Engine::Scene::Vec3 TransactionFlyProcessor::WorldToUIPos(Engine::Scene::Vec3 position) const {
    return Through(_cameraGameplay, _cameraUI, position);
}

Engine::Scene::Vec3 TransactionFlyProcessor::UIToWorld(Engine::Scene::Vec3 position) const {
    return Through(_cameraUI, _cameraGameplay, position);
}

TransactionFlyProcessor::TargetPtr TransactionFlyProcessor::WorldToUITarget(const NodePtr& node) const {
    return Live(_cameraGameplay, _cameraUI, Reader(node));
}

TransactionFlyProcessor::TargetPtr TransactionFlyProcessor::WorldToUITarget(
    Engine::Scene::Vec3 position) const {
    // The world point is fixed, yet its UI position is worked out anew at each read and so follows
    // the cameras.
    return Live(_cameraGameplay, _cameraUI, [position] { return position; });
}

TransactionFlyProcessor::TargetPtr TransactionFlyProcessor::UIToWorldTarget(const NodePtr& node) const {
    return Live(_cameraUI, _cameraGameplay, Reader(node));
}

TransactionFlyProcessor::TargetPtr TransactionFlyProcessor::UIToWorldTarget(
    Engine::Scene::Vec3 position) const {
    return Live(_cameraUI, _cameraGameplay, [position] { return position; });
}

}  // namespace Core::Items::Fly
