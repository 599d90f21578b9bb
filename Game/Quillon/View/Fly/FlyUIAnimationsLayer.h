#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/AssetPool.h"
#include "Core/Lerp/IAnimationTarget.h"
#include "Core/UI/Injection/UIModule.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/View/Fly/FlyItemConfig.h"
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayerInjection.h"

namespace Core::Fly {
class IFlySystem;
}
namespace Engine::Render {
class Camera;
}

namespace Game::Quillon {

class QuillonFlyAnimator;

// The overlay module that flies named items from a board position to a UI target. When it is
// injected it registers itself with the level's fly animator. Each flight takes its own
// projectile from the layer's pool and gives it back however the flight ends; destroying the
// layer cancels its flights. Main thread only.
class FlyUIAnimationsLayer final : public Core::UI::UIModule<FlyUIAnimationsLayerInjection>,
                                   public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void SetContainer(const std::shared_ptr<Engine::Scene::Transform>& container) { _container = container; }
    void SetFlyItemConfigs(std::vector<FlyItemConfig> configs) { _flyItemConfigs = std::move(configs); }
    const std::vector<FlyItemConfig>& FlyItemConfigs() const { return _flyItemConfigs; }

    // Completes when the flight has ended; an unknown name logs an error and flies nothing.
    Engine::Tasks::Task<> PlayAnimation(const std::string& animationName,
                                        Engine::Scene::Vec3 startWorldPosition,
                                        std::shared_ptr<Core::Lerp::IAnimationTarget> target);
    // The world point on the UI plane over the gameplay camera's view of `worldPosition`.
    Engine::Scene::Vec3 GetUIPoint(Engine::Scene::Vec3 worldPosition) const;

protected:
    void OnDestroy() override;

private:
    static Engine::Tasks::Task<> Fly(std::shared_ptr<FlyUIAnimationsLayer> self, FlyItemConfig config,
                                     Engine::Scene::Vec3 startWorldPosition,
                                     std::shared_ptr<Core::Lerp::IAnimationTarget> target);

    std::weak_ptr<Engine::Scene::Transform> _container;
    std::vector<FlyItemConfig> _flyItemConfigs;
    std::shared_ptr<QuillonFlyAnimator> _flyAnimator;
    std::shared_ptr<Core::Fly::IFlySystem> _flySystem;
    std::shared_ptr<Engine::Render::Camera> _cameraGameplay;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    std::shared_ptr<Core::Common::AssetPool> _pool = std::make_shared<Core::Common::AssetPool>();
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Game::Quillon
