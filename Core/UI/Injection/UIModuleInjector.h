#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Assets/AssetPool.h"
#include "Core/Common/Assets/IAssetInstantiator.h"
#include "Core/Interface/UI/IUIModule.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleRoot.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// On a host view: puts feature views (modules) into its named roots.
//
//     auto module = co_await injector->Inject(injection);   // null: nothing was put in
//     injector->Reject(injection);
//
// Inject spawns the module from the injector's own pool under the root (or re-initializes
// the root's module of the same instance id), injects it through the scene container,
// initializes it and places it by its order. An injection equal to one in progress yields
// nothing at once. Failures are logged and yield nothing; cancellations yield nothing
// quietly; whatever was spawned goes back to the pool. Disabling the injector rejects
// everything; destroying it ends its pool and the injections in progress. Main thread only.
class UIModuleInjector : public Engine::Scene::Component {
public:
    using InjectionPtr = std::shared_ptr<Core::Interface::UI::IUIModuleInjection>;

    UIModuleInjector() = default;

    // Roots are held weakly: they live in the host's own tree.
    void SetRoots(const std::vector<std::shared_ptr<UIModuleRoot>>& roots);
    std::vector<std::shared_ptr<UIModuleRoot>> Roots() const;
    // Spawns through this instantiator instead of the shared one; before the first spawn.
    void UseInstantiator(std::shared_ptr<Core::Common::IAssetInstantiator> instantiator);

    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIModule>> Inject(
        InjectionPtr injection, Engine::Tasks::CancellationToken token = {});
    // Cancels the injection while in progress; else takes its root's module of the same
    // instance id back to the pool.
    void Reject(const InjectionPtr& injection);
    // Every module of every root back to the pool; injections in progress go on.
    void RejectAll();
    // Releases the pooled instances and forgets the injections in progress, which go on.
    void Clear();

    // The modules of type T, roots in list order, modules in root order.
    template <class T>
    std::vector<std::shared_ptr<T>> Get() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& root : Roots())
            for (const auto& module : root->Injections())
                if (auto typed = std::dynamic_pointer_cast<T>(module)) found.push_back(std::move(typed));
        return found;
    }

    bool IsPending(const Core::Interface::UI::IUIModuleInjection& injection) const;

protected:
    virtual void OnRejectAll() {}

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pending {
        InjectionPtr injection;
        std::shared_ptr<Engine::Tasks::CancellationTokenSource> source;
    };

    std::shared_ptr<UIModuleRoot> FindRoot(const std::string& id) const;
    void Despawn(const std::shared_ptr<Engine::Scene::GameObject>& instance);
    void Forget(const std::shared_ptr<Engine::Tasks::CancellationTokenSource>& source);

    std::vector<std::weak_ptr<UIModuleRoot>> _roots;
    std::shared_ptr<Core::Common::AssetPool> _pool = std::make_shared<Core::Common::AssetPool>();
    std::vector<Pending> _queue;
};

}  // namespace Core::UI
