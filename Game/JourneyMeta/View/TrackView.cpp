/*
 * Shows a track piece in one of its states by setting the owner's active flag, the sprite's alpha
 * and the root's local pose. SetState jumps straight to the result, while SwitchState animates the
 * change to Active over several frames. Both end in the same pose and alpha for Active.
 */
#include "Game/JourneyMeta/View/TrackView.h"

#include <algorithm>

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::JourneyMeta::View {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;

void TrackView::SetParts(const std::shared_ptr<Engine::Render::SpriteRenderer>& sprite,
                         const std::shared_ptr<Engine::Scene::Transform>& root,
                         const std::shared_ptr<Engine::Scene::Transform>& baseTransform,
                         const std::shared_ptr<Engine::Scene::Transform>& targetTransform) {
    _spriteRenderer = sprite;
    _root = root;
    _baseTransform = baseTransform;
    _targetTransform = targetTransform;
}

void TrackView::Initialize(bool even, Vec3 position) {
    Place(even, position);
    SetState(TrackViewState::Inactive);
}

float TrackView::Alpha() const {
    auto sprite = _spriteRenderer.lock();
    // Without a sprite the piece counts as opaque, and SetAlpha does nothing.
    return sprite ? sprite->GetColor().a : 1.f;
}

void TrackView::SetAlpha(float alpha) const {
    if (auto sprite = _spriteRenderer.lock()) {
        auto color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void TrackView::SetState(TrackViewState state) {
    // Recorded even when the owner is no longer alive; only the visible changes are skipped.
    _state = state;
    if (!Engine::Scene::IsAlive(&Owner())) return;
    // Hide stops here in effect: alpha and pose stay as they were for a later state to replace.
    Owner().SetActive(state != TrackViewState::Hide);
    auto root = _root.lock();
    if (state == TrackViewState::Active) {
        SetAlpha(1.f);
        if (auto target = _targetTransform.lock(); root && target)
            root->SetLocalPositionAndRotation(target->LocalPosition(), target->LocalRotation());
    } else if (state == TrackViewState::Inactive) {
        SetAlpha(_inactiveAlpha);
        if (auto base = _baseTransform.lock(); root && base)
            root->SetLocalPositionAndRotation(base->LocalPosition(), base->LocalRotation());
    }
}

Engine::Tasks::Task<> TrackView::SwitchState(TrackViewState state, Engine::Tasks::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto self = SharedFromThis<TrackView>();
    if (!Engine::Scene::IsAlive(self)) co_return;
    // Activate never touches the owner's active flag, so a piece hidden earlier has to be switched
    // on here.
    if (state != TrackViewState::Hide) self->Owner().SetActive(true);
    if (state == TrackViewState::Active) {
        co_await self->Activate(token);
    } else {
        self->SetState(state);
    }
}

Engine::Tasks::Task<> TrackView::Activate(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<TrackView>();
    // Set before the movement starts, so the state already reads Active during the animation.
    self->_state = TrackViewState::Active;
    auto root = self->_root.lock();
    auto target = self->_targetTransform.lock();
    // Starting from the current alpha and pose, not the inactive ones, avoids a jump when the
    // piece is already partway.
    const float startAlpha = self->Alpha();
    const Vec3 startPosition = root ? root->LocalPosition() : Vec3{};
    const Quaternion startRotation = root ? root->LocalRotation() : Quaternion::Identity();
    auto apply = [&](float t) {
        const float clamped = std::clamp(t, 0.f, 1.f);
        // From alpha 0.7, halfway gives 0.7 + 0.5 * 0.3 = 0.85.
        self->SetAlpha(startAlpha + clamped * (1.f - startAlpha));
        if (root && target) {
            root->SetLocalPosition(Vec3::Lerp(startPosition, target->LocalPosition(), clamped));
            root->SetLocalRotation(Quaternion::Slerp(startRotation, target->LocalRotation(), t));
        }
    };
    const float duration = self->_transformDuration;
    float elapsed = 0.f;
    // A duration of zero skips the loop, and with it the division, and goes straight to the final
    // pose.
    while (elapsed < duration) {
        apply(elapsed / duration);
        co_await Engine::Tasks::NextFrame(token);
        elapsed += Engine::Runtime::Time::DeltaTime();
    }
    // The loop can stop short of the end: with a duration of 0.4 and frames of 0.25 it applies 0
    // and 0.625, so this call lands exactly on the target.
    apply(1.f);
}

}  // namespace Game::JourneyMeta::View
