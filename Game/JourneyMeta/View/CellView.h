#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/JourneyMeta/View/AnimatorPlayer.h"

namespace Engine::Scene {
class GameObject;
}
namespace Core::UI {
class StateViewContainer;
}

namespace Game::JourneyMeta::View {

enum class CellViewAnimState { Idle = 0, Activate = 1, Glow = 2, Hide = 3 };

const char* ToString(CellViewAnimState state);

class CellNumberText;

// One numbered cell of the journey map.
class CellView : public Engine::Scene::Component {
public:
    // Shows level + 1 when the cell has a number text.
    void Initialize(int level);
    // The state container (when there is one) takes "Active"; the active marker shows.
    void SetActiveState();
    // Plays the state unless cancelled; Activate lasts the activation delay (cancellable),
    // every other state completes at once. Hide also hides the cell's visual.
    Engine::Tasks::Task<> PlayAnimState(CellViewAnimState state, Engine::Tasks::CancellationToken token);

    int Level() const { return _level; }
    bool IsActive() const { return _active; }
    const std::string& AnimState() const { return _player.Last(); }

    void SetLevelNumberText(const std::shared_ptr<CellNumberText>& text) { _levelNumberText = text; }
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _player.SetAnimator(animator);
    }
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetActiveMarker(const std::shared_ptr<Engine::Scene::GameObject>& marker) { _activeMarker = marker; }
    void SetVisual(const std::shared_ptr<Engine::Scene::GameObject>& visual) { _visual = visual; }
    void SetActivationDelay(float seconds) { _activationDelay = seconds; }

private:
    // Parts of the cell's own tree, held weakly.
    std::weak_ptr<CellNumberText> _levelNumberText;
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Engine::Scene::GameObject> _activeMarker;
    std::weak_ptr<Engine::Scene::GameObject> _visual;
    AnimatorPlayer _player;
    float _activationDelay = 0.5f;
    int _level = -1;
    bool _active = false;
};

}  // namespace Game::JourneyMeta::View
