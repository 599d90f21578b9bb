#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/JourneyMeta/View/AnimatorPlayer.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta::View {

class BoardView;

// The player's token: it stands on the board's root, so the cells scroll under it.
class TokenView : public Engine::Scene::Component {
public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* HideTrigger = "Hide";

    // Becomes a child of the board's root at (0, height offset, z offset - 1.5).
    void Initialize(const BoardView& board);
    // The Hide trigger, then the animation's duration (cancellable); at once when cancelled.
    Engine::Tasks::Task<> HideAnim(Engine::Tasks::CancellationToken token);
    // Waits the appear delay (cancellable), then the Show trigger.
    Engine::Tasks::Task<> ShowAnim(Engine::Tasks::CancellationToken token);
    // The world position less the height offset along the world's up axis.
    Engine::Scene::Vec3 Position() const;

    bool Shown() const { return _shown; }
    const std::string& AnimState() const { return _player.Last(); }

    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _player.SetAnimator(animator);
    }
    void SetVisual(const std::shared_ptr<Engine::Scene::GameObject>& visual) { _visual = visual; }
    void SetOffsets(float height, float z) {
        _heightOffset = height;
        _zOffset = z;
    }
    void SetDurations(float delayAppear, float animDuration) {
        _delayAppear = delayAppear;
        _animDuration = animDuration;
    }

private:
    void SetShown(bool shown);

    AnimatorPlayer _player;
    std::weak_ptr<Engine::Scene::GameObject> _visual;
    float _heightOffset = 0.f;
    float _zOffset = 0.f;
    float _delayAppear = 0.2f;
    float _animDuration = 0.2f;
    bool _shown = true;
};

}  // namespace Game::JourneyMeta::View
