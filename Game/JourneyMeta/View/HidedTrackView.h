/*
 * Declares a track piece driven by an animator instead of by moving transforms. It starts out
 * Active when initialized, and hiding it switches off a separate visual object, not the piece's
 * own.
 */
#pragma once

#include <memory>

#include "Game/JourneyMeta/View/AnimatorPlayer.h"
#include "Game/JourneyMeta/View/BoardTrackBase.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::JourneyMeta::View {

// The track piece under the lowest cell; its animator plays the state names. Hide also
// hides its visual.
class HidedTrackView : public BoardTrackBase {
public:
    void Initialize(bool even, Engine::Scene::Vec3 position) override;
    void SetState(TrackViewState state) override;
    Engine::Tasks::Task<> SwitchState(TrackViewState state, Engine::Tasks::CancellationToken token) override;

    const std::string& AnimState() const { return _player.Last(); }
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _player.SetAnimator(animator);
    }
    void SetVisual(const std::shared_ptr<Engine::Scene::GameObject>& visual) { _visual = visual; }
    // Seconds SwitchState waits after starting Active.
    void SetHideDuration(float seconds) { _hideDuration = seconds; }

private:
    void Play(TrackViewState state);

    AnimatorPlayer _player;
    // Held weakly and checked with IsAlive, so the piece works without it.
    std::weak_ptr<Engine::Scene::GameObject> _visual;
    float _hideDuration = 0.f;
};

}  // namespace Game::JourneyMeta::View
