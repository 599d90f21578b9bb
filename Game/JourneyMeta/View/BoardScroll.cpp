/*
 * Moves the gameplay camera to a point above the token. Initialize must come after the camera and
 * config are set, because it snaps at once; Tick then eases toward a target recomputed on each
 * call, so a moving token is followed.
 */
#include "Game/JourneyMeta/View/BoardScroll.h"

#include <limits>

#include "Engine/Container/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/SmoothDamp.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"

namespace Game::JourneyMeta::View {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

void BoardScroll::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Engine::Render::Camera>(Game::Interface::GameFlow::CameraId::GAMEPLAY),
        injector.TryGet<ViewConfig>());
}

void BoardScroll::Initialize(const std::shared_ptr<TokenView>& token) {
    _tokenView = token;
    // Drops the smoothing velocity left from a former token, which would otherwise push the first
    // step.
    _speed = {};
    SyncCamera();
}

bool BoardScroll::Target(Vec3& target) const {
    auto token = _tokenView.lock();
    if (!_gameplayCamera || !_viewConfig || !Engine::Scene::IsAlive(token) ||
        !Engine::Scene::IsAlive(_gameplayCamera))
        return false;
    // Twice the orthographic size is the full view height: size 5 and a share of 0.1 raise the
    // camera by 1.
    const float raise = 2.f * _gameplayCamera->OrthographicSize() * _viewConfig->CameraTopOffsetInPercents;
    target = token->Position() + Vec3::Up() * raise;
    // Keeps the camera's own depth, so the snap changes only x and y.
    target.z = _gameplayCamera->Owner().GetTransform()->Position().z;
    return true;
}

void BoardScroll::SyncCamera() {
    Vec3 target;
    if (Target(target)) _gameplayCamera->Owner().GetTransform()->SetPosition(target);
}

void BoardScroll::Tick(float deltaTime) {
    Vec3 target;
    if (!Target(target)) return;
    auto transform = _gameplayCamera->Owner().GetTransform();
    const Vec3 current = transform->Position();
    const Vec2 next = Engine::Tween::SmoothDamp(Vec2{current.x, current.y}, Vec2{target.x, target.y}, _speed,
                                                _viewConfig->ScrollSmoothTime,
                                                std::numeric_limits<float>::infinity(), deltaTime);
    transform->SetPosition({next.x, next.y, 0.f});
}

}  // namespace Game::JourneyMeta::View
