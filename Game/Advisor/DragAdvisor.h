/*
 * Declares the view that repeats a drag between two points. The template supplies its parts
 * through SetViews, and the cameras come from Inject or SetCameras; both are needed before the
 * show, which reads them to convert the points and start the loop. A non-null `_linkedSource`
 * marks a started loop that has not been stopped.
 */
#pragma once

#include <memory>

#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Game/Advisor/DragAdvisorModel.h"
#include "Game/Advisor/TutorialAdvisor.h"

namespace Engine::Animation {
class SkeletonAnimation;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::Advisor {

// The drag pointer: presses at the start with a circle, drags to the end with a trail at
// `_speed` (sine ease-out), fades out, pauses a second and repeats until hidden. Both ends are
// converted into the interface camera's world once.
class DragAdvisor final : public TutorialAdvisor<DragAdvisorModel> {
public:
    // Seconds between two rounds, spent hidden.
    static constexpr float Pause = 1.f;

    void Inject(Engine::Container::Injector& injector) override;

    void SetViews(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton,
                  const std::shared_ptr<Engine::Scene::GameObject>& circleEffect,
                  const std::shared_ptr<Engine::Scene::GameObject>& trail);
    // Replaces the injected cameras. The ends are converted when a show begins, so new cameras
    // affect the next show and not a running loop.
    void SetCameras(std::shared_ptr<Engine::Render::Camera> gameplay,
                    std::shared_ptr<Engine::Render::Camera> ui) {
        _cameraGameplay = std::move(gameplay);
        _cameraUI = std::move(ui);
    }
    float Speed() const { return _speed; }
    // World units per second of the interface. PlayAnimation reads it once at its start, so a
    // change during a loop waits for the next show.
    void SetSpeed(float speed) { _speed = speed; }

    // This getter and the two after it return null once the object is gone, so callers test the
    // result on each use.
    std::shared_ptr<Engine::Animation::SkeletonAnimation> Skeleton() const { return _skeleton.lock(); }
    std::shared_ptr<Engine::Scene::GameObject> CircleEffect() const { return _circleEffect.lock(); }
    std::shared_ptr<Engine::Scene::GameObject> Trail() const { return _trail.lock(); }
    // Both ends hold converted positions, set by ShowInitiation when there is a model.
    Engine::Scene::Vec3 StartPosition() const { return _startPosition; }
    Engine::Scene::Vec3 TargetPosition() const { return _targetPosition; }
    // Follows the source, not the loop: if the model's own token ends the loop, this stays true
    // until StopLoop runs.
    bool IsLooping() const { return _linkedSource != nullptr; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    // PlayAnimation holds a strong reference to the view, so the loop has to be cancelled here
    // rather than end by itself.
    void OnDestroyed() override { StopLoop(); }

private:
    Engine::Scene::Vec3 GetWorldToUI(Engine::Scene::Vec3 world) const;
    Engine::Tasks::Task<> PlayAnimation(Engine::Tasks::CancellationToken token);
    void StopLoop();
    void SetVisible(bool visible);

    // Weak, so the view does not keep parts of its own object tree alive.
    std::weak_ptr<Engine::Animation::SkeletonAnimation> _skeleton;
    std::weak_ptr<Engine::Scene::GameObject> _circleEffect;
    std::weak_ptr<Engine::Scene::GameObject> _trail;
    float _speed = 1.f;
    std::shared_ptr<Engine::Render::Camera> _cameraGameplay;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    Engine::Scene::Vec3 _startPosition;
    Engine::Scene::Vec3 _targetPosition;
    // Linked to the model's token, so either the model or StopLoop can end the loop.
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _linkedSource;
};

}  // namespace Game::Advisor
