/*
 * Turns injections into modules placed under a host's roots, and takes them back. Inject runs as a
 * coroutine: it queues the injection, then initializes the module already listed under that
 * instance id or spawns one from the pool, and places a new module only once it is initialized.
 * Reject, or destroying the host, cancels a queued flow through its private source, and the flow
 * itself returns what it took. Placed modules go back to the pool, from which a later injection of
 * the same key can draw.
 */
#include "Core/UI/Injection/UIModuleInjector.h"

#include <algorithm>

#include "Core/Common/Scene/TransformExtensions.h"
#include "Core/Events/ContainerContext.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Text/TextUtil.h"

namespace Core::UI {

using Core::Interface::UI::IUIModule;
using Core::Interface::UI::IUIModuleInjection;
using Engine::Scene::GameObject;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

std::string Describe(const IUIModuleInjection& injection) {
    // Applied to a reference, typeid gives the dynamic class, so the log names a feature's own
    // injection type.
    return injection.Key().ToString() + " " + Engine::Text::TypeName(typeid(injection));
}

}  // namespace

void UIModuleInjector::SetRoots(const std::vector<std::shared_ptr<UIModuleRoot>>& roots) {
    _roots.assign(roots.begin(), roots.end());
}

std::vector<std::shared_ptr<UIModuleRoot>> UIModuleInjector::Roots() const {
    std::vector<std::shared_ptr<UIModuleRoot>> alive;
    // Roots are held weakly; destroyed ones are skipped here, so callers see live roots only.
    for (const auto& weak : _roots)
        if (auto root = weak.lock(); Engine::Scene::IsAlive(root)) alive.push_back(std::move(root));
    return alive;
}

void UIModuleInjector::UseInstantiator(std::shared_ptr<Core::Common::IAssetInstantiator> instantiator) {
    _pool = std::make_shared<Core::Common::AssetPool>(std::move(instantiator));
}

std::shared_ptr<UIModuleRoot> UIModuleInjector::FindRoot(const std::string& id) const {
    // With duplicate ids the first live root in the order given to SetRoots wins.
    for (const auto& root : Roots())
        if (root->ID() == id) return root;
    return nullptr;
}

bool UIModuleInjector::IsPending(const IUIModuleInjection& injection) const {
    return std::any_of(_queue.begin(), _queue.end(), [&](const Pending& p) {
        return UIModuleInjection::AreEqual(*p.injection, injection);
    });
}

void UIModuleInjector::Despawn(const std::shared_ptr<GameObject>& instance) {
    if (instance) _pool->Despawn(instance);
}

void UIModuleInjector::Forget(const std::shared_ptr<CancellationTokenSource>& source) {
    // Matched by source, not by injection: if the queue was cleared and an equal injection queued
    // since, that newer entry stays. Finding nothing is fine.
    std::erase_if(_queue, [&](const Pending& p) { return p.source == source; });
}

Task<std::shared_ptr<IUIModule>> UIModuleInjector::Inject(InjectionPtr injection, CancellationToken token) {
    // The flow holds the injector, its root and its pool: a callback may destroy the host.
    auto self = SharedFromThis<UIModuleInjector>();
    // A duplicate gets null at once and does not wait for the flow already running.
    if (!injection || self->IsPending(*injection)) co_return nullptr;
    auto root = self->FindRoot(injection->RootID());
    if (!root) co_return nullptr;
    auto pool = self->_pool;

    // Reject and OnDestroy cancel the private source; the linked one also follows the caller's
    // token, so testing it covers both.
    auto privateSource = std::make_shared<CancellationTokenSource>();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(privateSource->Token(), token);
    const CancellationToken linkedToken = linked->Token();
    self->_queue.push_back({injection, privateSource});

    std::shared_ptr<UIModule<>> module;
    std::shared_ptr<GameObject> instance;
    std::shared_ptr<IUIModule> result;
    // Undoes whatever the flow has reached: with a module set, it is unlisted and its object
    // pooled; before that, only the bare instance is pooled. Liveness is tested because either may
    // have been destroyed during an await.
    auto giveBack = [&] {
        if (module) {
            root->Remove(module);
            if (Engine::Scene::IsAlive(module)) pool->Despawn(module->GetGameObject());
        } else if (Engine::Scene::IsAlive(instance)) {
            pool->Despawn(instance);
        }
    };
    try {
        if (auto existing = root->Find(injection->InstanceID())) {
            module = existing;
            // Only the initialization is repeated; the new injection's key and order are not
            // applied. This work runs under the linked token, so a Reject does interrupt it.
            co_await module->Initialize(injection, linkedToken);
            if (linked->IsCancellationRequested())
                giveBack();
            else
                result = module;
        } else {
            instance = co_await pool->Spawn(injection->Key(), root->GetTransform(), linkedToken);
            // Checked after the await, as a cancellation can come in while the spawn is suspended
            // and an instance may still be delivered.
            if (linked->IsCancellationRequested()) {
                giveBack();
            } else if (!instance) {
                Engine::Log::Error("[UIModuleInjection] Pool spawn error for " + Describe(*injection));
            } else if (auto spawned = instance->GetComponent<UIModule<>>();
                       !Engine::Scene::IsAlive(spawned) || !Engine::Scene::IsAlive(root)) {
                Engine::Log::Error("[UIModuleInjection] Pool spawn error for " + Describe(*injection));
                // The module is not set yet, so this pools the instance itself.
                giveBack();
            } else if (!Core::Events::ContainerContext::Instance().IsValid()) {
                Engine::Log::Error("[UIModuleInjection] Container context is invalid, can't inject " +
                                   Describe(*injection));
                giveBack();
            } else {
                module = spawned;
                // Dependencies, id, order and transform are all set before Initialize, so the
                // module's own code can rely on them. A pooled instance may carry values from its
                // previous use, which these lines overwrite.
                Core::Events::ContainerContext::Instance().InjectObjectTree(instance);
                module->SetInstanceID(injection->InstanceID());
                module->SetOrder(injection->Order());
                Core::Common::TransformExtensions::Reset(*module->GetTransform());
                // The caller's token: a Reject now does not cut the module's own work short.
                co_await module->Initialize(injection, token);
                // The linked source is tested although Initialize ran on the caller's token: a
                // Reject during that time shows up only here. Root and module may have been
                // destroyed meanwhile too.
                if (linked->IsCancellationRequested() || !Engine::Scene::IsAlive(root) ||
                    !Engine::Scene::IsAlive(module)) {
                    giveBack();
                } else {
                    // Placing comes last, so a new module is not listed before its initialization
                    // has finished.
                    root->Place(module);
                    result = module;
                }
            }
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Cancellation is an expected outcome, so it is not logged.
        giveBack();
    } catch (const std::exception& error) {
        Engine::Log::Exception("[UIModuleInjection] Inject", error);
        giveBack();
    }
    // Reached after success, cancellation and logged errors alike, as the handlers above do not
    // rethrow.
    self->Forget(privateSource);
    linked->Dispose();
    privateSource->Dispose();
    co_return result;
}

void UIModuleInjector::Reject(const InjectionPtr& injection) {
    if (!injection) return;
    for (const auto& pending : _queue) {
        if (UIModuleInjection::AreEqual(*pending.injection, *injection)) {
            // The flow in progress gives back what it took.
            auto source = pending.source;
            source->Cancel();
            return;
        }
    }
    auto root = FindRoot(injection->RootID());
    if (!root) return;
    // With no equal injection pending, the instance id within the root decides; key and order are
    // ignored.
    if (auto module = root->Find(injection->InstanceID())) {
        root->Remove(module);
        Despawn(module->GetGameObject());
    }
}

// Handles placed modules only; the queue is left as it is.
void UIModuleInjector::RejectAll() {
    for (const auto& root : Roots())
        for (const auto& module : root->TakeAll())
            if (Engine::Scene::IsAlive(module)) Despawn(module->GetGameObject());
    OnRejectAll();
}

void UIModuleInjector::Clear() {
    _pool->Clear();
    _queue.clear();
}

void UIModuleInjector::Awake() {
    // Modules placed with the view wait in the pool for the first injection of their key;
    // the root lists injected modules only.
    for (const auto& root : Roots()) {
        for (const auto& module : root->TakeAll()) {
            if (!Engine::Scene::IsAlive(module)) continue;
            // The module's runtime key has to equal the injection's key for the pool to hand this
            // instance out.
            _pool->Insert(Core::Common::AssetKey(module->RuntimeKey()), module->GetGameObject(), true);
        }
    }
}

void UIModuleInjector::OnDisable() {
    RejectAll();
}

void UIModuleInjector::OnDestroy() {
    _pool->Destroy();
    // A destroyed host places nothing: the flows in progress end with nothing.
    auto queue = std::move(_queue);
    _queue.clear();
    for (const auto& pending : queue) pending.source->Cancel();
}

}  // namespace Core::UI
