/*
 * Places a tap pointer and drives its skeleton's animations. Showing caches the model, positions
 * the view, starts the animation as a detached coroutine and leaves sorting to the base class.
 * From then on the frame update repositions the view, but only for an anchored model that is still
 * bound. Hiding puts "end" on the same track 0 that the start and push animations use.
 */
#include "Game/Advisor/QuillonTapAdvisor.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Interface/GameFlow/CameraId.h"

namespace Game::Advisor {

using Game::Interface::GameFlow::CameraId;

void QuillonTapAdvisor::Inject(Engine::Container::Injector& injector) {
    TutorialAdvisor::Inject(injector);
    _cameraGameplay = injector.TryGet<Engine::Render::Camera>(CameraId::GAMEPLAY);
    _cameraUI = injector.TryGet<Engine::Render::Camera>(CameraId::UI);
}

Engine::Scene::Vec3 QuillonTapAdvisor::GetWorldToUI(Engine::Scene::Vec3 world) const {
    if (!_cameraGameplay || !_cameraUI) return world;
    // Viewport coordinates are the common ground of the two worlds. With both cameras at the
    // origin and orthographic sizes of 8 and 960 at the same aspect, board point (1.5, -2) becomes
    // (180, -240).
    return _cameraUI->ViewportToWorldPoint(_cameraGameplay->WorldToViewportPoint(world));
}

void QuillonTapAdvisor::UpdatePosition() {
    if (!_model) return;
    Engine::Scene::Vec3 target = _model->ScenePosition();
    if (_isDynamic) {
        auto anchor = _model->Anchor();
        // A destroyed anchor leaves the pointer where it was.
        if (!anchor || !Engine::Scene::IsAlive(anchor->GetGameObject())) return;
        target = anchor->Position();
    }
    GetTransform()->SetPosition(_model->IsUI() ? target : GetWorldToUI(target));
}

Engine::Tasks::Task<> QuillonTapAdvisor::ShowInitiation(Engine::Tasks::CancellationToken token) {
    _model = Model();
    if (!_model) return TutorialAdvisor::ShowInitiation(token);
    // Set before UpdatePosition, which chooses its source by this flag. HasAnchor stays true after
    // the anchor dies, so the pointer then stays put instead of jumping to ScenePosition.
    _isDynamic = _model->HasAnchor();
    UpdatePosition();
    auto transform = GetTransform();
    transform->SetEulerAngles({0.f, 0.f, _model->Rotation()});
    transform->SetLocalScale({1.f, 1.f, 1.f});
    // Runs on the model's token rather than the show's, since the show completes without waiting
    // for the animation.
    PlayStartAnimation(_model->CancellationToken()).Forget();
    return TutorialAdvisor::ShowInitiation(token);
}

Engine::Tasks::Task<> QuillonTapAdvisor::PlayStartAnimation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<QuillonTapAdvisor>();
    auto skeleton = self->Skeleton();
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, "start", false);
    try {
        co_await Engine::Tasks::Delay(skeleton->AnimationDuration("start"), token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // The model went away: no push, and nothing to report.
        co_return;
    }
    // The strong handle keeps the memory but not the scene object, which may have been destroyed
    // during the wait.
    if (!Engine::Scene::IsAlive(skeleton)) co_return;
    skeleton->SetAnimation(0, "push", true);
}

Engine::Tasks::Task<> QuillonTapAdvisor::HideInitiation(Engine::Tasks::CancellationToken) {
    if (auto skeleton = Skeleton()) skeleton->SetAnimation(0, "end", false);
    return Engine::Tasks::CompletedTask();
}

void QuillonTapAdvisor::Update() {
    if (_isDynamic && BoundModel()) UpdatePosition();
}

}  // namespace Game::Advisor
