/*
 * Declares a track piece that rests dimmed in a base pose and moves to a target pose when
 * activated. The two pose transforms are only read; the root is the one that moves.
 */
#pragma once

#include <memory>

#include "Game/JourneyMeta/View/BoardTrackBase.h"

namespace Engine::Render {
class SpriteRenderer;
}
namespace Engine::Scene {
class Transform;
}

namespace Game::JourneyMeta::View {

// A track piece that moves its root from the inactive pose to the active one and fades in.
class TrackView : public BoardTrackBase {
public:
    void Initialize(bool even, Engine::Scene::Vec3 position) override;
    void SetState(TrackViewState state) override;
    Engine::Tasks::Task<> SwitchState(TrackViewState state, Engine::Tasks::CancellationToken token) override;

    // Call before Initialize, which already applies the inactive alpha and pose to these parts.
    void SetParts(const std::shared_ptr<Engine::Render::SpriteRenderer>& sprite,
                  const std::shared_ptr<Engine::Scene::Transform>& root,
                  const std::shared_ptr<Engine::Scene::Transform>& baseTransform,
                  const std::shared_ptr<Engine::Scene::Transform>& targetTransform);
    // Takes effect the next time the Inactive state is set.
    void SetInactiveAlpha(float alpha) { _inactiveAlpha = alpha; }
    void SetTransformDuration(float seconds) { _transformDuration = seconds; }

private:
    Engine::Tasks::Task<> Activate(Engine::Tasks::CancellationToken token);
    void SetAlpha(float alpha) const;
    float Alpha() const;

    // Each part is locked at use; a missing sprite skips the fade, a missing root or pose the
    // movement.
    std::weak_ptr<Engine::Render::SpriteRenderer> _spriteRenderer;
    std::weak_ptr<Engine::Scene::Transform> _root;
    std::weak_ptr<Engine::Scene::Transform> _baseTransform;
    std::weak_ptr<Engine::Scene::Transform> _targetTransform;
    float _inactiveAlpha = 0.7f;
    // In seconds; at 0 activation completes without waiting a frame.
    float _transformDuration = 0.f;
};

}  // namespace Game::JourneyMeta::View
