/*
 * Runs the drag gesture as a loop that nobody awaits and that ends through a cancellation token.
 * ShowInitiation converts both ends, resets the view and starts PlayAnimation; HideInitiation and
 * destruction stop it through StopLoop. `_linkedSource` is the only handle on the running loop, so
 * it has to be cancelled before it is replaced. Visibility goes through SetVisible, which keeps
 * the trail and the pointer in step.
 */
#include "Game/Advisor/DragAdvisor.h"

#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/TutorialCoverFade.h"
#include "Game/Interface/GameFlow/CameraId.h"

namespace Game::Advisor {

using Game::Interface::GameFlow::CameraId;

void DragAdvisor::Inject(Engine::Container::Injector& injector) {
    TutorialAdvisor::Inject(injector);
    _cameraGameplay = injector.TryGet<Engine::Render::Camera>(CameraId::GAMEPLAY);
    _cameraUI = injector.TryGet<Engine::Render::Camera>(CameraId::UI);
}

void DragAdvisor::SetViews(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton,
                           const std::shared_ptr<Engine::Scene::GameObject>& circleEffect,
                           const std::shared_ptr<Engine::Scene::GameObject>& trail) {
    _skeleton = skeleton;
    _circleEffect = circleEffect;
    _trail = trail;
}

// Uses the viewport as the bridge between the cameras: a point in the middle of the gameplay view
// becomes (0.5, 0.5) and lands in the middle of the interface view. With either camera absent the
// point is returned unchanged.
Engine::Scene::Vec3 DragAdvisor::GetWorldToUI(Engine::Scene::Vec3 world) const {
    if (!_cameraGameplay || !_cameraUI) return world;
    return _cameraUI->ViewportToWorldPoint(_cameraGameplay->WorldToViewportPoint(world));
}

void DragAdvisor::SetVisible(bool visible) {
    if (auto trail = Trail()) trail->SetActive(visible);
    // Through the cover's fade when the template has one: a window over the pointer wins.
    if (auto fade = GetComponent<TutorialCoverFade>())
        fade->SetShownAlpha(visible ? 1.f : 0.f);
    else if (auto group = CanvasGroup())
        group->SetAlpha(visible ? 1.f : 0.f);
}

void DragAdvisor::StopLoop() {
    // Moving the pointer out empties the member before Cancel runs, so IsLooping is already false
    // for code that the cancellation wakes, and a second call does nothing.
    if (auto source = std::move(_linkedSource)) {
        source->Cancel();
        source->Dispose();
    }
}

// Not a coroutine itself: the setup runs during the call, and the caller awaits the base's task.
// Without a model only the base step runs.
Engine::Tasks::Task<> DragAdvisor::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto model = Model();
    if (!model) return TutorialAdvisor::ShowInitiation(token);
    _startPosition = GetWorldToUI(model->StartPosition());
    _targetPosition = GetWorldToUI(model->EndPosition());
    if (auto circle = CircleEffect()) circle->SetActive(false);
    SetVisible(false);
    auto transform = GetTransform();
    // Has to come before PlayAnimation, which measures the length of the drag from the transform's
    // current position.
    transform->SetPosition(_startPosition);
    transform->SetEulerAngles({0.f, 0.f, 0.f});
    transform->SetLocalScale({1.f, 1.f, 1.f});
    // A second show without a hide would otherwise leave the earlier loop running beside the new
    // one, both moving the same transform.
    StopLoop();
    // The view's own destruction cancels it too (OnDestroyed).
    _linkedSource = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(
        std::vector<Engine::Tasks::CancellationToken>{model->CancellationToken()});
    // Forgotten because the loop has no end of its own; awaiting it would keep the show from
    // completing.
    PlayAnimation(_linkedSource->Token()).Forget();
    return TutorialAdvisor::ShowInitiation(token);
}

Engine::Tasks::Task<> DragAdvisor::PlayAnimation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<DragAdvisor>();
    auto transform = self->GetTransform();
    // A speed of zero or less counts as 1, which avoids dividing by zero and negative durations.
    const float speed = self->_speed > 0.f ? self->_speed : 1.f;
    // Computed once for all rounds, as each one starts from the same point: 300 units at speed
    // 1200 take 0.25 seconds.
    const float duration =
        Engine::Scene::Vec3::Distance(transform->Position(), self->_targetPosition) / speed;
    while (!token.IsCancellationRequested()) {
        auto skeleton = self->Skeleton();
        self->SetVisible(true);
        if (auto circle = self->CircleEffect()) circle->SetActive(true);
        transform->SetPosition(self->_startPosition);
        if (skeleton) skeleton->SetAnimation(0, "start", false);
        // Waits for the press to play out before the hand moves; without a skeleton the wait is
        // zero and the drag follows directly.
        co_await Engine::Tasks::Delay(skeleton ? skeleton->AnimationDuration("start") : 0.f, token);
        if (auto circle = self->CircleEffect()) circle->SetActive(false);
        if (skeleton) skeleton->SetAnimation(0, "drag", false);
        co_await Engine::Tween::TweenShortcuts::Move(transform, self->_targetPosition, duration)
            ->SetEase(Engine::Tween::Ease::OutSine)
            ->AwaitCompletion(token);
        // Hidden for the pause. The next round shows the pointer and puts it back at the start
        // with no await in between, so it does not reappear at the end point.
        self->SetVisible(false);
        co_await Engine::Tasks::Delay(Pause, token);
    }
}

Engine::Tasks::Task<> DragAdvisor::HideInitiation(Engine::Tasks::CancellationToken) {
    // Stopped first, so the loop does not put "start" or "drag" over the closing animation. The
    // returned task is already complete, so the caller does not wait for "end" to play.
    StopLoop();
    if (auto skeleton = Skeleton()) skeleton->SetAnimation(0, "end", false);
    return Engine::Tasks::CompletedTask();
}

}  // namespace Game::Advisor
