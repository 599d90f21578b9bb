#pragma once

#include <memory>
#include <string>

#include "Core/Common/Assets/AssetPool.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/Items/TransactionContext.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Fly {
class FlyAnimation;
class IFlySystem;
}  // namespace Core::Fly
namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Items {
class TransactionEvent;
}
namespace Core::Lerp {
class IAnimationTarget;
}
namespace Engine::Render {
class Camera;
}

namespace Core::Items::Fly {

// Flies the packs of every completed transaction whose context says where they come from to
// their items' counters. Each projectile registers a completion source in the context under its
// pack's item before the counters read them (this handler runs at priority 0, the counters
// last); a projectile completes its source however its flight ends, so a failed flight never
// freezes a counter. Subclasses choose what flies, how many, from where, to where and under
// which node. Flights hold the processor; disposing it ends the flights still waiting.
// Main thread only.
class TransactionFlyProcessor : public Engine::Container::IInjectable,
                                public Engine::Container::IDisposable,
                                public Core::Events::IEventListener,
                                public Core::Events::HandlesEvents<TransactionFlyProcessor>,
                                public std::enable_shared_from_this<TransactionFlyProcessor> {
public:
    using PackPtr = Core::Interface::Items::PackPtr;
    using ContextPtr = std::shared_ptr<TransactionContext>;
    using TargetPtr = std::shared_ptr<Core::Lerp::IAnimationTarget>;
    using NodePtr = std::shared_ptr<Engine::Scene::Transform>;
    using ObjectPtr = std::shared_ptr<Engine::Scene::GameObject>;
    using CameraPtr = std::shared_ptr<Engine::Render::Camera>;

    // The animation a projectile entry without one flies.
    static constexpr const char* DefaultAnimation = "Reward";

    TransactionFlyProcessor();
    ~TransactionFlyProcessor() override;

    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;
    static void DeclareHandlers(Core::Events::HandlerTable<TransactionFlyProcessor>& t);
    bool IsListenerActive() const override { return !_disposed; }
    bool IsListenerKilled() const override { return _disposed; }

    void OnTransaction(const TransactionEvent& event);

    // Test seams; Inject sets them from the container.
    void SetFlySystem(std::shared_ptr<Core::Fly::IFlySystem> flySystem) { _flySystem = std::move(flySystem); }
    void SetAudioManager(std::shared_ptr<Core::Interface::Audio::IAudioManager> audio) {
        _audioManager = std::move(audio);
    }
    void SetCameras(CameraPtr ui, CameraPtr gameplay) {
        _cameraUI = std::move(ui);
        _cameraGameplay = std::move(gameplay);
    }

    // A pack's share of projectiles before the clamp: a positive consumable amount, a
    // transient amount (at least 1), else 1.
    virtual int GetAmount(const PackPtr& pack) const;

protected:
    virtual bool TryGetProjectile(const PackPtr& pack, const ContextPtr& context, int amount,
                                  Core::Common::TemplateReference& projectile, int& count,
                                  std::shared_ptr<Core::Fly::FlyAnimation>& animation) = 0;
    virtual bool TryGetSound(const PackPtr& pack, Core::Interface::Audio::AudioReference& sound) = 0;
    virtual bool TryGetTarget(const PackPtr& pack, const ContextPtr& context, TargetPtr& target) = 0;
    virtual bool TryGetSource(const PackPtr& pack, const ContextPtr& context, TargetPtr& source) = 0;
    virtual NodePtr GetContainer(const PackPtr& pack, const ContextPtr& context) = 0;
    // An instance of the template under the container, showing the pack's icon when it has a
    // projectile item view; null when the pool gives none.
    virtual Engine::Tasks::Task<ObjectPtr> GetProjectileInstance(PackPtr pack,
                                                                 Core::Common::TemplateReference projectile,
                                                                 NodePtr container,
                                                                 Engine::Tasks::CancellationToken token);

    // The gameplay camera's world point in the UI camera's world; unchanged without both.
    Engine::Scene::Vec3 WorldToUIPos(Engine::Scene::Vec3 position) const;
    Engine::Scene::Vec3 UIToWorld(Engine::Scene::Vec3 position) const;
    // Targets that convert at every read.
    TargetPtr WorldToUITarget(const NodePtr& node) const;
    TargetPtr WorldToUITarget(Engine::Scene::Vec3 position) const;
    TargetPtr UIToWorldTarget(const NodePtr& node) const;
    TargetPtr UIToWorldTarget(Engine::Scene::Vec3 position) const;

    const CameraPtr& CameraUI() const { return _cameraUI; }
    const CameraPtr& CameraGameplay() const { return _cameraGameplay; }

private:
    void Process(const PackPtr& pack, const ContextPtr& context);
    static Engine::Tasks::Task<> PlayInternal(std::shared_ptr<TransactionFlyProcessor> self, PackPtr pack,
                                              TransactionContext::Source animationSource,
                                              TransactionContext::Source completion,
                                              Core::Common::TemplateReference projectile, NodePtr container,
                                              TargetPtr from, TargetPtr to, std::string animation, int index);

    std::shared_ptr<Core::Fly::IFlySystem> _flySystem;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    CameraPtr _cameraUI;
    CameraPtr _cameraGameplay;
    std::shared_ptr<Core::Common::AssetPool> _pool;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime;
    bool _disposed = false;
};

}  // namespace Core::Items::Fly
