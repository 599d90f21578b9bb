/*
 * Runs a flight from a named config: the name selects a config, the pool supplies a projectile,
 * and the fly system moves it to the target. The start point is converted from the gameplay camera
 * to the UI camera first. All flights share one pool and one cancellation source, which OnDestroy
 * shuts down.
 */
#include "Game/Quillon/View/Fly/FlyUIAnimationsLayer.h"

#include <exception>
#include <utility>
#include <vector>

#include "Core/Fly/IFlySystem.h"
#include "Core/Lerp/AnimationTargetPoint.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Game/Quillon/View/Fly/QuillonFlyAnimator.h"

namespace Game::Quillon {

void FlyUIAnimationsLayer::Inject(Engine::Container::Injector& injector) {
    _flyAnimator = injector.TryGet<QuillonFlyAnimator>();
    _flySystem = injector.TryGet<Core::Fly::IFlySystem>();
    _cameraGameplay = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
    _cameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
    // The layer owns the animator, while the animator keeps only a weak pointer back, so the two
    // do not keep each other alive.
    if (_flyAnimator) _flyAnimator->RegisterAnimationsLayer(SharedFromThis<FlyUIAnimationsLayer>());
}

void FlyUIAnimationsLayer::OnDestroy() {
    // Cancel comes before the pool is destroyed, so that flights are told to stop before their
    // projectiles go.
    _lifetime->Cancel();
    _pool->Destroy();
    _flyAnimator.reset();
    UIModule<FlyUIAnimationsLayerInjection>::OnDestroy();
}

Engine::Scene::Vec3 FlyUIAnimationsLayer::GetUIPoint(Engine::Scene::Vec3 worldPosition) const {
    // The viewport position is the common ground between the two cameras; if either is missing,
    // the world position is used as it is.
    if (!_cameraGameplay || !_cameraUI) return worldPosition;
    return _cameraUI->ViewportToWorldPoint(_cameraGameplay->WorldToViewportPoint(worldPosition));
}

Engine::Tasks::Task<> FlyUIAnimationsLayer::PlayAnimation(
    const std::string& animationName, Engine::Scene::Vec3 startWorldPosition,
    std::shared_ptr<Core::Lerp::IAnimationTarget> target) {
    // The first config with the name wins. Not a coroutine itself, so the name reference is used
    // only before the return, and Fly gets its own copy of the config.
    for (const auto& config : _flyItemConfigs) {
        if (config.AnimationName == animationName)
            return Fly(SharedFromThis<FlyUIAnimationsLayer>(), config, startWorldPosition, std::move(target));
    }
    Engine::Log::Error("Fly item config with animation name " + animationName + " not found.");
    return Engine::Tasks::CompletedTask();
}

// The shared pointer in the coroutine frame keeps the layer alive across every suspension, and the
// copied config survives a later SetFlyItemConfigs.
Engine::Tasks::Task<> FlyUIAnimationsLayer::Fly(std::shared_ptr<FlyUIAnimationsLayer> self,
                                                FlyItemConfig config, Engine::Scene::Vec3 startWorldPosition,
                                                std::shared_ptr<Core::Lerp::IAnimationTarget> target) {
    const auto token = self->_lifetime->Token();
    auto pool = self->_pool;
    auto instance = co_await pool->Spawn(config.FlyItem, self->_container.lock(), token);
    // The layer may have been destroyed while the spawn was pending; the flight then ends here,
    // before the cameras or the fly system are used.
    token.ThrowIfCancellationRequested();
    if (!instance || !self->_flySystem) {
        if (instance) pool->Despawn(instance);
        co_return;
    }
    const auto start =
        std::make_shared<Core::Lerp::AnimationTargetPoint>(self->GetUIPoint(startWorldPosition));
    Core::Fly::FlyProcessorList processors =
        config.FlyAnimation
            ? config.FlyAnimation->Processors()
            : std::make_shared<const std::vector<std::shared_ptr<Core::Fly::IFlyProcessor>>>();
    // The exception is stored so that the projectile is returned on both paths, then rethrown so
    // that the awaiting caller still learns of a failure or cancellation.
    std::exception_ptr failure;
    try {
        co_await self->_flySystem->Play(instance, start, std::move(target), std::move(processors), 0, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Back to the pool however the flight ended.
    if (Engine::Scene::IsAlive(instance)) pool->Despawn(instance);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Game::Quillon
